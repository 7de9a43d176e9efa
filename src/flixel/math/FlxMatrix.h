#pragma once
#include "openfl/geom/Matrix.h"

namespace flixel::math {

// The framework's matrix: the display layer's, with the rotation shortcuts sprites use.
class FlxMatrix : public openfl::geom::Matrix {
    LUMEN_OBJECT(FlxMatrix)
    using Matrix::Matrix;

    // Quarter turns without trigonometry (rotated atlas frames).
    void rotateByPositive90();
    void rotateByNegative90();
};

}  // namespace flixel::math
