#pragma once
// FlxG.cameras: the cameras in drawing order and which of them are default draw targets.
#include <vector>

#include "flixel/FlxCamera.h"

namespace flixel::system::frontEnds {

class CameraFrontEnd : public runtime::Object {
    LUMEN_OBJECT(CameraFrontEnd)
    CameraFrontEnd();

    std::vector<runtime::Ref<FlxCamera>> list;
    std::vector<runtime::Ref<FlxCamera>> defaults;

    runtime::Dynamic get_list() const { return runtime::toDynamic(list); }
    runtime::Dynamic get_defaults() const { return runtime::toDynamic(defaults); }
    int32_t get_bgColor() const { return bgColor_; }
    int32_t set_bgColor(int32_t c);

    runtime::Ref<FlxCamera> add(const runtime::Ref<FlxCamera>& camera, bool defaultDrawTarget);
    void remove(const runtime::Ref<FlxCamera>& camera, bool destroy);
    // Leaves one camera (a new default one when none is given) as FlxG.camera.
    void reset(runtime::Ref<FlxCamera> newCamera);
    // Destroys every camera and leaves none (at shutdown).
    void clear();
    void setDefaultDrawTarget(const runtime::Ref<FlxCamera>& camera, bool value);
    void update(double elapsed);
    void flash(int32_t color, double duration, const runtime::Dynamic& onComplete, bool force);
    void fade(int32_t color, double duration, bool fadeIn, const runtime::Dynamic& onComplete, bool force);
    void shake(double intensity, double duration, const runtime::Dynamic& onComplete, bool force, int32_t axes);

private:
    int32_t bgColor_ = static_cast<int32_t>(0xFF000000);
};

}  // namespace flixel::system::frontEnds
