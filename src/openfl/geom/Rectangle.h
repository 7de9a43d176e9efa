/*
 * Stores a rectangle as position and size and computes its far edges on each call, so they cannot
 * fall out of step with the fields.
 */
#pragma once
#include "runtime/ClassBuilder.h"

namespace openfl::geom {

// An axis-aligned rectangle of the display layer (bitmap areas, bounds).
class Rectangle : public runtime::Object {
    LUMEN_OBJECT(Rectangle)
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    double x = 0, y = 0, width = 0, height = 0;

    void setTo(double nx, double ny, double w, double h) {
        x = nx;
        y = ny;
        width = w;
        height = h;
    }
    double get_right() const { return x + width; }
    double get_bottom() const { return y + height; }
    // A negative size counts as empty too.
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Left and top edges are inside, right and bottom are not: with x = 0 and width = 10, 0 is in
    // and 10 is out, so rectangles side by side share no point.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    runtime::Ref<Rectangle> clone() const { return runtime::make<Rectangle>(x, y, width, height); }
};

}  // namespace openfl::geom
