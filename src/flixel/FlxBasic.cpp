/*
 * Supplies the base state of a game object: its life flags and the choice of cameras it draws on.
 * The camera accessors all go through getCameras or setCameras, which pick between an own list and
 * the shared defaults, and the registration at the end opens them to scripts.
 */
#include "flixel/FlxBasic.h"

#include "flixel/FlxCamera.h"
#include "runtime/ArrayObj.h"

namespace flixel {

FlxBasic::FlxBasic() = default;
FlxBasic::~FlxBasic() = default;

void FlxBasic::update(double) {}
void FlxBasic::draw() {}

void FlxBasic::destroy() {
    // Dropping the camera list releases this object's share of the references before it is marked
    // destroyed.
    exists = false;
    cameras_ = {};
    hasCameras_ = false;
    markDestroyed();
}

void FlxBasic::kill() {
    alive = false;
    exists = false;
}

void FlxBasic::revive() {
    alive = true;
    exists = true;
}

// The flag decides, not the list's length: an object given an empty list gets that empty list, not
// the defaults. The reference may point into cameras_, so don't keep it across a call that sets
// the cameras.
const std::vector<runtime::Ref<FlxCamera>>& FlxBasic::getCameras() const {
    return hasCameras_ ? cameras_.items() : FlxCamera::defaultCameras();
}

runtime::Dynamic FlxBasic::get_cameras() const {
    return runtime::toDynamic(getCameras());
}

runtime::Dynamic FlxBasic::set_cameras(const runtime::Dynamic& value) {
    // Null returns the object to the default cameras.
    if (value.isNull()) {
        cameras_ = {};
        hasCameras_ = false;
        return value;
    }
    setCameras(runtime::fromDynamic<std::vector<runtime::Ref<FlxCamera>>>(value));
    return value;
}

void FlxBasic::setCameras(CameraList cameras) {
    cameras_ = std::move(cameras);
    hasCameras_ = true;
}

runtime::Ref<FlxCamera> FlxBasic::get_camera() const {
    const auto& list = getCameras();
    return list.empty() ? nullptr : list.front();
}

runtime::Ref<FlxCamera> FlxBasic::set_camera(const runtime::Ref<FlxCamera>& value) {
    if (value) setCameras({value});
    else set_cameras(nullptr);
    return value;
}

std::string FlxBasic::toString() const {
    return std::string("(active: ") + (active ? "true" : "false") + " | visible: " + (visible ? "true" : "false") +
           " | alive: " + (alive ? "true" : "false") + " | exists: " + (exists ? "true" : "false") + ")";
}

}  // namespace flixel

LUMEN_CLASS(flixel::FlxBasic, "flixel.FlxBasic", void) {
    using flixel::FlxBasic;
    b.constructor<>();
    b.var<&FlxBasic::ID>("ID");
    b.var<&FlxBasic::active>("active");
    b.var<&FlxBasic::alive>("alive");
    b.var<&FlxBasic::exists>("exists");
    b.var<&FlxBasic::visible>("visible");
    b.property<&FlxBasic::get_camera, &FlxBasic::set_camera>("camera");
    b.property<&FlxBasic::get_cameras, &FlxBasic::set_cameras>("cameras");
    b.method<&FlxBasic::update>("update");
    b.method<&FlxBasic::draw>("draw");
    b.method<&FlxBasic::destroy>("destroy");
    b.method<&FlxBasic::kill>("kill");
    b.method<&FlxBasic::revive>("revive");
    b.method<&FlxBasic::toString>("toString");
}
