#pragma once
#include "openfl/filters/BitmapFilterShader.h"

namespace openfl::filters {

// One pass of a glow's or bevel's blur: the alpha blurred along uRadius, times uStrength
// (clamped to 0..1), in uColor's colour. Only the alpha matters to the passes after it.
class BlurAlphaShader : public BitmapFilterShader {
    LUMEN_OBJECT(BlurAlphaShader)
    BlurAlphaShader();
};

}  // namespace openfl::filters
