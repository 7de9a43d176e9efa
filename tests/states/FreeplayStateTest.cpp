/*
 * Opens the song list over a small mod written to disk and checks its fields, texts and sounds,
 * mostly after key taps. The files must be written before open() so that the menu can find the
 * mod's weeks. The build's own song stands first, so one tap down reaches Song A and a second
 * reaches Song B. The selection and the last difficulty name are static, so they belong to no
 * single menu object.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "flixel/text/FlxText.h"
#include "objects/Alphabet.h"
#include "runtime/Access.h"
#include "states/FreeplayState.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"

using states::FreeplayState;
using states::PlayState;

namespace {

class FreeplayTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A mod with a week of two songs on three difficulties (the first with its three
        // charts, its normal one broken; the second with none), and a week locked behind
        // the build's own week.
        write("modsList.txt", "extra|1");
        write("mods/extra/weeks/weekList.txt", "extra\nlater");
        write("mods/extra/weeks/extra.json",
              R"({"songs": [["Song A", "bf", [10, 20, 30]], ["Song B", "bf", [255, 300, -5]]], "difficulties": "Easy, Normal, Hard",
                  "startUnlocked": true, "weekCharacters": ["", "bf", ""], "storyName": "Extra", "weekName": "Extra"})");
        write("mods/extra/weeks/later.json",
              R"({"songs": [["Song C", "bf"]], "startUnlocked": false, "weekBefore": "tollgate", "storyName": "Later", "weekName": "Later"})");
        write("mods/extra/data/song-a/song-a-easy.json", R"({"song": {"song": "Song A", "notes": [], "bpm": 120, "needsVoices": false, "speed": 1}})");
        write("mods/extra/data/song-a/song-a-hard.json", R"({"song": {"song": "Song A", "notes": [], "bpm": 120, "needsVoices": false, "speed": 1}})");
        // The normal chart's file name has no difficulty suffix, unlike -easy and -hard. Its bpm
        // is a word instead of a number, and the accept test needs this chart to fail.
        write("mods/extra/data/song-a/song-a.json", R"({"song": {"song": "Song A", "notes": [], "bpm": "fast"}})");
    }
    FreeplayState& open() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        return start(runtime::make<FreeplayState>());
    }
    static std::vector<std::string> names(FreeplayState& menu) {
        std::vector<std::string> out;
        for (const runtime::Dynamic& s : menu.songs->items) out.push_back(s.as<states::SongMetadata>()->songName);
        return out;
    }
};

TEST_F(FreeplayTest, ListsTheSongsOfTheUnlockedWeeksWithTheirColours) {
    auto& menu = open();
    // Song C is absent because the week named in its weekBefore has not been completed yet.
    EXPECT_EQ(names(menu), (std::vector<std::string>{"Tollgate", "Song A", "Song B"}));
    auto* b = menu.songs->items[2].as<states::SongMetadata>();
    // Written as 255, 300, -5 and limited to 255, 255, 0, which with full alpha gives 0xFFFFFF00.
    EXPECT_EQ(static_cast<uint32_t>(b->color), 0xFFFFFF00u);  // channels clamped
    EXPECT_EQ(b->folder, "extra");
    EXPECT_EQ(playing("scrollMenu"), 1);
    EXPECT_EQ(menu.diffText->get_text(), "HARD");  // the build's week offers one difficulty
    EXPECT_EQ(static_cast<uint32_t>(menu.bg->get_color()), 0xFFFFB13Du);

    // Completing the week before it unlocks the later week's song.
    states::StoryMenuState::weekCompleted->set(runtime::Dynamic("tollgate"), true);
    auto again = runtime::make<FreeplayState>();
    flixel::FlxG::game()->requestState(again);
    // The list is read only after a frame has run, in which the game switches to the requested
    // menu.
    step();
    EXPECT_EQ(names(*again), (std::vector<std::string>{"Tollgate", "Song A", "Song B", "Song C"}));
}

TEST_F(FreeplayTest, EachDifficultyShowsItsOwnScoreAndTheLastNameCarriesOver) {
    // saveScore takes an index into this list, so the list must be in place for 0 to mean Easy.
    backend::Difficulty::list = runtime::makeArray({"Easy", "Normal", "Hard"});
    backend::Highscore::saveScore("Song A", 1234, 0, 0.5);
    auto& menu = open();
    tap(KeyCode::DOWN);  // Song A: Hard carries over from the build's song
    // The arrows mark a choice of difficulties; the build's song, which has just one, shows a
    // plain HARD.
    EXPECT_EQ(menu.diffText->get_text(), "< HARD >");
    EXPECT_EQ(menu.intendedScore, 0);
    tap(KeyCode::RIGHT);  // past the end: Easy
    EXPECT_EQ(menu.diffText->get_text(), "< EASY >");
    EXPECT_EQ(menu.intendedScore, 1234);
    // The intended score is set at once, but the shown text gets 30 frames to reach it. The rating
    // 0.5 appears as 50.00%.
    step(30);
    EXPECT_EQ(menu.scoreText->get_text(), "PERSONAL BEST: 1234 (50.00%)");
    tap(KeyCode::DOWN);  // Song B keeps Easy; back on Song A it is still Easy
    EXPECT_EQ(FreeplayState::lastDifficultyName, "Easy");
    tap(KeyCode::UP);
    EXPECT_EQ(menu.curDifficulty, 0);
}

TEST_F(FreeplayTest, AcceptLoadsTheChosenDifficultysChartOrShowsWhyNot) {
    auto& menu = open();
    tap(KeyCode::DOWN);
    // Hard is index 2 of the mod's list, so one step left gives 1, Normal.
    tap(KeyCode::LEFT);  // Normal: song-a.json cannot be played
    ASSERT_EQ(menu.diffText->get_text(), "< NORMAL >");
    tap(KeyCode::RETURN);
    EXPECT_TRUE(menu.missingText->visible);
    // rfind from position 0 tests for a prefix, which leaves the rest of the message open.
    EXPECT_EQ(menu.missingText->get_text().rfind("ERROR WHILE LOADING CHART:\n", 0), 0u);
    EXPECT_EQ(stateName(), "states.FreeplayState");
    tap(KeyCode::LEFT);  // a difficulty change hides the message
    EXPECT_FALSE(menu.missingText->visible);
    ASSERT_EQ(menu.diffText->get_text(), "< EASY >");
    tap(KeyCode::RETURN);
    ASSERT_FALSE(PlayState::SONG.isNull());
    EXPECT_EQ(runtime::toString(runtime::getField(PlayState::SONG, "song")), "Song A");
    EXPECT_EQ(PlayState::storyDifficulty, 0);
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_FALSE(menu.persistentUpdate);
}

TEST_F(FreeplayTest, SpacePreviewsTheSongPausesAndResumesItAndBackStopsItBeforeLeaving) {
    auto& menu = open();
    tap(KeyCode::SPACE);
    ASSERT_TRUE(menu.player->playingMusic);
    // Compares the sound objects themselves, which works only if Paths hands back the same object
    // for the same name.
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound().get(), backend::Paths::inst("Tollgate").get());
    EXPECT_EQ(menu.bottomText->get_text(), "Press SPACE to Pause / Press ESCAPE to Exit / Press R to Reset the Song");
    tap(KeyCode::DOWN);  // the list stays put while the preview plays
    tap(KeyCode::RETURN);
    EXPECT_EQ(FreeplayState::curSelected, 0);
    EXPECT_EQ(stateName(), "states.FreeplayState");
    tap(KeyCode::SPACE);
    EXPECT_TRUE(menu.player->get_paused());
    tap(KeyCode::SPACE);
    EXPECT_FALSE(menu.player->get_paused());

    tap(KeyCode::ESCAPE);  // stops the preview, the menu music comes back
    EXPECT_FALSE(menu.player->playingMusic);
    EXPECT_FALSE(FreeplayState::vocals);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound().get(), backend::Paths::music("menuTheme").get());
    EXPECT_EQ(stateName(), "states.FreeplayState");
    // Keys reach the list again once the preview has ended, and a second ESCAPE now leaves the
    // menu.
    tap(KeyCode::DOWN);
    EXPECT_EQ(FreeplayState::curSelected, 1);
    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(waitFor("states.MainMenuState"));
}

TEST_F(FreeplayTest, TheHelpLineAtTheBottomFitsOnOneLine) {
    auto& menu = open();
    // A single letter gives the height of one line to compare with. The font is copied from the
    // help line, and the size 16 has to match it too.
    auto oneLine = runtime::make<flixel::text::FlxText>(0, 0, 0, "P", 16);
    oneLine->set_font(menu.bottomText->get_font());
    EXPECT_LE(menu.bottomText->get_textWidth(), flixel::FlxG::width - 4);
    // Width alone is not enough, because wrapped text can be narrow and still take two lines.
    EXPECT_EQ(menu.bottomText->get_textHeight(), oneLine->get_textHeight());
}

}  // namespace
