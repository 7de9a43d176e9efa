#pragma once
// A key going down or up, as the stage's "keyDown" and "keyUp" listeners receive it; keyCode
// is the framework's key code (FlxKey).
#include <string>

#include "runtime/ClassBuilder.h"

namespace openfl::events {

class KeyboardEvent : public runtime::Object {
    LUMEN_OBJECT(KeyboardEvent)
    KeyboardEvent(std::string type = "", bool bubbles = false, bool cancelable = false, int32_t charCode = 0, int32_t keyCode = 0)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable), charCode(charCode), keyCode(keyCode) {}

    static const std::string KEY_DOWN;
    static const std::string KEY_UP;

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    int32_t charCode = 0;
    int32_t keyCode = 0;
    bool altKey = false;
    bool ctrlKey = false;
    bool shiftKey = false;
};

}  // namespace openfl::events
