#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// A colour-effect object of a key frame or symbol instance. Three long keys begin with a capital letter; keys are exact.
class ColorEffects : public runtime::Object {
    LUMEN_OBJECT(ColorEffects)

    static std::optional<std::string> get_M(const runtime::Dynamic& record);  // "M", "mode"
    static std::optional<std::string> get_TC(const runtime::Dynamic& record);  // "TC", "tintColor"
    static double get_TM(const runtime::Dynamic& record);  // "TM", "tintMultiplier"
    static double get_BRT(const runtime::Dynamic& record);  // "BRT", "Brightness"
    static double get_AM(const runtime::Dynamic& record);  // "AM", "alphaMultiplier"
    static int32_t get_AO(const runtime::Dynamic& record);  // "AO", "AlphaOffset"
    static double get_RM(const runtime::Dynamic& record);  // "RM", "RedMultiplier"
    static int32_t get_RO(const runtime::Dynamic& record);  // "RO", "redOffset"
    static double get_GM(const runtime::Dynamic& record);  // "GM", "greenMultiplier"
    static int32_t get_GO(const runtime::Dynamic& record);  // "GO", "greenOffset"
    static double get_BM(const runtime::Dynamic& record);  // "BM", "blueMultiplier"
    static int32_t get_BO(const runtime::Dynamic& record);  // "BO", "blueOffset"
};

}  // namespace animatlas::data
