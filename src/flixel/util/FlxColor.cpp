/*
 * Builds, parses, blends and prints packed ARGB colours. The builders funnel into one another: HSB
 * goes to float channels, those to integer channels, and fromRGB clamps and packs; interpolate
 * ends there too. One table of names serves both parse and the script-visible lookup map, so an
 * entry added there reaches both, while the script constants are registered one by one at the end.
 */
#include "flixel/util/FlxColor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "runtime/MapObj.h"

namespace flixel::util {

namespace {

struct Named {
    const char* name;
    uint32_t color;
};
// Names stay upper case: parse upper-cases only the text it is given, so a lower-case entry would
// never match.
constexpr Named kNames[] = {
    {"TRANSPARENT", FlxColor::TRANSPARENT}, {"WHITE", FlxColor::WHITE},   {"GRAY", FlxColor::GRAY},
    {"BLACK", FlxColor::BLACK},             {"GREEN", FlxColor::GREEN},   {"LIME", FlxColor::LIME},
    {"YELLOW", FlxColor::YELLOW},           {"ORANGE", FlxColor::ORANGE}, {"RED", FlxColor::RED},
    {"PURPLE", FlxColor::PURPLE},           {"BLUE", FlxColor::BLUE},     {"BROWN", FlxColor::BROWN},
    {"PINK", FlxColor::PINK},               {"MAGENTA", FlxColor::MAGENTA}, {"CYAN", FlxColor::CYAN},
};

int32_t clampByte(double v) { return std::clamp(static_cast<int32_t>(v), 0, 255); }

}  // namespace

int32_t FlxColor::fromRGB(int32_t r, int32_t g, int32_t b, int32_t a) {
    // Alpha is shifted as unsigned because 255 << 24 does not fit in a signed 32-bit int; the
    // other channels stay below bit 24.
    const uint32_t c = (static_cast<uint32_t>(clampByte(a)) << 24) | (clampByte(r) << 16) | (clampByte(g) << 8) | clampByte(b);
    return static_cast<int32_t>(c);
}

int32_t FlxColor::fromRGBFloat(double r, double g, double b, double a) {
    // Rounds instead of truncating, so 0.5 gives 127.5 and then 128, the channel value of GRAY.
    return fromRGB(std::lround(r * 255), std::lround(g * 255), std::lround(b * 255), std::lround(a * 255));
}

int32_t FlxColor::fromHSB(double hue, double sat, double bri, double alpha) {
    const double chroma = bri * sat;
    // Adding 360 between the two fmod calls brings negative hues into range: -60 becomes 300, so h
    // is 5 and the last branch gives magenta at full saturation and brightness.
    const double h = std::fmod(std::fmod(hue, 360) + 360, 360) / 60;
    const double x = chroma * (1 - std::fabs(std::fmod(h, 2) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = chroma, g = x;
    else if (h < 2) r = x, g = chroma;
    else if (h < 3) g = chroma, b = x;
    else if (h < 4) g = x, b = chroma;
    else if (h < 5) r = x, b = chroma;
    else r = chroma, b = x;
    const double m = bri - chroma;
    return fromRGBFloat(r + m, g + m, b + m, alpha);
}

std::optional<int32_t> FlxColor::parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string_view digits;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) digits = text.substr(2);
    else if (!text.empty() && text[0] == '#') digits = text.substr(1);
    if (!digits.empty()) {
        // The digits are checked first because stoul would stop quietly at a bad character or
        // throw. A failed check falls through to the name search.
        if ((digits.size() == 6 || digits.size() == 8) &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            uint32_t v = static_cast<uint32_t>(std::stoul(std::string(digits), nullptr, 16));
            // Six digits carry no alpha, so #FF0000 becomes 0xFFFF0000; eight digits keep theirs,
            // even 00.
            if (digits.size() == 6) v |= 0xFF000000u;
            return static_cast<int32_t>(v);
        }
    }
    for (const Named& n : kNames) {
        std::string_view name(n.name);
        if (name.size() == text.size() &&
            std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); }))
            return static_cast<int32_t>(n.color);
    }
    return std::nullopt;
}

runtime::Dynamic FlxColor::fromString(const std::string& text) {
    auto c = parse(text);
    return c ? runtime::Dynamic(*c) : runtime::Dynamic();
}

int32_t FlxColor::interpolate(int32_t c1, int32_t c2, double f) {
    const uint32_t a = static_cast<uint32_t>(c1), b = static_cast<uint32_t>(c2);
    // Truncates toward zero: halfway from 0 to 255 gives 127. A factor outside 0..1 extrapolates,
    // and fromRGB then clamps each channel.
    auto mix = [f](int32_t x, int32_t y) { return static_cast<int32_t>((y - x) * f + x); };
    return fromRGB(mix(red(a), red(b)), mix(green(a), green(b)), mix(blue(a), blue(b)), mix(alpha(a), alpha(b)));
}

runtime::Dynamic FlxColor::get_colorLookup() {
    // Built on the first call and shared by all later ones; parse searches kNames, so changes to
    // this map don't affect it.
    static runtime::Ref<runtime::MapObj> map = [] {
        auto m = runtime::makeMap(runtime::MapObj::Flavor::String);
        for (const Named& n : kNames) m->set(runtime::Dynamic(n.name), runtime::Dynamic(static_cast<int32_t>(n.color)));
        return m;
    }();
    return runtime::Dynamic(map);
}

// Red gives 0xFFFF0000 with alpha and prefix, FF0000 with neither; the mask is needed because %06X
// sets only a minimum width.
std::string FlxColor::toHexString(int32_t color, bool alpha, bool prefix) {
    char buf[16];
    const uint32_t c = static_cast<uint32_t>(color);
    if (alpha) std::snprintf(buf, sizeof buf, "%s%08X", prefix ? "0x" : "", c);
    else std::snprintf(buf, sizeof buf, "%s%06X", prefix ? "0x" : "", c & 0xFFFFFF);
    return buf;
}

}  // namespace flixel::util

#define LUMEN_COLOR_CONST(NAME) \
    b.staticProperty(#NAME, +[](runtime::Object*) -> runtime::Dynamic { return static_cast<int32_t>(FlxColor::NAME); }, nullptr)

LUMEN_CLASS(flixel::util::FlxColor, "flixel.util.FlxColor", void) {
    using flixel::util::FlxColor;
    LUMEN_COLOR_CONST(TRANSPARENT);
    LUMEN_COLOR_CONST(WHITE);
    LUMEN_COLOR_CONST(GRAY);
    LUMEN_COLOR_CONST(BLACK);
    LUMEN_COLOR_CONST(GREEN);
    LUMEN_COLOR_CONST(LIME);
    LUMEN_COLOR_CONST(YELLOW);
    LUMEN_COLOR_CONST(ORANGE);
    LUMEN_COLOR_CONST(RED);
    LUMEN_COLOR_CONST(PURPLE);
    LUMEN_COLOR_CONST(BLUE);
    LUMEN_COLOR_CONST(BROWN);
    LUMEN_COLOR_CONST(PINK);
    LUMEN_COLOR_CONST(MAGENTA);
    LUMEN_COLOR_CONST(CYAN);
    b.staticProperty<&FlxColor::get_colorLookup>("colorLookup");
    b.staticMethod<&FlxColor::fromInt>("fromInt");
    // Alpha defaults to 255, so three arguments give an opaque colour.
    b.staticMethod<&FlxColor::fromRGB>("fromRGB", {255});
    b.staticMethod<&FlxColor::fromRGBFloat>("fromRGBFloat", {1.0});
    b.staticMethod<&FlxColor::fromHSB>("fromHSB", {1.0});
    b.staticMethod<&FlxColor::fromString>("fromString");
    b.staticMethod<&FlxColor::interpolate>("interpolate", {0.5});
    b.staticMethod<&FlxColor::toHexString>("toHexString", {true, true});
}
