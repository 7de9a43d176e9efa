/*
 * Implements the larger numeric helpers and registers them, with the inline ones and the
 * constants, as static members. The functions keep no state, and optional bounds arrive as dynamic
 * values, where a non-number means no limit on that side.
 */
#include "flixel/math/FlxMath.h"

#include <cmath>

namespace flixel::math {

double FlxMath::bound(double value, runtime::Dynamic min, runtime::Dynamic max) {
    // The upper bound is applied last and wins when the two are crossed: value 5 with min 10 and
    // max 0 goes to 10, then to 0.
    if (min.isNumber() && value < min.number()) value = min.number();
    if (max.isNumber() && value > max.number()) value = max.number();
    return value;
}

int32_t FlxMath::wrap(int32_t value, int32_t min, int32_t max) {
    // 64-bit arithmetic, because max - min + 1 can exceed 32 bits. An empty range returns min,
    // which also avoids a modulo by zero.
    const int64_t range = static_cast<int64_t>(max) - min + 1;
    if (range <= 0) return min;
    int64_t v = (static_cast<int64_t>(value) - min) % range;
    // The remainder takes the sign of the dividend. Wrapping -1 into 0..3 gives range 4 and
    // remainder -1, which becomes 3.
    if (v < 0) v += range;
    return static_cast<int32_t>(v + min);
}

double FlxMath::roundDecimal(double value, int32_t precision) {
    const double mult = std::pow(10.0, precision);
    // For example, 1.256 at precision 2 is scaled to 125.6, rounded to 126 and returned as 1.26.
    return std::round(value * mult) / mult;
}

double FlxMath::fastSin(double radians) {
    // Fold into [-pi, pi], fit a parabola through the sine's zeros and peak, then refine it.
    constexpr double pi = 3.14159265358979323846;
    double x = std::fmod(radians + pi, 2 * pi);
    // fmod keeps the sign of its first argument, so negative angles need one more turn before pi
    // is subtracted again.
    if (x < 0) x += 2 * pi;
    x -= pi;
    const double y = (4 / pi) * x - (4 / (pi * pi)) * x * std::fabs(x);
    // The refinement leaves 0 and the peaks of 1 and -1 untouched and corrects the values between:
    // at pi/6 the parabola gives about 0.556, and this brings it to 0.5.
    return 0.225 * (y * std::fabs(y) - y) + y;
}

bool FlxMath::inBounds(double value, runtime::Dynamic min, runtime::Dynamic max) {
    return (!min.isNumber() || value >= min.number()) && (!max.isNumber() || value <= max.number());
}

int32_t FlxMath::maxAdd(int32_t value, int32_t amount, int32_t max, int32_t min) {
    value += amount;
    // The ceiling is tested first: 8 plus 5 with max 10 gives 10.
    if (value > max) value = max;
    else if (value <= min) value = min;
    return value;
}

double FlxMath::vectorLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace flixel::math

LUMEN_CLASS(flixel::math::FlxMath, "flixel.math.FlxMath", void) {
    using flixel::math::FlxMath;
    b.staticProperty("MIN_VALUE_FLOAT", +[](runtime::Object*) -> runtime::Dynamic { return FlxMath::MIN_VALUE_FLOAT; }, nullptr);
    b.staticProperty("MAX_VALUE_FLOAT", +[](runtime::Object*) -> runtime::Dynamic { return FlxMath::MAX_VALUE_FLOAT; }, nullptr);
    b.staticProperty("MIN_VALUE_INT", +[](runtime::Object*) -> runtime::Dynamic { return FlxMath::MIN_VALUE_INT; }, nullptr);
    b.staticProperty("MAX_VALUE_INT", +[](runtime::Object*) -> runtime::Dynamic { return FlxMath::MAX_VALUE_INT; }, nullptr);
    b.staticProperty("SQUARE_ROOT_OF_TWO", +[](runtime::Object*) -> runtime::Dynamic { return FlxMath::SQUARE_ROOT_OF_TWO; }, nullptr);
    b.staticProperty("EPSILON", +[](runtime::Object*) -> runtime::Dynamic { return FlxMath::EPSILON; }, nullptr);
    b.staticMethod<&FlxMath::lerp>("lerp");
    b.staticMethod<&FlxMath::bound>("bound", {nullptr, nullptr});
    b.staticMethod<&FlxMath::remapToRange>("remapToRange");
    b.staticMethod<&FlxMath::wrap>("wrap");
    b.staticMethod<&FlxMath::roundDecimal>("roundDecimal");
    b.staticMethod<&FlxMath::fastSin>("fastSin");
    b.staticMethod<&FlxMath::fastCos>("fastCos");
    b.staticMethod<&FlxMath::inBounds>("inBounds");
    b.staticMethod<&FlxMath::isOdd>("isOdd");
    b.staticMethod<&FlxMath::isEven>("isEven");
    b.staticMethod<&FlxMath::signOf>("signOf");
    // A call without a tolerance compares within EPSILON.
    b.staticMethod<&FlxMath::equal>("equal", {FlxMath::EPSILON});
    b.staticMethod<&FlxMath::maxAdd>("maxAdd", {0});
    b.staticMethod<&FlxMath::dotProduct>("dotProduct");
    b.staticMethod<&FlxMath::vectorLength>("vectorLength");
}
