#pragma once
// Whole files as text, for tests that set up a game folder or read back what the game wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace support {

// Writes the file, making its folders as needed.
inline void writeText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The file's bytes; empty when it cannot be read.
inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace support
