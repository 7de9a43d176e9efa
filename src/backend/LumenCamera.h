#pragma once
#include "flixel/FlxCamera.h"

namespace backend {

// The game camera: it eases towards its target by 1 - e^(-elapsed * followLerp), so the
// camera moves at the same speed at any frame rate; followLerp is stored unbounded. Once its
// view shows nothing (the camera left the stage's pictures behind) it jumps to the target.
class LumenCamera : public flixel::FlxCamera {
    LUMEN_OBJECT(LumenCamera)
    using FlxCamera::FlxCamera;

    void update(double elapsed) override;
    void updateFollowDelta(double elapsed = 0);
    double set_followLerp(double value) override;
};

}  // namespace backend
