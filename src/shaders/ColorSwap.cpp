/*
 * Keeps three colour shifts in fields and sends them to its shader as one uniform. Each setter
 * stores its value and then has writeTime send all three, so the other two are never lost.
 */
#include "shaders/ColorSwap.h"

#include "runtime/ArrayObj.h"

namespace shaders {

ColorSwap::ColorSwap() : shader(runtime::make<ColorSwapShader>()) {
    writeTime();
    if (auto* p = shader->parameter("awesomeOutline")) p->value = runtime::makeArray({false});
}

// `uTime` carries no time: it holds hue, saturation and brightness, in that order. Setting only
// the hue to 0.5 on a new object writes {0.5, 0, 0}.
void ColorSwap::writeTime() {
    if (auto* p = shader->parameter("uTime")) p->value = runtime::makeArray({hue_, saturation_, brightness_});
}

double ColorSwap::set_hue(double value) {
    hue_ = value;
    writeTime();
    return value;
}

double ColorSwap::set_saturation(double value) {
    saturation_ = value;
    writeTime();
    return value;
}

double ColorSwap::set_brightness(double value) {
    brightness_ = value;
    writeTime();
    return value;
}

}  // namespace shaders

LUMEN_CLASS(shaders::ColorSwap, "shaders.ColorSwap", void) {
    using shaders::ColorSwap;
    b.constructor<>();
    b.var<&ColorSwap::shader>("shader");
    b.property<&ColorSwap::get_hue, &ColorSwap::set_hue>("hue");
    b.property<&ColorSwap::get_saturation, &ColorSwap::set_saturation>("saturation");
    b.property<&ColorSwap::get_brightness, &ColorSwap::set_brightness>("brightness");
    // The setters are also registered as methods, so scripts may call them as well as assign.
    b.method<&ColorSwap::set_hue>("set_hue");
    b.method<&ColorSwap::set_saturation>("set_saturation");
    b.method<&ColorSwap::set_brightness>("set_brightness");
}
