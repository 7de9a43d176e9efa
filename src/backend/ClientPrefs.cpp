#include "backend/ClientPrefs.h"

#include <vector>

#include "runtime/Values.h"

namespace backend {

runtime::Ref<SaveVariables> ClientPrefs::data = runtime::make<SaveVariables>();
runtime::Ref<SaveVariables> ClientPrefs::defaultData = runtime::make<SaveVariables>();

namespace {

using Binding = std::pair<const char*, std::vector<int32_t>>;

runtime::Ref<runtime::MapObj> bindingMap(const std::vector<Binding>& rows) {
    auto map = runtime::makeMap(runtime::MapObj::Flavor::String);
    for (const auto& [action, codes] : rows) map->set(action, runtime::toDynamic(codes));
    return map;
}

// A map with a fresh copy of every list, so later rebinding leaves the copy alone.
runtime::Ref<runtime::MapObj> copyOf(const runtime::MapObj& source) {
    auto map = runtime::makeMap(runtime::MapObj::Flavor::String);
    for (const runtime::Dynamic& key : source.keys()) {
        runtime::ArrayObj* list = source.get(key).arrayPtr();
        map->set(key, list ? runtime::Dynamic(runtime::makeArray(list->items)) : runtime::Dynamic());
    }
    return map;
}

void restore(runtime::MapObj& live, const runtime::MapObj& defaults) {
    for (const runtime::Dynamic& key : live.keys())
        if (defaults.exists(key)) {
            runtime::ArrayObj* list = defaults.get(key).arrayPtr();
            live.set(key, list ? runtime::Dynamic(runtime::makeArray(list->items)) : runtime::Dynamic());
        }
}

void removeNoKey(const runtime::MapObj& map, const std::string& action) {
    runtime::ArrayObj* list = map.get(action).arrayPtr();
    if (!list) return;
    std::erase_if(list->items, [](const runtime::Dynamic& code) { return runtime::equals(code, -1); });
}

}  // namespace

runtime::Ref<runtime::MapObj> ClientPrefs::keyBinds = bindingMap({
    {"note_up", {87, 38}}, {"note_left", {65, 37}}, {"note_down", {83, 40}}, {"note_right", {68, 39}},
    {"ui_up", {87, 38}}, {"ui_left", {65, 37}}, {"ui_down", {83, 40}}, {"ui_right", {68, 39}},
    {"accept", {32, 13}}, {"back", {8, 27}}, {"pause", {13, 27}}, {"reset", {82}},
    {"volume_mute", {48}}, {"volume_up", {107, 187}}, {"volume_down", {109, 189}},
    {"debug_1", {55}}, {"debug_2", {56}},
});
runtime::Ref<runtime::MapObj> ClientPrefs::gamepadBinds = bindingMap({
    {"note_up", {11, 3}}, {"note_left", {13, 2}}, {"note_down", {12, 0}}, {"note_right", {14, 1}},
    {"ui_up", {11, 34}}, {"ui_left", {13, 37}}, {"ui_down", {12, 36}}, {"ui_right", {14, 35}},
    {"accept", {0, 7}}, {"back", {1}}, {"pause", {7}}, {"reset", {6}},
});
runtime::Ref<runtime::MapObj> ClientPrefs::defaultKeys = runtime::makeMap(runtime::MapObj::Flavor::String);
runtime::Ref<runtime::MapObj> ClientPrefs::defaultButtons = runtime::makeMap(runtime::MapObj::Flavor::String);

void ClientPrefs::loadDefaultKeys() {
    defaultKeys = copyOf(*keyBinds);
    defaultButtons = copyOf(*gamepadBinds);
}

void ClientPrefs::resetKeys(const runtime::Dynamic& controller) {
    bool gamepadOnly = controller.isBool() && controller.boolValue();
    bool keyboardOnly = controller.isBool() && !controller.boolValue();
    if (!gamepadOnly) restore(*keyBinds, *defaultKeys);
    if (!keyboardOnly) restore(*gamepadBinds, *defaultButtons);
}

void ClientPrefs::clearInvalidKeys(const std::string& key) {
    removeNoKey(*keyBinds, key);
    removeNoKey(*gamepadBinds, key);
}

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
    b.staticVar<&ClientPrefs::keyBinds>("keyBinds");
    b.staticVar<&ClientPrefs::gamepadBinds>("gamepadBinds");
    b.staticVar<&ClientPrefs::defaultKeys>("defaultKeys");
    b.staticVar<&ClientPrefs::defaultButtons>("defaultButtons");
    b.staticMethod<&ClientPrefs::loadDefaultKeys>("loadDefaultKeys");
    b.staticMethod<&ClientPrefs::resetKeys>("resetKeys", {runtime::Dynamic()});
    b.staticMethod<&ClientPrefs::clearInvalidKeys>("clearInvalidKeys");
    b.staticMethod<&ClientPrefs::getGameplaySetting>("getGameplaySetting", {runtime::Dynamic(), false});
}
