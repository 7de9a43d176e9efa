#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace shaders {

// A curved television look for the whole screen: curvature, jitter, colour split, ghosts, vignette and grain, moving with `iTime` (seconds).
class TRC : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(TRC)
    TRC();

    static const std::string& fragmentSource();
};

}  // namespace shaders
