#pragma once
// Gamepad input codes: buttons, the trigger and stick axes, and the digital directions of
// the sticks, with their upper-case names both ways.
#include <span>
#include <string>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace flixel::input::gamepad {

class FlxGamepadInputID : public runtime::Object {
    LUMEN_OBJECT(FlxGamepadInputID)

    static constexpr int32_t ANY = -2;
    static constexpr int32_t NONE = -1;
    static constexpr int32_t A = 0, B = 1, X = 2, Y = 3, LEFT_SHOULDER = 4, RIGHT_SHOULDER = 5, BACK = 6, START = 7;
    static constexpr int32_t LEFT_STICK_CLICK = 8, RIGHT_STICK_CLICK = 9, GUIDE = 10;
    static constexpr int32_t DPAD_UP = 11, DPAD_DOWN = 12, DPAD_LEFT = 13, DPAD_RIGHT = 14;
    static constexpr int32_t LEFT_TRIGGER_BUTTON = 15, RIGHT_TRIGGER_BUTTON = 16, LEFT_TRIGGER = 17, RIGHT_TRIGGER = 18;
    static constexpr int32_t LEFT_ANALOG_STICK = 19, RIGHT_ANALOG_STICK = 20;
    static constexpr int32_t LEFT_STICK_DIGITAL_UP = 34, LEFT_STICK_DIGITAL_RIGHT = 35, LEFT_STICK_DIGITAL_DOWN = 36,
                             LEFT_STICK_DIGITAL_LEFT = 37;
    static constexpr int32_t RIGHT_STICK_DIGITAL_UP = 38, RIGHT_STICK_DIGITAL_RIGHT = 39, RIGHT_STICK_DIGITAL_DOWN = 40,
                             RIGHT_STICK_DIGITAL_LEFT = 41;
    static constexpr int32_t MAX_CODE = 41;
    static constexpr size_t COUNT = 40;  // named codes, ANY and NONE included

    struct Named {
        std::string_view name;
        int32_t code;
    };
    static std::span<const Named> all();

    // The code of a name in any case, or NONE.
    static int32_t fromString(const std::string& name);
    // The name of a code, or null.
    static runtime::Dynamic toString(int32_t code);
    static runtime::Dynamic get_toStringMap();
    static runtime::Dynamic get_fromStringMap();
};

}  // namespace flixel::input::gamepad
