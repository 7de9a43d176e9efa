#pragma once
#include "backend/SaveVariables.h"

namespace backend {

// The live settings record, its defaults, and their load and save.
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

    static void loadDefaultKeys();
    // false: keyboard only, true: gamepad only, null: both.
    static void resetKeys(const runtime::Dynamic& controller = {});
    static void clearInvalidKeys(const std::string& key);

    // A gameplay modifier; without `customDefaultValue` the default comes from defaultData.
    static runtime::Dynamic getGameplaySetting(const std::string& name, const runtime::Dynamic& defaultValue = {},
                                               bool customDefaultValue = false);
};

}  // namespace backend
