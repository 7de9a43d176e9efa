/*
 * Wraps the live settings record as a dynamic value, so one lookup by name serves fields of
 * differing types.
 */
#include "backend/SettingField.h"

#include "backend/ClientPrefs.h"
#include "runtime/Access.h"

namespace backend {

std::optional<runtime::Dynamic> settingField(std::string_view name) {
    const runtime::Dynamic data(ClientPrefs::data);
    runtime::Dynamic value;
    if (!runtime::tryGetField(data, name, value)) return std::nullopt;
    return value;
}

}  // namespace backend
