#include "runtime/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Only regular files, and new ones: a FIFO, a pipe or a device could hold the write for as
// long as its other end waits. Opened without blocking, so a FIFO with no reader is refused
// instead of waited on, and one with a reader is refused before anything is written to it.
void File::saveContent(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == ENXIO || errno == EISDIR)) throwError("Could not write file " + path + ": not a regular file");  // a FIFO with no reader, a folder
    if (fd < 0) throwError("Could not write file " + path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throwError("Could not write file " + path + ": not a regular file");
    if (::ftruncate(fd, 0) != 0) throwError("Could not write file " + path);
    constexpr size_t kPiece = size_t{1} << 20;
    for (size_t done = 0; done < content.size();) {
        ScriptWatch::checkTime();
        const ssize_t put = ::write(fd, content.data() + done, std::min(kPiece, content.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throwError("Could not write file " + path);
        done += static_cast<size_t>(put);
    }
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
