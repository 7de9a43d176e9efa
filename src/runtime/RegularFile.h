#pragma once
// The one rule for opening a file that outside data names (a mod's pictures, sounds, videos,
// shaders, fonts, scripts and data files): only a regular file is opened, and it is opened
// without waiting. A named pipe with no writer, a device or a folder would make a read wait
// for ever or never end; each is "no file" at once instead. The kind is judged on the open
// descriptor, so a file swapped for a pipe between a test and the open is refused too.
// Every opener of such files goes through these functions; a library that opens a path
// itself (the video decoder, the font library) is handed one only after `is` said yes.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace runtime {

class RegularFile {
public:
    // Whether `path` names a regular file (links followed).
    static bool is(const std::string& path);
    // Its size in bytes; nothing when it is no regular file.
    static std::optional<uint64_t> size(const std::string& path);
    // A descriptor open for reading, closed by the caller; -1 when it is no regular file.
    static int open(const std::string& path);
    // The same as a stream, closed by fclose; null when it is no regular file.
    static std::FILE* openStream(const std::string& path);
    // Its whole content; nothing when it is no regular file or does not read.
    static std::optional<std::string> read(const std::string& path);
};

}  // namespace runtime
