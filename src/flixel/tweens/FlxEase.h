#pragma once
// Easing curves: each maps the linear progress t of a tween (0 to 1) to the eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1 (expoIn starts at 2^-10, the usual form);
// back and elastic curves overshoot between.
#include <span>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace flixel::tweens {

using EaseFunction = double (*)(double);

class FlxEase : public runtime::Object {
    LUMEN_OBJECT(FlxEase)

    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubeIn(double t);
    static double cubeOut(double t);
    static double cubeInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double smoothStepIn(double t);
    static double smoothStepOut(double t);
    static double smoothStepInOut(double t);
    static double smootherStepIn(double t);
    static double smootherStepOut(double t);
    static double smootherStepInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);
    // The game's own (not in all()): elastic-out with half the decay, so it wobbles longer
    // and ends 1/32 past 1.
    static double elasticerOut(double t);

    struct Named {
        std::string_view name;
        EaseFunction fn;
    };
    // Every curve by its script name, in the order above (name tables and tests walk it).
    static std::span<const Named> all();
    // The script value of a curve (the function scripts read as FlxEase.<name>), for C++
    // callers that fill a tween's options.
    static runtime::Dynamic value(EaseFunction fn);
};

}  // namespace flixel::tweens
