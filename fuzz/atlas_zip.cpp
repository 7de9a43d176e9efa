// The zip reader on arbitrary bytes: it must reject what it cannot read with an error,
// never crash, and never inflate past its cap.
#include <cstddef>
#include <cstdint>
#include <string>

#include "animatlas/zip/Zip.h"
#include "runtime/ScriptException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto list = animatlas::zip::Zip::readZip(std::string(reinterpret_cast<const char*>(data), size));
        animatlas::zip::Zip::unzip(list);
    } catch (const runtime::ScriptException&) {
    }
    return 0;
}
