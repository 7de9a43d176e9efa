#pragma once
// Reads one field of the live settings record (ClientPrefs.data) by name, as scripts would.
#include <optional>
#include <string_view>

#include "runtime/Dynamic.h"

namespace backend {

// The field's value, or nothing when the record has no such field. Throws a ScriptException
// when the settings record is not reachable.
std::optional<runtime::Dynamic> settingField(std::string_view name);

}  // namespace backend
