/*
 * Translates blend modes between names, script values and the integers that sprites store. Script
 * input enters through fromDynamic, which sends strings to fromName and range-checks numbers
 * itself. Unknown input ends as NORMAL, so nothing here reports an error.
 */
#include "openfl/display/BlendMode.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace openfl::display {

namespace {
// Indexed by the enum's value, so the order must match Mode exactly: kNames[9] is "multiply"
// because MULTIPLY is 9.
constexpr const char* kNames[] = {"add",     "alpha",   "darken", "difference", "erase",  "hardlight", "invert",  "layer",
                                  "lighten", "multiply", "normal", "overlay",    "screen", "shader",    "subtract"};
}

int32_t BlendMode::fromName(std::string_view name) {
    std::string s(name);
    // A string of blanks alone becomes empty here; the next erase then starts at npos + 1, which
    // wraps to 0, and stays valid.
    s.erase(0, s.find_first_not_of(" \t\r\n"));
    s.erase(s.find_last_not_of(" \t\r\n") + 1);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    for (int32_t i = 0; i <= SUBTRACT; ++i)
        if (s == kNames[i]) return i;
    return NORMAL;
}

const char* BlendMode::nameOf(int32_t mode) { return mode >= 0 && mode <= SUBTRACT ? kNames[mode] : "normal"; }

int32_t BlendMode::fromDynamic(const runtime::Dynamic& v) {
    if (v.isString()) return fromName(v.stringValue());
    if (v.isNumber()) {
        const int32_t m = runtime::toInt(v);
        // 14 passes as SUBTRACT, while 15 or -1 becomes NORMAL.
        return m >= 0 && m <= SUBTRACT ? m : NORMAL;
    }
    return NORMAL;
}

}  // namespace openfl::display

#define LUMEN_BLEND_CONST(NAME) \
    b.staticProperty(#NAME, +[](runtime::Object*) -> runtime::Dynamic { return static_cast<int32_t>(BlendMode::NAME); }, nullptr)

LUMEN_CLASS(openfl::display::BlendMode, "openfl.display.BlendMode", void) {
    using openfl::display::BlendMode;
    LUMEN_BLEND_CONST(ADD);
    LUMEN_BLEND_CONST(ALPHA);
    LUMEN_BLEND_CONST(DARKEN);
    LUMEN_BLEND_CONST(DIFFERENCE);
    LUMEN_BLEND_CONST(ERASE);
    LUMEN_BLEND_CONST(HARDLIGHT);
    LUMEN_BLEND_CONST(INVERT);
    LUMEN_BLEND_CONST(LAYER);
    LUMEN_BLEND_CONST(LIGHTEN);
    LUMEN_BLEND_CONST(MULTIPLY);
    LUMEN_BLEND_CONST(NORMAL);
    LUMEN_BLEND_CONST(OVERLAY);
    LUMEN_BLEND_CONST(SCREEN);
    LUMEN_BLEND_CONST(SHADER);
    LUMEN_BLEND_CONST(SUBTRACT);
    b.staticMethod<&BlendMode::fromDynamic>("fromString");
}
