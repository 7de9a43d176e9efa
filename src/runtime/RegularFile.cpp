#include "runtime/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {

bool RegularFile::is(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<uint64_t> RegularFile::size(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

// O_NONBLOCK makes the open of a pipe with no writer return at once; a regular file reads
// the same with it, and it is cleared anyway so a stream over the descriptor sees no EAGAIN.
int RegularFile::open(const std::string& path) {
    if (path.empty()) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::FILE* RegularFile::openStream(const std::string& path) {
    const int fd = open(path);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "rb");
    if (!stream) ::close(fd);
    return stream;
}

std::optional<std::string> RegularFile::read(const std::string& path) {
    const int fd = open(path);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Read straight into the text, sized from the file (one byte more to see its end), so
    // holding it costs its size once.
    std::string data(::fstat(fd, &info) == 0 ? static_cast<size_t>(info.st_size) + 1 : size_t{1} << 16, '\0');
    size_t have = 0;
    for (;;) {
        if (have == data.size()) data.resize(data.size() * 2);
        const ssize_t got = ::read(fd, data.data() + have, data.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ::close(fd);
            if (got < 0) return std::nullopt;
            data.resize(have);
            return data;
        }
        have += static_cast<size_t>(got);
    }
}

}  // namespace runtime
