#pragma once
#include <cstdint>

#include "runtime/ClassBuilder.h"

namespace flixel::util {

// Axis flags: X, Y or both, as bits.
class FlxAxes : public runtime::Object {
    LUMEN_OBJECT(FlxAxes)
    static constexpr int32_t NONE = 0x00;
    static constexpr int32_t X = 0x01;
    static constexpr int32_t Y = 0x10;
    static constexpr int32_t XY = 0x11;
    // A script value: one of the constants, or the names "x", "y", "xy".
    static int32_t fromDynamic(const runtime::Dynamic& v);
};

}  // namespace flixel::util
