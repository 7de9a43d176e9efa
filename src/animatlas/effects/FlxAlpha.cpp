/*
 * Carries an alpha setting into the effect's colour transform: the setter only marks the transform
 * dirty, and `process` copies the value when the base class next refreshes.
 */
#include "animatlas/effects/FlxAlpha.h"

#include <cmath>

namespace animatlas::effects {

double FlxAlpha::set_alpha(double value) {
    if (value != alpha || std::isnan(value)) renderDirty = true;
    return alpha = value;
}

void FlxAlpha::process() { c_Transform->alphaMultiplier = alpha; }

}  // namespace animatlas::effects

LUMEN_CLASS(animatlas::effects::FlxAlpha, "animatlas.effects.FlxAlpha", animatlas::effects::FlxColorEffect) {
    using animatlas::effects::FlxAlpha;
    b.constructor<double>();
    b.property<&FlxAlpha::get_alpha, &FlxAlpha::set_alpha>("alpha");
    b.method<&FlxAlpha::set_alpha>("set_alpha");
}
