#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The colour-adjustment settings of a filters object.
class AdjustColorFilter : public runtime::Object {
    LUMEN_OBJECT(AdjustColorFilter)

    static double get_BRT(const runtime::Dynamic& record);  // "BRT", "brightness"
    static double get_CT(const runtime::Dynamic& record);  // "CT", "contrast"
    static double get_H(const runtime::Dynamic& record);  // "H", "hue"
    static double get_SAT(const runtime::Dynamic& record);  // "SAT", "saturation"
};

}  // namespace animatlas::data
