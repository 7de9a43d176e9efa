/*
 * Runs each listed easing curve through its start, middle and end against a table of middle
 * values, then checks overshoot and the reading of curves by name from scripts. The list that
 * FlxEase::all returns drives both the table test and the script test, so a new curve there needs
 * an entry in the table. Curves outside that list are checked by themselves at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxEaser.h"
#include "runtime/Access.h"

using flixel::tweens::FlxEase;
using runtime::Dynamic;

namespace {

// The eased value at t = 0.5 of every curve, worked out by hand from its formula.
const std::map<std::string, double> kMiddle = {
    {"linear", 0.5},
    {"quadIn", 0.25}, {"quadOut", 0.75}, {"quadInOut", 0.5},
    {"cubeIn", 0.125}, {"cubeOut", 0.875}, {"cubeInOut", 0.5},
    {"quartIn", 0.0625}, {"quartOut", 0.9375}, {"quartInOut", 0.5},
    {"quintIn", 0.03125}, {"quintOut", 0.96875}, {"quintInOut", 0.5},
    {"smoothStepIn", 0.3125}, {"smoothStepOut", 0.6875}, {"smoothStepInOut", 0.5},
    {"smootherStepIn", 0.20703125}, {"smootherStepOut", 0.79296875}, {"smootherStepInOut", 0.5},
    {"sineIn", 1 - std::sqrt(0.5)}, {"sineOut", std::sqrt(0.5)}, {"sineInOut", 0.5},
    {"bounceIn", 0.234375}, {"bounceOut", 0.765625}, {"bounceInOut", 0.5},
    {"circIn", 1 - std::sqrt(0.75)}, {"circOut", std::sqrt(0.75)}, {"circInOut", 0.5},
    {"expoIn", 0.03125}, {"expoOut", 0.96875}, {"expoInOut", 0.5},
    {"backIn", -0.0876975}, {"backOut", 1.0876975}, {"backInOut", 0.5},
    {"elasticIn", 0}, {"elasticOut", 1}, {"elasticInOut", 0.5},
};

}  // namespace

TEST(FlxEase, EveryCurveStartsAtZeroPassesItsMiddleAndEndsAtOne) {
    // The size check catches a table entry with no curve, and the name check in the loop a curve
    // with no entry; it also stops the test before at() could throw.
    ASSERT_EQ(FlxEase::all().size(), kMiddle.size());
    for (const FlxEase::Named& e : FlxEase::all()) {
        std::string name(e.name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(kMiddle.count(name));
        // expo and elastic reach their ends within 2^-10, as the curves are defined
        EXPECT_NEAR(e.fn(0), 0, 1e-3);
        // The middle gets a tighter tolerance than the ends. An Out curve mirrors its In curve:
        // backOut gives 1 - (-0.0876975) = 1.0876975.
        EXPECT_NEAR(e.fn(0.5), kMiddle.at(name), 1e-6);
        EXPECT_NEAR(e.fn(1), 1, 1e-3);
    }
}

TEST(FlxEase, CurvesOvershootWhereTheyShould) {
    EXPECT_LT(FlxEase::backIn(0.2), 0);
    EXPECT_GT(FlxEase::backOut(0.8), 1);
    EXPECT_GT(FlxEase::elasticOut(0.2), 1);
    // Unlike back and elastic, bounce must stay within 0 and 1; the 1e-12 only absorbs rounding.
    for (double t = 0; t <= 1; t += 0.01) {
        EXPECT_GE(FlxEase::bounceOut(t), -1e-12);
        EXPECT_LE(FlxEase::bounceOut(t), 1 + 1e-12);
    }
}

TEST(FlxEase, ScriptsReadEveryCurveAsAFunctionByName) {
    Dynamic cls(&runtime::classOf<FlxEase>());
    for (const FlxEase::Named& e : FlxEase::all()) {
        Dynamic fn = runtime::getField(cls, runtime::Symbol(e.name));
        ASSERT_TRUE(fn.isFunction()) << e.name;
        Dynamic arg(0.25);
        // At 0.5 each InOut curve gives 0.5, so 0.25 is better at showing a name bound to the
        // wrong curve.
        EXPECT_DOUBLE_EQ(runtime::toFloat(runtime::call(fn, runtime::Args(&arg, 1))), e.fn(0.25)) << e.name;
    }
    EXPECT_TRUE(FlxEase::value(FlxEase::quadOut).isFunction());
}

TEST(FlxEase, TheGamesOwnCurves) {
    EXPECT_NEAR(FlxEase::elasticerOut(0), 0, 1e-9);
    EXPECT_NEAR(FlxEase::elasticerOut(0.5), 1, 1e-9);
    EXPECT_NEAR(FlxEase::elasticerOut(1), 1 + 1.0 / 32, 1e-9);  // half the decay of elasticOut
    // Spring goes out and comes back: it peaks at the middle and ends at 0, so it would fail the
    // ends-at-one test.
    EXPECT_NEAR(flixel::tweens::FlxEaser::spring(0), 0, 1e-12);
    EXPECT_NEAR(flixel::tweens::FlxEaser::spring(0.5), 1, 1e-12);
    EXPECT_NEAR(flixel::tweens::FlxEaser::spring(1), 0, 1e-12);
}
