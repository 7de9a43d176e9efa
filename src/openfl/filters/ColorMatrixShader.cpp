/*
 * Builds the fragment source that applies a colour matrix to one pixel. The sampled colour is
 * divided by its alpha first, except at alpha 0 where that would divide by zero, and the clamped
 * result is multiplied by the new alpha.
 */
#include "openfl/filters/ColorMatrixShader.h"

namespace openfl::filters {

ColorMatrixShader::ColorMatrixShader()
    : BitmapFilterShader(R"(#pragma header
uniform vec4 uRed;
uniform vec4 uGreen;
uniform vec4 uBlue;
uniform vec4 uAlpha;
uniform vec4 uOffset;
void main(void) {
    vec4 c = texture2D(bitmap, openfl_TextureCoordv);
    if (c.a > 0.0) c.rgb /= c.a;
    vec4 r = clamp(vec4(dot(uRed, c), dot(uGreen, c), dot(uBlue, c), dot(uAlpha, c)) + uOffset, 0.0, 1.0);
    gl_FragColor = vec4(r.rgb * r.a, r.a);
}
)",
                         Shader::defaultVertexSource()) {}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::ColorMatrixShader, "openfl.filters.ColorMatrixShader", openfl::filters::BitmapFilterShader) {
    using openfl::filters::ColorMatrixShader;
    b.constructor<>();
}
