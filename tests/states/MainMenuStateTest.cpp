/*
 * Drives the main menu with key presses and frame steps, then reads the result from its fields,
 * the sounds playing and the state that follows. The selected index is static and outlives a menu,
 * which lets one test set it before a second menu opens. Leaving, by whichever key, marks the menu
 * as done at once, while the next state is awaited over later frames. Starting the song also has
 * to leave the difficulty list, the chart and the asset level ready for the play screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MenuFixture.h"
#include "backend/Difficulty.h"
#include "backend/PlaySession.h"
#include "flixel/sound/FlxSound.h"
#include "runtime/Access.h"
#include "states/MainMenuState.h"

using states::MainMenuState;

namespace {

class MainMenuTest : public MenuTest {
protected:
    MainMenuState& open() {
        MainMenuState& menu = start(runtime::make<MainMenuState>());
        step(40);  // past the fade-in
        return menu;
    }
    static std::string word(MainMenuState& menu, int i) { return menu.texts->items[i].as<flixel::text::FlxText>()->get_text(); }
};

TEST_F(MainMenuTest, OpensOnTheLastEntryWithOneScrollSound) {
    // Started directly instead of through open(), so the sound is counted before 40 more frames
    // pass.
    auto& menu = start(runtime::make<MainMenuState>());
    EXPECT_EQ(playing("scrollMenu"), 1);
    ASSERT_EQ(menu.texts->items.size(), 3u);
    EXPECT_EQ(word(menu, 0), "play");
    EXPECT_EQ(word(menu, 2), "options");
    EXPECT_EQ(MainMenuState::curSelected, 0);

    // A menu opened after leaving on "options": the highlight starts at the first word and
    // glides down to the third.
    MainMenuState::curSelected = 2;
    // Built while the first menu is still the running state; the request and one step then put it
    // in place.
    auto next = runtime::make<MainMenuState>();
    flixel::FlxG::game()->requestState(next);
    step();
    auto* third = next->texts->items[2].as<flixel::text::FlxText>();
    auto* first = next->texts->items[0].as<flixel::text::FlxText>();
    // One frame of easing from the first word towards the third.
    const double from = first->get_y() - 6.75, to = third->get_y() - 6.75;
    // exp(-10/60) is about 0.85, so after one frame the highlight has covered some 15% of the way.
    // It rests 6.75 above the word's y, hence the same shift on both ends.
    EXPECT_NEAR(next->s->get_y(), to + (from - to) * std::exp(-10.0 / 60), 1);
    // After 60 more frames the remainder is about exp(-10) of the distance, far below the
    // tolerance of 1.
    step(60);
    EXPECT_NEAR(next->s->get_y(), third->get_y() - 6.75, 1);
    EXPECT_NEAR(third->scale().x, 1.05, 0.01);
    EXPECT_NEAR(first->get_alpha(), 0.4, 0.01);
}

TEST_F(MainMenuTest, ArrowsWrapAndPlayTheScrollSound) {
    open();
    tap(KeyCode::UP);
    EXPECT_EQ(MainMenuState::curSelected, 2);
    tap(KeyCode::DOWN);
    EXPECT_EQ(MainMenuState::curSelected, 0);
    // Earlier scroll sounds may still be counted, so the check compares with this number and not
    // with a fixed one.
    int before = playing("scrollMenu");
    driver->key(KeyCode::UP, true);
    driver->key(KeyCode::DOWN, true);
    // Both keys land in the same frame: the two moves cancel out, from 0 back to 0, yet each plays
    // its sound.
    step();
    EXPECT_EQ(MainMenuState::curSelected, 0);
    EXPECT_EQ(playing("scrollMenu"), before + 2);
}

TEST_F(MainMenuTest, MusicRisesToEightyPercent) {
    open();
    // Started at volume 0 after open(), so the frames of the opening do not add to the rise. It
    // gains 0.5 in 60 frames; another 60 would reach 1.0, but it stops at 0.8.
    flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 0, true, nullptr);
    step(60);
    EXPECT_NEAR(flixel::FlxG::sound()->music->get_volume(), 0.5, 0.02);
    step(60);
    EXPECT_NEAR(flixel::FlxG::sound()->music->get_volume(), 0.8, 0.02);
}

TEST_F(MainMenuTest, BackReturnsToTheTitleAndLaterInputIsIgnored) {
    auto& menu = open();
    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(menu.selectedSomethin);
    EXPECT_EQ(playing("cancelMenu"), 1);
    // Were this press still handled, the index would go from 0 to 1.
    tap(KeyCode::DOWN);
    EXPECT_EQ(MainMenuState::curSelected, 0);
    EXPECT_TRUE(waitFor("states.TitleState", 1.5));
}

TEST_F(MainMenuTest, TheDebugKeyOpensTheEditorsMenu) {
    auto& menu = open();
    tap(KeyCode::NUMBER_7);
    EXPECT_TRUE(menu.selectedSomethin);
    EXPECT_TRUE(waitFor("states.editors.MasterEditorMenu"));
}

TEST_F(MainMenuTest, PlayLoadsTheHardChartOfTheBuildSongWhateverWasPlayedBefore) {
    backend::Difficulty::list = runtime::makeArray({"Easy", "Normal", "Hard", "Extra"});  // another week's list
    // Full volume at the start makes the 0 checked below the work of the key press.
    flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
    auto& menu = open();
    tap(KeyCode::RETURN);
    EXPECT_TRUE(menu.selectedSomethin);
    EXPECT_FALSE(menu.persistentUpdate);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_volume(), 0);
    // The build's week offers only its hard chart, here as in the story and free-play menus.
    EXPECT_EQ(runtime::toString(runtime::Dynamic(backend::Difficulty::list)), "[Hard]");
    EXPECT_EQ(runtime::toString(backend::Difficulty::getString()), "Hard");
    EXPECT_FALSE(backend::PlaySession::isStoryMode);
    EXPECT_EQ(runtime::toString(backend::PlaySession::chartField("song")), "Tollgate");
    EXPECT_TRUE(backend::Paths::currentLevel.has_value());
    EXPECT_TRUE(waitFor("states.PlayState", 1.5));
}

}  // namespace
