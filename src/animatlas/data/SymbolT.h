#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/EnumInfo.h"

namespace animatlas::data {

// The kind of a symbol. Scripts see the enum "animatlas.data.SymbolT".
enum class SymbolT : int32_t { Graphic, MovieClip, Button };

const runtime::EnumInfo& symbolTEnum();
runtime::Dynamic toDynamic(SymbolT type);
runtime::Dynamic toDynamic(const std::optional<SymbolT>& type);  // null when absent
// The kind of a script's enum value; nothing for null or any other value.
std::optional<SymbolT> symbolTFromDynamic(const runtime::Dynamic& v);
// The kind an instance's ST text gives; anything unknown (and absent) is a graphic.
SymbolT symbolTypeOf(const std::optional<std::string>& st);

}  // namespace animatlas::data
