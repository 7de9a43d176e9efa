// Save files come from disk and may be damaged or hand-edited: reading one must fail
// cleanly, and whatever it reads must write again and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "flixel/util/FlxSaveFormat.h"
#include "support/SaveRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using flixel::util::FlxSaveFormat;
    runtime::Dynamic v;
    try {
        v = FlxSaveFormat::read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FlxSaveFormat::FormatError&) {
        return 0;
    }
    if (const std::string fault = support::SaveRoundTrip::writtenAndRead(v); !fault.empty()) {
        std::fprintf(stderr, "what was read, written again: %s\n", fault.c_str());
        std::abort();
    }
    // Back-references can make rings, which the reader hands to its caller to cut.
    support::SaveRoundTrip::free({v});
    return 0;
}
