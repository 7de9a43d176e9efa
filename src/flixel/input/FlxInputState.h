#pragma once
// The four states of a key or button; "just" states last for the one frame after the change.
#include "runtime/ClassBuilder.h"

namespace flixel::input {

class FlxInputState : public runtime::Object {
    LUMEN_OBJECT(FlxInputState)
    static constexpr int32_t JUST_RELEASED = -1;
    static constexpr int32_t RELEASED = 0;
    static constexpr int32_t PRESSED = 1;
    static constexpr int32_t JUST_PRESSED = 2;
};

// One key or button: the state now and at the previous update. A press reported by an
// event reads as just pressed until the update after next one turns it into held, so every
// state update of the frame in which it happened sees it. A tap shorter than a frame (press
// and release between two updates) reads as just pressed and just released in the next
// frame, instead of being lost on a slow frame.
struct InputSlot {
    int8_t current = FlxInputState::RELEASED;
    int8_t last = FlxInputState::RELEASED;
    bool tapped = false;
    bool tapSeen = false;

    void press() { current = isDown() ? FlxInputState::PRESSED : FlxInputState::JUST_PRESSED; }
    void release() {
        if (current == FlxInputState::JUST_PRESSED && last != FlxInputState::JUST_PRESSED) tapped = true;
        current = isDown() ? FlxInputState::JUST_RELEASED : FlxInputState::RELEASED;
    }
    void update() {
        tapSeen = tapped;
        tapped = false;
        if (last == FlxInputState::JUST_RELEASED && current == FlxInputState::JUST_RELEASED) current = FlxInputState::RELEASED;
        else if (last == FlxInputState::JUST_PRESSED && current == FlxInputState::JUST_PRESSED) current = FlxInputState::PRESSED;
        last = current;
    }
    bool isDown() const { return current == FlxInputState::PRESSED || current == FlxInputState::JUST_PRESSED; }
    // PRESSED asks for down (held or just pressed); RELEASED for up; the just states exactly.
    bool has(int32_t state) const {
        switch (state) {
            case FlxInputState::PRESSED: return isDown();
            case FlxInputState::RELEASED: return !isDown();
            case FlxInputState::JUST_PRESSED: return current == state || tapSeen;
            default: return current == state;
        }
    }
};

}  // namespace flixel::input
