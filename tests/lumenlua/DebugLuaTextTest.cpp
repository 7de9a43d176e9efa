/*
 * Steps a script debug line by chosen elapsed times, with no game loop, to pin when it fades and
 * dies. disableTime counts down from 6, and below 1 the time left is the alpha. The tests set y
 * themselves because reaching the screen height also ends a line.
 */
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "lumenlua/DebugLuaText.h"
#include "runtime/Access.h"

using lumenlua::DebugLuaText;

TEST(DebugLuaText, StaysFiveSecondsThenFadesOutOverTheSixth) {
    auto line = runtime::make<DebugLuaText>();
    EXPECT_EQ(line->disableTime, 6);
    line->y = 10;
    line->update(5.0);
    EXPECT_EQ(line->get_alpha(), 1);
    line->update(0.5);
    EXPECT_NEAR(line->get_alpha(), 0.5, 1e-9);
    EXPECT_TRUE(line->alive);
    line->update(0.6);  // past the end: the time clamps at 0 and the line dies
    EXPECT_EQ(line->disableTime, 0);
    EXPECT_FALSE(line->alive);
}

TEST(DebugLuaText, PushedToTheScreenBottomDiesWithTimeLeft) {
    auto line = runtime::make<DebugLuaText>();
    line->y = flixel::FlxG::height;
    line->update(0.01);
    EXPECT_FALSE(line->alive);
}

TEST(DebugLuaText, ATimeSetByNameTakesEffectAtOnce) {
    auto line = runtime::make<DebugLuaText>();
    line->y = 10;
    runtime::setField(runtime::Dynamic(line), runtime::Symbol("disableTime"), 0.5);
    // A zero step still derives alpha from the new time.
    line->update(0);
    EXPECT_NEAR(line->get_alpha(), 0.5, 1e-9);
    EXPECT_TRUE(line->alive);
}
