#pragma once
#include "flixel/addons/transition/FlxTransitionableState.h"

namespace flixel::addons::ui {

// The UI kit's state: a transitionable state that UI widgets can be added to.
class FlxUIState : public transition::FlxTransitionableState {
    LUMEN_OBJECT(FlxUIState)
    using FlxTransitionableState::FlxTransitionableState;
};

}  // namespace flixel::addons::ui
