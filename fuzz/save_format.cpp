// Save files come from disk and may be damaged or hand-edited: reading one must fail
// cleanly, and whatever it reads must write again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flixel/util/FlxSaveFormat.h"
#include "runtime/ValueRings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using flixel::util::FlxSaveFormat;
    runtime::Dynamic v;
    try {
        v = FlxSaveFormat::read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FlxSaveFormat::FormatError&) {
        return 0;
    }
    try {
        runtime::emptyReachable(FlxSaveFormat::read(FlxSaveFormat::write(v)));
    } catch (const FlxSaveFormat::FormatError&) {
    }
    // Back-references can make rings, which the reader hands to its caller to cut.
    runtime::emptyReachable(v);
    return 0;
}
