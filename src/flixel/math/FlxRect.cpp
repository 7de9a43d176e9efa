/*
 * Compares and combines rectangles by their edges, taking right as x + width and bottom as y +
 * height. overlaps() and intersection() leave both rectangles alone, while unionRect() grows the
 * one it is called on. A null argument is accepted by all three.
 */
#include "flixel/math/FlxRect.h"

#include <algorithm>

namespace flixel::math {

// The comparisons are strict, so rectangles that only touch do not overlap: x 0 with width 10
// against x 10 is false.
bool FlxRect::overlaps(const runtime::Ref<FlxRect>& r) const {
    return r && r->x + r->width > x && r->x < x + width && r->y + r->height > y && r->y < y + height;
}

runtime::Ref<FlxRect> FlxRect::intersection(const runtime::Ref<FlxRect>& r) const {
    auto out = runtime::make<FlxRect>();
    if (!r) return out;
    const double l = std::max(x, r->x), t = std::max(y, r->y);
    const double rr = std::min(x + width, r->x + r->width), bb = std::min(y + height, r->y + r->height);
    // Without a shared area the result stays at its default, all zeros. (0, 0, 10, 10) and (6, 4,
    // 10, 10) give (6, 4, 4, 6).
    if (rr > l && bb > t) out->set(l, t, rr - l, bb - t);
    return out;
}

runtime::Ref<FlxRect> FlxRect::unionRect(const runtime::Ref<FlxRect>& r) {
    if (!r) return this;
    // The edges are worked out before set() overwrites the fields they come from. (0, 0, 10, 10)
    // with (6, 4, 10, 10) becomes (0, 0, 16, 14).
    const double l = std::min(x, r->x), t = std::min(y, r->y);
    const double rr = std::max(x + width, r->x + r->width), bb = std::max(y + height, r->y + r->height);
    return set(l, t, rr - l, bb - t);
}

std::string FlxRect::toString() const {
    return "(x: " + runtime::formatFloat(x) + " | y: " + runtime::formatFloat(y) + " | w: " + runtime::formatFloat(width) +
           " | h: " + runtime::formatFloat(height) + ")";
}

}  // namespace flixel::math

LUMEN_CLASS(flixel::math::FlxRect, "flixel.math.FlxRect", void) {
    using flixel::math::FlxRect;
    b.constructor<double, double, double, double>({0.0, 0.0, 0.0, 0.0});
    b.var<&FlxRect::x>("x");
    b.var<&FlxRect::y>("y");
    b.var<&FlxRect::width>("width");
    b.var<&FlxRect::height>("height");
    b.property<&FlxRect::get_left>("left");
    b.property<&FlxRect::get_right>("right");
    b.property<&FlxRect::get_top>("top");
    b.property<&FlxRect::get_bottom>("bottom");
    b.property<&FlxRect::get_isEmpty>("isEmpty");
    b.staticMethod<&FlxRect::get>("get", {0.0, 0.0, 0.0, 0.0});
    b.staticMethod<&FlxRect::weak>("weak", {0.0, 0.0, 0.0, 0.0});
    b.method<&FlxRect::put>("put");
    b.method<&FlxRect::set>("set", {0.0, 0.0, 0.0, 0.0});
    b.method<&FlxRect::copyFrom>("copyFrom");
    b.method<&FlxRect::clone>("clone");
    b.method<&FlxRect::overlaps>("overlaps");
    b.method<&FlxRect::containsPoint>("containsPoint");
    b.method<&FlxRect::intersection>("intersection");
    b.method<&FlxRect::unionRect>("union");
    b.method<&FlxRect::toString>("toString");
}
