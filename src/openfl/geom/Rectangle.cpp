/*
 * Exposes the rectangle to scripts. The right and bottom edges are registered with a getter only,
 * so a script moves them through the position and size fields.
 */
#include "openfl/geom/Rectangle.h"

LUMEN_CLASS(openfl::geom::Rectangle, "openfl.geom.Rectangle", void) {
    using openfl::geom::Rectangle;
    b.constructor<double, double, double, double>({0.0, 0.0, 0.0, 0.0});
    b.var<&Rectangle::x>("x");
    b.var<&Rectangle::y>("y");
    b.var<&Rectangle::width>("width");
    b.var<&Rectangle::height>("height");
    b.property<&Rectangle::get_right>("right");
    b.property<&Rectangle::get_bottom>("bottom");
    b.method<&Rectangle::setTo>("setTo");
    b.method<&Rectangle::isEmpty>("isEmpty");
    b.method<&Rectangle::contains>("contains");
    b.method<&Rectangle::clone>("clone");
}
