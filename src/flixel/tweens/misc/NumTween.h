#pragma once
// Tweens a plain number and hands each value to a function; the last value is exactly the
// end value (or the resting value that setEnd / setStart choose).
#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::misc {

class NumTween : public FlxTween {
    LUMEN_OBJECT(NumTween)
    using FlxTween::FlxTween;

    double value = 0;

    void tween(double from, double to, double duration, const runtime::Dynamic& tweenFunction);
    void update(double elapsed) override;
    void destroy() override;

private:
    double from_ = 0;
    double to_ = 0;
    runtime::Dynamic function_;
};

}  // namespace flixel::tweens::misc
