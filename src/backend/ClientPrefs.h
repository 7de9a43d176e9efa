#pragma once
#include "backend/SaveVariables.h"

namespace backend {

// The live settings record, its defaults, and their load and save.
class ClientPrefs : public runtime::Object {
    LUMEN_OBJECT(ClientPrefs)

    static runtime::Ref<SaveVariables> data;
    static runtime::Ref<SaveVariables> defaultData;

    // A gameplay modifier; without `customDefaultValue` the default comes from defaultData.
    static runtime::Dynamic getGameplaySetting(const std::string& name, const runtime::Dynamic& defaultValue = {},
                                               bool customDefaultValue = false);
};

}  // namespace backend
