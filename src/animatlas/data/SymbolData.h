#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// One symbol: its full name (folders included) and its timeline.
class SymbolData : public runtime::Object {
    LUMEN_OBJECT(SymbolData)

    static std::optional<std::string> get_SN(const runtime::Dynamic& record);  // "SN", "SYMBOL_name"
    static runtime::Dynamic get_TL(const runtime::Dynamic& record);  // "TL", "TIMELINE"
};

}  // namespace animatlas::data
