/*
 * Steps timers by hand through their manager and checks when callbacks fire, which loop count they
 * see and when a timer leaves the manager. Time comes from the value given to update, or from
 * FlxTimer::songClock for song-based timers, never from the wall clock. The fixture gives a test
 * its own manager and timer, while the last test goes through the script registry to the global
 * manager.
 */
#include <gtest/gtest.h>

#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"

using flixel::util::FlxTimer;
using flixel::util::FlxTimerManager;
using runtime::Dynamic;

namespace {

class FlxTimerTest : public ::testing::Test {
protected:
    // The clock hook is static and would otherwise carry over into the next test.
    void TearDown() override { FlxTimer::songClock = nullptr; }
    runtime::Ref<FlxTimerManager> manager = runtime::make<FlxTimerManager>();
    // Has to stay declared after manager, which its initializer reads.
    runtime::Ref<FlxTimer> timer = runtime::make<FlxTimer>(manager);
    std::vector<int> loopsLeft;
    // The callback captures this, so it must not run once the fixture is gone.
    Dynamic recorder() {
        return Dynamic(runtime::makeFunction([this](runtime::Args a) {
            loopsLeft.push_back(runtime::getField(a[0], "loopsLeft").intValue());
            return Dynamic();
        }));
    }
};

}  // namespace

// 0.35 s holds three whole periods of 0.1 s and leaves 0.05 s on the counter. loopsLeft is lowered
// before the callback, so five loops report 4 first. The 10 s update covers far more than the two
// loops left, yet stops at 0.
TEST_F(FlxTimerTest, SeveralPeriodsInOneUpdateFireOncePerLoop) {
    timer->start(0.1, recorder(), 5);
    manager->update(0.35);
    EXPECT_EQ(loopsLeft, (std::vector<int>{4, 3, 2}));
    EXPECT_NEAR(timer->get_elapsedTime(), 0.05, 1e-9);
    manager->update(10);
    EXPECT_EQ(loopsLeft, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_TRUE(timer->finished);
    EXPECT_TRUE(manager->timers().empty());
}

// Zero loops means no end, so the count goes down from 0. Six updates of 0.25 s make 1.5 s, three
// periods of 0.5 s.
TEST_F(FlxTimerTest, EndlessTimerCountsLoopsLeftBelowZero) {
    timer->start(0.5, recorder(), 0);
    for (int i = 0; i < 6; ++i) manager->update(0.25);
    EXPECT_EQ(loopsLeft, (std::vector<int>{-1, -2, -3}));
    EXPECT_FALSE(timer->finished);
}

TEST_F(FlxTimerTest, ZeroPeriodLoopsOncePerUpdateInsteadOfHanging) {
    timer->start(0, recorder(), 0);
    manager->update(1.0 / 60);
    manager->update(1.0 / 60);
    EXPECT_EQ(loopsLeft.size(), 2u);
    auto once = runtime::make<FlxTimer>(manager);
    int fired = 0;
    once->start(0, Dynamic(runtime::makeFunction([&](runtime::Args) {
                    ++fired;
                    return Dynamic();
                })),
                1);
    // No time passes here: the first update must still fire the timer, and the second must find it
    // finished.
    manager->update(0);
    manager->update(0);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(once->finished);
}

TEST_F(FlxTimerTest, FinishedTimerLeavesTheManagerBeforeItsCallback) {
    // Starts true so that the test also fails if the callback never runs.
    bool onManagerDuringCallback = true;
    timer->start(1, Dynamic(runtime::makeFunction([&](runtime::Args) {
                     onManagerDuringCallback = !manager->timers().empty();
                     return Dynamic();
                 })),
                 1);
    manager->update(1);
    EXPECT_FALSE(onManagerDuringCallback);
}

TEST_F(FlxTimerTest, CallbackMayRestartOrCancel) {
    int fired = 0;
    timer->start(1, Dynamic(runtime::makeFunction([&](runtime::Args a) {
                     if (++fired < 3) runtime::callField(a[0], "reset", {});
                     return Dynamic();
                 })),
                 1);
    // The resets after the first and second firing give three in all; the other seven updates find
    // nothing to fire.
    for (int i = 0; i < 10; ++i) manager->update(1);
    EXPECT_EQ(fired, 3);

    auto other = runtime::make<FlxTimer>(manager);
    int otherFired = 0;
    timer->start(0.5, Dynamic(runtime::makeFunction([&](runtime::Args) {
                     other->cancel();
                     return Dynamic();
                 })),
                 1);
    other->start(1, Dynamic(runtime::makeFunction([&](runtime::Args) {
                     ++otherFired;
                     return Dynamic();
                 })),
                 0);
    manager->update(2);  // the first timer cancels the second before its turn
    EXPECT_EQ(otherFired, 0);
    EXPECT_TRUE(manager->timers().empty());
}

TEST_F(FlxTimerTest, InactiveTimerHoldsStill) {
    timer->start(1, recorder(), 1);
    manager->update(0.5);
    timer->active = false;
    manager->update(5);
    EXPECT_TRUE(loopsLeft.empty());
    timer->active = true;
    manager->update(0.5);
    EXPECT_EQ(loopsLeft.size(), 1u);
}

TEST_F(FlxTimerTest, SongBasedTimerFiresOnTheSongClock) {
    static double song = 0;
    FlxTimer::songClock = [] { return song; };
    song = 10000;
    // The song clock is in milliseconds and the period in seconds: from 10000 the timer is due at
    // 10000 + 600 = 10600, so 10599 is still too early.
    timer->start(0.6, recorder(), 1);
    timer->songBased = true;
    for (int i = 0; i < 100; ++i) manager->update(1);  // the song stands still
    EXPECT_TRUE(loopsLeft.empty());
    song = 10599;
    manager->update(0.016);
    EXPECT_TRUE(loopsLeft.empty());
    song = 9000;  // moved back before the start: the counter goes negative
    manager->update(0.016);
    EXPECT_LT(timer->get_elapsedTime(), 0);
    song = 10600;
    manager->update(0.016);
    EXPECT_EQ(loopsLeft.size(), 1u);
}

TEST_F(FlxTimerTest, SongBasedTimerWithLoopsCountsEachPeriodOnce) {
    static double song = 0;
    FlxTimer::songClock = [] { return song; };
    song = 0;
    timer->start(1, recorder(), 3);
    timer->songBased = true;
    // 1500 ms holds one whole period, and updating again at the same song time must not count it
    // twice. At 3000 two more are due, and a single update fires both.
    song = 1500;
    manager->update(0);
    manager->update(0);
    EXPECT_EQ(loopsLeft, (std::vector<int>{2}));
    song = 3000;
    manager->update(0);
    EXPECT_EQ(loopsLeft, (std::vector<int>{2, 1, 0}));
}

TEST_F(FlxTimerTest, ScriptsStartTimersOnTheGlobalManager) {
    const runtime::ClassInfo* cls = runtime::Registry::findClass("flixel.util.FlxTimer");
    ASSERT_NE(cls, nullptr);
    // Created without a manager and started without a loop count, so it joins the global manager
    // and fires once.
    Dynamic t(cls->create({}));
    int fired = 0;
    Dynamic args[] = {Dynamic(0.5), Dynamic(runtime::makeFunction([&](runtime::Args) {
                          ++fired;
                          return Dynamic();
                      }))};
    runtime::callField(t, "start", args);
    FlxTimer::globalManager->update(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(runtime::isTrue(runtime::getField(t, "finished")));
    EXPECT_EQ(runtime::getField(t, "loopsLeft").intValue(), 0);
}
