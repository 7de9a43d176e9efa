#pragma once
// What a tween does when it reaches its end. BACKWARD plays a persistent tween from 1 to 0;
// the stored type is then PERSIST | BACKWARD.
#include "runtime/ClassBuilder.h"

namespace flixel::tweens {

class FlxTweenType : public runtime::Object {
    LUMEN_OBJECT(FlxTweenType)
    static constexpr int32_t PERSIST = 1;   // stays on its manager, inactive, restartable
    static constexpr int32_t LOOPING = 2;   // starts again after loopDelay
    static constexpr int32_t PINGPONG = 4;  // loops, reversing direction each time
    static constexpr int32_t ONESHOT = 8;   // leaves its manager when done
    static constexpr int32_t BACKWARD = 16;
};

}  // namespace flixel::tweens
