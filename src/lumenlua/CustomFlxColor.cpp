/*
 * Builds colors as signed 32-bit integers with alpha in the top byte, then red, green and blue.
 * Every numeric conversion ends in pack: whole channels reach it through byteOf, fractional ones
 * through channel. CMYK is turned straight into RGB fractions, while HSB and HSL are first reduced
 * to a chroma and a lowest channel value that fromHue finishes. The functions keep no state
 * between calls.
 */
#include "lumenlua/CustomFlxColor.h"

#include <algorithm>
#include <cmath>

#include "flixel/util/FlxColor.h"

namespace lumenlua {

using flixel::util::FlxColor;

// The casts keep the bits and change only the sign: opaque black, 0xFF000000, becomes -16777216.
int32_t CustomFlxColor::TRANSPARENT = static_cast<int32_t>(FlxColor::TRANSPARENT);
int32_t CustomFlxColor::BLACK = static_cast<int32_t>(FlxColor::BLACK);
int32_t CustomFlxColor::WHITE = static_cast<int32_t>(FlxColor::WHITE);
int32_t CustomFlxColor::GRAY = static_cast<int32_t>(FlxColor::GRAY);
int32_t CustomFlxColor::GREEN = static_cast<int32_t>(FlxColor::GREEN);
int32_t CustomFlxColor::LIME = static_cast<int32_t>(FlxColor::LIME);
int32_t CustomFlxColor::YELLOW = static_cast<int32_t>(FlxColor::YELLOW);
int32_t CustomFlxColor::ORANGE = static_cast<int32_t>(FlxColor::ORANGE);
int32_t CustomFlxColor::RED = static_cast<int32_t>(FlxColor::RED);
int32_t CustomFlxColor::PURPLE = static_cast<int32_t>(FlxColor::PURPLE);
int32_t CustomFlxColor::BLUE = static_cast<int32_t>(FlxColor::BLUE);
int32_t CustomFlxColor::BROWN = static_cast<int32_t>(FlxColor::BROWN);
int32_t CustomFlxColor::PINK = static_cast<int32_t>(FlxColor::PINK);
int32_t CustomFlxColor::MAGENTA = static_cast<int32_t>(FlxColor::MAGENTA);
int32_t CustomFlxColor::CYAN = static_cast<int32_t>(FlxColor::CYAN);

namespace {

// Without the clamp, a value such as 300 would spill into the neighboring channel when packed;
// here it becomes 255, and -5 becomes 0.
uint32_t byteOf(int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

// floor(value * 255 + 0.5), clamped; a value that is not a number gives 0.
uint32_t channel(double value) {
    const double scaled = std::floor(value * 255 + 0.5);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here.
    if (!(scaled > 0)) return 0;
    // The upper bound is tested before the cast, since converting a double too large for the
    // integer type is undefined. As an example, 0.5 scales to 128 and 1.0 to 255.
    return scaled >= 255 ? 255 : static_cast<uint32_t>(scaled);
}

// Each argument must already lie in 0 to 255. Opaque red packs to 0xFFFF0000, which is -65536.
int32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return static_cast<int32_t>(a << 24 | r << 16 | g << 8 | b); }

}  // namespace

int32_t CustomFlxColor::fromRGB(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    return pack(byteOf(alpha), byteOf(red), byteOf(green), byteOf(blue));
}

int32_t CustomFlxColor::fromRGBFloat(double red, double green, double blue, double alpha) {
    return pack(channel(alpha), channel(red), channel(green), channel(blue));
}

// Black darkens all three channels alike: cyan 0, magenta 0.5, yellow 1 and black 0.5 give 0.5,
// 0.25 and 0, so the bytes 128, 64 and 0.
int32_t CustomFlxColor::fromCMYK(double cyan, double magenta, double yellow, double black, double alpha) {
    return fromRGBFloat((1 - cyan) * (1 - black), (1 - magenta) * (1 - black), (1 - yellow) * (1 - black), alpha);
}

// Splits the color circle into six parts of 60 degrees. In each, one channel is at max, one at
// match, and the third at mid, which rises or falls across the part. Hue 90 with chroma 1 and
// match 0 gives h 1.5 and mid 0.5, so red 128, green 255, blue 0. A hue of 360 wraps round to 0.
int32_t CustomFlxColor::fromHue(double hue, double chroma, double match, double alpha) {
    const double h = std::fmod(hue, 360) / 60;
    const double mid = match + chroma * (1 - std::abs(std::fmod(h, 2) - 1));
    const double max = chroma + match;
    double r = 0, g = 0, b = 0;
    // A hue that is NaN or infinite matches no part, so the channels stay 0 and the result is
    // black with the given alpha.
    const double whole = std::trunc(h);
    if (whole == 0) r = max, g = mid, b = match;
    else if (whole == 1) r = mid, g = max, b = match;
    else if (whole == 2) r = match, g = max, b = mid;
    else if (whole == 3) r = match, g = mid, b = max;
    else if (whole == 4) r = mid, g = match, b = max;
    else if (whole == 5) r = max, g = match, b = mid;
    return fromRGBFloat(r, g, b, alpha);
}

// Brightness is the highest channel: 0.8 with saturation 0.5 gives chroma 0.4 and match 0.4, which
// add up to 0.8 again.
int32_t CustomFlxColor::fromHSB(double hue, double saturation, double brightness, double alpha) {
    const double chroma = brightness * saturation;
    return fromHue(hue, chroma, brightness - chroma, alpha);
}

int32_t CustomFlxColor::fromHSL(double hue, double saturation, double lightness, double alpha) {
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    return fromHue(hue, chroma, lightness - chroma / 2, alpha);
}

int32_t CustomFlxColor::fromString(const std::string& text) {
    const runtime::Dynamic parsed = FlxColor::fromString(text);
    // Text that gives no color yields 0, the same value as fully transparent black, so a caller
    // cannot tell the two apart.
    return parsed.isNull() ? 0 : static_cast<int32_t>(parsed.intValue());
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::CustomFlxColor, "lumenlua.CustomFlxColor", void) {
    using lumenlua::CustomFlxColor;
    b.constructor<>();
    b.staticVar<&CustomFlxColor::TRANSPARENT>("TRANSPARENT");
    b.staticVar<&CustomFlxColor::BLACK>("BLACK");
    b.staticVar<&CustomFlxColor::WHITE>("WHITE");
    b.staticVar<&CustomFlxColor::GRAY>("GRAY");
    b.staticVar<&CustomFlxColor::GREEN>("GREEN");
    b.staticVar<&CustomFlxColor::LIME>("LIME");
    b.staticVar<&CustomFlxColor::YELLOW>("YELLOW");
    b.staticVar<&CustomFlxColor::ORANGE>("ORANGE");
    b.staticVar<&CustomFlxColor::RED>("RED");
    b.staticVar<&CustomFlxColor::PURPLE>("PURPLE");
    b.staticVar<&CustomFlxColor::BLUE>("BLUE");
    b.staticVar<&CustomFlxColor::BROWN>("BROWN");
    b.staticVar<&CustomFlxColor::PINK>("PINK");
    b.staticVar<&CustomFlxColor::MAGENTA>("MAGENTA");
    b.staticVar<&CustomFlxColor::CYAN>("CYAN");
    b.staticMethod<&CustomFlxColor::fromInt>("fromInt");
    // The listed default belongs to the last parameter, alpha, so a color is opaque unless the
    // script says otherwise: 255 here, 1.0 for the fractional forms.
    b.staticMethod<&CustomFlxColor::fromRGB>("fromRGB", {255});
    b.staticMethod<&CustomFlxColor::fromRGBFloat>("fromRGBFloat", {1.0});
    b.staticMethod<&CustomFlxColor::fromCMYK>("fromCMYK", {1.0});
    b.staticMethod<&CustomFlxColor::fromHSB>("fromHSB", {1.0});
    b.staticMethod<&CustomFlxColor::fromHSL>("fromHSL", {1.0});
    b.staticMethod<&CustomFlxColor::fromString>("fromString");
}
