// The chart editor's test play opened over a plain screen with a chart alone, as the editor
// opens it: the chart in PlayState.SONG, the song position and tempo on the music clock.
// Keys are pressed at chosen offsets from the notes and judged against the music's time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "backend/Rating.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/StrumNote.h"
#include "runtime/Json.h"
#include "runtime/Registry.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/editors/EditorPlayState.h"
#include "support/PlayHarness.h"

using backend::Conductor;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using states::editors::EditorPlayState;
namespace play = states::play;

namespace {

const KeyCode laneKey[] = {KeyCode::LEFT, KeyCode::DOWN, KeyCode::UP, KeyCode::RIGHT};

// A chart of one section of the player's: {time, lane code, hold length} each.
Dynamic chartOf(const std::string& song, std::initializer_list<std::array<double, 3>> entries, bool needsVoices = false) {
    auto notes = play::list();
    for (const auto& e : entries) notes->items.emplace_back(play::list({e[0], e[1], e[2]}));
    auto section = play::record({{"sectionNotes", Dynamic(notes)}, {"mustHitSection", true}, {"sectionBeats", 4}});
    return Dynamic(play::record({{"song", song},
                                 {"notes", Dynamic(play::list({Dynamic(section)}))},
                                 {"bpm", 120},
                                 {"speed", 1},
                                 {"needsVoices", needsVoices},
                                 {"player1", "bf"},
                                 {"player2", "dad"}}));
}

std::vector<double> timesOf(const runtime::ArrayObj& notes) {
    std::vector<double> out;
    for (const Dynamic& n : notes.items) out.push_back(n.as<Note>()->strumTime);
    return out;
}

}  // namespace

class EditorPlayStateTest : public support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        screen = runtime::make<flixel::FlxState>();
        launchOn([this] { return screen; });
        // As a screen starts: graphics an earlier game of this process left are let go.
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
        step();
    }

    // Opens the test play as the editor does: its tempo and song position on the clock.
    EditorPlayState& open(const Dynamic& chart, double position, double rate = 1) {
        states::PlayState::SONG = chart;
        Conductor::set_bpm(120);
        Conductor::songPosition = position;
        testPlay = runtime::make<EditorPlayState>(rate);
        screen->openSubState(testPlay);
        return *testPlay;
    }
    // A sine tone as a song's instrumental under mods/songs/<song>/.
    static void instrumental(const std::string& song, double seconds) {
        std::filesystem::create_directories("mods/songs/" + song);
        const std::string cmd = "sox -q -n -r 22050 -c 1 mods/songs/" + song + "/Inst.ogg synth " + std::to_string(seconds) + " sine 440";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    static double musicTime() { return flixel::FlxG::sound()->music ? flixel::FlxG::sound()->music->get_time() : -1e9; }
    // Update frames until the music is as near `time` as a frame allows.
    void runTo(double time) {
        while (testPlay->startingSong || musicTime() + 1000.0 / 120 * testPlay->playbackRate < time) frame();
    }
    using support::PlayHarness::key;
    // Presses or releases a lane's key at `time`; answers how far off the press was.
    double key(int lane, bool down, double time) {
        runTo(time);
        const double at = musicTime();
        key(laneKey[lane], down);
        step();
        return at - time;
    }
    bool open() const { return screen->openSub() == testPlay.get(); }
    int hitsOf(size_t rating) const { return testPlay->ratingsData->items[rating].as<backend::Rating>()->hits; }
    std::string receptorAnimation(const Ref<flixel::group::FlxTypedGroup>& strums, int lane) const {
        return objects::StrumNote::of(strums->members[lane].get())->animation().get_name();
    }

    Ref<flixel::FlxState> screen;
    Ref<EditorPlayState> testPlay;
};

TEST_F(EditorPlayStateTest, PlaysTheChartFromThePositionItOpensAtJudgingKeysAgainstTheMusic) {
    const Dynamic chart = chartOf("tollgate", {
                                                  {1999, 0, 0},    // before the start: dropped
                                                  {2000, 2, 0},    // exactly at the start: played, never pressed
                                                  {3000, 0, 0},    // sick, on time
                                                  {3500, 1, 0},    // good, 70 ms late
                                                  {4000, 5, 0},    // the opponent's lane 1
                                                  {4500, 3, 600},  // held to its end
                                              },
                                  true);
    EditorPlayState& p = open(chart, 2000);
    EXPECT_TRUE(p.startingSong);
    EXPECT_DOUBLE_EQ(p.startPos, 2000);
    EXPECT_DOUBLE_EQ(p.startOffset, 500);  // one beat at 120 bpm
    EXPECT_DOUBLE_EQ(p.noteKillOffset, 350);
    // The held note: its head and 600 / 125 -> 4 + 1 pieces, one step apart.
    EXPECT_EQ(timesOf(*p.unspawnNotes), (std::vector<double>{2000, 3000, 3500, 4000, 4500, 4500, 4625, 4750, 4875, 5000}));
    EXPECT_EQ(p.scoreTxt->get_text(), "Hits: 0 | Misses: 0 | Rating: ?");
    EXPECT_FALSE(flixel::FlxG::mouse()->get_visible());
    step();
    // The lead-in runs one beat up to the start position; the music then starts there.
    EXPECT_LT(Conductor::songPosition, 2000);
    runTo(2000);
    EXPECT_FALSE(p.startingSong);
    EXPECT_NEAR(musicTime(), 2000, 20);
    EXPECT_GT(p.songLength, 0);

    runTo(2000 + p.noteKillOffset + 30);
    EXPECT_EQ(p.songMisses, 1);
    EXPECT_EQ(p.scoreTxt->get_text(), "Hits: 0 | Misses: 1 | Rating: 0% - SDCB");

    const struct {
        double time;
        int lane;
        double offset;
        size_t rating;  // sick, good, bad, shit
    } presses[] = {{3000, 0, 0, 0}, {3500, 1, 70, 1}};
    int combo = 0;
    for (const auto& press : presses) {
        const double offset = key(press.lane, true, press.time + press.offset) + press.offset;
        SCOPED_TRACE(testing::Message() << "lane " << press.lane << " offset " << offset);
        EXPECT_NEAR(offset, press.offset, 8.5);
        EXPECT_EQ(hitsOf(press.rating), 1);
        EXPECT_EQ(p.combo, ++combo);
        EXPECT_EQ(receptorAnimation(p.playerStrums, press.lane), "confirm");
        key(press.lane, false, press.time + press.offset + 50);
        EXPECT_EQ(receptorAnimation(p.playerStrums, press.lane), "static");
    }
    // A press with nothing in reach changes nothing.
    key(2, true, 3800);
    EXPECT_EQ(receptorAnimation(p.playerStrums, 2), "pressed");
    key(2, false, 3850);
    EXPECT_EQ(p.songHits, 2);
    EXPECT_EQ(p.totalPlayed, 3);

    // The opponent plays its own note, lighting its receptor.
    runTo(4040);
    EXPECT_EQ(receptorAnimation(p.opponentStrums, 1), "confirm");
    EXPECT_EQ(p.totalPlayed, 3);

    // Held from its head to its end: one hit, no miss.
    key(3, true, 4500);
    runTo(5100);
    key(3, false, 5150);
    runTo(5000 + p.noteKillOffset + 30);
    EXPECT_EQ(p.songHits, 3);
    EXPECT_EQ(p.songMisses, 1);
    EXPECT_EQ(p.combo, 3);
    // (0 + 1 + 0.67 + 1) / 4 judged notes.
    EXPECT_NEAR(p.ratingPercent, 0.6675, 1e-9);
    EXPECT_EQ(p.scoreTxt->get_text(), "Hits: 3 | Misses: 1 | Rating: 66.75% - SDCB");
    EXPECT_NE(p.dataTxt->get_text().find("Time: 5.3 / "), std::string::npos) << p.dataTxt->get_text();

    // Escape leaves it, and the screen under it is back.
    tap(KeyCode::ESCAPE);
    EXPECT_FALSE(open());
    EXPECT_EQ(screen->openSub(), nullptr);
    EXPECT_TRUE(flixel::FlxG::mouse()->get_visible());
}

TEST_F(EditorPlayStateTest, LettingGoOfALongNoteIsOneMissAndMissingItsHeadGreysItOut) {
    EditorPlayState& p = open(chartOf("tollgate", {{1000, 0, 500}, {2000, 1, 500}}), 500);
    ASSERT_TRUE(p.sustainsAsOneNote);
    key(0, true, 1000);
    key(0, false, 1150);
    runTo(1500 + p.noteKillOffset + 30);
    EXPECT_EQ(p.songHits, 1);
    EXPECT_EQ(p.songMisses, 1);

    // The second is never pressed: once its head is gone, the rest of it counts nothing.
    runTo(2000 + p.noteKillOffset + 20);
    const int misses = p.songMisses;
    int greyed = 0;
    for (const auto& m : p.notes->members)
        if (auto* n = Note::of(m.get()); n && n->isSustainNote && n->noteData == 1) {
            EXPECT_TRUE(n->ignoreNote);
            ++greyed;
        }
    EXPECT_GT(greyed, 0);
    runTo(2500 + p.noteKillOffset + 30);
    EXPECT_EQ(p.songMisses, misses);
}

TEST_F(EditorPlayStateTest, TheEndOfTheMusicClosesItAfterTheNoteOffset) {
    instrumental("shortsong", 1.5);
    for (const int noteOffset : {0, 200}) {
        SCOPED_TRACE(noteOffset);
        backend::ClientPrefs::data->noteOffset = noteOffset;
        EditorPlayState& p = open(chartOf("shortsong", {{1200, 0, 0}}), 1000);
        runTo(1000);
        ASSERT_NEAR(p.songLength, 1500, 5);
        while (open() && !p.finishTimer && musicTime() < 1600) frame();
        if (noteOffset == 0) {
            EXPECT_FALSE(open());
            continue;
        }
        ASSERT_TRUE(p.finishTimer);
        for (int i = 0; i < 10; ++i) frame();  // 167 ms of the 200
        EXPECT_TRUE(open());
        for (int i = 0; i < 4; ++i) frame();
        EXPECT_FALSE(open());
    }
}

TEST_F(EditorPlayStateTest, ScriptsCreateItByNameWithItsRate) {
    states::PlayState::SONG = chartOf("tollgate", {{1000, 0, 0}});
    Conductor::songPosition = 0;
    const Dynamic rate(2.0);
    Ref<runtime::Object> made = runtime::Registry::findClass("states.editors.EditorPlayState")->create(runtime::Args(&rate, 1));
    auto* p = dynamic_cast<EditorPlayState*>(made.get());
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->playbackRate, 2);
    EXPECT_EQ(runtime::toString(runtime::getField(Dynamic(made), runtime::Symbol("ratingFC"))), "Clear");
    p->destroy();
}


TEST_F(EditorPlayStateTest, AtDoubleRateTheLeadInStaysOneBeatAndTheJudgedErrorIsHalved) {
    EditorPlayState& p = open(chartOf("tollgate", {{1500, 0, 0}}), 1000, 2);
    int leadIn = 0;
    for (; p.startingSong && leadIn < 100; ++leadIn) frame();
    EXPECT_NEAR(leadIn, 30, 1);  // 500 ms of frames, not 250
    // 70 ms late on the music ("good" at rate 1) is 35 ms of judged error: "sick".
    const double offset = key(0, true, 1570) + 70;
    EXPECT_NEAR(offset, 70, 17);
    EXPECT_EQ(hitsOf(0), 1);
}

TEST_F(EditorPlayStateTest, ChartsCaughtMidEditPlayAndClose) {
    const char* const charts[] = {
        R"({"song": "tollgate", "bpm": 120, "speed": 1})",
        R"({"song": "tollgate", "bpm": 0, "speed": 0, "notes": []})",
        R"({"song": "tollgate", "bpm": 120, "notes": [{"sectionNotes": [[1200, 9, 1e12], ["x"], 5, [1300, 1, -5, 77]]}, {}]})",
    };
    for (const char* text : charts) {
        SCOPED_TRACE(text);
        EditorPlayState& p = open(runtime::Json::parse(text), 1000);
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_TRUE(std::isfinite(Conductor::songPosition));
        EXPECT_GT(p.noteKillOffset, 0);
        tap(KeyCode::ESCAPE);
        EXPECT_FALSE(open());
    }
}

