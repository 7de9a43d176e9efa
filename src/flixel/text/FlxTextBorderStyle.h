#pragma once
#include <cstdint>

#include "runtime/Dynamic.h"

namespace runtime {
class EnumInfo;
}

namespace flixel::text {

// The border styles of text: none, a shadow, an outline, or a cheaper outline.
enum class FlxTextBorderStyle : int32_t { NONE = 0, SHADOW = 1, OUTLINE = 2, OUTLINE_FAST = 3 };

// The script enum "flixel.text.FlxTextBorderStyle".
const runtime::EnumInfo& borderStyleEnum();
runtime::Dynamic borderStyleValue(FlxTextBorderStyle style);
// An enum value, its index, or a name ("outline", "outline_fast", ... any case).
FlxTextBorderStyle borderStyleFrom(const runtime::Dynamic& v);

}  // namespace flixel::text
