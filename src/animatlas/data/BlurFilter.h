#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The blur settings of a filters object; bevel and glow objects carry the same keys.
class BlurFilter : public runtime::Object {
    LUMEN_OBJECT(BlurFilter)

    static double get_BLX(const runtime::Dynamic& record);  // "BLX", "blurX"
    static double get_BLY(const runtime::Dynamic& record);  // "BLY", "blurY"
    static int32_t get_Q(const runtime::Dynamic& record);  // "Q", "quality"
};

}  // namespace animatlas::data
