#pragma once
#include "openfl/filters/BitmapFilterShader.h"

namespace openfl::filters {

// The last pass of a glow: the blurred alpha (`bitmap`) as a glow of uColor around the
// image (`sourceBitmap`), or inside its edges when `inner` is set; `knockout` leaves the
// image out.
class GlowShader : public BitmapFilterShader {
    LUMEN_OBJECT(GlowShader)
    GlowShader();
};

}  // namespace openfl::filters
