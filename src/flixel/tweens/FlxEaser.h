#pragma once
#include "runtime/ClassBuilder.h"

namespace flixel::tweens {

// The game's second ease class, for curves that do not end at 1.
class FlxEaser : public runtime::Object {
    LUMEN_OBJECT(FlxEaser)
    // 0 at the start, 1 in the middle, 0 at the end.
    static double spring(double t) { return 1 - 4 * (t - 0.5) * (t - 0.5); }
};

}  // namespace flixel::tweens
