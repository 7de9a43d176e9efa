#pragma once
#include <set>

#include "backend/SaveVariables.h"

namespace backend {

// The live settings record, its defaults, and their load and save. The settings live in
// the game's main save slot (FlxG.save, bound by the title screen), one key per field; the
// bindings in a slot of their own, "controls_v3", beside it.
class ClientPrefs : public runtime::Object {
    LUMEN_OBJECT(ClientPrefs)

    static runtime::Ref<SaveVariables> data;
    static runtime::Ref<SaveVariables> defaultData;

    // Action name -> key codes / gamepad button codes (-1: no key). The two live maps are
    // never replaced, so the input actions can keep them.
    static runtime::Ref<runtime::MapObj> keyBinds;
    static runtime::Ref<runtime::MapObj> gamepadBinds;
    static runtime::Ref<runtime::MapObj> defaultKeys;
    static runtime::Ref<runtime::MapObj> defaultButtons;
    // What loadPrefs has to tell the player: a save of the game's own that did not read, or
    // stored bindings that left the menus without accept, back or a move (those are
    // restored). Each loadPrefs sets it anew; the screen that shows it clears it.
    static std::string loadNotice;

    // Reads every stored field (a stored value of the wrong kind keeps the field as it was),
    // merges the stored modifiers, and applies frame rate, auto-pause, frame counter,
    // volume, mute, presence and the bindings.
    static void loadPrefs();
    // Sets the game's update and draw rates to the `framerate` setting.
    static void applyFramerate();
    // Writes all fields into the main save and the bindings into their own; both flushed.
    static void saveSettings();

    static void loadDefaultKeys();
    // false: keyboard only, true: gamepad only, null: both.
    static void resetKeys(const runtime::Dynamic& controller = {});
    static void clearInvalidKeys(const std::string& key);
    // Copies the three volume bindings to the title screen's volume keys and turns the hot
    // keys on.
    static void reloadVolumeKeys();
    // On: the framework's volume hot keys use the title screen's lists; off: empty lists.
    static void toggleVolumeKeys(bool turnOn = true);
    // The hot keys on, less the keys in `taken`: the play screen keeps its lanes' keys off
    // the volume.
    static void volumeKeysApartFrom(const std::set<int32_t>& taken);

    // A gameplay modifier; without `customDefaultValue` the default comes from defaultData.
    static runtime::Dynamic getGameplaySetting(const std::string& name, const runtime::Dynamic& defaultValue = {},
                                               bool customDefaultValue = false);
};

}  // namespace backend
