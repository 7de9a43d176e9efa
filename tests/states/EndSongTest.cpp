// The end of a song: when the score is saved, where the game goes next, the note offset
// delay, unplayed notes, and what the tear-down releases.
#include "SmallSong.h"
#include "backend/Highscore.h"
#include "backend/WeekData.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/Note.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Reflect.h"
#include "states/FakeScripts.h"

using backend::Highscore;
using lumenlua::LuaUtils;
using runtime::Dynamic;
using states::PlayState;

namespace {

// Each test gets a PlayState through startWith and calls its methods directly instead of playing a
// song to its end. The save is bound for every test and closed again afterwards.
class EndSong : public SmallSong {
protected:
    void SetUp() override {
        SmallSong::SetUp();
        flixel::FlxG::save()->bind("zestro", std::string("test"));
    }
    void TearDown() override {
        // The driver goes first, so anything its destruction runs still finds the save open.
        driver.reset();
        flixel::FlxG::save()->close();
        SmallSong::TearDown();
    }
    // A song of the first week whose notes were all played, with a score to save.
    PlayState& scored(int32_t score) {
        // The name given here is the key under which the tests later look up the week score.
        backend::WeekData::weeksList = runtime::makeArray({"weekone"});
        PlayState& p = startWith("[]");
        p.startingSong = false;
        // Leaves endSong no waiting notes to charge for; each would cost 0.05 health, as the test
        // of unplayed notes shows.
        p.KillNotes();
        p.songScore = score;
        p.songMisses = 2;
        p.ratingPercent = 0.9;
        // Added by hand, the script receives endSong's hook, and its answers table decides the
        // reply.
        p.luaArray->items.emplace_back(script);
        return p;
    }
    runtime::Ref<FakeLua> script = runtime::make<FakeLua>("watch.lua", log);
};

}  // namespace

TEST_F(EndSong, OutsideAStoryTheScoreIsSavedAndTheMainMenuFollows) {
    PlayState& p = scored(1200);
    PlayState::deathCounter = 3;
    EXPECT_TRUE(p.endSong());
    EXPECT_EQ(log, (HookLog{"watch.lua:onEndSong"}));
    EXPECT_EQ(Highscore::getScore("Evtest", 1), 1200);
    EXPECT_NEAR(Highscore::getRating("Evtest", 1), 0.9, 1e-9);
    EXPECT_TRUE(p.transitioning);
    EXPECT_TRUE(p.endingSong);
    EXPECT_FALSE(p.canPause);
    EXPECT_EQ(PlayState::deathCounter, 0);
    // A second end runs the hook again but neither saves nor leaves again.
    p.songScore = 5000;
    EXPECT_TRUE(p.endSong());
    EXPECT_EQ(log.size(), 2u);
    // 5000 beats 1200, so a repeated save would show here even if only better scores were kept.
    EXPECT_EQ(Highscore::getScore("Evtest", 1), 1200);
}

TEST_F(EndSong, AStopAnswerKeepsTheScreenAndSavesNothing) {
    PlayState& p = scored(900);
    // Replaces the fake's default of Function_Continue for this hook only. endingSong and canPause
    // change all the same, while saving and leaving depend on the answer.
    script->answers["onEndSong"] = Dynamic(LuaUtils::Function_Stop);
    EXPECT_TRUE(p.endSong());
    EXPECT_EQ(Highscore::getScore("Evtest", 1), 0);
    EXPECT_FALSE(p.transitioning);
    EXPECT_TRUE(p.endingSong);
    EXPECT_FALSE(p.canPause);
}

TEST_F(EndSong, ChartingModeSavesAndReturnsToTheEditor) {
    PlayState& p = scored(700);
    PlayState::chartingMode = true;
    // Unlike the other exits whose result is checked, this one returns false, and transitioning
    // stays unset although the score is saved.
    EXPECT_FALSE(p.endSong());
    EXPECT_EQ(Highscore::getScore("Evtest", 1), 700);
    EXPECT_FALSE(p.transitioning);
    EXPECT_TRUE(PlayState::chartingMode);
    EXPECT_TRUE(p.paused);
}

TEST_F(EndSong, TheNextSongOfAWeekTakesTheCameraAndTheTotals) {
    PlayState& p = scored(500);
    PlayState::isStoryMode = true;
    // The finished song heads the playlist. Taking it off leaves one entry, so the game goes on to
    // another song and the week score stays 0.
    PlayState::storyPlaylist = runtime::makeArray({"Evtest", "Evtest"});
    PlayState::storyDifficulty = 1;
    // Cleared so that the name read back below can only come from a song loaded by endSong.
    PlayState::SONG = nullptr;
    EXPECT_TRUE(p.endSong());
    EXPECT_EQ(PlayState::storyPlaylist->items.size(), 1u);
    EXPECT_EQ(PlayState::campaignScore, 500);
    EXPECT_EQ(PlayState::campaignMisses, 2);
    EXPECT_EQ(PlayState::prevCamFollow.get(), p.camFollow.get());
    EXPECT_EQ(runtime::toString(runtime::Reflect::field(PlayState::SONG, "song")), "Evtest");
    EXPECT_EQ(backend::Highscore::getWeekScore("weekone", 1), 0);
}

TEST_F(EndSong, TheLastSongOfAWeekSavesTheWeekUnlessPracticeOrTheBotPlayed) {
    struct Case {
        const char* modifier;
        bool weekSaved;
    };
    for (const Case c : {Case{nullptr, true}, Case{"practice", false}, Case{"botplay", false}}) {
        SCOPED_TRACE(c.modifier ? c.modifier : "none");
        // The first case stores a week score of 500 and the later ones expect 0, so each pass
        // needs a game without the previous pass's scores.
        resetGame();
        if (c.modifier) setting(c.modifier, true);
        // Nulls the record an earlier pass may have left, since the check below takes any non-null
        // value as a saved week.
        runtime::setField(flixel::FlxG::save()->data, runtime::Symbol("weekCompleted"), Dynamic());
        PlayState& p = scored(400);
        PlayState::isStoryMode = true;
        PlayState::storyPlaylist = runtime::makeArray({"Evtest"});
        PlayState::campaignScore = 100;
        p.endSong();
        EXPECT_EQ(Highscore::getScore("Evtest", 1), 400);  // the song's score in every mode
        // The 100 carried in plus this song's 400 makes 500.
        EXPECT_EQ(Highscore::getWeekScore("weekone", 1), c.weekSaved ? 500 : 0);
        const Dynamic completed = runtime::Reflect::field(flixel::FlxG::save()->data, "weekCompleted");
        EXPECT_EQ(!completed.isNull(), c.weekSaved);
        driver.reset();
    }
}

TEST_F(EndSong, UnplayedNotesCostHealthBeforeTheDeathCheck) {
    PlayState& p = startWith("[]");
    p.startingSong = false;
    p.songLength = 100000;
    p.practiceMode = true;  // lives through it
    const size_t waiting = p.unspawnNotes->items.size();
    ASSERT_GT(waiting, 0u);
    p.set_health(1);
    p.endSong();
    // Four waiting notes, for example, would leave 1 - 0.05 * 4 = 0.8.
    EXPECT_NEAR(p.get_health(), 1 - 0.05 * waiting, 1e-9);
}

TEST_F(EndSong, TheNoteOffsetDelaysTheEndUnlessIgnored) {
    backend::ClientPrefs::data->noteOffset = 30;
    PlayState& p = startWith("[]");
    int ended = 0;
    p.endCallback = Dynamic(runtime::makeFunction([&](runtime::Args) {
        ++ended;
        return Dynamic();
    }, 0));
    p.finishSong();
    EXPECT_FALSE(p.updateTime);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(p.finishTimer);
    // The offset is in milliseconds and the timer in seconds: 30 / 1000 = 0.03.
    EXPECT_DOUBLE_EQ(p.finishTimer->time, 0.03);
    step(3);
    EXPECT_EQ(ended, 1);
    // No step follows, so the callback must have run inside the call itself.
    p.finishSong(true);
    EXPECT_EQ(ended, 2);
}

TEST_F(EndSong, TearDownStopsTheScriptsAndFreesTheWaitingNotes) {
    PlayState& p = startWith("[]");
    p.luaArray->items.emplace_back(script);
    auto hscript = runtime::make<FakeHScript>("h.hx", log);
    // A null return value still makes this a defined hook, because the fake's exists looks only
    // for the key.
    hscript->functions["onDestroy"] = Dynamic();
    p.hscriptArray->items.emplace_back(hscript);
    // These references keep the notes alive after destroy, so that isDestroyed can still be read.
    std::vector<runtime::Ref<objects::Note>> waiting;
    for (const Dynamic& d : p.unspawnNotes->items) waiting.emplace_back(d.as<objects::Note>());
    ASSERT_FALSE(waiting.empty());
    p.destroy();
    // The order matters: each script hears onDestroy before it is shut down.
    EXPECT_EQ(log, (HookLog{"watch.lua:onDestroy", "watch.lua:stop", "h.hx:onDestroy", "h.hx:destroy"}));
    EXPECT_TRUE(p.luaArray->items.empty());
    EXPECT_TRUE(p.hscriptArray->items.empty());
    for (const auto& note : waiting) EXPECT_TRUE(note->isDestroyed());
    EXPECT_FALSE(PlayState::instance);
}

TEST_F(EndSong, KillNotesFreesEveryNoteAndEmptiesTheEventQueue) {
    PlayState& p = startWith(R"([[5000, [["Hey!", "", ""]]]])");
    std::vector<runtime::Ref<objects::Note>> all;
    for (const Dynamic& d : p.unspawnNotes->items) all.emplace_back(d.as<objects::Note>());
    // One note is moved into play and at least one must stay waiting, so that both lists are
    // covered.
    ASSERT_GE(all.size(), 2u);
    // One note already in play.
    p.notes->add(all.front());
    p.unspawnNotes->items.erase(p.unspawnNotes->items.begin());
    p.KillNotes();
    for (const auto& note : all) EXPECT_TRUE(note->isDestroyed());
    EXPECT_TRUE(p.notes->members.empty());
    EXPECT_TRUE(p.unspawnNotes->items.empty());
    EXPECT_TRUE(p.eventNotes->items.empty());
}

TEST_F(EndSong, ASongGeneratedAgainAfterTheSetUpReplacesTheKilledNotes) {
    PlayState& p = startWith("[]");
    const size_t count = p.unspawnNotes->items.size();
    ASSERT_GT(count, 0u);
    p.KillNotes();
    p.generateSong(Dynamic());  // the set-up already let its list of note types go
    // An equal count shows that the notes are rebuilt, neither lost nor doubled.
    EXPECT_EQ(p.unspawnNotes->items.size(), count);
    EXPECT_FALSE(p.unspawnNotes->items.front().as<objects::Note>()->isDestroyed());
}
