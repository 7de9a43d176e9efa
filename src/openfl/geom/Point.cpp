/*
 * Exposes the point to scripts, with both coordinates defaulting to 0.
 */
#include "openfl/geom/Point.h"

LUMEN_CLASS(openfl::geom::Point, "openfl.geom.Point", void) {
    using openfl::geom::Point;
    b.constructor<double, double>({0.0, 0.0});
    b.var<&Point::x>("x");
    b.var<&Point::y>("y");
    b.method<&Point::setTo>("setTo");
}
