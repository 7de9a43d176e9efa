/*
 * Supplies what blur filters share: writing uniforms by name, planning the passes, and the GLSL
 * function that each pass samples with.
 */
#include "openfl/filters/BitmapFilterShader.h"

#include <algorithm>
#include <cmath>

namespace openfl::filters {

void BitmapFilterShader::setFloats(const char* name, std::initializer_list<double> values) {
    auto* p = parameter(name);
    // A name the shader does not have is skipped without an error.
    if (!p) return;
    std::vector<runtime::Dynamic> items;
    for (double v : values) items.emplace_back(v);
    p->value = runtime::Dynamic(runtime::makeArray(std::move(items)));
}

void BitmapFilterShader::setInt(const char* name, int32_t value) {
    // Even a single number is stored as an array of one, the same form setFloats uses.
    if (auto* p = parameter(name)) p->value = runtime::Dynamic(runtime::makeArray({runtime::Dynamic(value)}));
}

// Rounds quality * blur / 4 and adds one: blur 4 at quality 3 gives 3 + 1 = 4 passes. Quality 0
// still gives one pass, and the clamps cap the result at 961.
int32_t BitmapFilterShader::blurPassCount(double blur, int32_t quality) {
    // Written as a negation so that NaN also gives no passes.
    if (!(blur > 0)) return 0;
    // A quality past any real use would only make passes that change nothing.
    return static_cast<int32_t>(std::floor(std::clamp(quality, 0, 15) * 0.25 * std::min(blur, 256.0) + 0.5)) + 1;
}

// The integer division pairs the passes: blur 8 gives radii 4, 4, 2, 2, 1, 1.
double BitmapFilterShader::blurPassRadius(double blur, int32_t pass) { return blur * std::pow(0.5, pass / 2) * 0.5; }

const std::string& BitmapFilterShader::gaussianSum() {
    // The nine weights add up to 1, so a flat area keeps its value. The farthest samples lie 4 *
    // 0.25 = 1 radius away. The text declares uRadius itself, so a shader that includes it must
    // not declare it again.
    static const std::string s = R"(uniform vec2 uRadius;
vec4 gaussianSum(void) {
    vec2 step = uRadius / openfl_TextureSize * 0.25;
    vec2 uv = openfl_TextureCoordv;
    vec4 sum = texture2D(bitmap, uv) * 0.2270270270;
    sum += (texture2D(bitmap, uv + step) + texture2D(bitmap, uv - step)) * 0.1945945946;
    sum += (texture2D(bitmap, uv + 2.0 * step) + texture2D(bitmap, uv - 2.0 * step)) * 0.1216216216;
    sum += (texture2D(bitmap, uv + 3.0 * step) + texture2D(bitmap, uv - 3.0 * step)) * 0.0540540541;
    sum += (texture2D(bitmap, uv + 4.0 * step) + texture2D(bitmap, uv - 4.0 * step)) * 0.0162162162;
    return sum;
}
)";
    return s;
}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::BitmapFilterShader, "openfl.filters.BitmapFilterShader", openfl::display::Shader) {
    using openfl::filters::BitmapFilterShader;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<BitmapFilterShader>(); }, 0, 0);
}
