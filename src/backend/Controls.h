#pragma once
// The game's named actions ("accept", "note_left" ...) asked over the keyboard and every
// connected gamepad at once. The bind maps are the very maps ClientPrefs keeps, so a
// rebinding is seen by the next query. controllerMode tells which device answered the last
// query that said yes: false for the keyboard, true for a gamepad.
#include <functional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace backend {

class Controls : public runtime::Object {
    LUMEN_OBJECT(Controls)
    Controls();

    runtime::Ref<runtime::MapObj> keyboardBinds;  // bind name -> key codes
    runtime::Ref<runtime::MapObj> gamepadBinds;   // bind name -> gamepad button codes
    bool controllerMode = false;

    // The one instance, made by the game set-up.
    static runtime::Ref<Controls> instance;

    bool justPressed(const std::string& key);
    bool pressed(const std::string& key);
    bool justReleased(const std::string& key);
    // As justPressed, with the keyboard codes that `apart` names not counted.
    bool justPressedApartFrom(const std::string& key, const std::function<bool(int32_t)>& apart);

    // Whether some button of the list is in the state on any connected gamepad.
    bool _myGamepadJustPressed(const runtime::Ref<runtime::ArrayObj>& keys);
    bool _myGamepadPressed(const runtime::Ref<runtime::ArrayObj>& keys);
    bool _myGamepadJustReleased(const runtime::Ref<runtime::ArrayObj>& keys);

    bool get_UI_UP_P() { return justPressed("ui_up"); }
    bool get_UI_DOWN_P() { return justPressed("ui_down"); }
    bool get_UI_LEFT_P() { return justPressed("ui_left"); }
    bool get_UI_RIGHT_P() { return justPressed("ui_right"); }
    bool get_NOTE_UP_P() { return justPressed("note_up"); }
    bool get_NOTE_DOWN_P() { return justPressed("note_down"); }
    bool get_NOTE_LEFT_P() { return justPressed("note_left"); }
    bool get_NOTE_RIGHT_P() { return justPressed("note_right"); }

    bool get_UI_UP() { return pressed("ui_up"); }
    bool get_UI_DOWN() { return pressed("ui_down"); }
    bool get_UI_LEFT() { return pressed("ui_left"); }
    bool get_UI_RIGHT() { return pressed("ui_right"); }
    bool get_NOTE_UP() { return pressed("note_up"); }
    bool get_NOTE_DOWN() { return pressed("note_down"); }
    bool get_NOTE_LEFT() { return pressed("note_left"); }
    bool get_NOTE_RIGHT() { return pressed("note_right"); }

    bool get_UI_UP_R() { return justReleased("ui_up"); }
    bool get_UI_DOWN_R() { return justReleased("ui_down"); }
    bool get_UI_LEFT_R() { return justReleased("ui_left"); }
    bool get_UI_RIGHT_R() { return justReleased("ui_right"); }
    bool get_NOTE_UP_R() { return justReleased("note_up"); }
    bool get_NOTE_DOWN_R() { return justReleased("note_down"); }
    bool get_NOTE_LEFT_R() { return justReleased("note_left"); }
    bool get_NOTE_RIGHT_R() { return justReleased("note_right"); }

    bool get_ACCEPT() { return justPressed("accept"); }
    bool get_BACK() { return justPressed("back"); }
    bool get_PAUSE() { return justPressed("pause"); }
    bool get_RESET() { return justPressed("reset"); }

private:
    bool query(const std::string& key, int32_t state);
    bool gamepadState(const runtime::Ref<runtime::ArrayObj>& keys, int32_t state);
};

}  // namespace backend
