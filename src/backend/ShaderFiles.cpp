/*
 * Reads a shader source after checking its type and then its size, so an oversized file is refused
 * before its text is loaded.
 */
#include "backend/ShaderFiles.h"

#include "backend/LoadFaults.h"
#include "backend/SafePath.h"
#include "runtime/RegularFile.h"

namespace backend {

std::optional<std::string> ShaderFiles::read(const std::string& path) {
    if (!SafePath::isFile(path)) return std::nullopt;
    // Exactly 262144 bytes still passes; 262145 is refused.
    if (const std::optional<uint64_t> size = runtime::RegularFile::size(path); size && *size > kMaxBytes) {
        LoadFaults::refuse(path, "it is " + std::to_string(*size) + " bytes, more than a shader may be (" + std::to_string(kMaxBytes) + ")");
        return std::string();
    }
    return SafePath::readText(path);
}

}  // namespace backend
