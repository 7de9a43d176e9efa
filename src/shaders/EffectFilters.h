#pragma once
// Screens keep their shader effects in a plain list of effect objects (each holds its
// shader in `shader`) that scripts may edit; the filters a camera or the game shows are
// made again from that list whenever it changes.
#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace flixel {
class FlxCamera;
}

namespace shaders {

// Adds the effect unless the list already holds that very object.
void addEffectOnce(const runtime::Ref<runtime::ArrayObj>& effects, const runtime::Dynamic& effect);
// One shader filter per effect, in the list's order; a missing list gives no filters.
runtime::Ref<runtime::ArrayObj> effectFilters(const runtime::Ref<runtime::ArrayObj>& effects);
// Adds the effect to the camera's list once and shows the list on the camera; nothing
// without a camera or a list.
void addCameraEffect(const runtime::Ref<flixel::FlxCamera>& camera, const runtime::Ref<runtime::ArrayObj>& effects,
                     const runtime::Dynamic& effect);

}  // namespace shaders
