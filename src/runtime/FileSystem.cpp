/*
 * Answers scripts' questions about paths and changes files and directories through
 * std::filesystem, with the system's stat for size and time. Library errors land in an error_code
 * instead of being thrown: exists, isDirectory and fullPath turn them into false or null, while
 * the changes turn them into a script exception. readDirectory and stat throw as well when they
 * fail.
 */
#include "runtime/FileSystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "runtime/AnonObj.h"
#include "runtime/Date.h"
#include "runtime/ScriptException.h"

namespace fs = std::filesystem;

namespace runtime {

bool FileSystem::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool FileSystem::isDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

Ref<ArrayObj> FileSystem::readDirectory(const std::string& path) {
    std::error_code ec;
    std::vector<std::string> names;
    // A failure part way through shows in ec and ends the loop; the names gathered so far are then
    // dropped by the throw.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    if (ec) throwError("Could not read directory " + path);
    std::sort(names.begin(), names.end());
    Ref<ArrayObj> out = makeArray();
    for (std::string& n : names) out->items.emplace_back(std::move(n));
    return out;
}

void FileSystem::createDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a directory that already exists, so its result is not
    // used and the directory test decides.
    if (ec || !fs::is_directory(path, ec)) throwError("Could not create directory " + path);
}

void FileSystem::deleteFile(const std::string& path) {
    std::error_code ec;
    // remove would take an empty directory too, hence the test before it. It returns false when
    // nothing was there, so a missing file throws.
    if (fs::is_directory(path, ec) || !fs::remove(path, ec)) throwError("Could not delete file " + path);
}

void FileSystem::deleteDirectory(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec) || !fs::remove(path, ec)) throwError("Could not delete directory " + path);
}

std::string FileSystem::absolutePath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path.empty() ? "." : path, ec);
    // Works on the text alone: /a/b/../c becomes /a/c even if b is a link.
    return p.lexically_normal().string();
}

std::optional<std::string> FileSystem::fullPath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::canonical(path, ec);
    if (ec) return std::nullopt;
    return p.string();
}

Dynamic FileSystem::stat(const std::string& path) {
    struct ::stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) throwError("Could not stat " + path);
    Ref<AnonObj> out = makeAnon();
    // A size up to 2147483647 is given as an int; a larger one, such as 3000000000, would not fit
    // and is given as a double.
    out->set("size", static_cast<double>(st.st_size) <= 2147483647.0 ? Dynamic(static_cast<int32_t>(st.st_size)) : Dynamic(static_cast<double>(st.st_size)));
    // In milliseconds: 2 s and 500000000 ns give 2000 + 500 = 2500.
    out->set("mtime", Dynamic(Date::fromTime(static_cast<double>(st.st_mtim.tv_sec) * 1000.0 + st.st_mtim.tv_nsec / 1e6)));
    return Dynamic(out);
}

}  // namespace runtime

LUMEN_CLASS(runtime::FileSystem, "sys.FileSystem", void) {
    using runtime::FileSystem;
    b.staticMethod<&FileSystem::exists>("exists");
    b.staticMethod<&FileSystem::isDirectory>("isDirectory");
    b.staticMethod<&FileSystem::readDirectory>("readDirectory");
    b.staticMethod<&FileSystem::createDirectory>("createDirectory");
    b.staticMethod<&FileSystem::deleteFile>("deleteFile");
    b.staticMethod<&FileSystem::deleteDirectory>("deleteDirectory");
    b.staticMethod<&FileSystem::absolutePath>("absolutePath");
    b.staticMethod<&FileSystem::fullPath>("fullPath");
    b.staticMethod<&FileSystem::stat>("stat");
}
