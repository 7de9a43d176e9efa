/*
 * Checks the conversions between song time, steps and beats, under one tempo and across tempo
 * changes, and then the judging of hits and timers that run on song time. A small chart goes
 * through mapBPMChanges, which fills bpmChangeMap; the conversions use that map and fall back on
 * the global tempo before its first change. Both are static, so the fixture resets them around its
 * tests. At the starting tempo of 100 a beat lasts 60000 / 100 = 600 ms and a step a quarter of
 * that, 150 ms, which is where many of the expected numbers come from.
 */
#include <gtest/gtest.h>

#include "GameStatics.h"
#include "backend/Conductor.h"
#include "backend/Rating.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"

using backend::Conductor;
using backend::Rating;
using runtime::Dynamic;

namespace {

struct Section {
    // Left empty, the field is missing from the chart and the section counts as four beats. That
    // is not the same as 0, which is a section of no length.
    std::optional<double> beats;
    bool changeBPM = false;
    // Counts only when changeBPM is true.
    double bpm = 0;
};

// Builds a song object with the fields mapBPMChanges reads by name. The bpm given here goes into
// the chart only and does not set the Conductor's own tempo.
Dynamic chart(double bpm, std::vector<Section> sections) {
    auto song = runtime::makeAnon();
    song->set("bpm", bpm);
    auto notes = runtime::makeArray();
    for (const Section& s : sections) {
        auto sec = runtime::makeAnon();
        if (s.beats) sec->set("sectionBeats", *s.beats);
        sec->set("changeBPM", s.changeBPM);
        sec->set("bpm", s.bpm);
        notes->items.emplace_back(sec);
    }
    song->set("notes", notes);
    return Dynamic(song);
}

// Resets before each test as well as after it, since tests outside this fixture run in the same
// process and may have changed the same statics.
class ConductorTest : public ::testing::Test {
protected:
    void SetUp() override { GameStatics::reset(); }
    void TearDown() override { GameStatics::reset(); }
};

}  // namespace

TEST_F(ConductorTest, EmptyMapUsesTheGlobalTempo) {
    // 300 ms / 150 ms is 2 steps, and four steps make a beat, so the same time is half a beat.
    EXPECT_DOUBLE_EQ(Conductor::getStep(300), 2);
    EXPECT_DOUBLE_EQ(Conductor::getBeat(300), 0.5);
    // Despite the name, the result is in milliseconds: one beat at tempo 100 is 600.
    EXPECT_DOUBLE_EQ(Conductor::beatToSeconds(1), 600);
    EXPECT_DOUBLE_EQ(Conductor::stepToSeconds(4), 600);
    EXPECT_DOUBLE_EQ(Conductor::getCrotchetAtTime(12345), 600);
    // The time is rounded down to a whole millisecond but the step keeps its fraction: 1000.9
    // becomes 1000, and 1000 / 150 is about 6.67. The beat below is cut to a whole number, from
    // about 1.67 to 1.
    EXPECT_DOUBLE_EQ(Conductor::getStepRounded(1000.9), 1000.0 / 150);
    EXPECT_EQ(Conductor::getBeatRounded(1000.9), 1);
    EXPECT_DOUBLE_EQ(Conductor::getStep(-600), -4);  // countdown before the music
}

TEST_F(ConductorTest, SetBpmDerivesBeatAndStepLengths) {
    // 60000 / 120 gives a beat of 500 ms, and a quarter of it a step of 125 ms.
    EXPECT_EQ(Conductor::set_bpm(120), 120);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 500);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 125);
    // by name, as scripts write it, the property setter runs
    runtime::setField(Dynamic(runtime::Registry::findClass("backend.Conductor")), "bpm", 150);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 400);
}

TEST_F(ConductorTest, TempoMapFromChart) {
    // The first section is 4 beats, or 16 steps of 150 ms, so the change lands on step 16 at 2400
    // ms. From there a step lasts 60000 / 200 / 4 = 75 ms.
    Conductor::mapBPMChanges(chart(100, {{4}, {std::nullopt, true, 200}, {4}}));
    ASSERT_EQ(Conductor::bpmChangeMap->items.size(), 1u);
    auto* change = Conductor::bpmChangeMap->items[0].as<backend::TempoChange>();
    EXPECT_EQ(change->stepTime, 16);
    EXPECT_DOUBLE_EQ(change->songTime, 2400);
    EXPECT_DOUBLE_EQ(change->bpm, 200);
    EXPECT_DOUBLE_EQ(change->stepCrochet, 75);
    // Time after the change is measured from the change: 16 steps plus (2475 - 2400) / 75 = 1
    // more.
    EXPECT_DOUBLE_EQ(Conductor::getStep(2475), 17);
    EXPECT_DOUBLE_EQ(Conductor::stepToSeconds(16), 2400);
    // exactly at the change the new tempo holds; just before it the global one
    EXPECT_DOUBLE_EQ(Conductor::getCrotchetAtTime(2400), 300);
    EXPECT_DOUBLE_EQ(Conductor::getCrotchetAtTime(2399.9), 600);
    // forward, back over the change, and forward again
    for (double t : {2000.0, 3000.0, 100.0, 2600.0}) EXPECT_DOUBLE_EQ(Conductor::stepToSeconds(Conductor::getStep(t)), t);
}

TEST_F(ConductorTest, TempoMapSkipsNonChanges) {
    // Neither section is a change: the first asks for the 100 already in force, and the second
    // names 180 but has changeBPM off.
    Conductor::mapBPMChanges(chart(100, {{4, true, 100}, {4, false, 180}, {4}}));
    EXPECT_TRUE(Conductor::bpmChangeMap->items.empty());
}

TEST_F(ConductorTest, SectionBeatsRoundToWholeSteps) {
    // Steps are beats times 4, rounded with halves going up: 2.625 gives 10.5 and so 11, 2.375
    // gives 9.5 and so 10, and 0.1 gives 0.4 and so 0. A negative count is taken as the usual 4
    // beats, hence 16.
    struct Case {
        double beats;
        int32_t steps;
    } cases[] = {{2.5, 10}, {2.625, 11}, {2.375, 10}, {0, 0}, {0.1, 0}, {-3, 16}};
    for (const Case& c : cases) {
        Conductor::set_bpm(100);
        Conductor::mapBPMChanges(chart(100, {{c.beats}, {4, true, 200}}));
        ASSERT_EQ(Conductor::bpmChangeMap->items.size(), 1u);
        EXPECT_EQ(Conductor::bpmChangeMap->items[0].as<backend::TempoChange>()->stepTime, c.steps) << c.beats;
    }
    // The answer is 4 whenever there is no number to read: the field is missing, section 7 is past
    // the end, or the song itself is null.
    Dynamic song = chart(100, {{std::nullopt}});
    EXPECT_EQ(Conductor::getSectionBeats(song, 0), 4);
    EXPECT_EQ(Conductor::getSectionBeats(song, 7), 4);
    EXPECT_EQ(Conductor::getSectionBeats(Dynamic(), 0), 4);
}

TEST_F(ConductorTest, SectionOfNoBeatsPlacesLaterChangesWithoutDelay) {
    // 4 beats, then none, then a tempo change: the change starts on step 16, not 32.
    Conductor::mapBPMChanges(chart(100, {{4}, {0}, {4, true, 200}, {4}}));
    ASSERT_EQ(Conductor::bpmChangeMap->items.size(), 1u);
    auto* change = Conductor::bpmChangeMap->items[0].as<backend::TempoChange>();
    EXPECT_EQ(change->stepTime, 16);
    EXPECT_DOUBLE_EQ(change->songTime, 2400);
    // Step 20 lies 4 steps after the change, each 75 ms long at tempo 200, which gives 2700 ms.
    EXPECT_DOUBLE_EQ(Conductor::stepToSeconds(20), 2400 + 4 * 75);
    EXPECT_DOUBLE_EQ(Conductor::getSectionBeats(chart(100, {{0}}), 0), 0);
}

TEST_F(ConductorTest, JudgeNoteTakesTheFirstCoveringWindow) {
    auto list = runtime::makeArray();
    // The list runs from the narrowest window to the widest, since the first one that covers the
    // difference wins. The edge belongs to the window: 45 is still a, and 46 is b.
    for (auto [name, window] : {std::pair{"a", 45.0}, {"b", 90.0}, {"c", 135.0}}) {
        auto r = runtime::make<Rating>(name);
        r->hitWindow = window;
        list->items.emplace_back(r);
    }
    auto last = runtime::make<Rating>("d");
    last->hitWindow.reset();
    list->items.emplace_back(last);
    auto nameOf = [&](double diff) { return Conductor::judgeNote(list, diff)->name; };
    EXPECT_EQ(nameOf(45), "a");
    EXPECT_EQ(nameOf(46), "b");
    EXPECT_EQ(nameOf(135), "c");
    EXPECT_EQ(nameOf(1000), "d");
    EXPECT_EQ(Conductor::judgeNote(runtime::makeArray(), 10), nullptr);
    // The last rating is the fallback even when it has a window of its own, so 5000 still gives a
    // despite its window of 45. Only an empty list gives null.
    auto one = runtime::makeArray({list->items[0]});
    EXPECT_EQ(Conductor::judgeNote(one, 5000)->name, "a");
}

TEST(Rating, DefaultListIsFreshEachTime) {
    auto a = Rating::loadDefault();
    auto b = Rating::loadDefault();
    ASSERT_EQ(a->items.size(), 4u);
    const char* names[] = {"sick", "good", "bad", "shit"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(a->items[i].as<Rating>()->name, names[i]);
    EXPECT_EQ(a->items[1].as<Rating>()->score, 200);
    EXPECT_DOUBLE_EQ(a->items[2].as<Rating>()->ratingMod, 0.34);
    // The hit count is kept on the rating object itself, so lists that shared their ratings would
    // carry one count into the other.
    a->items[0].as<Rating>()->hits = 3;
    EXPECT_EQ(b->items[0].as<Rating>()->hits, 0);
}

TEST_F(ConductorTest, SongBasedTimersFollowTheSongPosition) {
    int fired = 0;
    // The timer measures from the song position at its start: 0.6 seconds from 10000 ends at
    // 10600, and 10599 is still too early.
    Conductor::songPosition = 10000;
    auto timer = runtime::make<flixel::util::FlxTimer>();
    timer->start(0.6, runtime::Dynamic(runtime::makeFunction([&](runtime::Args) {
                     ++fired;
                     return runtime::Dynamic();
                 })),
                 1);
    timer->songBased = true;
    // 100 frames of 1/60 second are about 1.67 seconds, well past 0.6, so a timer that counted
    // frame time would have fired here.
    for (int frame = 0; frame < 100; ++frame) timer->update(1.0 / 60);  // frames pass, the song stands
    EXPECT_EQ(fired, 0);
    Conductor::songPosition = 10599;
    // An elapsed time of 0 leaves the song position as the only thing that can fire the timer.
    timer->update(0);
    EXPECT_EQ(fired, 0);
    Conductor::songPosition = 10600;
    timer->update(0);
    EXPECT_EQ(fired, 1);
}
