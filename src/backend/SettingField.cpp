#include "backend/SettingField.h"

#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

namespace backend {

std::optional<runtime::Dynamic> settingField(std::string_view name) {
    const runtime::ClassInfo* prefs = runtime::Registry::findClass("backend.ClientPrefs");
    if (!prefs) runtime::throwError("Class backend.ClientPrefs is not registered");
    runtime::Dynamic data = runtime::getField(runtime::Dynamic(prefs), "data");
    runtime::Dynamic value;
    if (!runtime::tryGetField(data, runtime::Symbol(name), value)) return std::nullopt;
    return value;
}

}  // namespace backend
