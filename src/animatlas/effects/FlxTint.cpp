/*
 * Packs a tint colour and its amount into one integer, and unpacks it into multipliers and offsets
 * when the transform is refreshed.
 */
#include "animatlas/effects/FlxTint.h"

#include <algorithm>
#include <cmath>

namespace animatlas::effects {

FlxTint::FlxTint(int32_t color, double amount) {
    // The amount is rounded to a byte and a NaN counts as 0: red at 0.5 gives byte 128 and the
    // tint 0x80FF0000.
    double byte = std::isnan(amount) ? 0 : std::clamp(std::floor(amount * 255 + 0.5), 0.0, 255.0);
    set_tint(static_cast<int32_t>((static_cast<uint32_t>(color) & 0xFFFFFF) | static_cast<uint32_t>(byte) << 24));
}

int32_t FlxTint::set_tint(int32_t value) {
    if (value != tint) renderDirty = true;
    return tint = value;
}

void FlxTint::process() {
    auto t = static_cast<uint32_t>(tint);
    // For 0x80FF0000 this is about 0.502, so red gets multiplier 0.498 and offset 128.
    double a = ((t >> 24) & 0xFF) / 255.0;
    auto& c = *c_Transform;
    c.redMultiplier = 1 - a;
    c.redOffset = std::floor(a * ((t >> 16) & 0xFF) + 0.5);
    c.greenMultiplier = 1 - a;
    c.greenOffset = std::floor(a * ((t >> 8) & 0xFF) + 0.5);
    c.blueMultiplier = 1 - a;
    c.blueOffset = std::floor(a * (t & 0xFF) + 0.5);
}

}  // namespace animatlas::effects

LUMEN_CLASS(animatlas::effects::FlxTint, "animatlas.effects.FlxTint", animatlas::effects::FlxColorEffect) {
    using animatlas::effects::FlxTint;
    b.constructor<int32_t, double>();
    b.property<&FlxTint::get_tint, &FlxTint::set_tint>("tint");
    b.method<&FlxTint::set_tint>("set_tint");
}
