/*
 * Links the C++ fill direction to a script enum and converts both ways by index. The names must
 * therefore be listed in the order of the C++ values.
 */
#include "flixel/ui/FlxBarFillDirection.h"

#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

namespace flixel::ui {

const runtime::EnumInfo& fillDirectionEnum() {
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum("flixel.ui.FlxBarFillDirection", {{runtime::Symbol("LEFT_TO_RIGHT"), 0},
                                                                                                      {runtime::Symbol("RIGHT_TO_LEFT"), 0},
                                                                                                      {runtime::Symbol("TOP_TO_BOTTOM"), 0},
                                                                                                      {runtime::Symbol("BOTTOM_TO_TOP"), 0}});
    return e;
}

namespace {
// Defines the enum during static initialisation, so it does not depend on a bar being made first.
[[maybe_unused]] const bool registered = (fillDirectionEnum(), true);
}

runtime::Dynamic fillDirectionValue(FlxBarFillDirection direction) { return fillDirectionEnum().create(static_cast<int>(direction)); }

FlxBarFillDirection fillDirectionFrom(const runtime::Dynamic& v) {
    // -1 stands for no usable index and ends as LEFT_TO_RIGHT. A value of a different enum also
    // gives -1, even if its index would fit; the number 3 gives BOTTOM_TO_TOP, and 4 falls back.
    int32_t i = -1;
    if (auto* e = v.enumValuePtr()) i = e->enumInfo == &fillDirectionEnum() ? e->index : -1;
    else if (v.isNumber()) i = runtime::toInt(v);
    return i >= 0 && i <= 3 ? static_cast<FlxBarFillDirection>(i) : FlxBarFillDirection::LEFT_TO_RIGHT;
}

}  // namespace flixel::ui
