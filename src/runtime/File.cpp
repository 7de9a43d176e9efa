#include "runtime/File.h"

#include <fstream>
#include <iterator>

#include "runtime/ScriptException.h"

namespace runtime {

std::string File::getContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throwError("Could not read file " + path);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

std::string File::getBytes(const std::string& path) { return getContent(path); }

}  // namespace runtime

LUMEN_CLASS(runtime::File, "sys.io.File", void) {
    using runtime::File;
    b.staticMethod<&File::getContent>("getContent");
    b.staticMethod<&File::saveContent>("saveContent");
    b.staticMethod<&File::getBytes>("getBytes");
}
