#pragma once
#include "runtime/ClassBuilder.h"

namespace openfl::geom {

// A point of the display layer.
class Point : public runtime::Object {
    LUMEN_OBJECT(Point)
    Point() = default;
    Point(double x, double y) : x(x), y(y) {}
    double x = 0, y = 0;
    void setTo(double nx, double ny) {
        x = nx;
        y = ny;
    }
};

}  // namespace openfl::geom
