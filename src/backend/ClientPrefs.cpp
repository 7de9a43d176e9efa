#include "backend/ClientPrefs.h"

namespace backend {

runtime::Ref<SaveVariables> ClientPrefs::data = runtime::make<SaveVariables>();
runtime::Ref<SaveVariables> ClientPrefs::defaultData = runtime::make<SaveVariables>();

runtime::Dynamic ClientPrefs::getGameplaySetting(const std::string& name, const runtime::Dynamic& defaultValue, bool customDefaultValue) {
    runtime::Dynamic fallback = customDefaultValue ? defaultValue : defaultData->gameplaySettings->get(name);
    if (data->gameplaySettings->exists(name)) return data->gameplaySettings->get(name);
    return fallback;
}

}  // namespace backend

LUMEN_CLASS(backend::ClientPrefs, "backend.ClientPrefs", void) {
    using backend::ClientPrefs;
    b.staticVar<&ClientPrefs::data>("data");
    b.staticVar<&ClientPrefs::defaultData>("defaultData");
    b.staticMethod<&ClientPrefs::getGameplaySetting>("getGameplaySetting", {runtime::Dynamic(), false});
}
