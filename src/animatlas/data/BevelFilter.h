#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The bevel settings of a filters object (its blur and quality are read as BlurFilter).
class BevelFilter : public runtime::Object {
    LUMEN_OBJECT(BevelFilter)

    static double get_DST(const runtime::Dynamic& record);  // "DST", "distance"
    static double get_AL(const runtime::Dynamic& record);  // "AL", "angle"
    static std::optional<std::string> get_HC(const runtime::Dynamic& record);  // "HC", "highlightColor"
    static double get_HA(const runtime::Dynamic& record);  // "HA", "highlightAlpha"
    static std::optional<std::string> get_SC(const runtime::Dynamic& record);  // "SC", "shadowColor"
    static double get_SA(const runtime::Dynamic& record);  // "SA", "shadowAlpha"
    static double get_STR(const runtime::Dynamic& record);  // "STR", "strength"
    static bool get_KK(const runtime::Dynamic& record);  // "KK", "knockout"
    static std::optional<std::string> get_TP(const runtime::Dynamic& record);  // "TP", "type"
};

}  // namespace animatlas::data
