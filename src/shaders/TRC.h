#pragma once
#include "flixel/system/FlxAssets/FlxShader.h"

namespace shaders {

// A curved television look for the whole screen: curvature, jitter, colour split, ghosts, vignette and grain, moving with `iTime` (seconds).
class TRC : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(TRC)
    TRC();

    static const std::string& fragmentSource();
    // The screen curvature: the curved point a pixel shows. The brief jitter is left out.
    void sourcePoint(double& u, double& v) const override;
};

}  // namespace shaders
