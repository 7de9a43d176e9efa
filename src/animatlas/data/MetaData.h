#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// File-wide settings of an animation file.
class MetaData : public runtime::Object {
    LUMEN_OBJECT(MetaData)

    static double get_FRT(const runtime::Dynamic& record);  // "FRT", "framerate"
};

}  // namespace animatlas::data
