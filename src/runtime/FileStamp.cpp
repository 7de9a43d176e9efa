/*
 * Reads a file's size, then its last write time, and gives nothing if either query fails, so no
 * stamp is half filled.
 */
#include "runtime/FileStamp.h"

namespace runtime {

std::optional<FileStamp> FileStamp::of(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return FileStamp{size, written};
}

}  // namespace runtime
