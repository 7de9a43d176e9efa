#pragma once
// Keyboard key codes (the framework's codes, which follow the classic browser key codes)
// and their upper-case names, both ways.
#include <span>
#include <string>
#include <string_view>

#include "lime/ui/KeyCode.h"
#include "runtime/ClassBuilder.h"

namespace flixel::input::keyboard {

class FlxKey : public runtime::Object {
    LUMEN_OBJECT(FlxKey)

    static constexpr int32_t ANY = -2;
    static constexpr int32_t NONE = -1;
    static constexpr int32_t MAX_CODE = 302;  // the highest code a key has
    static constexpr size_t COUNT = 101;      // named codes, ANY and NONE included

    struct Named {
        std::string_view name;
        int32_t code;
    };
    // Every named key (ANY and NONE first), in the order the names are registered.
    static std::span<const Named> all();

    // The code of a name (any case), or NONE.
    static int32_t fromString(const std::string& name);
    // The name of a code, or null when the code has none.
    static runtime::Dynamic toString(int32_t code);
    // The code of a key the platform reports, or NONE for keys the framework does not name.
    // Both shift, control, alt and system keys share one code each.
    static int32_t fromKeyCode(lime::ui::KeyCode key);

    static runtime::Dynamic get_toStringMap();
    static runtime::Dynamic get_fromStringMap();
};

}  // namespace flixel::input::keyboard
