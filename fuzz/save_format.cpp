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
    runtime::Dynamic again;
    try {
        again = FlxSaveFormat::read(FlxSaveFormat::write(v).text);
    } catch (const FlxSaveFormat::FormatError& e) {
        std::fprintf(stderr, "what was read does not read again once written: %s\n", e.what());
        std::abort();
    }
    if (const std::string difference = support::SaveRoundTrip::difference(v, again); !difference.empty()) {
        std::fprintf(stderr, "what was read reads back otherwise %s\n", difference.c_str());
        std::abort();
    }
    // Back-references can make rings, which the reader hands to its caller to cut.
    support::SaveRoundTrip::free({v, again});
    return 0;
}
