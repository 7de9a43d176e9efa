#pragma once
#include "openfl/filters/BitmapFilterShader.h"

namespace openfl::filters {

// A colour-matrix filter's pass: each straight (not premultiplied) channel becomes the dot
// product of its row with (r, g, b, a) plus its offset.
class ColorMatrixShader : public BitmapFilterShader {
    LUMEN_OBJECT(ColorMatrixShader)
    ColorMatrixShader();
};

}  // namespace openfl::filters
