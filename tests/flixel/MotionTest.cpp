/*
 * Checks the motion of an object against a plain reference calculation that takes no shortcuts.
 * Each case sets speed, acceleration, drag and cap on a fresh object, with x and y mirrored, then
 * steps object and reference side by side for four frames. Position and speed must agree to the
 * bit after each frame, so the order of the floating point operations in the reference matters as
 * much as its formulas.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "flixel/FlxObject.h"

using runtime::make;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A frame of motion along one axis worked out in full, every half step taken: what the
// object's shortcut for unaccelerated speeds must match bit for bit.
struct Axis {
    double position, velocity;
};

// Half of the speed change is applied before the move and half after, so the object travels at the
// average speed. From 10 with acceleration 120 over 1/60 s the target is 12: it moves at 11 and
// ends at 12.
Axis fullStep(Axis a, double accel, double drag, double max, double elapsed) {
    double v = a.velocity;
    if (accel != 0) {
        v += accel * elapsed;
    } else if (drag != 0) {
        // Drag counts only without acceleration and stops at zero instead of reversing: with drag
        // 400 a frame takes about 6.67, so 50 becomes 43.33 and 3 becomes 0.
        const double d = drag * elapsed;
        if (v - d > 0) v -= d;
        else if (v + d < 0) v += d;
        else v = 0;
    }
    // A cap of 0 means none. A NaN cap passes this test but fails both comparisons, leaving the
    // speed alone.
    if (v != 0 && max != 0) {
        if (v > max) v = max;
        else if (v < -max) v = -max;
    }
    const double delta = 0.5 * (v - a.velocity);
    a.velocity += delta;
    const double moved = a.velocity * elapsed;
    a.velocity += delta;
    // NaN is unequal to zero, so a NaN move still reaches the position.
    if (moved != 0) a.position += moved;
    return a;
}

// Plain equality would accept 0.0 for -0.0 and reject NaN against itself; here the sign of zero
// counts and any NaN matches any other.
bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) || (std::isnan(a) && std::isnan(b)); }

}  // namespace

TEST(Motion, EveryKindOfSpeedMovesAsTheFullHalfStepsDo) {
    struct Case {
        const char* what;
        double velocity, acceleration, drag, max;
    } cases[] = {
        {"still", 0, 0, 0, 10000},
        {"a negative zero speed", -0.0, 0, 0, 10000},
        {"moving within the cap", 37.5, 0, 0, 10000},
        {"moving backwards", -12.25, 0, 0, 10000},
        {"exactly at the cap", 200, 0, 0, 200},
        {"over the cap", 300, 0, 0, 200},
        {"under the negative cap", -300, 0, 0, 200},
        {"a negative cap", 5, 0, 0, -1},
        {"no cap", 1e300, 0, 0, 0},
        {"an infinite cap", 1e300, 0, 0, kInf},
        {"a cap that is not a number", 5, 0, 0, kNaN},
        {"an infinite speed", kInf, 0, 0, 10000},
        {"an infinite speed without a cap", -kInf, 0, 0, 0},
        {"a speed that is not a number", kNaN, 0, 0, 10000},
        {"accelerating", 10, 120, 0, 10000},
        {"accelerating into the cap", 190, 900, 0, 200},
        {"dragged", 50, 0, 400, 10000},
        {"dragged to a stop", 3, 0, 400, 10000},
        {"dragged while still", 0, 0, 400, 10000},
    };
    const double elapsed = 1.0 / 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto o = make<flixel::FlxObject>(10.5, -4);
        o->velocity().set(c.velocity, -c.velocity);
        o->acceleration().set(c.acceleration, -c.acceleration);
        // Drag and cap are magnitudes, so unlike speed and acceleration they keep their sign on y.
        o->get_drag()->set(c.drag, c.drag);
        o->get_maxVelocity()->set(c.max, c.max);
        Axis x{10.5, c.velocity}, y{-4, -c.velocity};
        for (int frame = 0; frame < 4; ++frame) {
            o->update(elapsed);
            x = fullStep(x, c.acceleration, c.drag, c.max, elapsed);
            y = fullStep(y, -c.acceleration, c.drag, c.max, elapsed);
            EXPECT_TRUE(sameBits(o->x, x.position)) << "frame " << frame << ": x " << o->x << ", worked out " << x.position;
            EXPECT_TRUE(sameBits(o->velocity().x, x.velocity)) << "frame " << frame << ": speed " << o->velocity().x << ", worked out " << x.velocity;
            EXPECT_TRUE(sameBits(o->y, y.position)) << "frame " << frame << ": y " << o->y << ", worked out " << y.position;
            EXPECT_TRUE(sameBits(o->velocity().y, y.velocity)) << "frame " << frame << ": speed " << o->velocity().y << ", worked out " << y.velocity;
        }
    }
}
