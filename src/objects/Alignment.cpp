/*
 * Defines the script enum for alignment once and converts between it and the C++ enum in both
 * directions.
 */
#include "objects/Alignment.h"

#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

namespace objects {

const runtime::EnumInfo& alignmentEnum() {
    // The names stand in the order of the Alignment values, because both conversions use the index
    // as the enum's number.
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum(
        "objects.Alignment", {{runtime::Symbol("LEFT"), 0}, {runtime::Symbol("CENTERED"), 0}, {runtime::Symbol("RIGHT"), 0}});
    return e;
}

namespace {
[[maybe_unused]] const bool registered = (alignmentEnum(), true);
}

runtime::Dynamic alignmentValue(Alignment alignment) { return alignmentEnum().create(static_cast<int>(alignment)); }

Alignment alignmentFrom(const runtime::Dynamic& v) {
    if (auto* e = v.enumValuePtr()) return e->enumInfo == &alignmentEnum() ? static_cast<Alignment>(e->index) : Alignment::LEFT;
    if (v.isNumber()) {
        // Index 2 gives RIGHT, while -1 or 3 falls back to LEFT.
        const int32_t i = runtime::toInt(v);
        return i >= 0 && i <= 2 ? static_cast<Alignment>(i) : Alignment::LEFT;
    }
    return Alignment::LEFT;
}

}  // namespace objects
