#pragma once
// The editors' key tests by the framework's key names ("CONTROL", "SHIFT", "LBRACKET", ...).
#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "flixel/input/keyboard/FlxKeyboard.h"

namespace states::editors::keys {

inline bool held(const char* name) {
    auto* keyboard = flixel::FlxG::keys();
    return keyboard && keyboard->pressed->check(flixel::input::keyboard::FlxKey::fromString(name));
}

inline bool justPressed(const char* name) {
    auto* keyboard = flixel::FlxG::keys();
    return keyboard && keyboard->justPressed->check(flixel::input::keyboard::FlxKey::fromString(name));
}

}  // namespace states::editors::keys
