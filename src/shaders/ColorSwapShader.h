#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace shaders {

// Shifts hue, saturation and value by `uTime` and can outline opaque shapes in white (`awesomeOutline`).
class ColorSwapShader : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(ColorSwapShader)
    ColorSwapShader();

    static const std::string& fragmentSource();
};

}  // namespace shaders
