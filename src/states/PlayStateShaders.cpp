// Runtime shaders and the camera effects of the world camera.
#include "states/PlayState.h"

namespace states {

void PlayState::addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<flixel::FlxCamera>&, const runtime::Ref<runtime::ArrayObj>& list) {
    if (list) list->items.push_back(effect);
}

}  // namespace states
