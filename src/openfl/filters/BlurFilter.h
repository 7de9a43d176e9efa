#pragma once
#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

// A box blur of blurX by blurY pixels, repeated `quality` times.
class BlurFilter : public BitmapFilter {
    LUMEN_OBJECT(BlurFilter)
    explicit BlurFilter(double blurX = 4, double blurY = 4, int32_t quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}

    double blurX;
    double blurY;
    int32_t quality;
};

}  // namespace openfl::filters
