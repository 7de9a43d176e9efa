#include "runtime/File.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "runtime/RegularFile.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/StringObj.h"

namespace runtime {

// Only regular files, by the one rule for files outside data names. The file is read in
// pieces, within the text limit and the script's time.
std::string File::getContent(const std::string& path) {
    const int fd = RegularFile::open(path);
    std::error_code ec;
    if (fd < 0) throwError("Could not read file " + path + (std::filesystem::exists(path, ec) && !RegularFile::is(path) ? ": not a regular file" : ""));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    std::string data;
    constexpr size_t kPiece = size_t{1} << 20;
    for (;;) {
        ScriptWatch::checkTime();
        const size_t had = data.size();
        data.resize(had + kPiece);
        const ssize_t got = ::read(fd, data.data() + had, kPiece);
        if (got < 0 && errno == EINTR) {
            data.resize(had);
            continue;
        }
        if (got < 0) throwError("Could not read file " + path);
        data.resize(had + static_cast<size_t>(got));
        StringObj::checkLength(data.size());
        if (got == 0) return data;
    }
}

void File::saveContent(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throwError("Could not write file " + path);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) throwError("Could not write file " + path);
}

std::optional<std::string> File::replaceWhole(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    std::error_code ec;
    if (!out) {
        const std::string why = std::strerror(errno);
        std::filesystem::remove(temp, ec);
        return "Could not write " + path + ": " + why;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "Could not write " + path + ": " + ec.message();
    }
    return std::nullopt;
}

std::string File::getBytes(const std::string& path) { return getContent(path); }

}  // namespace runtime

LUMEN_CLASS(runtime::File, "sys.io.File", void) {
    using runtime::File;
    b.staticMethod<&File::getContent>("getContent");
    b.staticMethod<&File::saveContent>("saveContent");
    b.staticMethod<&File::getBytes>("getBytes");
}
