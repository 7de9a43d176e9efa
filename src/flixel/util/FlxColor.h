#pragma once
// Colours are 32-bit ARGB integers (alpha in the top byte). Scripts see them as Int, so
// 0xFFFF0000 reads as a negative number; every helper here works on the bit pattern.
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace flixel::util {

class FlxColor : public runtime::Object {
    LUMEN_OBJECT(FlxColor)
    static constexpr uint32_t TRANSPARENT = 0x00000000;
    static constexpr uint32_t WHITE = 0xFFFFFFFF;
    static constexpr uint32_t GRAY = 0xFF808080;
    static constexpr uint32_t BLACK = 0xFF000000;
    static constexpr uint32_t GREEN = 0xFF008000;
    static constexpr uint32_t LIME = 0xFF00FF00;
    static constexpr uint32_t YELLOW = 0xFFFFFF00;
    static constexpr uint32_t ORANGE = 0xFFFFA500;
    static constexpr uint32_t RED = 0xFFFF0000;
    static constexpr uint32_t PURPLE = 0xFF800080;
    static constexpr uint32_t BLUE = 0xFF0000FF;
    static constexpr uint32_t BROWN = 0xFF8B4513;
    static constexpr uint32_t PINK = 0xFFFFC0CB;
    static constexpr uint32_t MAGENTA = 0xFFFF00FF;
    static constexpr uint32_t CYAN = 0xFF00FFFF;

    static int32_t alpha(uint32_t c) { return (c >> 24) & 0xFF; }
    static int32_t red(uint32_t c) { return (c >> 16) & 0xFF; }
    static int32_t green(uint32_t c) { return (c >> 8) & 0xFF; }
    static int32_t blue(uint32_t c) { return c & 0xFF; }
    static double alphaFloat(uint32_t c) { return alpha(c) / 255.0; }
    static double redFloat(uint32_t c) { return red(c) / 255.0; }
    static double greenFloat(uint32_t c) { return green(c) / 255.0; }
    static double blueFloat(uint32_t c) { return blue(c) / 255.0; }

    static int32_t fromInt(int32_t value) { return value; }
    // Channels are clamped to 0..255.
    static int32_t fromRGB(int32_t r, int32_t g, int32_t b, int32_t a);
    static int32_t fromRGBFloat(double r, double g, double b, double a);
    static int32_t fromHSB(double hue, double saturation, double brightness, double alpha);
    // "0x"/"#" with 6 or 8 hex digits, or a colour name in any case; nothing otherwise.
    static std::optional<int32_t> parse(std::string_view text);
    static runtime::Dynamic fromString(const std::string& text);
    static int32_t interpolate(int32_t color1, int32_t color2, double factor);
    // The named colours `fromString` knows, upper-case name to colour.
    static runtime::Dynamic get_colorLookup();
    static std::string toHexString(int32_t color, bool alpha, bool prefix);
};

}  // namespace flixel::util
