#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The library symbols of an animation file, in file order.
class SymbolDictionary : public runtime::Object {
    LUMEN_OBJECT(SymbolDictionary)

    static runtime::Dynamic get_S(const runtime::Dynamic& record);  // "S", "Symbols"
};

}  // namespace animatlas::data
