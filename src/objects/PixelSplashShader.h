#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace objects {

// The palette shader of note splashes, which also snaps the texture to blocks of
// `uBlocksize` texels so pixel-art splashes stay blocky when scaled.
class PixelSplashShader : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(PixelSplashShader)
    PixelSplashShader();

    static const std::string& fragmentSource();
};

}  // namespace objects
