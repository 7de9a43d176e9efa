/*
 * Holds three replacement colours and a mix factor, and writes each to its shader when it is set.
 * The fields answer the getters; the shader sees only what the setters send, so a change must go
 * through them.
 */
#include "shaders/RGBPalette.h"

#include <algorithm>
#include <cmath>

#include "flixel/util/FlxColor.h"
#include "runtime/ArrayObj.h"

namespace shaders {

using flixel::util::FlxColor;

// Pure red, green and blue map each channel onto itself, so a new palette leaves the picture's
// colours alone even at full mix. The setters are used so that fields and uniforms start out
// equal.
RGBPalette::RGBPalette() : shader(runtime::make<RGBPaletteShader>()) {
    set_r(static_cast<int32_t>(0xFFFF0000));
    set_g(static_cast<int32_t>(0xFF00FF00));
    set_b(static_cast<int32_t>(0xFF0000FF));
    set_mult(1.0);
}

void RGBPalette::writeColor(const char* uniform, int32_t color) {
    // An opaque colour is negative as int32_t; the cast keeps its bits and makes it unsigned for
    // the channel readers.
    const auto c = static_cast<uint32_t>(color);
    if (auto* p = shader->parameter(uniform))
        p->value = runtime::makeArray({FlxColor::redFloat(c), FlxColor::greenFloat(c), FlxColor::blueFloat(c)});
}

int32_t RGBPalette::set_r(int32_t color) {
    r_ = color;
    writeColor("r", color);
    return color;
}

int32_t RGBPalette::set_g(int32_t color) {
    g_ = color;
    writeColor("g", color);
    return color;
}

int32_t RGBPalette::set_b(int32_t color) {
    b_ = color;
    writeColor("b", color);
    return color;
}

double RGBPalette::set_mult(double value) {
    // NaN fails both comparisons; treat it as "off" rather than sending NaN to the card.
    value = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    mult_ = value;
    if (auto* p = shader->parameter("mult")) p->value = runtime::makeArray({value});
    // Returns what was stored, not what was passed: 1.5 gives 1.
    return value;
}

}  // namespace shaders

LUMEN_CLASS(shaders::RGBPalette, "shaders.RGBPalette", void) {
    using shaders::RGBPalette;
    b.constructor<>();
    b.var<&RGBPalette::shader>("shader");
    b.property<&RGBPalette::get_r, &RGBPalette::set_r>("r");
    b.property<&RGBPalette::get_g, &RGBPalette::set_g>("g");
    b.property<&RGBPalette::get_b, &RGBPalette::set_b>("b");
    b.property<&RGBPalette::get_mult, &RGBPalette::set_mult>("mult");
    b.method<&RGBPalette::set_r>("set_r");
    b.method<&RGBPalette::set_g>("set_g");
    b.method<&RGBPalette::set_b>("set_b");
    b.method<&RGBPalette::set_mult>("set_mult");
}
