/*
 * Changes and combines per-channel colour transforms. Each mutator here calls noteWrite before it
 * touches a field, so a cache watching the transform learns of the change. The colour property
 * packs the three colour offsets into one number and back, leaving alpha out.
 */
#include "openfl/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace openfl::geom {

namespace {
// Rounds, then clamps, so a channel cannot spill into its neighbour's bits: 127.5 gives 128, -3
// gives 0, 300 gives 255.
int32_t channel(double offset) { return std::clamp(static_cast<int32_t>(std::lround(offset)), 0, 255); }
}  // namespace

int32_t ColorTransform::get_color() const {
    return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

int32_t ColorTransform::set_color(int32_t rgb) {
    noteWrite();
    // With these at 0 the drawn colour comes from the offsets alone; alpha keeps its multiplier
    // and offset.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
    return rgb;
}

void ColorTransform::concat(const ColorTransform& s) {
    noteWrite();
    // Offsets go first because they need the multipliers from before the update. The result takes
    // a channel through s, then through the old values: multiplier 0.5 and offset 10, with s at 2
    // and 20, give multiplier 1 and offset 10 + 20 × 0.5 = 20.
    redOffset += s.redOffset * redMultiplier;
    greenOffset += s.greenOffset * greenMultiplier;
    blueOffset += s.blueOffset * blueMultiplier;
    alphaOffset += s.alphaOffset * alphaMultiplier;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

void ColorTransform::setMultipliers(double r, double g, double b, double a) {
    noteWrite();
    redMultiplier = r;
    greenMultiplier = g;
    blueMultiplier = b;
    alphaMultiplier = a;
}

void ColorTransform::setOffsets(double r, double g, double b, double a) {
    noteWrite();
    redOffset = r;
    greenOffset = g;
    blueOffset = b;
    alphaOffset = a;
}

}  // namespace openfl::geom

LUMEN_CLASS(openfl::geom::ColorTransform, "openfl.geom.ColorTransform", void) {
    using openfl::geom::ColorTransform;
    b.constructor<double, double, double, double, double, double, double, double>({1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0});
    b.var<&ColorTransform::redMultiplier>("redMultiplier");
    b.var<&ColorTransform::greenMultiplier>("greenMultiplier");
    b.var<&ColorTransform::blueMultiplier>("blueMultiplier");
    b.var<&ColorTransform::alphaMultiplier>("alphaMultiplier");
    b.var<&ColorTransform::redOffset>("redOffset");
    b.var<&ColorTransform::greenOffset>("greenOffset");
    b.var<&ColorTransform::blueOffset>("blueOffset");
    b.var<&ColorTransform::alphaOffset>("alphaOffset");
    b.property<&ColorTransform::get_color, &ColorTransform::set_color>("color");
    b.method<&ColorTransform::concatRef>("concat");
    b.method<&ColorTransform::clone>("clone");
}
