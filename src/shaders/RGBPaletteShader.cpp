/*
 * Builds the fragment shader that recolours a picture by its red, green and blue channels. The
 * palette's uniforms and function are kept apart from main, which fragmentSource adds.
 */
#include "shaders/RGBPaletteShader.h"

namespace shaders {

const std::string& RGBPaletteShader::paletteSource() {
    static const std::string s = R"(
uniform vec3 r;
uniform vec3 g;
uniform vec3 b;
uniform float mult;

vec4 paletteColor(vec4 color) {
    vec4 recolored = vec4(min(color.r * r + color.g * g + color.b * b, vec3(1.0)), color.a);
    color = mix(color, recolored, mult);
    return color.a > 0.0 ? color : vec4(0.0);
}
)";
    return s;
}

const std::string& RGBPaletteShader::fragmentSource() {
    // Pixels that nothing would change leave main early with their colour untouched.
    static const std::string s = "#pragma header" + paletteSource() + R"(
void main() {
    vec4 color = flixel_texture2D(bitmap, openfl_TextureCoordv);
    if (!hasTransform || color.a == 0.0 || mult == 0.0) {
        gl_FragColor = color;
        return;
    }
    gl_FragColor = paletteColor(color);
}
)";
    return s;
}

RGBPaletteShader::RGBPaletteShader() : FlxShader(fragmentSource(), "") {}

}  // namespace shaders

LUMEN_CLASS(shaders::RGBPaletteShader, "shaders.RGBPaletteShader", flixel::system::FlxAssets::FlxShader) {
    b.constructor<>();
}
