/*
 * Holds a rectangle as position and size and derives its edges on request, so changing x moves
 * both left and right. get(), weak() and clone() make new objects; set() and copyFrom() change
 * this one and return it, which lets calls be chained.
 */
#pragma once
#include "runtime/ClassBuilder.h"

namespace flixel::math {

// A rectangle in world or frame pixels (hitboxes, clip rectangles, frame areas).
class FlxRect : public runtime::Object {
    LUMEN_OBJECT(FlxRect)
    FlxRect() = default;
    FlxRect(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    double x = 0, y = 0, width = 0, height = 0;

    static runtime::Ref<FlxRect> get(double x, double y, double w, double h) { return runtime::make<FlxRect>(x, y, w, h); }
    // The same as get(): there is no pool, and put() does nothing, so a rectangle keeps its values
    // after put().
    static runtime::Ref<FlxRect> weak(double x, double y, double w, double h) { return get(x, y, w, h); }
    void put() {}

    runtime::Ref<FlxRect> set(double nx, double ny, double w, double h) {
        x = nx;
        y = ny;
        width = w;
        height = h;
        return this;
    }
    // A null source leaves the values as they are.
    runtime::Ref<FlxRect> copyFrom(const runtime::Ref<FlxRect>& r) { return r ? set(r->x, r->y, r->width, r->height) : this; }
    runtime::Ref<FlxRect> clone() const { return get(x, y, width, height); }
    double get_left() const { return x; }
    double get_right() const { return x + width; }
    double get_top() const { return y; }
    double get_bottom() const { return y + height; }
    bool get_isEmpty() const { return width == 0 || height == 0; }
    bool overlaps(const runtime::Ref<FlxRect>& r) const;
    // Counts all four edges as inside, unlike overlaps(): with x 0 and width 10, a px of 10 is
    // contained.
    bool containsPoint(double px, double py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    // The overlap of the two rectangles (empty when they do not meet).
    runtime::Ref<FlxRect> intersection(const runtime::Ref<FlxRect>& r) const;
    runtime::Ref<FlxRect> unionRect(const runtime::Ref<FlxRect>& r);
    std::string toString() const;
};

}  // namespace flixel::math
