/*
 * Turns the base tween's eased progress into a packed ARGB colour. tween() stores the two end
 * colours, and update() lets the base move the progress before it blends them and passes the
 * result to the sprite, if there is one.
 */
#include "flixel/tweens/misc/ColorTween.h"

#include <cmath>

#include "runtime/Access.h"

namespace flixel::tweens::misc {
namespace {

// Rounds each 8-bit channel to the nearest whole number, then clamps it, since an ease may
// overshoot: 0 to 200 at t = 1.5 gives 300, stored as 255.
int32_t lerpColor(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        long c = std::lround(ca + (cb - ca) * t);
        out |= static_cast<uint32_t>(c < 0 ? 0 : c > 255 ? 255 : c) << shift;
    }
    return static_cast<int32_t>(out);
}

}  // namespace

void ColorTween::tween(double length, int32_t fromColor, int32_t toColor, const runtime::Dynamic& target) {
    duration = length;
    startColor = color = fromColor;
    endColor = toColor;
    sprite = target;
}

void ColorTween::update(double elapsed) {
    FlxTween::update(elapsed);
    // Until the delay has passed, neither `color` nor the sprite changes.
    if (!running()) return;
    color = lerpColor(static_cast<uint32_t>(startColor), static_cast<uint32_t>(endColor), scale);
    if (!sprite.isNull()) {
        runtime::setField(sprite, "color", runtime::Dynamic(color & 0xFFFFFF));
        // Alpha goes out as a fraction: 0x80 becomes 128 / 255, about 0.502.
        runtime::setField(sprite, "alpha", runtime::Dynamic(((static_cast<uint32_t>(color) >> 24) & 0xFF) / 255.0));
    }
}

void ColorTween::destroy() {
    sprite = nullptr;
    FlxTween::destroy();
}

}  // namespace flixel::tweens::misc

LUMEN_CLASS(flixel::tweens::misc::ColorTween, "flixel.tweens.misc.ColorTween", flixel::tweens::FlxTween) {
    using flixel::tweens::misc::ColorTween;
    b.var<&ColorTween::color>("color");
    b.var<&ColorTween::startColor>("startColor");
    b.var<&ColorTween::endColor>("endColor");
    b.var<&ColorTween::sprite>("sprite");
}
