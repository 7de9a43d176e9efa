#pragma once
// Screens keep their shader effects in a plain list of effect objects (each holds its
// shader in `shader`) that scripts may edit; the filters a camera or the game shows are
// made again from that list whenever it changes.
#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace shaders {

// Adds the effect unless the list already holds that very object.
void addEffectOnce(const runtime::Ref<runtime::ArrayObj>& effects, const runtime::Dynamic& effect);
// One shader filter per effect, in the list's order; a missing list gives no filters.
runtime::Ref<runtime::ArrayObj> effectFilters(const runtime::Ref<runtime::ArrayObj>& effects);

}  // namespace shaders
