#pragma once
#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

// A Gaussian blur of blurX by blurY pixels; a higher quality takes more passes per axis.
class BlurFilter : public BitmapFilter {
    LUMEN_OBJECT(BlurFilter)
    explicit BlurFilter(double blurX = 4, double blurY = 4, int32_t quality = 1);

    double blurX;
    double blurY;
    int32_t quality;

    // Horizontal passes first, then vertical ones.
    openfl::display::Shader* __initShader(int32_t pass, openfl::display::BitmapData* source) override;

private:
    int32_t horizontalPasses() const;
};

}  // namespace openfl::filters
