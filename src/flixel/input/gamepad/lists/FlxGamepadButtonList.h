#pragma once
// One state's view of a gamepad (pad.pressed, .justPressed, .justReleased): a property per
// input name that reads whether the input is in that state, plus ANY and NONE.
#include "runtime/ClassBuilder.h"

namespace flixel::input::gamepad {
class FlxGamepad;
}

namespace flixel::input::gamepad::lists {

class FlxGamepadButtonList : public runtime::Object {
    LUMEN_OBJECT(FlxGamepadButtonList)
    FlxGamepadButtonList(int32_t state, FlxGamepad* gamepad) : state(state), gamepad(gamepad) {}

    const int32_t state;
    FlxGamepad* const gamepad;  // the pad owns its lists

    bool check(int32_t id) const;
    bool get_ANY() const;
    bool get_NONE() const { return !get_ANY(); }
};

}  // namespace flixel::input::gamepad::lists
