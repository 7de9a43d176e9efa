// Whatever a script stores, its save reads back as the format promises: save data built from
// the input (nested arrays, maps of each kind, records, texts, numbers, shared and cyclic
// references, destroyed and foreign objects, values nested past the limit) is written, read
// and compared.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/SaveRoundTrip.h"
#include "support/SaveValueMaker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    support::SaveValueMaker maker(std::string_view(reinterpret_cast<const char*>(data), size));
    const runtime::Dynamic value = maker.make();
    if (const std::string fault = support::SaveRoundTrip::writtenAndRead(value); !fault.empty()) {
        std::fprintf(stderr, "save data written and read: %s\n", fault.c_str());
        std::abort();
    }
    maker.free();
    return 0;
}
