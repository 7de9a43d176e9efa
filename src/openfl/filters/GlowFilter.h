#pragma once
#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

// A coloured glow around (or, inner, inside) the image's blurred alpha.
class GlowFilter : public BitmapFilter {
    LUMEN_OBJECT(GlowFilter)
    explicit GlowFilter(int32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
                        int32_t quality = 1, bool inner = false, bool knockout = false)
        : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality), inner(inner), knockout(knockout) {}

    int32_t color;  // 0xRRGGBB
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int32_t quality;
    bool inner;
    bool knockout;  // the glow alone, without the image
};

}  // namespace openfl::filters
