/*
 * Holds the point operations that are not inline and registers the class. Setters change the point
 * in place and return it so calls can be chained, while clone(), get() and weak() make new points.
 */
#include "flixel/math/FlxPoint.h"

#include <cmath>

namespace flixel::math {

runtime::Ref<FlxPoint> FlxPoint::copyTo(runtime::Ref<FlxPoint> p) const {
    // A given target is overwritten and returned; a new point is made only when there is none.
    if (!p) p = runtime::make<FlxPoint>();
    p->set(x, y);
    return p;
}

double FlxPoint::distanceTo(const runtime::Ref<FlxPoint>& p) const {
    // A null point counts as distance 0, the same answer as for a point at the same place.
    if (!p) return 0;
    return std::hypot(p->x - x, p->y - y);
}

// hypot avoids the overflow that squaring very large coordinates could cause.
double FlxPoint::get_length() const { return std::hypot(x, y); }

std::string FlxPoint::toString() const {
    return "(x: " + runtime::formatFloat(x) + " | y: " + runtime::formatFloat(y) + ")";
}

}  // namespace flixel::math

LUMEN_CLASS(flixel::math::FlxPoint, "flixel.math.FlxPoint", void) {
    using flixel::math::FlxPoint;
    b.constructor<double, double>({0.0, 0.0});
    b.var<&FlxPoint::x>("x");
    b.var<&FlxPoint::y>("y");
    b.property<&FlxPoint::get_length>("length");
    b.staticMethod<&FlxPoint::get>("get", {0.0, 0.0});
    b.staticMethod<&FlxPoint::weak>("weak", {0.0, 0.0});
    b.method<&FlxPoint::put>("put");
    b.method<&FlxPoint::set>("set", {0.0, 0.0});
    b.method<&FlxPoint::add>("add", {0.0, 0.0});
    b.method<&FlxPoint::subtract>("subtract", {0.0, 0.0});
    b.method<&FlxPoint::scale>("scale");
    b.method<&FlxPoint::copyFrom>("copyFrom");
    b.method<&FlxPoint::copyTo>("copyTo", {nullptr});
    b.method<&FlxPoint::clone>("clone");
    b.method<&FlxPoint::distanceTo>("distanceTo");
    b.method<&FlxPoint::equals>("equals");
    b.method<&FlxPoint::toString>("toString");
}
