/*
 * Checks how the song position becomes steps, beats and sections, how timed events fire from it,
 * and how states fade in and out when they change. The counter tests set Conductor::songPosition,
 * run one advance and compare the recorded hooks. The state tests run a real game frame by frame,
 * because state requests and fades only progress with frames. The chart, the tempo and the
 * transition flags are static, so the order in which a test sets them matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/CustomFadeTransition.h"
#include "backend/EventStep.h"
#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "backend/MusicBeatSubstate.h"
#include "backend/PlaySession.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "top/ResetGameFixture.h"

using backend::Conductor;
using runtime::Dynamic;

namespace {


// A chart of `count` sections, each `beats` long.
Dynamic sections(int count, double beats = 4) {
    auto song = runtime::makeAnon();
    auto notes = runtime::makeArray();
    for (int i = 0; i < count; ++i) {
        // Each section gets an object of its own, so a test can change one section without
        // touching the rest.
        auto s = runtime::makeAnon();
        s->set("sectionBeats", beats);
        notes->items.emplace_back(s);
    }
    song->set("notes", notes);
    song->set("bpm", 100);
    return Dynamic(song);
}

// Wraps a state or substate and logs its hooks in call order. The name is pushed before the base
// version runs, so any hook the base calls in turn is logged after the one that caused it. The
// members are reached through this-> because Base is a template parameter.
template <class Base>
struct Recorder : Base {
    std::vector<std::string> hooks;
    void stepHit() override {
        hooks.push_back("step" + std::to_string(this->curStep));
        Base::stepHit();
    }
    void beatHit() override {
        hooks.push_back("beat" + std::to_string(this->curBeat));
        Base::beatHit();
    }
    void sectionHit() override {
        hooks.push_back("section" + std::to_string(this->curSection));
        Base::sectionHit();
    }
};

// Holds only while the tempo is constant, since it multiplies by the current step length. At 100
// bpm a step is 150 ms, so step 5 is at 750 ms.
double atStep(double step) { return step * Conductor::stepCrochet; }

class MusicSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::reset();
        // Each section is 4 beats or 16 steps, so 64 of them cover steps 0 to 1023, more than any
        // test here reaches on this chart.
        backend::PlaySession::chart = sections(64);
    }
    void TearDown() override { GameStatics::reset(); }
    // Moves the song to `step` and runs one counter update of the overlay base.
    void moveTo(Recorder<backend::MusicBeatSubstate>& s, double step) {
        Conductor::songPosition = atStep(step);
        // Cleared on each move, so a test sees just the hooks of the last one.
        s.hooks.clear();
        // The lambdas call the virtual methods on the recorder, which is how the steps and
        // sections found by advance end up in hooks.
        s.advance([&] { s.stepHit(); }, [&] { s.sectionHit(); });
    }
};

}  // namespace

TEST_F(MusicSyncTest, StepHooksOnlyForTheStepReached) {
    Recorder<backend::MusicBeatSubstate> s;
    moveTo(s, 5);
    // Beat 2 starts at step 8, which is never landed on. Skipped steps are not replayed, and step
    // 9 is not a multiple of 4, so no beat hook runs.
    moveTo(s, 9);  // jumps over beat 2
    EXPECT_EQ(s.hooks, (std::vector<std::string>{"step9"}));
    moveTo(s, 12);
    EXPECT_EQ(s.hooks, (std::vector<std::string>{"step12", "beat3"}));
    // stepsToDo is the step at which the current section ends, here 16 for section 0.
    EXPECT_EQ(s.stepsToDo, 16);
}

TEST_F(MusicSyncTest, SectionsAdvanceOncePerSectionAndRollBackSilently) {
    Recorder<backend::MusicBeatSubstate> s;
    moveTo(s, 10);
    // Step 40 crosses the section ends at 16 and 32. Unlike steps, sections are caught up one by
    // one, so both hooks run, after the step and beat hooks.
    moveTo(s, 40);
    EXPECT_EQ(s.hooks, (std::vector<std::string>{"step40", "beat10", "section1", "section2"}));
    EXPECT_EQ(s.curSection, 2);
    EXPECT_EQ(s.stepsToDo, 48);
    // Going back recomputes the section and its end (step 20 lies in section 1, which ends at 32)
    // but calls no section hook.
    moveTo(s, 20);
    EXPECT_EQ(s.curSection, 1);
    EXPECT_EQ(s.stepsToDo, 32);
    EXPECT_EQ(s.hooks, (std::vector<std::string>{"step20", "beat5"}));
}

TEST_F(MusicSyncTest, OverlayOpenedMidSongCatchesUp) {
    Recorder<backend::MusicBeatSubstate> s;
    moveTo(s, 500);
    // One step hook, one beat hook and 31 section hooks: 500 / 16 is 31.25, so sections 1 to 31
    // are entered, and section 31 ends at 32 * 16 = 512.
    EXPECT_EQ(s.hooks.size(), 2u + 31u);
    EXPECT_EQ(s.curSection, 31);
    EXPECT_EQ(s.stepsToDo, 512);

    // With a null chart the section counter stays put, while steps and beats still work.
    backend::PlaySession::chart = Dynamic();
    Recorder<backend::MusicBeatSubstate> noChart;
    moveTo(noChart, 500);
    EXPECT_EQ(noChart.hooks, (std::vector<std::string>{"step500", "beat125"}));
    EXPECT_EQ(noChart.curSection, 0);
}

TEST_F(MusicSyncTest, StepZeroAndNegativeStepsCallNoStepHook) {
    Recorder<backend::MusicBeatSubstate> s;
    moveTo(s, -1);
    EXPECT_EQ(s.curStep, -1);
    // Beats round down, not toward zero: step -1 belongs to beat -1, where integer division would
    // give 0.
    EXPECT_EQ(s.curBeat, -1);
    EXPECT_TRUE(s.hooks.empty());
    int before = s.curSection;
    moveTo(s, -3);
    EXPECT_EQ(s.curSection, before);  // no rollback below zero
    // The step does change here, from -3 to 0, yet step 0 does not call the hook.
    moveTo(s, 0);
    EXPECT_TRUE(s.hooks.empty());
}

TEST_F(MusicSyncTest, NoteOffsetShiftsTheSteps) {
    Conductor::set_bpm(120);
    backend::ClientPrefs::data->noteOffset = 20;
    backend::MusicBeatSubstate s;
    // At 120 bpm a step lasts 125 ms, and the offset is subtracted first: (145 - 20) / 125 is
    // exactly 1. One millisecond earlier gives 124 / 125 = 0.992, which is still step 0.
    Conductor::songPosition = 145;
    s.updateCurStep();
    EXPECT_DOUBLE_EQ(s.curDecStep, 1.0);
    EXPECT_EQ(s.curStep, 1);
    Conductor::songPosition = 144;
    s.updateCurStep();
    EXPECT_NEAR(s.curDecStep, 0.992, 1e-9);
    EXPECT_EQ(s.curStep, 0);
}

TEST_F(MusicSyncTest, FractionalSectionsRoundHalvesUp) {
    EXPECT_EQ(backend::MusicSync::stepsOf(2.5), 10);
    // 3.375 beats are 13.5 steps, which round up to 14.
    EXPECT_EQ(backend::MusicSync::stepsOf(3.375), 14);
    backend::PlaySession::chart = sections(1, 2.5);
    backend::MusicBeatSubstate s;
    EXPECT_EQ(s.getBeatsOnSection(), 2.5);
    s.curSection = 5;  // past the end
    // A section the chart does not have counts as 4 beats, whatever length the others use.
    EXPECT_EQ(s.getBeatsOnSection(), 4);
}

TEST_F(MusicSyncTest, SectionsOfNoBeatsArePassedInTheStepThatEndsTheOneBefore) {
    Dynamic song = sections(4), notes;
    ASSERT_TRUE(runtime::tryGetField(song, "notes", notes));
    // The array is shared with the song, so these edits reach the chart. Sections 1 and 2 now
    // start and end at step 16, and section 3 runs from 16 to 32.
    for (size_t i : {1u, 2u}) notes.arrayPtr()->items[i].as<runtime::AnonObj>()->set("sectionBeats", 0);
    backend::PlaySession::chart = song;
    Recorder<backend::MusicBeatSubstate> s;
    moveTo(s, 15);
    EXPECT_EQ(s.curSection, 0);
    moveTo(s, 16);
    EXPECT_EQ(s.curSection, 3);
    EXPECT_EQ(s.hooks, (std::vector<std::string>{"step16", "beat4", "section1", "section2", "section3"}));
    moveTo(s, 31);
    EXPECT_EQ(s.curSection, 3);
    moveTo(s, 32);
    // The counter may run past the last section: the chart has sections 0 to 3.
    EXPECT_EQ(s.curSection, 4);
}

TEST_F(MusicSyncTest, EventStepUnits) {
    auto noop = Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(); }));
    // At 100 bpm a beat is 600 ms and a step 150 ms. "time" is taken as milliseconds, and an
    // unknown unit is treated as steps: 8 * 150 = 1200.
    EXPECT_DOUBLE_EQ(backend::EventStep(4, noop, "beat").time, 2400);
    EXPECT_DOUBLE_EQ(backend::EventStep(4, noop, "time").time, 4);
    EXPECT_DOUBLE_EQ(backend::EventStep(4, noop, "step").time, 600);
    EXPECT_DOUBLE_EQ(backend::EventStep(8, noop, "weird").time, 1200);
}

class MusicBeatStateTest : public ResetGameTest {
protected:
    void step(int frames) { game->stepFrames(frames, 1.0 / 60); }
};

TEST_F(MusicBeatStateTest, TimedEventsFireOnceInOrder) {
    auto screen = runtime::make<backend::MusicBeatState>();
    std::vector<int> fired;
    auto f1 = Dynamic(runtime::makeFunction([&](runtime::Args) { fired.push_back(1); return Dynamic(); }));
    auto f2 = Dynamic(runtime::makeFunction([&](runtime::Args) { fired.push_back(2); return Dynamic(); }));
    auto f3 = Dynamic(runtime::makeFunction([&](runtime::Args) { fired.push_back(3); return Dynamic(); }));
    // Due at 4 * 150 = 600 ms. The next event names no unit and also counts in steps, and the
    // third is due at 300 ms, so only that one has fired at 599.
    screen->addevents({4}, f1, "step");
    screen->addevents({4}, f2);
    screen->addevents({2}, f3);
    Conductor::songPosition = 599;
    screen->update(0.01);
    EXPECT_EQ(fired, (std::vector<int>{3}));
    fired.clear();
    // Due at 150 ms, earlier than the two still waiting, yet it fires last because it was added
    // last.
    screen->addevents({1}, f3);
    Conductor::songPosition = 600;
    screen->update(0.01);  // every due event in the same frame, in the order added
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    for (int i = 0; i < 3; ++i) screen->update(0.01);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(screen->events->items.empty());
}

TEST_F(MusicBeatStateTest, CreateInstallsOneCameraAndFadesIn) {
    auto screen = runtime::make<backend::MusicBeatState>();
    game->requestState(screen);
    // The request is carried out by the frame, not by the call; the fade is looked for one frame
    // later.
    step(1);
    ASSERT_EQ(flixel::FlxG::cameras()->list.size(), 1u);
    EXPECT_TRUE(dynamic_cast<backend::LumenCamera*>(flixel::FlxG::cameras()->list[0].get()));
    EXPECT_TRUE(screen->_lumenCameraInitialized);
    step(1);
    auto* fade = dynamic_cast<backend::CustomFadeTransition*>(screen->openSub());
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->isTransIn);
    step(40);  // 0.6 s + the close delay
    step(30);
    EXPECT_EQ(screen->openSub(), nullptr);
}

TEST_F(MusicBeatStateTest, SwitchFadesOutThenSwitches) {
    auto first = runtime::make<backend::MusicBeatState>();
    // This flag suppresses the fade-in of the state being opened; skipNextTransIn, used in a later
    // test, suppresses the fade-out before a switch.
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    game->requestState(first);
    step(2);
    EXPECT_EQ(first->openSub(), nullptr);  // no fade-in, and the flag is cleared
    EXPECT_FALSE(flixel::addons::transition::FlxTransitionableState::skipNextTransOut);

    auto second = runtime::make<backend::MusicBeatState>();
    backend::MusicBeatState::switchState(second);
    step(2);
    auto* fade = dynamic_cast<backend::CustomFadeTransition*>(first->openSub());
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->isTransIn);
    // With the two frames above this makes 18 / 60 = 0.3 s, half of the 0.6 s fade, hence an alpha
    // near 0.5. The old state must stay current until the fade is over.
    step(16);  // about 0.3 s into the fade
    EXPECT_NEAR(fade->transBlack->get_alpha(), 0.5, 0.06);
    EXPECT_EQ(flixel::FlxG::state(), first);
    step(24);
    EXPECT_EQ(flixel::FlxG::state(), second);
    EXPECT_TRUE(backend::CustomFadeTransition::finishCallback.isNull());
}

TEST_F(MusicBeatStateTest, SkipNextTransInSwitchesAtOnce) {
    auto first = runtime::make<backend::MusicBeatState>();
    game->requestState(first);
    step(1);
    auto second = runtime::make<backend::MusicBeatState>();
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
    backend::MusicBeatState::switchState(second);
    // The flag is used up inside switchState itself, before any frame has run, though the state
    // changes only with the next frame.
    EXPECT_FALSE(flixel::addons::transition::FlxTransitionableState::skipNextTransIn);
    step(1);
    EXPECT_EQ(flixel::FlxG::state(), second);
}

TEST(LumenCamera, EasesByTheExponentialOfElapsedTime) {
    auto target = runtime::make<flixel::FlxObject>(1000, 0, 0, 0);
    // Each run starts a new camera at scroll 0, so the results can be compared directly.
    auto run = [&](int frames, double dt) {
        auto camera = runtime::make<backend::LumenCamera>(0, 0, 100, 100, 1.0);
        camera->target = target;
        camera->followLerp = 2.4;
        for (int i = 0; i < frames; ++i) camera->updateFollowDelta(dt);
        return camera->scroll().x;
    };
    // The camera centres the target: 1000 less half of its width of 100.
    double goal = 1000 - 50;
    EXPECT_NEAR(run(1, 1.0 / 60), goal * (1 - std::exp(-0.04)), 1e-9);
    // The factor is 2.4 / 60 = 0.04. Two half frames multiply the remaining distance by exp(-0.02)
    // twice, which equals exp(-0.04) once, so the motion does not depend on the frame rate.
    EXPECT_NEAR(run(2, 1.0 / 120), run(1, 1.0 / 60), 1e-9);
    EXPECT_EQ(run(5, 0), 0);
    auto camera = runtime::make<backend::LumenCamera>(0, 0, 100, 100, 1.0);
    EXPECT_EQ(camera->set_followLerp(250), 250);  // no bounds
    EXPECT_EQ(camera->followLerp, 250);
}

TEST_F(MusicSyncTest, StepsFollowTheTempoMapAcrossChanges) {
    // 4 beats at 100 bpm, then 200 bpm: step 16 is at 2400 ms, and steps are 75 ms after it.
    auto song = runtime::makeAnon();
    song->set("bpm", 100);
    auto notes = runtime::makeArray();
    for (int i = 0; i < 4; ++i) {
        auto s = runtime::makeAnon();
        s->set("sectionBeats", 4);
        // Only section 1 changes the tempo. Sections 2 and 3 carry a bpm of 100, but it is ignored
        // while changeBPM is false, so 200 bpm stays in force.
        s->set("changeBPM", i == 1);
        s->set("bpm", i == 1 ? 200 : 100);
        notes->items.emplace_back(s);
    }
    song->set("notes", notes);
    backend::PlaySession::chart = Dynamic(song);
    // The map is built from the finished chart and has to exist before any step is computed from a
    // position.
    Conductor::mapBPMChanges(backend::PlaySession::chart);
    Recorder<backend::MusicBeatSubstate> s;
    // Takes milliseconds, because atStep assumes a single step length for the whole song.
    auto moveToTime = [&](double ms) {
        Conductor::songPosition = ms;
        s.hooks.clear();
        s.advance([&] { s.stepHit(); }, [&] { s.sectionHit(); });
    };
    moveToTime(2399);
    EXPECT_EQ(s.curStep, 15);
    moveToTime(2400 + 75 * 4);
    EXPECT_EQ(s.curStep, 20);
    EXPECT_EQ(s.hooks, (std::vector<std::string>{"step20", "beat5", "section1"}));
    moveToTime(1000);  // back over the change
    EXPECT_EQ(s.curStep, 6);
    EXPECT_EQ(s.curSection, 0);
    // 3900 ms is 20 steps of 75 ms past step 16, so step 36. Had the tempo fallen back at section
    // 2, which starts at 3600 ms, this would be step 34.
    moveToTime(2400 + 75 * 20);
    EXPECT_EQ(s.curStep, 36);
    EXPECT_EQ(s.curSection, 2);
}
