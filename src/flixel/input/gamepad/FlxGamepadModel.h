#pragma once
// The gamepad families the framework tells apart (a script enum); button names follow them.
#include "lime/ui/Gamepad.h"
#include "runtime/Dynamic.h"

namespace flixel::input::gamepad {

enum class FlxGamepadModel {
    LOGITECH,
    OUYA,
    PS4,
    PSVITA,
    XINPUT,
    MAYFLASH_WII_REMOTE,
    WII_REMOTE,
    MFI,
    SWITCH_PRO,
    SWITCH_JOYCON_LEFT,
    SWITCH_JOYCON_RIGHT,
    UNKNOWN,
};

// The script value of a model (an instance of the enum "flixel.input.gamepad.FlxGamepadModel").
runtime::Dynamic modelValue(FlxGamepadModel model);
// From the family the platform tells, and the device name where it tells none.
FlxGamepadModel detectModel(lime::ui::GamepadFamily family, const std::string& name);

}  // namespace flixel::input::gamepad
