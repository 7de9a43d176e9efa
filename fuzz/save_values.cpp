// Whatever a script stores, its save reads back as the format promises: save data built from
// the input (nested arrays, maps of each kind, records, texts, numbers, shared and cyclic
// references, destroyed and foreign objects, values nested past the limit) is written, read
// and compared.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "flixel/util/FlxSaveFormat.h"
#include "support/SaveRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using flixel::util::FlxSaveFormat;
    support::SaveValueMaker maker(std::string_view(reinterpret_cast<const char*>(data), size));
    const runtime::Dynamic value = maker.make();
    const FlxSaveFormat::Written written = FlxSaveFormat::write(value);
    runtime::Dynamic read;
    try {
        read = FlxSaveFormat::read(written.text);
    } catch (const FlxSaveFormat::FormatError& e) {
        std::fprintf(stderr, "the save does not read: %s\n", e.what());
        std::abort();
    }
    if (const std::string difference = support::SaveRoundTrip::difference(value, read); !difference.empty()) {
        std::fprintf(stderr, "read back otherwise %s\n", difference.c_str());
        std::abort();
    }
    support::SaveRoundTrip::free({value, read});
    return 0;
}
