#pragma once
// Game controllers as the platform reports them. A pad is known by an id that stays the same
// while it is connected; its buttons and axes arrive as window events.
#include <cstdint>

namespace lime::ui {

enum class GamepadButton : uint8_t {
    A, B, X, Y, BACK, GUIDE, START, LEFT_STICK, RIGHT_STICK, LEFT_SHOULDER, RIGHT_SHOULDER,
    DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT,
};

enum class GamepadAxis : uint8_t { LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y, TRIGGER_LEFT, TRIGGER_RIGHT };

// The maker's family of a pad, where the platform can tell it; UNKNOWN leaves it to the name.
enum class GamepadFamily : uint8_t { UNKNOWN, XBOX, PLAYSTATION, SWITCH_PRO, SWITCH_JOYCON_LEFT, SWITCH_JOYCON_RIGHT };

class Gamepad {
public:
    // Starts the platform's controller support (pads then report while the window is
    // unfocused too); the pads already plugged in arrive as connect events. False on failure.
    static bool init();
};

}  // namespace lime::ui
