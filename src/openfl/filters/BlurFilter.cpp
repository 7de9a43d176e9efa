/*
 * Turns a blur into a run of one-axis shader passes. The constructor works out the margins the
 * blurred image needs and the number of passes; __initShader then maps a pass index to a radius on
 * one axis and loads it into a single shared shader.
 */
#include "openfl/filters/BlurFilter.h"

#include <cmath>

#include "openfl/filters/BlurShader.h"

namespace openfl::filters {

BlurFilter::BlurFilter(double x, double y, int32_t q) : blurX(x), blurY(y), quality(q) {
    // Margins are whole pixels, rounded up and capped at 256: a blurX of 4.5 gives 5, 300 gives
    // 256, zero or less gives 0.
    leftExtension = rightExtension = blurX > 0 ? static_cast<int32_t>(std::ceil(std::min(blurX, 256.0))) : 0;
    topExtension = bottomExtension = blurY > 0 ? static_cast<int32_t>(std::ceil(std::min(blurY, 256.0))) : 0;
    __numShaderPasses = horizontalPasses() + BitmapFilterShader::blurPassCount(blurY, quality);
}

int32_t BlurFilter::horizontalPasses() const { return BitmapFilterShader::blurPassCount(blurX, quality); }

openfl::display::Shader* BlurFilter::__initShader(int32_t pass, openfl::display::BitmapData*) {
    // Shared by every blur filter and rewritten before each pass; never freed.
    static BlurShader* const shader = runtime::make<BlurShader>().detach();
    const int32_t h = horizontalPasses();
    // Vertical passes count from 0 again: with h = 2, pass 3 is vertical pass 1.
    if (pass < h)
        shader->setFloats("uRadius", {BitmapFilterShader::blurPassRadius(blurX, pass), 0});
    else
        shader->setFloats("uRadius", {0, BitmapFilterShader::blurPassRadius(blurY, pass - h)});
    return shader;
}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::BlurFilter, "openfl.filters.BlurFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::BlurFilter;
    b.constructor<double, double, int32_t>({4.0, 4.0, 1});
    b.var<&BlurFilter::blurX>("blurX");
    b.var<&BlurFilter::blurY>("blurY");
    b.var<&BlurFilter::quality>("quality");
}
