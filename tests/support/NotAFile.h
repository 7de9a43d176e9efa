#pragma once
// Things a mod can put where a file should be that are no regular file: a named pipe that no
// one writes to (an open or a read of it would wait for ever), a folder, and a device that
// never ends. A test puts one at each place the game opens a mod file and sees it passed over.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace support {

enum class NotAFile { Pipe, Folder, Device };

inline const char* nameOf(NotAFile kind) {
    switch (kind) {
        case NotAFile::Pipe: return "Pipe";
        case NotAFile::Folder: return "Folder";
        case NotAFile::Device: return "Device";
    }
    return "";
}

inline void PrintTo(NotAFile kind, std::ostream* os) { *os << nameOf(kind); }

// Puts `kind` at `path` (its folders made as needed), replacing what was there. The device is
// a zero device of its own; without the right to make one, a link to the system's.
inline void putNotAFile(const std::filesystem::path& path, NotAFile kind) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::remove_all(path, ec);
    switch (kind) {
        case NotAFile::Pipe: ::mkfifo(path.c_str(), 0600); break;
        case NotAFile::Folder: std::filesystem::create_directory(path, ec); break;
        case NotAFile::Device:
            if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) std::filesystem::create_symlink("/dev/zero", path, ec);
            break;
    }
}

}  // namespace support
