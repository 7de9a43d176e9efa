/*
 * Assembles a fragment shader around the shared Gaussian sum, whose text has to come before main
 * calls it. The colour is multiplied by the resulting alpha to stay premultiplied, and uColor's
 * own alpha is not used.
 */
#include "openfl/filters/BlurAlphaShader.h"

namespace openfl::filters {

BlurAlphaShader::BlurAlphaShader()
    : BitmapFilterShader("#pragma header\nuniform vec4 uColor;\nuniform float uStrength;\n" + gaussianSum() +
                             "void main(void) {\n"
                             "    float a = clamp(gaussianSum().a * uStrength, 0.0, 1.0);\n"
                             "    gl_FragColor = vec4(uColor.rgb * a, a);\n"
                             "}\n",
                         Shader::defaultVertexSource()) {}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::BlurAlphaShader, "openfl.filters.BlurAlphaShader", openfl::filters::BitmapFilterShader) {
    using openfl::filters::BlurAlphaShader;
    b.constructor<>();
}
