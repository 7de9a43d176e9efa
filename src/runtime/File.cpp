#include "runtime/File.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/ScriptException.h"
#include "runtime/StringObj.h"

namespace runtime {

std::string File::getContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throwError("Could not read file " + path);
    // Read in pieces: a file past the text limit (or one without end) fails before it is held.
    std::string data;
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) StringObj::append(data, std::string_view(piece, static_cast<size_t>(in.gcount())));
    if (in.bad()) throwError("Could not read file " + path);
    return data;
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
