/*
 * Builds the fragment program of a palette shader that samples its texture in blocks, joining the
 * shared palette code to its own main function.
 */
#include "objects/PixelSplashShader.h"

#include "shaders/RGBPaletteShader.h"

namespace objects {

const std::string& PixelSplashShader::fragmentSource() {
    // With 96 texels and blocks of 6 there are 16 blocks, so coordinate 0.1 (texel 9.6) reads at
    // 1/16, which is texel 6.
    static const std::string s = "#pragma header" + shaders::RGBPaletteShader::paletteSource() + R"(uniform vec2 uBlocksize;

void main() {
    vec2 blocks = openfl_TextureSize / uBlocksize;
    vec4 color = flixel_texture2D(bitmap, floor(openfl_TextureCoordv * blocks) / blocks);
    if (!hasTransform) {
        gl_FragColor = color;
        return;
    }
    if (color.a == 0.0 || mult == 0.0) {
        gl_FragColor = color * openfl_Alphav;
        return;
    }
    gl_FragColor = paletteColor(color);
}
)";
    return s;
}

PixelSplashShader::PixelSplashShader() : FlxShader(fragmentSource(), "") {}

}  // namespace objects

LUMEN_CLASS(objects::PixelSplashShader, "objects.PixelSplashShader", flixel::system::FlxAssets::FlxShader) {
    b.constructor<>();
}
