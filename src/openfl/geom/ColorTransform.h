#pragma once
// A colour transform: each channel becomes channel × multiplier + offset (offsets in
// 0..255 units), applied to the un-premultiplied colour before it is drawn.
//
// A transform may be shared (a sprite's with an atlas keyframe's effect), and a cache that
// drew with it watches it: the mutators below note the write (Object::noteWrite), whoever
// calls them; C++ code that writes the fields of a watched transform itself notes it too.
#include "runtime/ClassBuilder.h"

namespace openfl::geom {

class ColorTransform : public runtime::Object {
    LUMEN_OBJECT(ColorTransform)
    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro, double go, double bo, double ao)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
          redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // The colour as 0xRRGGBB from the offsets; setting it zeroes the colour multipliers.
    int32_t get_color() const;
    int32_t set_color(int32_t rgb);
    // This transform followed by `second`.
    void concat(const ColorTransform& second);
    void concatRef(const runtime::Ref<ColorTransform>& second) {
        if (second) concat(*second);
    }
    void setMultipliers(double r, double g, double b, double a);
    void setOffsets(double r, double g, double b, double a);
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    runtime::Ref<ColorTransform> clone() const { return runtime::make<ColorTransform>(*this); }
};

}  // namespace openfl::geom
