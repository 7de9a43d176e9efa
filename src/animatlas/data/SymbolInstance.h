#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// An instance of a symbol: which symbol, how it loops, where it starts, its transform, colour and filters.
class SymbolInstance : public runtime::Object {
    LUMEN_OBJECT(SymbolInstance)

    static std::optional<std::string> get_SN(const runtime::Dynamic& record);  // "SN", "SYMBOL_name"
    static std::optional<std::string> get_IN(const runtime::Dynamic& record);  // "IN", "Instance_Name"
    static std::optional<std::string> get_ST(const runtime::Dynamic& record);  // "ST", "symbolType"
    static int32_t get_FF(const runtime::Dynamic& record);  // "FF", "firstFrame"
    static std::optional<std::string> get_LP(const runtime::Dynamic& record);  // "LP", "loop"
    static runtime::Dynamic get_TRP(const runtime::Dynamic& record);  // "TRP", "transformationPoint"
    static runtime::Dynamic get_M3D(const runtime::Dynamic& record);  // "M3D", "Matrix3D"
    static runtime::Dynamic get_C(const runtime::Dynamic& record);  // "C", "color"
    static runtime::Dynamic set_C(const runtime::Dynamic& record, const runtime::Dynamic& value);  // writes C
    static runtime::Dynamic get_F(const runtime::Dynamic& record);  // "F", "filters"
    static runtime::Dynamic get_bitmap(const runtime::Dynamic& record);  // "BM", "bitmap"
};

}  // namespace animatlas::data
