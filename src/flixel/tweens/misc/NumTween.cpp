/*
 * Maps the base tween's eased progress onto a number range, keeps the result in `value` and passes
 * it to a function.
 */
#include "flixel/tweens/misc/NumTween.h"

#include "runtime/Access.h"

namespace flixel::tweens::misc {

void NumTween::tween(double from, double to, double length, const runtime::Dynamic& tweenFunction) {
    from_ = from;
    to_ = to;
    value = from;
    duration = length;
    function_ = tweenFunction;
}

void NumTween::update(double elapsed) {
    FlxTween::update(elapsed);
    if (!running()) return;
    // The ends are taken directly, because from + (to - from) can miss `to` by a rounding error.
    value = scale == 1 ? to_ : scale == 0 ? from_ : from_ + (to_ - from_) * scale;
    // Without a function, `value` still follows the tween.
    if (function_.isFunction()) {
        runtime::Dynamic v(value);
        runtime::call(function_, runtime::Args(&v, 1));
    }
}

void NumTween::destroy() {
    function_ = nullptr;
    FlxTween::destroy();
}

}  // namespace flixel::tweens::misc

LUMEN_CLASS(flixel::tweens::misc::NumTween, "flixel.tweens.misc.NumTween", flixel::tweens::FlxTween) {
    using flixel::tweens::misc::NumTween;
    b.var<&NumTween::value>("value");
}
