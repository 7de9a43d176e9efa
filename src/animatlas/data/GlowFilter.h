#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The glow settings of a filters object. Colour, alpha and the inner flag have no long key.
class GlowFilter : public runtime::Object {
    LUMEN_OBJECT(GlowFilter)

    static std::optional<std::string> get_C(const runtime::Dynamic& record);  // "C"
    static double get_A(const runtime::Dynamic& record);  // "A"
    static bool get_IN(const runtime::Dynamic& record);  // "IN"
    static bool get_KK(const runtime::Dynamic& record);  // "KK", "knockout"
    static double get_STR(const runtime::Dynamic& record);  // "STR", "strength"
};

}  // namespace animatlas::data
