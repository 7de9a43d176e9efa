#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace openfl::display {

// The display layer's blend modes with their integer values; sprites store the integer.
class BlendMode : public runtime::Object {
    LUMEN_OBJECT(BlendMode)
    enum Mode : int32_t {
        ADD = 0,
        ALPHA = 1,
        DARKEN = 2,
        DIFFERENCE = 3,
        ERASE = 4,
        HARDLIGHT = 5,
        INVERT = 6,
        LAYER = 7,
        LIGHTEN = 8,
        MULTIPLY = 9,
        NORMAL = 10,
        OVERLAY = 11,
        SCREEN = 12,
        SHADER = 13,
        SUBTRACT = 14,
    };
    // A lower-case name ("add", "multiply", ...) or NORMAL for anything else.
    static int32_t fromName(std::string_view name);
    static const char* nameOf(int32_t mode);
    // A script value: an integer mode or a name.
    static int32_t fromDynamic(const runtime::Dynamic& v);
};

}  // namespace openfl::display
