/*
 * Drives a CutsceneHandler on an empty play screen and checks when its clock starts, in what order
 * timed events fire, what the end does and how music comes in. A new handler adds itself to the
 * play screen, and its clock runs only while PlaySession::host is set to that screen. Some tests
 * call update by hand with chosen steps, others let the driver run whole frames. The callbacks
 * append marks to a shared log, whose order is what most checks compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/PlaySession.h"
#include "cutscenes/CutsceneHandler.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/FunctionObj.h"
#include "states/PlayState.h"
#include "support/PlayHarness.h"

namespace {

using cutscenes::CutsceneHandler;

// A play screen without a song: the screen cutscenes run on, left empty.
class EmptyPlayScreen : public states::PlayState {
public:
    // Both overrides go straight to FlxState, past PlayState's own versions, so the object still
    // counts as a play screen but needs no song.
    void create() override { flixel::FlxState::create(); }
    void update(double elapsed) override { flixel::FlxState::update(elapsed); }
};

class CutsceneHandlerTest : public support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        launch(support::GameDriver::Audio::NoDevice, 320, 180);
        // The empty screen skips the set-up that makes a play screen the running one.
        backend::PlaySession::host = play;
    }
    void TearDown() override {
        // Members outlive TearDown, so the reference is dropped first; otherwise the fixture would
        // hold the screen until after the harness has shut down.
        play = nullptr;
        PlayHarness::TearDown();
    }
    // Returning the member makes the running screen the same object that the tests inspect.
    runtime::Ref<states::PlayState> makePlayScreen() override { return play; }
    // A callback that appends a mark to the log.
    runtime::Dynamic mark(const std::string& name) {
        // The callback holds a plain pointer to the fixture, so it must not run after the test has
        // ended.
        return runtime::Dynamic(runtime::makeFunction([this, name](runtime::Args) -> runtime::Dynamic {
            log.push_back(name);
            return {};
        }, 0));
    }

    runtime::Ref<states::PlayState> play = runtime::make<EmptyPlayScreen>();
    std::vector<std::string> log;
};

TEST_F(CutsceneHandlerTest, CountsFromTheSecondUpdateAndFiresEventsOnTime) {
    auto cutscene = runtime::make<CutsceneHandler>();
    EXPECT_TRUE(play->contains(runtime::Ref<flixel::FlxBasic>(cutscene)));
    // An end time well past the steps below keeps the cutscene open; left at 0 it would end in its
    // first counted frame.
    cutscene->endTime = 10;
    cutscene->onStart = mark("start");
    cutscene->timer(2.0, mark("two"));

    cutscene->update(0.5);  // arms only: neither time nor the start action
    EXPECT_EQ(cutscene->cutsceneTime, 0);
    EXPECT_TRUE(log.empty());
    cutscene->update(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    cutscene->update(0.5);
    cutscene->update(0.5);
    // Four updates have run but the first did not count, so the clock stands at 1.5 and the event
    // at 2.0 has to wait.
    EXPECT_EQ(log.size(), 1u);
    cutscene->update(0.5);  // fifth update: cutscene time 2.0
    EXPECT_EQ(log, (std::vector<std::string>{"start", "two"}));
}

TEST_F(CutsceneHandlerTest, EventsFireInTimeOrderAndEqualTimesInPushOrder) {
    auto cutscene = runtime::make<CutsceneHandler>();
    cutscene->endTime = 10;
    // The events are pushed out of order, with two at 0.5, so the result needs sorting by time
    // that keeps equal times in the order they were pushed.
    cutscene->timer(1.5, mark("late"));
    cutscene->timer(0.5, mark("early-a"));
    cutscene->timer(1.0, mark("middle"));
    cutscene->timer(0.5, mark("early-b"));
    cutscene->update(0);
    cutscene->update(2);  // all four are due in this one frame
    EXPECT_EQ(log, (std::vector<std::string>{"early-a", "early-b", "middle", "late"}));
    // Fired events leave the list, so they can't fire again.
    EXPECT_EQ(cutscene->timedEvents->length(), 0);

    cutscene->timer(1.0, mark("past"));  // already passed: fires on the next counted frame
    // A step of 0 is still a counted frame: the clock stays at 2, which is past the event's 1.0.
    cutscene->update(0);
    EXPECT_EQ(log.back(), "past");
}

TEST_F(CutsceneHandlerTest, SortByTimeComparesFirstElements) {
    // The temporary Ref ends with this line; the object lives on because the play screen it added
    // itself to holds it.
    CutsceneHandler& c = *runtime::make<CutsceneHandler>();
    auto event = [](std::vector<runtime::Dynamic> v) { return runtime::Dynamic(runtime::make<runtime::ArrayObj>(std::move(v))); };
    EXPECT_EQ(c.sortByTime(event({1.0}), event({2.0})), -1);
    EXPECT_EQ(c.sortByTime(event({3.0}), event({2.0})), 1);
    // An event without a time compares equal to one at 0 and raises no error.
    EXPECT_EQ(c.sortByTime(event({}), event({0.0})), 0);
}

TEST_F(CutsceneHandlerTest, EndingFinishesDestroysAndThenFiresTheDueEvent) {
    auto cutscene = runtime::make<CutsceneHandler>();
    auto prop = runtime::make<flixel::FlxSprite>();
    play->add(runtime::Ref<flixel::FlxBasic>(prop));
    // A pushed sprite is removed and destroyed with the cutscene; the local Ref keeps the object
    // readable for the checks afterwards.
    cutscene->push(prop);
    cutscene->endTime = 3;
    cutscene->finishCallback = mark("finish");
    cutscene->finishCallback2 = mark("finish2");
    // The event is due at 3, the same moment as the end. The mark it leaves tells whether the prop
    // and the cutscene were already gone when it ran.
    cutscene->timer(3, runtime::Dynamic(runtime::makeFunction([&](runtime::Args) -> runtime::Dynamic {
        log.push_back(prop->exists || cutscene->exists ? "event-before-end" : "event");
        return {};
    }, 0)));
    cutscene->update(0);
    cutscene->update(1.5);
    EXPECT_TRUE(log.empty());
    cutscene->update(1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"finish", "finish2", "event"}));
    EXPECT_FALSE(play->contains(runtime::Ref<flixel::FlxBasic>(prop)));
    EXPECT_FALSE(play->contains(runtime::Ref<flixel::FlxBasic>(cutscene)));
    EXPECT_TRUE(prop->isDestroyed());
    EXPECT_TRUE(cutscene->isDestroyed());
}

TEST_F(CutsceneHandlerTest, UnsetCallbacksAreSkipped) {
    auto cutscene = runtime::make<CutsceneHandler>();  // no finish callback, no onStart
    cutscene->update(0);
    EXPECT_NO_THROW(cutscene->update(0.1));  // endTime 0: ends in its first counted frame
    EXPECT_TRUE(cutscene->isDestroyed());
}

TEST_F(CutsceneHandlerTest, RunsInThePlayScreenLoopAndStandsStillElsewhere) {
    auto cutscene = runtime::make<CutsceneHandler>();
    cutscene->endTime = 100;
    driver->step(3, 0.1);  // first frame arms, then two counted frames
    EXPECT_NEAR(cutscene->cutsceneTime, 0.2, 1e-9);

    backend::PlaySession::host = nullptr;  // the current screen is no longer the play screen
    // If the clock still ran, these two updates would take it from 0.2 to 0.7.
    cutscene->update(0.25);
    cutscene->update(0.25);
    EXPECT_NEAR(cutscene->cutsceneTime, 0.2, 1e-9);
}

TEST_F(CutsceneHandlerTest, MusicStartsWithTheCutsceneOnceAndFadesIn) {
    auto cutscene = runtime::make<CutsceneHandler>();
    cutscene->endTime = 100;
    cutscene->music = "menuTheme";
    // The first frame arms and the second starts the music, so the fade has barely begun when the
    // volume is read.
    driver->step(2, 0.1);
    auto& music = flixel::FlxG::sound()->music;
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->get_looped());
    EXPECT_LT(music->get_volume(), 0.5);
    // Eleven frames add 1.1 seconds, by when the fade is complete. Music started anew in each
    // frame would never get this loud.
    driver->step(11, 0.1);
    EXPECT_DOUBLE_EQ(music->get_volume(), 1);
}

}  // namespace
