#pragma once
#include "openfl/filters/BitmapFilter.h"
#include "openfl/filters/BlurAlphaShader.h"

namespace openfl::filters {

// A coloured glow around (or, inner, inside) the image's blurred alpha.
class GlowFilter : public BitmapFilter {
    LUMEN_OBJECT(GlowFilter)
    explicit GlowFilter(int32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
                        int32_t quality = 1, bool inner = false, bool knockout = false);

    int32_t color;  // 0xRRGGBB
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int32_t quality;
    bool inner;
    bool knockout;  // the glow alone, without the image

    // The alpha-blur pass shared by glows and bevels; never freed.
    static BlurAlphaShader& blurAlphaShader();

    // Blur passes of the alpha (horizontal, then vertical), then the pass that lays the glow
    // under or inside the image.
    openfl::display::Shader* __initShader(int32_t pass, openfl::display::BitmapData* source) override;

private:
    int32_t horizontalPasses() const;
    int32_t verticalPasses() const;
};

}  // namespace openfl::filters
