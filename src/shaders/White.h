#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace shaders {

// Fades a picture towards white at its own opacity by `progress` (0 unchanged, 1 white).
class White : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(White)
    White();

    static const std::string& fragmentSource();
};

}  // namespace shaders
