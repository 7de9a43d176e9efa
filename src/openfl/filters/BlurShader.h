#pragma once
#include "openfl/filters/BitmapFilterShader.h"

namespace openfl::filters {

// One pass of a blur filter: every channel blurred along uRadius.
class BlurShader : public BitmapFilterShader {
    LUMEN_OBJECT(BlurShader)
    BlurShader();
};

}  // namespace openfl::filters
