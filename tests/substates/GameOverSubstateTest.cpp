/*
 * Drives a play screen to zero health and checks the game-over overlay that follows: its timed
 * text and animations, the retry, and the way back to the menus. The tests on the screen begin
 * with die(), which gives them the live overlay, and then move time on in updates of a sixtieth of
 * a second. Counters, flags and sound names are statics of PlayState and GameOverSubstate, so they
 * outlive the screens. The last test needs no screen and checks how a chart's values replace the
 * default names.
 */
#include <gtest/gtest.h>

#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Access.h"
#include "states/StoryMenuState.h"
#include "runtime/AnonObj.h"
#include "substates/GameOverSubstate.h"
#include "support/PlayScreenFixture.h"

namespace {

using states::PlayState;
using substates::GameOverSubstate;

class GameOverTest : public PlayScreenTest {
protected:
    // Setting the health does not open the overlay by itself; the updates after it do. The checks
    // are EXPECT because gtest's ASSERT macros need a function that returns void.
    GameOverSubstate& die() {
        play().set_health(0);
        step(2);
        auto* over = dynamic_cast<GameOverSubstate*>(overlay());
        EXPECT_TRUE(over);
        EXPECT_EQ(GameOverSubstate::instance.get(), over);
        return *over;
    }
    std::string deathAnimation(GameOverSubstate& over) { return over.boyfriend->animation().get_name(); }
};

TEST_F(GameOverTest, LosingAllHealthShowsTheGameOverScreen) {
    GameOverSubstate& over = die();
    EXPECT_EQ(PlayState::deathCounter, 1);
    EXPECT_FALSE(over.boyfriend->visible);
    EXPECT_EQ(deathAnimation(over), "firstDeath");
    EXPECT_EQ(over.respawn->get_text(), "PRESS ''E'' TO RESTART");
    // With the two updates in die() this makes 57, or 0.95 s. The 125 that follow bring it to 182,
    // just past 3 s.
    step(55);  // under a second: the line is still clear
    EXPECT_EQ(over.respawn->get_alpha(), 0);
    step(125);  // past three seconds: fully shown
    EXPECT_DOUBLE_EQ(over.respawn->get_alpha(), 1);
    EXPECT_TRUE(over.startedDeath);
    EXPECT_EQ(deathAnimation(over), "deathLoop");
    EXPECT_FALSE(over.playingDeathSound);  // no voice line away from the outpost
}

TEST_F(GameOverTest, AcceptDoesNothingAndERetriesOnce) {
    GameOverSubstate& over = die();
    // Kept to be compared by address after the retry, which has to build a new play screen.
    const PlayState* dead = &play();
    tap(KeyCode::RETURN);
    EXPECT_FALSE(over.isEnding);
    tap(KeyCode::E);
    EXPECT_TRUE(over.isEnding);
    EXPECT_EQ(deathAnimation(over), "deathConfirm");
    step(5);
    // A restarted animation would go back to frame 0, so a frame number that has not dropped shows
    // that the second press was ignored.
    const int32_t frame = over.boyfriend->animation().curAnim()->get_curFrame();
    tap(KeyCode::E);  // a second press does not restart the confirmation
    EXPECT_GE(over.boyfriend->animation().curAnim()->get_curFrame(), frame);
    step(110);  // 0.7 s, then the 1 s fade
    ASSERT_TRUE(PlayState::instance);
    EXPECT_NE(PlayState::instance.get(), dead);
    EXPECT_EQ(PlayState::deathCounter, 1);  // a retry keeps the count
    EXPECT_FALSE(GameOverSubstate::instance);
}

TEST_F(GameOverTest, BackLeavesForTheMenus) {
    // Set before dying, so that leaving has a flag to clear and a story run to return from.
    PlayState::chartingMode = true;
    PlayState::isStoryMode = true;
    die();
    tap(KeyCode::ESCAPE);
    EXPECT_EQ(PlayState::deathCounter, 0);
    EXPECT_FALSE(PlayState::chartingMode);
    EXPECT_FALSE(PlayState::seenCutscene);
    auto& music = flixel::FlxG::sound()->music;
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->get_looped());
    EXPECT_DOUBLE_EQ(music->get_volume(), 1);
    step(60);  // a story run goes back to the story menu
    EXPECT_TRUE(dynamic_cast<states::StoryMenuState*>(flixel::FlxG::state().get()));
}

// Blank text and null both leave the default in place, while " ping " is taken over with its
// blanks, since they are checked for but not trimmed.
TEST(GameOverVariablesTest, ChartOverridesNeedVisibleText) {
    auto chart = runtime::makeAnon();
    chart->set("gameOverChar", "   ");
    chart->set("gameOverSound", " ping ");
    chart->set("gameOverLoop", nullptr);
    chart->set("gameOverEnd", "fanfare");
    PlayState::SONG = runtime::Dynamic(chart);
    GameOverSubstate::resetVariables();
    EXPECT_EQ(GameOverSubstate::characterName, "bf-dead");
    EXPECT_EQ(GameOverSubstate::deathSoundName, " ping ");
    EXPECT_EQ(GameOverSubstate::loopSoundName, "gameOver");
    EXPECT_EQ(GameOverSubstate::endSoundName, "fanfare");
    // Without a chart the names go back to their defaults, so " ping " does not carry over to a
    // next song.
    PlayState::SONG = nullptr;
    GameOverSubstate::resetVariables();
    EXPECT_EQ(GameOverSubstate::deathSoundName, "qbx_loss_sfx");
}

}  // namespace
