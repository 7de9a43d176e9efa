// Feeds arbitrary bytes to the strict JSON reader. Whatever it accepts must print as JSON the
// reader accepts again, and from then on print and read back to the same text (the first
// print may still change the text: stray bytes become escapes, numbers take their short form).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "runtime/ScriptException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    runtime::Dynamic value;
    try {
        value = runtime::parseJson(text);
    } catch (const runtime::ScriptException&) {
        return 0;
    }
    std::string printed = runtime::printJson(value);
    std::string again = runtime::printJson(runtime::parseJson(printed));
    if (runtime::printJson(runtime::parseJson(again)) != again) std::abort();
    runtime::printJson(value, "\t");
    return 0;
}
