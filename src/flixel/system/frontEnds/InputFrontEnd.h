#pragma once
// FlxG.inputs: the keyboard, the gamepads and the mouse together. The game hands every
// window event to handleEvent() as it is polled and calls update() once a frame before the
// state updates; a focus loss releases everything, so no key stays held while the game does
// not see its release.
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"

namespace flixel::system::frontEnds {

class InputFrontEnd : public runtime::Object {
    LUMEN_OBJECT(InputFrontEnd)
    InputFrontEnd();

    const runtime::Ref<input::keyboard::FlxKeyboard> keys;
    const runtime::Ref<input::gamepad::FlxGamepadManager> gamepads;
    const runtime::Ref<input::mouse::FlxMouse> mouse;
    bool resetOnStateSwitch = true;

    void handleEvent(const lime::ui::WindowEvent& event);
    void update();
    void reset();
    void onFocusLost() { reset(); }
};

}  // namespace flixel::system::frontEnds
