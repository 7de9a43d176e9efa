#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The main animation: a symbol (name and timeline, read as SymbolData) with a name and its stage instance.
class Animation : public runtime::Object {
    LUMEN_OBJECT(Animation)

    static std::optional<std::string> get_N(const runtime::Dynamic& record);  // "N", "name"
    static runtime::Dynamic get_STI(const runtime::Dynamic& record);  // "STI", "StageInstance"
    static std::optional<std::string> get_SN(const runtime::Dynamic& record);  // as SymbolData
    static runtime::Dynamic get_TL(const runtime::Dynamic& record);  // as SymbolData
};

}  // namespace animatlas::data
