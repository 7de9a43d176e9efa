#include "backend/SafePath.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace backend {

namespace fs = std::filesystem;

bool SafePath::allowed(std::string_view path) {
    if (!(path.starts_with("assets/") || path.starts_with("mods/"))) return false;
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

bool SafePath::exists(std::string_view path) {
    std::error_code ec;
    return allowed(path) && fs::exists(fs::path(path), ec);
}

bool SafePath::isFile(std::string_view path) {
    std::error_code ec;
    return allowed(path) && fs::is_regular_file(fs::path(path), ec);
}

bool SafePath::isDirectory(std::string_view path) {
    std::error_code ec;
    return allowed(path) && fs::is_directory(fs::path(path), ec);
}

std::optional<std::string> SafePath::readText(std::string_view path) {
    if (!isFile(path)) return std::nullopt;
    std::ifstream in{fs::path(path), std::ios::binary};
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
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
