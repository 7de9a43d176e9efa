#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// A filters object of a key frame or symbol instance.
class Filters : public runtime::Object {
    LUMEN_OBJECT(Filters)

    static runtime::Dynamic get_ACF(const runtime::Dynamic& record);  // "ACF", "AdjustColorFilter"
    static runtime::Dynamic get_GF(const runtime::Dynamic& record);  // "GF"
};

}  // namespace animatlas::data
