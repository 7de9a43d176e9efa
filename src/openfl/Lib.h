#pragma once
// Process-wide services of the display layer.
#include <cstdint>

#include "runtime/ClassBuilder.h"

namespace openfl {

class Lib : public runtime::Object {
    LUMEN_OBJECT(Lib)
    // Milliseconds since the program started.
    static int32_t getTimer();
};

}  // namespace openfl
