#pragma once
// The colour constants and constructors HScript scripts reach as `FlxColor`: 32-bit ARGB
// integers. The constants are variables shared by every script.
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace lumenlua {

class CustomFlxColor : public runtime::Object {
    LUMEN_OBJECT(CustomFlxColor)
    static int32_t TRANSPARENT, BLACK, WHITE, GRAY, GREEN, LIME, YELLOW, ORANGE, RED, PURPLE, BLUE, BROWN, PINK, MAGENTA, CYAN;

    static int32_t fromInt(int32_t value) { return value; }
    static int32_t fromRGB(int32_t red, int32_t green, int32_t blue, int32_t alpha = 255);
    static int32_t fromRGBFloat(double red, double green, double blue, double alpha = 1);
    static int32_t fromCMYK(double cyan, double magenta, double yellow, double black, double alpha = 1);
    static int32_t fromHSB(double hue, double saturation, double brightness, double alpha = 1);
    static int32_t fromHSL(double hue, double saturation, double lightness, double alpha = 1);
    // The framework's colour parser; 0 for a text that is no colour.
    static int32_t fromString(const std::string& text);

private:
    static int32_t fromHue(double hue, double chroma, double match, double alpha);
};

}  // namespace lumenlua
