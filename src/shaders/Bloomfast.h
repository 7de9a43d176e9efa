#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace shaders {

// A cheap glow: a small blur of the picture added on top of it by `amt`; with `on` false the colour is only made opaque before the alpha is applied.
class Bloomfast : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(Bloomfast)
    Bloomfast();

    static const std::string& fragmentSource();
};

}  // namespace shaders
