/*
 * Keeps two vectors in step: `list` holds the registered cameras and `defaults` the subset that
 * serves as default draw targets. FlxCamera receives a pointer to `defaults`, so the methods edit
 * that vector in place. Adding, removing and resetting also maintain camera IDs and the FlxG
 * camera, while the effects and the background colour are passed on to each listed camera. The
 * block at the end binds the class for scripts and gives default values for trailing arguments.
 */
#include "flixel/system/frontEnds/CameraFrontEnd.h"

#include <algorithm>
#include <utility>

#include "flixel/FlxG.h"
#include "flixel/util/FlxAxes.h"
#include "runtime/ListSnapshot.h"

namespace flixel::system::frontEnds {

// The pointer refers to a member of this object, so it is valid only as long as this object lives.
CameraFrontEnd::CameraFrontEnd() { FlxCamera::setDefaultCameras(&defaults); }

// Overwrites the colour of the cameras listed now. A camera added later keeps its own colour,
// because add() does not apply `bgColor_`.
int32_t CameraFrontEnd::set_bgColor(int32_t c) {
    bgColor_ = c;
    for (auto& cam : list) cam->bgColor = c;
    return c;
}

runtime::Ref<FlxCamera> CameraFrontEnd::add(const runtime::Ref<FlxCamera>& camera, bool defaultDrawTarget) {
    if (!camera) return camera;
    if (std::find(list.begin(), list.end(), camera) == list.end()) list.push_back(camera);
    if (defaultDrawTarget && std::find(defaults.begin(), defaults.end(), camera) == defaults.end()) defaults.push_back(camera);
    camera->ID = static_cast<int32_t>(list.size()) - 1;
    return camera;
}

void CameraFrontEnd::remove(const runtime::Ref<FlxCamera>& camera, bool destroy) {
    auto it = std::find(list.begin(), list.end(), camera);
    if (it == list.end()) return;
    list.erase(it);
    defaults.erase(std::remove(defaults.begin(), defaults.end(), camera), defaults.end());
    // IDs equal list positions, so the later cameras move down: after removing index 1 of three,
    // the camera with ID 2 gets ID 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->ID = static_cast<int32_t>(i);
    if (destroy) camera->destroy();
    // When the removed camera was the main one, the first remaining camera takes over, or null
    // when none is left.
    if (FlxG::camera() == camera) FlxG::setCamera(list.empty() ? nullptr : list.front());
}

void CameraFrontEnd::reset(runtime::Ref<FlxCamera> newCamera) {
    // The copy keeps the old cameras referenced while both vectors are emptied. `newCamera` may be
    // among them and is then spared.
    auto old = list;
    list.clear();
    defaults.clear();
    for (auto& c : old)
        if (c != newCamera) c->destroy();
    if (!newCamera) newCamera = runtime::make<FlxCamera>(0, 0, FlxG::width, FlxG::height);
    FlxG::setCamera(newCamera);
    add(newCamera, true);
    newCamera->ID = 0;
}

void CameraFrontEnd::clear() {
    // The list is already empty when the destroy calls run, so they cannot disturb this loop
    // through it.
    auto old = std::exchange(list, {});
    defaults.clear();
    FlxG::setCamera(nullptr);
    for (auto& c : old) c->destroy();
}

void CameraFrontEnd::setDefaultDrawTarget(const runtime::Ref<FlxCamera>& camera, bool value) {
    // Refusing null and unlisted cameras keeps `defaults` a subset of `list`.
    if (!camera || std::find(list.begin(), list.end(), camera) == list.end()) return;
    auto it = std::find(defaults.begin(), defaults.end(), camera);
    if (value && it == defaults.end()) defaults.push_back(camera);
    else if (!value && it != defaults.end()) defaults.erase(it);
}

void CameraFrontEnd::update(double elapsed) {
    // Walking a snapshot lets a camera's update add or remove cameras without upsetting the loop.
    for (const auto& c : runtime::ListSnapshot<runtime::Ref<FlxCamera>>(list))
        if (c && c->exists && c->active) c->update(elapsed);
}

void CameraFrontEnd::flash(int32_t color, double duration, const runtime::Dynamic& onComplete, bool force) {
    for (auto& c : list) c->flash(color, duration, onComplete, force);
}

void CameraFrontEnd::fade(int32_t color, double duration, bool fadeIn, const runtime::Dynamic& onComplete, bool force) {
    for (auto& c : list) c->fade(color, duration, fadeIn, onComplete, force);
}

void CameraFrontEnd::shake(double intensity, double duration, const runtime::Dynamic& onComplete, bool force, int32_t axes) {
    for (auto& c : list) c->shake(intensity, duration, onComplete, force, axes);
}

}  // namespace flixel::system::frontEnds

LUMEN_CLASS(flixel::system::frontEnds::CameraFrontEnd, "flixel.system.frontEnds.CameraFrontEnd", void) {
    using flixel::system::frontEnds::CameraFrontEnd;
    b.property<&CameraFrontEnd::get_list>("list");
    b.property<&CameraFrontEnd::get_defaults>("defaults");
    b.property<&CameraFrontEnd::get_bgColor, &CameraFrontEnd::set_bgColor>("bgColor");
    b.method<&CameraFrontEnd::add>("add", {true});
    b.method<&CameraFrontEnd::remove>("remove", {true});
    b.method<&CameraFrontEnd::reset>("reset", {nullptr});
    b.method<&CameraFrontEnd::setDefaultDrawTarget>("setDefaultDrawTarget");
    b.method<&CameraFrontEnd::update>("update");
    b.method<&CameraFrontEnd::flash>("flash", {static_cast<int32_t>(0xFFFFFFFF), 1.0, nullptr, false});
    b.method<&CameraFrontEnd::fade>("fade", {static_cast<int32_t>(0xFF000000), 1.0, false, nullptr, false});
    b.method<&CameraFrontEnd::shake>("shake", {0.05, 0.5, nullptr, true, flixel::util::FlxAxes::XY});
}
