#pragma once
#include <cstdint>

#include "runtime/ClassBuilder.h"

namespace runtime {

// Math for scripts. floor, ceil and round give Int; the other functions give a number made
// like an operator result (Dynamic::fromNumber), so a whole result from -1 to 255 is an Int
// just as 1.5 + 0.5 is.
class Math : public Object {
    LUMEN_OBJECT(Math)
    static const double PI;
    static const double NaN;
    static const double POSITIVE_INFINITY;
    static const double NEGATIVE_INFINITY;

    // The shared generator of Math.random and Std.random: a value in [0, 1).
    static double random();
    static int32_t floor(double v);
    static int32_t ceil(double v);
    // Halves round up: round(-0.5) is 0, round(2.5) is 3.
    static int32_t round(double v);

private:
    Math() = default;
};

}  // namespace runtime
