#pragma once
// A 2-D point or vector. Sprites own theirs (scale, offset, origin, scrollFactor, velocity)
// and hand out the same object every time, so `sprite.scale.x = 2` writes the sprite.
#include "runtime/ClassBuilder.h"

namespace flixel::math {

class FlxPoint : public runtime::Object {
    LUMEN_OBJECT(FlxPoint)
    FlxPoint() = default;
    FlxPoint(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;

    // The framework pools points; here `get` makes a new one and `put` does nothing.
    static runtime::Ref<FlxPoint> get(double x, double y) { return runtime::make<FlxPoint>(x, y); }
    static runtime::Ref<FlxPoint> weak(double x, double y) { return get(x, y); }
    void put() {}

    runtime::Ref<FlxPoint> set(double nx, double ny) {
        x = nx;
        y = ny;
        return this;
    }
    runtime::Ref<FlxPoint> add(double dx, double dy) { return set(x + dx, y + dy); }
    runtime::Ref<FlxPoint> subtract(double dx, double dy) { return set(x - dx, y - dy); }
    runtime::Ref<FlxPoint> scale(double sx, double sy) { return set(x * sx, y * sy); }
    runtime::Ref<FlxPoint> copyFrom(const runtime::Ref<FlxPoint>& p) { return p ? set(p->x, p->y) : this; }
    runtime::Ref<FlxPoint> copyTo(runtime::Ref<FlxPoint> p) const;
    runtime::Ref<FlxPoint> clone() const { return get(x, y); }
    double distanceTo(const runtime::Ref<FlxPoint>& p) const;
    double get_length() const;
    bool equals(const runtime::Ref<FlxPoint>& p) const { return p && p->x == x && p->y == y; }
    std::string toString() const;
};

}  // namespace flixel::math
