/*
 * Turns script values into axis flags and exposes them to scripts under flixel.util.FlxAxes. Text
 * is matched without regard to case.
 */
#include "flixel/util/FlxAxes.h"

#include <algorithm>
#include <cctype>

#include "runtime/Values.h"

namespace flixel::util {

int32_t FlxAxes::fromDynamic(const runtime::Dynamic& v) {
    if (v.isString()) {
        std::string s = v.stringValue();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        if (s == "x") return X;
        if (s == "y") return Y;
        if (s == "xy" || s == "both") return XY;
        // Unknown text selects no axis, while null below selects both, so a typo and an omitted
        // value differ.
        return NONE;
    }
    return v.isNull() ? XY : runtime::toInt(v);
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxAxes, "flixel.util.FlxAxes", void) {
    using flixel::util::FlxAxes;
    b.staticProperty("NONE", +[](runtime::Object*) -> runtime::Dynamic { return FlxAxes::NONE; }, nullptr);
    b.staticProperty("X", +[](runtime::Object*) -> runtime::Dynamic { return FlxAxes::X; }, nullptr);
    b.staticProperty("Y", +[](runtime::Object*) -> runtime::Dynamic { return FlxAxes::Y; }, nullptr);
    b.staticProperty("XY", +[](runtime::Object*) -> runtime::Dynamic { return FlxAxes::XY; }, nullptr);
    // Scripts call it fromString, though it also takes null and numbers.
    b.staticMethod<&FlxAxes::fromDynamic>("fromString");
}
