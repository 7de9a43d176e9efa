// The HScript defines file (defines.dat in the home folder, base32hex of "name|value"
// lines), read when the first script is built, then used by a script's conditional
// compilation. The first byte chooses whether the rest is the file as it stands or the text
// it decodes to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "macro/Macro.h"
#include "tea/ScriptHost.h"
#include "tea/backend/crypto/Base32.h"

namespace {

std::string base32(const std::string& bytes) {
    const std::string& alphabet = tea::backend::crypto::Base32::CHARS;
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        buffer = (buffer << 8) | c;
        for (bits += 8; bits >= 5; bits -= 5) out += alphabet[(buffer >> (bits - 5)) & 31];
    }
    if (bits > 0) out += alphabet[(buffer << (5 - bits)) & 31];
    return out;
}

constexpr const char* kScript = R"(
#if desktop
var a = 1;
#elseif (ver > "1.0")
var a = 2;
#elseif !haxe
var a = 3;
#else
var a = 4;
#end
#if (sys && true) trace(a); #end
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("defines", [] {});
    ScratchFolder::Inside inside(folder);
    static const bool home = setenv("HOME", std::filesystem::current_path().c_str(), 1) == 0;
    if (!home || size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::ofstream(macro::Macro::get_definePath(), std::ios::binary | std::ios::trunc) << (data[0] & 1 ? base32(rest) : rest);
    tea::ScriptHost::resetStatics();
    auto script = runtime::make<tea::ScriptHost>(kScript, false, true);
    script->destroy();
    return 0;
}
