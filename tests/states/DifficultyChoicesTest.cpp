// The difficulties a player can pick for a song are the same in the story menu, in free play
// and in the pause menu's difficulty change, and none of them lacks its chart: a week that
// names no difficulties whose song has only its easy and normal charts, and the build's own
// week, which offers only its hard chart.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/Difficulty.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/text/FlxText.h"
#include "states/FreeplayState.h"
#include "states/MainMenuState.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"
#include "substates/PauseSubState.h"

using states::PlayState;
using substates::PauseSubState;

namespace {

class DifficultyChoices : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        write("mods/weeks/tiny.json", R"({"songs": [["Tinysong", "bf", [120, 160, 200]]], "difficulties": "", "startUnlocked": true,
            "weekCharacters": ["", "bf", ""], "storyName": "Tiny", "weekName": "Tiny", "weekBackground": ""})");
        const std::string chart = R"({"song": {"song": "Tinysong", "notes": [], "bpm": 120, "needsVoices": false, "speed": 1,
            "player1": "bf", "player2": "dad", "gfVersion": "gf", "stage": "stage"}})";
        write("mods/data/tinysong/tinysong-easy.json", chart);
        write("mods/data/tinysong/tinysong.json", chart);
    }
    static std::string offered() { return runtime::toString(runtime::Dynamic(backend::Difficulty::list)); }
    static std::string texts(const runtime::ArrayObj& list) {
        std::string out;
        for (const runtime::Dynamic& item : list.items) out += (out.empty() ? "" : ",") + runtime::toString(item);
        return "[" + out + "]";
    }
    PauseSubState* pause() { return dynamic_cast<PauseSubState*>(overlay()); }
    // The pause key on the running song.
    PauseSubState& openPause() {
        for (int i = 0; i < 20 && !pause(); ++i) tap(KeyCode::RETURN);
        EXPECT_TRUE(pause());
        return *pause();
    }
};

TEST_F(DifficultyChoices, TheStoryMenuOffersTheChartedDifficultiesOfEachWeek) {
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    auto& menu = start(runtime::make<states::StoryMenuState>());
    EXPECT_EQ(offered(), "[Hard]");
    tap(KeyCode::DOWN);
    ASSERT_EQ(menu.txtTracklist->get_text(), "TINYSONG\n");
    EXPECT_EQ(offered(), "[Easy,Normal]");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        tap(KeyCode::RIGHT);
        seen.push_back(states::StoryMenuState::lastDifficultyName);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Easy", "Normal", "Easy"}));
}

TEST_F(DifficultyChoices, FreePlayOffersTheChartedDifficultiesOfEachSong) {
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    auto& menu = start(runtime::make<states::FreeplayState>());
    EXPECT_EQ(menu.diffText->get_text(), "HARD");
    EXPECT_EQ(offered(), "[Hard]");
    tap(KeyCode::DOWN);
    EXPECT_EQ(offered(), "[Easy,Normal]");
    std::vector<std::string> seen{menu.diffText->get_text()};
    for (int i = 0; i < 2; ++i) {
        tap(KeyCode::RIGHT);
        seen.push_back(menu.diffText->get_text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"< NORMAL >", "< EASY >", "< NORMAL >"}));
}

// A list that no menu prepared (the default one, or one a script wrote) is brought to the
// song's charts when the pause menu opens; the difficulty played keeps its name.
TEST_F(DifficultyChoices, ThePauseMenuOffersTheChartedDifficultiesOfTheSong) {
    const struct {
        std::vector<std::string> list;
        int32_t playing;
        const char* chart;
        const char* choices;
        const char* name;
    } cases[] = {
        {{"Easy", "Normal", "Hard"}, 1, "tinysong", "[Easy,Normal,BACK]", "Normal"},
        {{"Hard", "Easy", "Extra", "Normal"}, 3, "tinysong", "[Easy,Normal,BACK]", "Normal"},
        {{"Normal", "Hard", "Easy"}, 2, "tinysong-easy", "[Normal,Easy,BACK]", "Easy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices);
        auto list = runtime::makeArray();
        for (const std::string& name : c.list) list->push(runtime::Dynamic(name));
        backend::Difficulty::list = list;
        PlayState::storyDifficulty = c.playing;
        useSong(c.chart, "tinysong");
        PlayHarness::start();
        step(2);
        PauseSubState& menu = openPause();
        EXPECT_EQ(texts(*menu.difficultyChoices), c.choices);
        EXPECT_EQ(runtime::toString(backend::Difficulty::getString()), c.name);
        driver.reset();
        resetGame();
    }
}

TEST_F(DifficultyChoices, TheBuildsSongPlayedFromTheMainMenuOffersItsWeeksOnlyDifficulty) {
    backend::Difficulty::list = runtime::makeArray({"Easy", "Normal", "Hard"});
    start(runtime::make<states::MainMenuState>());
    step(40);
    tap(KeyCode::RETURN);
    ASSERT_TRUE(waitFor("states.PlayState", 3));
    step(5);
    PauseSubState& menu = openPause();
    EXPECT_EQ(texts(*menu.difficultyChoices), "[Hard,BACK]");
    for (const runtime::Dynamic& item : menu.menuItems->items) EXPECT_NE(runtime::toString(item), "Change Difficulty");
}

}  // namespace
