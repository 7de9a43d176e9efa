/*
 * Owns one keyboard, one gamepad manager and one mouse object, and forwards window events, frame
 * updates and resets to them in that fixed order. No event is filtered here, so all three receive
 * each one.
 */
#include "flixel/system/frontEnds/InputFrontEnd.h"

namespace flixel::system::frontEnds {

InputFrontEnd::InputFrontEnd()
    : keys(runtime::make<input::keyboard::FlxKeyboard>()),
      gamepads(runtime::make<input::gamepad::FlxGamepadManager>()),
      mouse(runtime::make<input::mouse::FlxMouse>()) {}

void InputFrontEnd::handleEvent(const lime::ui::WindowEvent& event) {
    keys->handleEvent(event);
    gamepads->handleEvent(event);
    mouse->handleEvent(event);
}

void InputFrontEnd::update() {
    keys->update();
    gamepads->update();
    mouse->update();
}

void InputFrontEnd::reset() {
    keys->reset();
    gamepads->reset();
    mouse->reset();
}

}  // namespace flixel::system::frontEnds

LUMEN_CLASS(flixel::system::frontEnds::InputFrontEnd, "flixel.system.frontEnds.InputFrontEnd", void) {
    using flixel::system::frontEnds::InputFrontEnd;
    // reset() does not read this flag, so a direct call resets the devices whatever it holds.
    b.var<&InputFrontEnd::resetOnStateSwitch>("resetOnStateSwitch");
    b.method<&InputFrontEnd::update>("update");
    b.method<&InputFrontEnd::reset>("reset");
}
