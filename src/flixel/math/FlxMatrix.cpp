/*
 * Turns a matrix by a quarter by swapping and negating its entries, with no sine or cosine.
 */
#include "flixel/math/FlxMatrix.h"

namespace flixel::math {

// The translation turns too: tx 5 and ty 3 become -3 and 5.
void FlxMatrix::rotateByPositive90() { setTo(-b, a, -d, c, -ty, tx); }
void FlxMatrix::rotateByNegative90() { setTo(b, -a, d, -c, ty, -tx); }

}  // namespace flixel::math

LUMEN_CLASS(flixel::math::FlxMatrix, "flixel.math.FlxMatrix", openfl::geom::Matrix) {
    using flixel::math::FlxMatrix;
    b.constructor<double, double, double, double, double, double>({1.0, 0.0, 0.0, 1.0, 0.0, 0.0});
    b.method<&FlxMatrix::rotateByPositive90>("rotateByPositive90");
    b.method<&FlxMatrix::rotateByNegative90>("rotateByNegative90");
}
