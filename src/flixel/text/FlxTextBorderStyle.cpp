/*
 * Defines the script enum for text borders and converts between its values and the C++ enum in
 * both directions. Conversion from a script never fails: what it cannot match becomes NONE.
 */
#include "flixel/text/FlxTextBorderStyle.h"

#include <algorithm>
#include <cctype>

#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

namespace flixel::text {

const runtime::EnumInfo& borderStyleEnum() {
    // The order must follow the numbers of the C++ enum, because both conversions cast the index
    // directly. The static makes the definition run once, at the first call.
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum(
        "flixel.text.FlxTextBorderStyle",
        {{runtime::Symbol("NONE"), 0}, {runtime::Symbol("SHADOW"), 0}, {runtime::Symbol("OUTLINE"), 0}, {runtime::Symbol("OUTLINE_FAST"), 0}});
    return e;
}

namespace {
// Triggers the definition during static initialisation instead of waiting for a C++ caller.
[[maybe_unused]] const bool registered = (borderStyleEnum(), true);
}

runtime::Dynamic borderStyleValue(FlxTextBorderStyle style) { return borderStyleEnum().create(static_cast<int>(style)); }

FlxTextBorderStyle borderStyleFrom(const runtime::Dynamic& v) {
    // A value of some other enum gives NONE, even if its index would fit.
    if (auto* e = v.enumValuePtr()) return e->enumInfo == &borderStyleEnum() ? static_cast<FlxTextBorderStyle>(e->index) : FlxTextBorderStyle::NONE;
    if (v.isNumber()) {
        const int32_t i = runtime::toInt(v);
        return i >= 0 && i <= 3 ? static_cast<FlxTextBorderStyle>(i) : FlxTextBorderStyle::NONE;
    }
    if (v.isString()) {
        std::string s = v.stringValue();
        s.erase(0, s.find_first_not_of(" \t"));
        s.erase(s.find_last_not_of(" \t") + 1);
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        if (s == "shadow") return FlxTextBorderStyle::SHADOW;
        if (s == "outline") return FlxTextBorderStyle::OUTLINE;
        if (s == "outline_fast" || s == "outlinefast") return FlxTextBorderStyle::OUTLINE_FAST;
    }
    return FlxTextBorderStyle::NONE;
}

}  // namespace flixel::text
