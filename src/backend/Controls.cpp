/*
 * Answers whether a named action is just pressed, held or just released, by looking up its codes
 * in the bind maps and asking the framework's input devices. The public queries and the getters of
 * the header end in query, which tries the keyboard first and the gamepads only when no key
 * matched. Each yes also records the answering device in controllerMode, so asking is not free of
 * side effects. A no leaves controllerMode as it was.
 */
#include "backend/Controls.h"

#include "backend/ClientPrefs.h"
#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"

namespace backend {

using flixel::input::FlxInputState;

// Empty until the set-up code assigns it.
runtime::Ref<Controls> Controls::instance;

namespace {

// Null when there is no map or the entry is not an array; the callers treat that as an action with
// no binding on that device.
runtime::Ref<runtime::ArrayObj> bindsOf(const runtime::Ref<runtime::MapObj>& map, const std::string& key) {
    return map ? runtime::Ref<runtime::ArrayObj>(map->get(key).arrayPtr()) : nullptr;
}

}  // namespace

// Takes references to the maps as they are at this moment, so ClientPrefs must have its maps
// before a Controls is made. A map that was still null would stay null here, and its device would
// answer no to every named action.
Controls::Controls() : keyboardBinds(ClientPrefs::keyBinds), gamepadBinds(ClientPrefs::gamepadBinds) {}

bool Controls::justPressed(const std::string& key) { return query(key, FlxInputState::JUST_PRESSED); }
bool Controls::pressed(const std::string& key) { return query(key, FlxInputState::PRESSED); }
bool Controls::justReleased(const std::string& key) { return query(key, FlxInputState::JUST_RELEASED); }

bool Controls::justPressedApartFrom(const std::string& key, const std::function<bool(int32_t)>& apart) {
    // Goes through the codes one by one, where query hands over the whole list, because each
    // pressed key has to be put to `apart` on its own. With keys 13 and 68 bound and `apart` true
    // for 68, pressing 68 alone does not count, but 13 does, even in the same frame.
    if (const runtime::Ref<runtime::ArrayObj> keys = bindsOf(keyboardBinds, key))
        for (const runtime::Dynamic& code : keys->items)
            if (code.isNumber() && flixel::FlxG::keys()->checkStatus(runtime::toInt(code), FlxInputState::JUST_PRESSED) &&
                !apart(runtime::toInt(code))) {
                controllerMode = false;
                return true;
            }
    // Reached also when a key was pressed but excluded; gamepad buttons are never put to `apart`.
    return gamepadState(bindsOf(gamepadBinds, key), FlxInputState::JUST_PRESSED);
}

// These three take a list of button codes in place of an action name and leave the keyboard out.
// They still switch controllerMode to true on a yes.
bool Controls::_myGamepadJustPressed(const runtime::Ref<runtime::ArrayObj>& keys) {
    return gamepadState(keys, FlxInputState::JUST_PRESSED);
}
bool Controls::_myGamepadPressed(const runtime::Ref<runtime::ArrayObj>& keys) { return gamepadState(keys, FlxInputState::PRESSED); }
bool Controls::_myGamepadJustReleased(const runtime::Ref<runtime::ArrayObj>& keys) {
    return gamepadState(keys, FlxInputState::JUST_RELEASED);
}

// When a key and a button match at once, the keyboard wins: the function returns before the
// gamepads are asked, and controllerMode becomes false.
bool Controls::query(const std::string& key, int32_t state) {
    runtime::Ref<runtime::ArrayObj> keys = bindsOf(keyboardBinds, key);
    if (keys && flixel::FlxG::keys()->checkKeyArrayState(keys, state)) {
        controllerMode = false;
        return true;
    }
    return gamepadState(bindsOf(gamepadBinds, key), state);
}

// The one place that sets controllerMode to true. A null or empty list gives false, and the first
// matching code ends the search.
bool Controls::gamepadState(const runtime::Ref<runtime::ArrayObj>& keys, int32_t state) {
    if (!keys) return false;
    for (const runtime::Dynamic& code : keys->items)
        if (flixel::FlxG::gamepads()->anyHasState(runtime::toInt(code), state)) {
            controllerMode = true;
            return true;
        }
    return false;
}

}  // namespace backend

// Publishes each action twice, as a property and as a get_ method, both bound to the same getter.
// A new action needs its getter in the header and an entry in both lists here.
LUMEN_CLASS(backend::Controls, "backend.Controls", void) {
    using backend::Controls;
    b.constructor<>();
    // Read-only properties: no setter is bound. Each read runs a fresh query, so it can change
    // controllerMode too. The names ending in _P ask for just pressed.
    b.property<&Controls::get_UI_UP_P>("UI_UP_P");
    b.property<&Controls::get_UI_DOWN_P>("UI_DOWN_P");
    b.property<&Controls::get_UI_LEFT_P>("UI_LEFT_P");
    b.property<&Controls::get_UI_RIGHT_P>("UI_RIGHT_P");
    b.property<&Controls::get_NOTE_UP_P>("NOTE_UP_P");
    b.property<&Controls::get_NOTE_DOWN_P>("NOTE_DOWN_P");
    b.property<&Controls::get_NOTE_LEFT_P>("NOTE_LEFT_P");
    b.property<&Controls::get_NOTE_RIGHT_P>("NOTE_RIGHT_P");
    // Without an ending the name asks for held, so it can stay true over many frames.
    b.property<&Controls::get_UI_UP>("UI_UP");
    b.property<&Controls::get_UI_DOWN>("UI_DOWN");
    b.property<&Controls::get_UI_LEFT>("UI_LEFT");
    b.property<&Controls::get_UI_RIGHT>("UI_RIGHT");
    b.property<&Controls::get_NOTE_UP>("NOTE_UP");
    b.property<&Controls::get_NOTE_DOWN>("NOTE_DOWN");
    b.property<&Controls::get_NOTE_LEFT>("NOTE_LEFT");
    b.property<&Controls::get_NOTE_RIGHT>("NOTE_RIGHT");
    // The _R names ask for just released.
    b.property<&Controls::get_UI_UP_R>("UI_UP_R");
    b.property<&Controls::get_UI_DOWN_R>("UI_DOWN_R");
    b.property<&Controls::get_UI_LEFT_R>("UI_LEFT_R");
    b.property<&Controls::get_UI_RIGHT_R>("UI_RIGHT_R");
    b.property<&Controls::get_NOTE_UP_R>("NOTE_UP_R");
    b.property<&Controls::get_NOTE_DOWN_R>("NOTE_DOWN_R");
    b.property<&Controls::get_NOTE_LEFT_R>("NOTE_LEFT_R");
    b.property<&Controls::get_NOTE_RIGHT_R>("NOTE_RIGHT_R");
    // These four carry no ending but ask for just pressed, unlike the bare direction names above.
    b.property<&Controls::get_ACCEPT>("ACCEPT");
    b.property<&Controls::get_BACK>("BACK");
    b.property<&Controls::get_PAUSE>("PAUSE");
    b.property<&Controls::get_RESET>("RESET");
    b.method<&Controls::get_UI_UP_P>("get_UI_UP_P");
    b.method<&Controls::get_UI_DOWN_P>("get_UI_DOWN_P");
    b.method<&Controls::get_UI_LEFT_P>("get_UI_LEFT_P");
    b.method<&Controls::get_UI_RIGHT_P>("get_UI_RIGHT_P");
    b.method<&Controls::get_NOTE_UP_P>("get_NOTE_UP_P");
    b.method<&Controls::get_NOTE_DOWN_P>("get_NOTE_DOWN_P");
    b.method<&Controls::get_NOTE_LEFT_P>("get_NOTE_LEFT_P");
    b.method<&Controls::get_NOTE_RIGHT_P>("get_NOTE_RIGHT_P");
    b.method<&Controls::get_UI_UP>("get_UI_UP");
    b.method<&Controls::get_UI_DOWN>("get_UI_DOWN");
    b.method<&Controls::get_UI_LEFT>("get_UI_LEFT");
    b.method<&Controls::get_UI_RIGHT>("get_UI_RIGHT");
    b.method<&Controls::get_NOTE_UP>("get_NOTE_UP");
    b.method<&Controls::get_NOTE_DOWN>("get_NOTE_DOWN");
    b.method<&Controls::get_NOTE_LEFT>("get_NOTE_LEFT");
    b.method<&Controls::get_NOTE_RIGHT>("get_NOTE_RIGHT");
    b.method<&Controls::get_UI_UP_R>("get_UI_UP_R");
    b.method<&Controls::get_UI_DOWN_R>("get_UI_DOWN_R");
    b.method<&Controls::get_UI_LEFT_R>("get_UI_LEFT_R");
    b.method<&Controls::get_UI_RIGHT_R>("get_UI_RIGHT_R");
    b.method<&Controls::get_NOTE_UP_R>("get_NOTE_UP_R");
    b.method<&Controls::get_NOTE_DOWN_R>("get_NOTE_DOWN_R");
    b.method<&Controls::get_NOTE_LEFT_R>("get_NOTE_LEFT_R");
    b.method<&Controls::get_NOTE_RIGHT_R>("get_NOTE_RIGHT_R");
    b.method<&Controls::get_ACCEPT>("get_ACCEPT");
    b.method<&Controls::get_BACK>("get_BACK");
    b.method<&Controls::get_PAUSE>("get_PAUSE");
    b.method<&Controls::get_RESET>("get_RESET");
    // Bound as variables, so a script can put another map in place; from then on rebindings made
    // in ClientPrefs' own map would no longer reach this object.
    b.var<&Controls::keyboardBinds>("keyboardBinds");
    b.var<&Controls::gamepadBinds>("gamepadBinds");
    b.method<&Controls::justPressed>("justPressed");
    b.method<&Controls::pressed>("pressed");
    b.method<&Controls::justReleased>("justReleased");
    b.var<&Controls::controllerMode>("controllerMode");
    b.method<&Controls::_myGamepadJustPressed>("_myGamepadJustPressed");
    b.method<&Controls::_myGamepadPressed>("_myGamepadPressed");
    b.method<&Controls::_myGamepadJustReleased>("_myGamepadJustReleased");
    b.staticVar<&Controls::instance>("instance");
}
