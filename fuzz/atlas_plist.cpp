// The property-list reader on arbitrary text: errors are fine, crashes and runaway
// recursion are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "animatlas/frames/PropertyList.h"
#include "runtime/ScriptException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        animatlas::frames::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const runtime::ScriptException&) {
    }
    return 0;
}
