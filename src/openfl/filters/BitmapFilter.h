#pragma once
#include "runtime/ClassBuilder.h"

namespace openfl::filters {

// A filter that cameras and the game apply to what they drew.
class BitmapFilter : public runtime::Object {
    LUMEN_OBJECT(BitmapFilter)
    // Extra pixels the filter needs around the image on each side.
    int32_t leftExtension = 0, rightExtension = 0, topExtension = 0, bottomExtension = 0;
};

}  // namespace openfl::filters
