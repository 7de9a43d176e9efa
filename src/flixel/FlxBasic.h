#pragma once
// The root of everything the game loop updates and draws. A basic exists, is alive, is
// updated while `active` and drawn while `visible`; `destroy` releases what it holds and
// leaves it inert (stale script references then read null).
#include <vector>

#include "flixel/CameraList.h"
#include "runtime/ClassBuilder.h"

namespace flixel {

class FlxCamera;

class FlxBasic : public runtime::Object {
    LUMEN_OBJECT(FlxBasic)
    FlxBasic();
    ~FlxBasic() override;

    int32_t ID = -1;
    bool active = true;
    bool alive = true;
    bool exists = true;
    bool visible = true;

    virtual void update(double elapsed);
    virtual void draw();
    virtual void destroy();
    virtual void kill();
    virtual void revive();
    // Starts fetching the separate objects a frame's update and draw read (points, animation),
    // for loops that walk many members and call this a few members ahead: depth 0 the
    // objects this one points at, 1 the objects those point at (called later, once they are in).
    virtual void fetchParts(int /*depth*/) const {}

    // The cameras this object draws on: its own list, else the current default targets.
    const std::vector<runtime::Ref<FlxCamera>>& getCameras() const;
    // Script view of `cameras`: an array copy, or null when the defaults apply.
    runtime::Dynamic get_cameras() const;
    runtime::Dynamic set_cameras(const runtime::Dynamic& value);
    runtime::Ref<FlxCamera> get_camera() const;
    runtime::Ref<FlxCamera> set_camera(const runtime::Ref<FlxCamera>& value);
    virtual void setCameras(CameraList cameras);
    bool hasOwnCameras() const { return hasCameras_; }
    // The object's own list (empty when the defaults apply), to share with another.
    const CameraList& ownCameras() const { return cameras_; }
    std::string toString() const;

protected:
    CameraList cameras_;
    bool hasCameras_ = false;
};

}  // namespace flixel
