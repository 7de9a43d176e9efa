#pragma once
// What tells a file's bytes from other bytes at the same path, cheaply: its size and the time
// it was last written. Work done ahead from a file (a picture decoded, a video opened) is
// taken only while the file's stamp is still the one read before the work began.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace runtime {

struct FileStamp {
    uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;

    // The stamp of `file` now; nothing when it cannot be read.
    static std::optional<FileStamp> of(const std::string& file);
};

}  // namespace runtime
