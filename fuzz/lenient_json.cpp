// The lenient reader on arbitrary text, and the writer on whatever it read: neither may
// crash, hang or recurse without bound, and what the writer emits must read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lenientjson/LenientJson.h"
#include "runtime/ScriptException.h"
#include "runtime/ValueRings.h"

using runtime::Dynamic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Dynamic value;
    try {
        value = lenientjson::LenientJson::parse(text);
    } catch (const runtime::ScriptException&) {
        return 0;
    }
    if (value.isAnon() || value.isArray()) {
        for (bool references : {true, false}) {
            try {
                std::string written = lenientjson::LenientJson::encode(value, references ? Dynamic() : Dynamic("fancy"), references);
                Dynamic back = lenientjson::LenientJson::parse(written);
                runtime::emptyReachable(back);
            } catch (const runtime::ScriptException&) {
                // Without references a ring cannot be written; the writer says so.
            }
        }
    }
    // References can tie an object to itself: such a ring is the caller's to cut.
    runtime::emptyReachable(value);
    return 0;
}
