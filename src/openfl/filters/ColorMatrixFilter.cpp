/*
 * Carries a colour matrix from its list of numbers to the uniforms of one shared shader, in a
 * single pass. The constructor starts from the identity and overlays what it is given;
 * __initShader reads the list anew on each call, so a script's edits reach the next one.
 */
#include "openfl/filters/ColorMatrixFilter.h"

#include "openfl/filters/ColorMatrixShader.h"

namespace openfl::filters {

ColorMatrixFilter::ColorMatrixFilter(std::vector<double> values)
    : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {
    // Values past the twentieth are dropped; a list of 3 replaces only slots 0 to 2.
    for (size_t i = 0; i < matrix.size() && i < values.size(); ++i) matrix[i] = values[i];
    __numShaderPasses = 1;
}

openfl::display::Shader* ColorMatrixFilter::__initShader(int32_t, openfl::display::BitmapData*) {
    static ColorMatrixShader* const shader = runtime::make<ColorMatrixShader>().detach();
    // A script may have shortened the list: missing values read as 0.
    auto m = [&](size_t i) { return i < matrix.size() ? matrix[i] : 0.0; };
    shader->setFloats("uRed", {m(0), m(1), m(2), m(3)});
    shader->setFloats("uGreen", {m(5), m(6), m(7), m(8)});
    shader->setFloats("uBlue", {m(10), m(11), m(12), m(13)});
    shader->setFloats("uAlpha", {m(15), m(16), m(17), m(18)});
    // The fifth column is scaled to the shader's 0-1 range: an offset of 51 becomes 0.2.
    shader->setFloats("uOffset", {m(4) / 255, m(9) / 255, m(14) / 255, m(19) / 255});
    return shader;
}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::ColorMatrixFilter, "openfl.filters.ColorMatrixFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::ColorMatrixFilter;
    b.constructor<std::vector<double>>({runtime::Dynamic()});
    b.var<&ColorMatrixFilter::matrix>("matrix");
}
