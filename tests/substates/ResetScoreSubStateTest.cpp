/*
 * Opens the score reset prompt for a song or a week and checks that a score is erased just when
 * Yes is accepted. SetUp stores one song score and one week score under difficulty 2, "Hard", and
 * the tests read them back through Highscore after the prompt has closed. Keys go through the
 * shared overlay fixture, and the remaining checks cover the icon and the title's size and fade.
 */
#include <gtest/gtest.h>

#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "substates/OverlayFixture.h"
#include "substates/ResetScoreSubState.h"

namespace {

using substates::ResetScoreSubState;

class ResetScoreTest : public OverlayTest {
protected:
    void SetUp() override {
        // The base launches the game first; the lists and scores below are then set over whatever
        // that left.
        OverlayTest::SetUp();
        backend::Difficulty::list = runtime::makeArray({"Easy", "Normal", "Hard"});
        auto week = runtime::make<backend::WeekData>();
        week->weekName = "Pay The Toll";
        backend::WeekData::weeksList = runtime::makeArray({"tollgate"});
        backend::WeekData::weeksLoaded->set("tollgate", runtime::Dynamic(week));
        // Song and week share the name but have different scores, so erasing the wrong one would
        // show.
        backend::Highscore::setScore(backend::Highscore::formatSong("Tollgate", 2), 4200);
        backend::Highscore::setWeekScore(backend::Highscore::formatSong("tollgate", 2), 9000);
    }
    int32_t songScore() { return backend::Highscore::getScore("Tollgate", 2); }
};

TEST_F(ResetScoreTest, NoIsSelectedAndLeavesTheScore) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate", 2, "bf"));
    EXPECT_FALSE(prompt->onYes);
    EXPECT_EQ(prompt->noText->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(prompt->yesText->get_alpha(), 0.6);
    EXPECT_DOUBLE_EQ(prompt->yesText->scale().x, 0.75);
    tap(KeyCode::RETURN);
    EXPECT_FALSE(screen->subState);
    EXPECT_EQ(songScore(), 4200);
}

TEST_F(ResetScoreTest, LeftAndRightToggleAndYesErasesTheSong) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate", 2, "bf"));
    ASSERT_TRUE(prompt->icon);
    tap(KeyCode::LEFT);
    EXPECT_TRUE(prompt->onYes);
    EXPECT_EQ(prompt->icon->animation().get_frameIndex(), 1);  // the losing face
    tap(KeyCode::RIGHT);
    EXPECT_FALSE(prompt->onYes);
    EXPECT_EQ(prompt->icon->animation().get_frameIndex(), 0);
    // Either key toggles the choice instead of picking a side: the first RIGHT went back to No,
    // and this one returns to Yes.
    tap(KeyCode::RIGHT);
    tap(KeyCode::RETURN);
    EXPECT_FALSE(screen->subState);
    EXPECT_EQ(songScore(), 0);
    EXPECT_EQ(backend::Highscore::getWeekScore("tollgate", 2), 9000);
}

TEST_F(ResetScoreTest, BackInTheSameFrameAsAcceptErasesNothing) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate", 2, "bf"));
    // Yes is selected on purpose, since an accept would now erase the score.
    tap(KeyCode::LEFT);
    driver->key(KeyCode::ESCAPE, true);
    driver->key(KeyCode::SPACE, true);
    // Both presses are still queued here, so the first frame sees them together and back has to
    // win.
    driver->step(2);
    EXPECT_FALSE(screen->subState);
    EXPECT_EQ(songScore(), 4200);
}

TEST_F(ResetScoreTest, AWeekResetShowsTheWeekNameWithoutAnIcon) {
    // An empty song with week 0 selects the first entry of weeksList, whose weekName is shown in
    // place of a song name.
    auto prompt = open(runtime::make<ResetScoreSubState>("", 2, "", 0));
    EXPECT_FALSE(prompt->icon);
    const objects::Alphabet& name = *prompt->alphabetArray[1];
    EXPECT_EQ(name.get_text(), "Pay The Toll (Hard)?");
    // At 20 characters the name is shrunk, while the 18 of the next test still get full scale. The
    // centring below uses the width after scaling.
    EXPECT_DOUBLE_EQ(name.get_scaleX(), 0.8);  // 20 characters
    EXPECT_NEAR(name.x, (1280 - name.get_width()) / 2, 1e-6);
    tap(KeyCode::LEFT);
    tap(KeyCode::RETURN);
    EXPECT_EQ(backend::Highscore::getWeekScore("tollgate", 2), 0);
}

TEST_F(ResetScoreTest, NamesUpToEighteenCharactersKeepFullScale) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate-1", 0, "bf"));  // "Tollgate-1 (Easy)?" is 18
    EXPECT_DOUBLE_EQ(prompt->alphabetArray[1]->get_scaleX(), 1);
    driver->step(30);  // half a second: the title has faded in, the backdrop stops at 0.6
    EXPECT_DOUBLE_EQ(prompt->alphabetArray[0]->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(prompt->bg->get_alpha(), 0.6);
}

}  // namespace
