#include "backend/SafePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "runtime/RegularFile.h"

namespace backend {

namespace fs = std::filesystem;

bool SafePath::allowed(std::string_view path) {
    if (path.size() > kMaxPathBytes || !(path.starts_with("assets/") || path.starts_with("mods/"))) return false;
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// The lexical rule alone lets a link inside the trees point anywhere: a path is used only when
// its resolved form lies inside one of the two trees as they resolve themselves (either may
// be a link, as a shared assets folder is).
bool SafePath::confined(std::string_view path) {
    if (!allowed(path)) return false;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return false;
    for (const char* root : {"assets", "mods"}) {
        const fs::path top = fs::weakly_canonical(fs::path(root), ec);
        if (ec) continue;
        const auto [end, _] = std::mismatch(top.begin(), top.end(), resolved.begin(), resolved.end());
        if (end == top.end()) return true;
    }
    return false;
}

bool SafePath::exists(std::string_view path) {
    std::error_code ec;
    return confined(path) && fs::exists(fs::path(path), ec);
}

bool SafePath::isFile(std::string_view path) { return confined(path) && runtime::RegularFile::is(std::string(path)); }

bool SafePath::isDirectory(std::string_view path) {
    std::error_code ec;
    return confined(path) && fs::is_directory(fs::path(path), ec);
}

std::optional<std::string> SafePath::readText(std::string_view path) {
    if (!confined(path)) return std::nullopt;
    return runtime::RegularFile::read(std::string(path));
}

std::vector<std::string> SafePath::list(std::string_view dir) {
    std::vector<std::string> names;
    if (!isDirectory(dir)) return names;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(dir), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

}  // namespace backend
