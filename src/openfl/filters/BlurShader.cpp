/*
 * Builds the fragment source of one blur pass; the text from gaussianSum() has to stand before
 * main, which calls the function it defines.
 */
#include "openfl/filters/BlurShader.h"

namespace openfl::filters {

BlurShader::BlurShader()
    : BitmapFilterShader("#pragma header\n" + gaussianSum() + "void main(void) {\n    gl_FragColor = gaussianSum();\n}\n",
                         Shader::defaultVertexSource()) {}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::BlurShader, "openfl.filters.BlurShader", openfl::filters::BitmapFilterShader) {
    using openfl::filters::BlurShader;
    b.constructor<>();
}
