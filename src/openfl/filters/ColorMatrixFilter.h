#pragma once
#include <vector>

#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

// Each output channel is the sum of its row's first four values times the input red, green,
// blue and alpha, plus the fifth value (0-255 units): four rows of five values.
class ColorMatrixFilter : public BitmapFilter {
    LUMEN_OBJECT(ColorMatrixFilter)
    // An absent or short matrix is filled from the identity.
    explicit ColorMatrixFilter(std::vector<double> values = {});

    std::vector<double> matrix;

    openfl::display::Shader* __initShader(int32_t pass, openfl::display::BitmapData* source) override;
};

}  // namespace openfl::filters
