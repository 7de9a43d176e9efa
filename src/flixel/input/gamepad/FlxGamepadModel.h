#pragma once
// The gamepad families the framework tells apart (a script enum); button names follow them.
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
// From SDL's controller type and the device name, for types SDL does not know.
FlxGamepadModel detectModel(int sdlControllerType, const std::string& name);

}  // namespace flixel::input::gamepad
