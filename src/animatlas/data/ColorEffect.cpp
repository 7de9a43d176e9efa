/*
 * Defines the script-visible colour-effect enum and registers it during static initialisation.
 */
#include "animatlas/data/ColorEffect.h"

#include "runtime/Registry.h"

namespace animatlas::data {

const runtime::EnumInfo& ColorEffect::enumInfo() {
    // The order must match Kind, whose values index this list; each number is the constructor's
    // parameter count.
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum(
        "animatlas.data.ColorEffect", {{"None", 0}, {"Brightness", 1}, {"Tint", 2}, {"Alpha", 1}, {"Advanced", 1}});
    return e;
}

namespace {
[[maybe_unused]] const bool registered = (ColorEffect::enumInfo(), true);
}

}  // namespace animatlas::data
