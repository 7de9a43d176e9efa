#pragma once
#include <cstdint>

#include "runtime/Dynamic.h"

namespace runtime {
class EnumInfo;
}

namespace flixel::ui {

// Which way a bar fills as its value grows.
enum class FlxBarFillDirection : int32_t { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1, TOP_TO_BOTTOM = 2, BOTTOM_TO_TOP = 3 };

// The script enum "flixel.ui.FlxBarFillDirection".
const runtime::EnumInfo& fillDirectionEnum();
runtime::Dynamic fillDirectionValue(FlxBarFillDirection direction);
// An enum value or its index; anything else (null too) is LEFT_TO_RIGHT.
FlxBarFillDirection fillDirectionFrom(const runtime::Dynamic& v);

}  // namespace flixel::ui
