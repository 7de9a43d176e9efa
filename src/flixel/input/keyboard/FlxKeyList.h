#pragma once
// One state's view of the keyboard (FlxG.keys.pressed, .justPressed, .justReleased): a
// property per key name that reads whether the key is in that state, plus ANY and NONE.
#include "runtime/ClassBuilder.h"

namespace flixel::input::keyboard {

class FlxKeyboard;

class FlxKeyList : public runtime::Object {
    LUMEN_OBJECT(FlxKeyList)
    FlxKeyList(int32_t state, FlxKeyboard* keyboard) : state(state), keyboard(keyboard) {}

    const int32_t state;
    FlxKeyboard* const keyboard;  // the keyboard owns its lists

    bool check(int32_t code) const;
    bool get_ANY() const;
    bool get_NONE() const { return !get_ANY(); }
};

}  // namespace flixel::input::keyboard
