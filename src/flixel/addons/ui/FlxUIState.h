#pragma once
#include <string>

#include "flixel/addons/transition/FlxTransitionableState.h"

namespace flixel::addons::ui {

// The UI kit's state: a transitionable state that receives what its widgets report.
class FlxUIState : public transition::FlxTransitionableState {
    LUMEN_OBJECT(FlxUIState)
    using FlxTransitionableState::FlxTransitionableState;

    // A widget event: its name ("click_check_box", "change_numeric_stepper", ...), the widget,
    // the widget's value and the widget's own parameters. Screens override it; here it does nothing.
    virtual void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                          const runtime::Dynamic& params);
};

}  // namespace flixel::addons::ui
