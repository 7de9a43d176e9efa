#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace shaders {

// Replaces a sheet's red, green and blue channels by three colours (uniforms r, g, b) and
// mixes the result with the sheet's own colour by `mult`. RGBPalette fills the uniforms.
class RGBPaletteShader : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(RGBPaletteShader)
    RGBPaletteShader();

    static const std::string& fragmentSource();
    // The uniforms and `vec4 paletteColor(vec4 color)`, the recolouring itself, for other
    // shaders that recolour the same way; it goes after their "#pragma header" line.
    static const std::string& paletteSource();
};

}  // namespace shaders
