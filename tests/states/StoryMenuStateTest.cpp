#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "objects/MenuItem.h"
#include "runtime/Access.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"

using states::PlayState;
using states::StoryMenuState;

namespace {

class StoryTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // After the build's own week: one locked and hidden, one locked, one open (with a
        // song whose chart is missing).
        write("modsList.txt", "extra|1");
        write("mods/extra/weeks/weekList.txt", "hidden\nlocked\nopen");
        const std::string common = R"("weekCharacters": ["dad", "bf", "gf"], "weekName": "W", "weekBackground": "")";
        write("mods/extra/weeks/hidden.json", R"({"songs": [["H"]], "startUnlocked": false, "weekBefore": "never", "hiddenUntilUnlocked": true, "storyName": "Hidden", )" + common + "}");
        write("mods/extra/weeks/locked.json", R"({"songs": [["L"]], "startUnlocked": false, "weekBefore": "never", "storyName": "Locked", )" + common + "}");
        write("mods/extra/weeks/open.json", R"({"songs": [["Gone"], ["Second"]], "startUnlocked": true, "difficulties": "Easy, Hard", "storyName": "Open", )" + common + "}");
    }
    StoryMenuState& open() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        return start(runtime::make<StoryMenuState>());
    }
};

TEST_F(StoryTest, ShowsTheUnlockedAndTheVisibleLockedWeeks) {
    auto& menu = open();
    ASSERT_EQ(menu.loadedWeeks->items.size(), 3u);
    EXPECT_EQ(menu.grpLocks->get_length(), 1);
    EXPECT_EQ(menu.grpLocks->members[0]->ID, 1);  // beside the second shown title
    EXPECT_TRUE(PlayState::isStoryMode);
    EXPECT_EQ(menu.txtWeekTitle->get_text(), "PAY THE TOLL");

    tap(KeyCode::DOWN);  // the locked week: no selectors, accept refused
    EXPECT_FALSE(menu.difficultySelectors->visible);
    EXPECT_EQ(PlayState::storyWeek, 2);  // its place in the whole list, hidden week counted
    tap(KeyCode::RETURN);
    EXPECT_EQ(playing("cancelMenu"), 1);
    EXPECT_FALSE(menu.selectedWeek);

    tap(KeyCode::UP);
    tap(KeyCode::UP);  // from the first week up to the last
    EXPECT_EQ(StoryMenuState::curWeek, 2);
    EXPECT_EQ(PlayState::storyWeek, 3);
    EXPECT_EQ(menu.txtTracklist->get_text(), "GONE\nSECOND\n");
    // Its own list: Hard, chosen on the build's week, carries over.
    EXPECT_EQ(runtime::toString(runtime::Dynamic(backend::Difficulty::list)), "[Easy,Hard]");
    EXPECT_EQ(menu.curDifficulty, 1);
}

TEST_F(StoryTest, StartingAWeekLoadsItsFirstSongOnTheChosenDifficulty) {
    backend::Highscore::setWeekScore("tollgate-hard", 1000);  // the week's one difficulty
    auto& menu = open();
    EXPECT_EQ(menu.curDifficulty, 0);  // the build's week offers only Hard
    step(10);
    EXPECT_EQ(menu.scoreText->get_text(), "WEEK SCORE:1000");
    tap(KeyCode::RETURN);
    EXPECT_TRUE(menu.selectedWeek);
    EXPECT_TRUE(menu.stopspamming);
    EXPECT_EQ(playing("confirmMenu"), 1);
    ASSERT_FALSE(PlayState::SONG.isNull());
    EXPECT_EQ(runtime::toString(runtime::getField(PlayState::SONG, "song")), "Tollgate");
    EXPECT_EQ(runtime::toString(runtime::Dynamic(PlayState::storyPlaylist)), "[Tollgate]");
    EXPECT_EQ(PlayState::campaignScore, 0);
    tap(KeyCode::ESCAPE);  // no input while the week starts
    EXPECT_FALSE(menu.movedBack);
}

TEST_F(StoryTest, AFailedStartKeepsTheMenuUsable) {
    StoryMenuState::curWeek = 2;
    auto& menu = open();
    testing::internal::CaptureStdout();
    tap(KeyCode::RETURN);  // "gone" has no chart
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ERROR! "), std::string::npos);
    EXPECT_FALSE(menu.selectedWeek);
    EXPECT_TRUE(PlayState::SONG.isNull());
    EXPECT_EQ(playing("confirmMenu"), 0);
    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(menu.movedBack);
    EXPECT_TRUE(waitFor("states.MainMenuState"));
}

// The difficulty selector stands on the screen, each of the build's difficulty pictures
// between its arrows.
TEST_F(StoryTest, TheDifficultySelectorFitsTheScreenAndEachNameItsArrows) {
    write("mods/extra/weeks/plain.json", R"({"songs": [["P"]], "startUnlocked": true, "storyName": "Plain", "weekCharacters": ["dad", "bf", "gf"]})");
    auto& menu = open();
    tap(KeyCode::UP);  // the last week, on the default difficulties
    ASSERT_EQ(runtime::toString(runtime::Dynamic(backend::Difficulty::list)), "[Easy,Normal,Hard]");
    const flixel::FlxSprite &left = *menu.leftArrow, &right = *menu.rightArrow, &name = *menu.sprDifficulty;
    EXPECT_GE(left.x, 0);
    EXPECT_LE(right.x + right.get_width(), W);
    for (int i = 0; i < 3; ++i) {
        tap(KeyCode::RIGHT);
        step(10);  // the picture's drop-in
        SCOPED_TRACE(StoryMenuState::lastDifficultyName);
        EXPECT_GE(name.x, left.x + left.get_width());
        EXPECT_LE(name.x + name.get_width(), right.x);
    }
}

}  // namespace
