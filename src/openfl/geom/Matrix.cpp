/*
 * Holds the matrix steps that need trigonometry or a division, and the script registration. rotate
 * hands its cosine and sine to rotateWithTrig; invert works out the inverse 2 x 2 part before the
 * translation, which depends on it.
 */
#include "openfl/geom/Matrix.h"

#include <cmath>

namespace openfl::geom {

void Matrix::rotate(double radians) { rotateWithTrig(std::cos(radians), std::sin(radians)); }

void Matrix::invert() {
    const double det = a * d - b * c;
    if (det == 0) {
        // At determinant 0, as with scale 0, there is no inverse: the linear part becomes 0 and
        // the translation is just negated, with no division.
        setTo(0, 0, 0, 0, -tx, -ty);
        return;
    }
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The old translation is taken through the inverted part and negated: a = d = 2, b = c = 0, tx
    // = 10 gives ia = 0.5 and a new tx of -5.
    setTo(ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty));
}

}  // namespace openfl::geom

LUMEN_CLASS(openfl::geom::Matrix, "openfl.geom.Matrix", void) {
    using openfl::geom::Matrix;
    b.constructor<double, double, double, double, double, double>({1.0, 0.0, 0.0, 1.0, 0.0, 0.0});
    b.var<&Matrix::a>("a");
    b.var<&Matrix::b>("b");
    b.var<&Matrix::c>("c");
    b.var<&Matrix::d>("d");
    b.var<&Matrix::tx>("tx");
    b.var<&Matrix::ty>("ty");
    b.method<&Matrix::identity>("identity");
    b.method<&Matrix::setTo>("setTo");
    b.method<&Matrix::copyFromRef>("copyFrom");
    b.method<&Matrix::clone>("clone");
    b.method<&Matrix::translate>("translate");
    b.method<&Matrix::scale>("scale");
    b.method<&Matrix::rotate>("rotate");
    b.method<&Matrix::rotateWithTrig>("rotateWithTrig");
    b.method<&Matrix::concatRef>("concat");
    b.method<&Matrix::invert>("invert");
}
