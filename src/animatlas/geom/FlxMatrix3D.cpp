/*
 * Carries matrices between the 4 x 4 form and the six-number 2-D form, and copies or prints them
 * for scripts. The values are optional: toMatrix reads missing ones as the identity, while
 * toString answers null.
 */
#include "animatlas/geom/FlxMatrix3D.h"

#include "runtime/Values.h"

namespace animatlas::geom {

runtime::Ref<openfl::geom::Matrix3D> FlxMatrix3D::clone() const { return runtime::make<FlxMatrix3D>(rawData); }

runtime::Ref<flixel::math::FlxMatrix> FlxMatrix3D::toMatrix() const {
    const std::vector<double> m = rawData.value_or(identityValues());
    return runtime::make<flixel::math::FlxMatrix>(m[0], m[1], m[4], m[5], m[12], m[13]);
}

// Starting from the identity gives the ten slots without a 2-D counterpart their neutral values,
// and makes a null argument yield the identity matrix.
runtime::Ref<FlxMatrix3D> FlxMatrix3D::fromMatrix(const runtime::Ref<flixel::math::FlxMatrix>& m) {
    std::vector<double> v = identityValues();
    if (m) {
        v[0] = m->a, v[1] = m->b, v[4] = m->c, v[5] = m->d, v[12] = m->tx, v[13] = m->ty;
    }
    return runtime::make<FlxMatrix3D>(v);
}

std::optional<std::string> FlxMatrix3D::toString() const {
    if (!rawData) return std::nullopt;
    return runtime::toString(runtime::toDynamic(*rawData));
}

}  // namespace animatlas::geom

LUMEN_CLASS(animatlas::geom::FlxMatrix3D, "animatlas.geom.FlxMatrix3D", openfl::geom::Matrix3D) {
    using animatlas::geom::FlxMatrix3D;
    b.constructor<std::optional<std::vector<double>>>({nullptr});
    // Scripts may leave the argument out, which passes no values.
    b.method<&FlxMatrix3D::clone>("clone");
    b.method<&FlxMatrix3D::toMatrix>("toMatrix");
    b.staticMethod<&FlxMatrix3D::fromMatrix>("fromMatrix");
    b.method<&FlxMatrix3D::concat2D>("concat2D");
    b.method<&FlxMatrix3D::toString>("toString");
}
