/*
 * Implements the easing curves as stateless functions of progress, and makes them available to
 * scripts by name. Most families have an in form that starts slowly, an out form that mirrors it,
 * and an in-out form that joins two half-size copies at t = 0.5. A table pairs names with function
 * pointers so that C++ code can turn a curve into the matching script function. That lookup relies
 * on the table and the class registration at the end using the same names.
 */
#include "flixel/tweens/FlxEase.h"

#include <cmath>
#include <numbers>

#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace flixel::tweens {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double HALF_PI = PI / 2;
// Bounce segment bounds and centres, as fractions of the 2.75 unit bounce.
constexpr double B1 = 1 / 2.75, B2 = 2 / 2.75, B3 = 1.5 / 2.75, B4 = 2.5 / 2.75, B5 = 2.25 / 2.75, B6 = 2.625 / 2.75;
// A positive value below 1 would make asin(1 / amplitude) NaN in elasticIn and elasticOut.
constexpr double ELASTIC_AMPLITUDE = 1;
constexpr double ELASTIC_PERIOD = 0.4;
// Sets how far the back curves leave the 0 to 1 range; with this value backIn dips to about -0.1.
constexpr double BACK_OVERSHOOT = 1.70158;

}  // namespace

double FlxEase::linear(double t) { return t; }
double FlxEase::quadIn(double t) { return t * t; }
double FlxEase::quadOut(double t) { return -t * (t - 2); }
// Both halves give 0.5 at t = 0.5: 0.25 * 2, and 1 - 0.25 * 2. The factor must suit the power to
// keep that join, hence 4 for cubes and 8 for fourth powers.
double FlxEase::quadInOut(double t) { return t <= .5 ? t * t * 2 : 1 - (t - 1) * (t - 1) * 2; }
double FlxEase::cubeIn(double t) { return t * t * t; }
double FlxEase::cubeOut(double t) {
    t -= 1;
    return 1 + t * t * t;
}
double FlxEase::cubeInOut(double t) {
    if (t <= .5) return t * t * t * 4;
    t -= 1;
    return 1 + t * t * t * 4;
}
double FlxEase::quartIn(double t) { return t * t * t * t; }
double FlxEase::quartOut(double t) {
    t -= 1;
    return 1 - t * t * t * t;
}
double FlxEase::quartInOut(double t) {
    if (t <= .5) return t * t * t * t * 8;
    // Maps the second half onto -1 to 0, so the curve flattens out at the end: t = 0.75 becomes
    // -0.5 and yields (1 - 0.0625) / 2 + 0.5 = 0.96875.
    t = t * 2 - 2;
    return (1 - t * t * t * t) / 2 + .5;
}
double FlxEase::quintIn(double t) { return t * t * t * t * t; }
double FlxEase::quintOut(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double FlxEase::quintInOut(double t) {
    t *= 2;
    if (t < 1) return (t * t * t * t * t) / 2;
    // t was already doubled, so this shifts 1..2 to -1..0. At the midpoint t is -1 and the result
    // is (-1 + 2) / 2 = 0.5.
    t -= 2;
    return (t * t * t * t * t + 2) / 2;
}
// Stretches the first half of the S curve over the whole range: t = 1 reads the middle, 0.5, and
// doubles it to 1.
double FlxEase::smoothStepIn(double t) { return 2 * smoothStepInOut(t / 2); }
// Uses the second half of the S curve; t = 0 reads 0.5, and 2 * 0.5 - 1 brings it down to 0.
double FlxEase::smoothStepOut(double t) { return 2 * smoothStepInOut(t / 2 + 0.5) - 1; }
double FlxEase::smoothStepInOut(double t) { return t * t * (t * -2 + 3); }
double FlxEase::smootherStepIn(double t) { return 2 * smootherStepInOut(t / 2); }
double FlxEase::smootherStepOut(double t) { return 2 * smootherStepInOut(t / 2 + 0.5) - 1; }
double FlxEase::smootherStepInOut(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double FlxEase::sineIn(double t) { return -std::cos(HALF_PI * t) + 1; }
double FlxEase::sineOut(double t) { return std::sin(HALF_PI * t); }
double FlxEase::sineInOut(double t) { return -std::cos(PI * t) / 2 + .5; }
// Plays bounceOut backwards and upside down, so the small bounces come first.
double FlxEase::bounceIn(double t) { return 1 - bounceOut(1 - t); }
// Four parabolas of equal steepness, 7.5625 being 2.75 squared. Each meets its neighbour at
// exactly 1, and the later ones bottom out at 0.75, 0.9375 and 0.984375. At t = 2 / 2.75, for
// example, the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375. Changing one constant alone
// opens a jump at a seam.
double FlxEase::bounceOut(double t) {
    if (t < B1) return 7.5625 * t * t;
    if (t < B2) return 7.5625 * (t - B3) * (t - B3) + .75;
    if (t < B4) return 7.5625 * (t - B5) * (t - B5) + .9375;
    return 7.5625 * (t - B6) * (t - B6) + .984375;
}
double FlxEase::bounceInOut(double t) {
    // The first half is a half-size bounceIn and the second a half-size bounceOut. For t = 0.25,
    // bounceOut(0.5) is 0.765625, giving (1 - 0.765625) / 2 = 0.1171875.
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}
// Traces a quarter circle; t above 1 makes the root's argument negative and the result NaN.
double FlxEase::circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double FlxEase::circOut(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double FlxEase::circInOut(double t) {
    return t <= .5 ? (std::sqrt(1 - t * t * 4) - 1) / -2 : (std::sqrt(1 - (t * 2 - 2) * (t * 2 - 2)) + 1) / 2;
}
double FlxEase::expoIn(double t) { return std::pow(2, 10 * (t - 1)); }
double FlxEase::expoOut(double t) { return -std::pow(2, -10 * t) + 1; }
double FlxEase::expoInOut(double t) {
    // The second branch at t = 0.5 gives (-1 + 2) / 2 = 0.5, the value the first branch
    // approaches.
    return t < .5 ? std::pow(2, 10 * (t * 2 - 1)) / 2 : (-std::pow(2, -10 * (t * 2 - 1)) + 2) / 2;
}
// Negative until t passes 1.70158 / 2.70158, about 0.63, which is the pull-back before the move.
double FlxEase::backIn(double t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }
double FlxEase::backOut(double t) {
    t -= 1;
    // With t now in -1..0, this is backIn mirrored: it starts at 1 - (2.70158 - 1.70158) = 0 and
    // is above 1 from about t = 0.37 until the end.
    return 1 - t * t * (-(BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
}
double FlxEase::backInOut(double t) {
    t *= 2;
    if (t < 1) return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT) / 2;
    t -= 2;
    return (1 - t * t * (-(BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT)) / 2 + .5;
}
double FlxEase::elasticIn(double t) {
    t -= 1;
    // With amplitude 1 the shift is a quarter period, 0.1. At the end t is 0, the sine is sin(-pi
    // / 2) = -1, and the leading minus makes the result 1.
    double shift = ELASTIC_PERIOD / (2 * PI) * std::asin(1 / ELASTIC_AMPLITUDE);
    return -(ELASTIC_AMPLITUDE * std::pow(2, 10 * t) * std::sin((t - shift) * (2 * PI) / ELASTIC_PERIOD));
}
double FlxEase::elasticOut(double t) {
    double shift = ELASTIC_PERIOD / (2 * PI) * std::asin(1 / ELASTIC_AMPLITUDE);
    return ELASTIC_AMPLITUDE * std::pow(2, -10 * t) * std::sin((t - shift) * (2 * PI) / ELASTIC_PERIOD) + 1;
}
double FlxEase::elasticInOut(double t) {
    if (t < 0.5) {
        t -= 0.5;
        // A quarter period is the same 0.1 shift as in elasticIn. Both branches reach 0.5 in the
        // middle, where the power is 1 and the sine is -1.
        return -0.5 * (std::pow(2, 10 * t) * std::sin((t - ELASTIC_PERIOD / 4) * (2 * PI) / ELASTIC_PERIOD));
    }
    t -= 0.5;
    return std::pow(2, -10 * t) * std::sin((t - ELASTIC_PERIOD / 4) * (2 * PI) / ELASTIC_PERIOD) * 0.5 + 1;
}

double FlxEase::elasticerOut(double t) {
    double shift = ELASTIC_PERIOD / (2 * PI) * std::asin(1.0);
    return std::pow(2, -5 * t) * std::sin((t - shift) * (2 * PI) / ELASTIC_PERIOD) + 1;
}

std::span<const FlxEase::Named> FlxEase::all() {
    // The table is static, so the returned span stays valid after the call. A new curve needs an
    // entry here and a registration of the same name below.
    static const Named table[] = {
        {"linear", linear},
        {"quadIn", quadIn}, {"quadOut", quadOut}, {"quadInOut", quadInOut},
        {"cubeIn", cubeIn}, {"cubeOut", cubeOut}, {"cubeInOut", cubeInOut},
        {"quartIn", quartIn}, {"quartOut", quartOut}, {"quartInOut", quartInOut},
        {"quintIn", quintIn}, {"quintOut", quintOut}, {"quintInOut", quintInOut},
        {"smoothStepIn", smoothStepIn}, {"smoothStepOut", smoothStepOut}, {"smoothStepInOut", smoothStepInOut},
        {"smootherStepIn", smootherStepIn}, {"smootherStepOut", smootherStepOut}, {"smootherStepInOut", smootherStepInOut},
        {"sineIn", sineIn}, {"sineOut", sineOut}, {"sineInOut", sineInOut},
        {"bounceIn", bounceIn}, {"bounceOut", bounceOut}, {"bounceInOut", bounceInOut},
        {"circIn", circIn}, {"circOut", circOut}, {"circInOut", circInOut},
        {"expoIn", expoIn}, {"expoOut", expoOut}, {"expoInOut", expoInOut},
        {"backIn", backIn}, {"backOut", backOut}, {"backInOut", backInOut},
        {"elasticIn", elasticIn}, {"elasticOut", elasticOut}, {"elasticInOut", elasticInOut},
    };
    return table;
}

// Finds the curve by function address, then reads the field of that name from the registered
// class. A function absent from the table, such as elasticerOut, gives null.
runtime::Dynamic FlxEase::value(EaseFunction fn) {
    for (const Named& e : all())
        if (e.fn == fn) return runtime::getField(runtime::Dynamic(runtime::Registry::findClass("flixel.tweens.FlxEase")), e.name);
    return runtime::Dynamic();
}

}  // namespace flixel::tweens

LUMEN_CLASS(flixel::tweens::FlxEase, "flixel.tweens.FlxEase", void) {
    using flixel::tweens::FlxEase;
    b.staticMethod<&FlxEase::linear>("linear");
    b.staticMethod<&FlxEase::quadIn>("quadIn");
    b.staticMethod<&FlxEase::quadOut>("quadOut");
    b.staticMethod<&FlxEase::quadInOut>("quadInOut");
    b.staticMethod<&FlxEase::cubeIn>("cubeIn");
    b.staticMethod<&FlxEase::cubeOut>("cubeOut");
    b.staticMethod<&FlxEase::cubeInOut>("cubeInOut");
    b.staticMethod<&FlxEase::quartIn>("quartIn");
    b.staticMethod<&FlxEase::quartOut>("quartOut");
    b.staticMethod<&FlxEase::quartInOut>("quartInOut");
    b.staticMethod<&FlxEase::quintIn>("quintIn");
    b.staticMethod<&FlxEase::quintOut>("quintOut");
    b.staticMethod<&FlxEase::quintInOut>("quintInOut");
    b.staticMethod<&FlxEase::smoothStepIn>("smoothStepIn");
    b.staticMethod<&FlxEase::smoothStepOut>("smoothStepOut");
    b.staticMethod<&FlxEase::smoothStepInOut>("smoothStepInOut");
    b.staticMethod<&FlxEase::smootherStepIn>("smootherStepIn");
    b.staticMethod<&FlxEase::smootherStepOut>("smootherStepOut");
    b.staticMethod<&FlxEase::smootherStepInOut>("smootherStepInOut");
    b.staticMethod<&FlxEase::sineIn>("sineIn");
    b.staticMethod<&FlxEase::sineOut>("sineOut");
    b.staticMethod<&FlxEase::sineInOut>("sineInOut");
    b.staticMethod<&FlxEase::bounceIn>("bounceIn");
    b.staticMethod<&FlxEase::bounceOut>("bounceOut");
    b.staticMethod<&FlxEase::bounceInOut>("bounceInOut");
    b.staticMethod<&FlxEase::circIn>("circIn");
    b.staticMethod<&FlxEase::circOut>("circOut");
    b.staticMethod<&FlxEase::circInOut>("circInOut");
    b.staticMethod<&FlxEase::expoIn>("expoIn");
    b.staticMethod<&FlxEase::expoOut>("expoOut");
    b.staticMethod<&FlxEase::expoInOut>("expoInOut");
    b.staticMethod<&FlxEase::backIn>("backIn");
    b.staticMethod<&FlxEase::backOut>("backOut");
    b.staticMethod<&FlxEase::backInOut>("backInOut");
    b.staticMethod<&FlxEase::elasticIn>("elasticIn");
    b.staticMethod<&FlxEase::elasticOut>("elasticOut");
    // Scripts can reach this curve by name even though value() does not find it.
    b.staticMethod<&FlxEase::elasticerOut>("elasticerOut");
    b.staticMethod<&FlxEase::elasticInOut>("elasticInOut");
}
