#pragma once
#include <cstdint>

#include "runtime/ClassBuilder.h"

namespace flixel::math {

// The numeric helpers the game calls by name.
class FlxMath : public runtime::Object {
    LUMEN_OBJECT(FlxMath)
    static constexpr double MIN_VALUE_FLOAT = 0.0000000000000001;
    static constexpr double MAX_VALUE_FLOAT = 1.79e+308;
    static constexpr int32_t MIN_VALUE_INT = -2147483647 - 1;
    static constexpr int32_t MAX_VALUE_INT = 2147483647;
    static constexpr double SQUARE_ROOT_OF_TWO = 1.41421356237;
    static constexpr double EPSILON = 0.0000001;

    static double lerp(double a, double b, double ratio) { return a + ratio * (b - a); }
    // Clamps to [min, max]; a NaN bound does not clamp.
    static double bound(double value, runtime::Dynamic min, runtime::Dynamic max);
    static double remapToRange(double value, double start1, double stop1, double start2, double stop2) {
        return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
    }
    // Wraps an integer into min..max, both included.
    static int32_t wrap(int32_t value, int32_t min, int32_t max);
    // Rounds half away from zero at the given number of decimals.
    static double roundDecimal(double value, int32_t precision);
    // Polynomial sine/cosine, accurate to about 0.001: cheap enough for every letter every frame.
    static double fastSin(double radians);
    static double fastCos(double radians) { return fastSin(radians + 1.570796327); }
    static bool inBounds(double value, runtime::Dynamic min, runtime::Dynamic max);
    static bool isOdd(double n) { return (static_cast<int64_t>(n) & 1) != 0; }
    static bool isEven(double n) { return !isOdd(n); }
    static int32_t signOf(double n) { return n < 0 ? -1 : 1; }
    static bool equal(double a, double b, double diff) { return (a > b ? a - b : b - a) <= diff; }
    static int32_t maxAdd(int32_t value, int32_t amount, int32_t max, int32_t min);
    static double dotProduct(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }
    static double vectorLength(double dx, double dy);
};

}  // namespace flixel::math
