/*
 * Turns one brightness value into channel multipliers and offsets; the setter marks the transform
 * dirty and `process` fills it on the next refresh.
 */
#include "animatlas/effects/FlxBrightness.h"

#include <cmath>

namespace animatlas::effects {

double FlxBrightness::set_brightness(double value) {
    if (value != brightness || std::isnan(value)) renderDirty = true;
    return brightness = value;
}

void FlxBrightness::process() {
    auto& c = *c_Transform;
    // A brightness of 0.25 gives multiplier 0.75 and offset 63.75, so a channel of 200 becomes
    // 213.75 and one of 255 stays 255.
    double m = 1 - std::fabs(brightness);
    c.blueMultiplier = c.greenMultiplier = c.redMultiplier = m;
    // Darkening only scales; lightening also adds toward white.
    if (brightness >= 0) c.blueOffset = c.greenOffset = c.redOffset = brightness * 255;
}

}  // namespace animatlas::effects

LUMEN_CLASS(animatlas::effects::FlxBrightness, "animatlas.effects.FlxBrightness", animatlas::effects::FlxColorEffect) {
    using animatlas::effects::FlxBrightness;
    b.constructor<double>();
    b.property<&FlxBrightness::get_brightness, &FlxBrightness::set_brightness>("brightness");
    b.method<&FlxBrightness::set_brightness>("set_brightness");
}
