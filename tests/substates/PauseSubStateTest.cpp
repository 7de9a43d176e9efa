/*
 * Plays the pause menu over a running play screen by key taps and checks its lists and labels
 * along with the play state they change. A test opens the menu with openPause, moves to an entry
 * by its text with choose, then reads the menu, the play screen or PlayState's statics. The
 * fixture's SetUp puts charting mode, death count, difficulty and song back to known values, so a
 * test that wants charting mode sets it before opening the menu. The last test needs no screen: it
 * builds a menu and asks just for its music name.
 */
#include <gtest/gtest.h>

#include "GameStatics.h"
#include "backend/Conductor.h"
#include "flixel/text/FlxText.h"
#include "objects/Alphabet.h"
#include "runtime/Access.h"
#include "states/MainMenuState.h"
#include "substates/PauseSubState.h"
#include "support/PlayScreenFixture.h"

namespace {

using states::PlayState;
using substates::PauseSubState;

std::vector<std::string> texts(const runtime::ArrayObj& list) {
    std::vector<std::string> out;
    for (const runtime::Dynamic& v : list.items) out.push_back(runtime::toString(v));
    return out;
}

class PauseTest : public PlayScreenTest {
protected:
    // Call this while the pause menu is the open overlay, since the cast result is dereferenced.
    // The check is an EXPECT because gtest's ASSERT macros need a function that returns void.
    PauseSubState& pause() {
        auto* menu = dynamic_cast<PauseSubState*>(overlay());
        EXPECT_TRUE(menu);
        return *menu;
    }
    // The pause key, as a player pauses.
    void openPause() {
        tap(KeyCode::RETURN);
        // A failed ASSERT leaves this helper alone, not the test that called it.
        ASSERT_TRUE(dynamic_cast<PauseSubState*>(overlay()));
        EXPECT_TRUE(play().paused);
    }
    void resumed() {
        ASSERT_FALSE(overlay());
        EXPECT_FALSE(play().paused);
    }
    // Moves down to the item from the current selection and accepts it.
    void choose(const std::string& item) {
        const auto items = texts(*pause().menuItems);
        const auto at = std::find(items.begin(), items.end(), item);
        ASSERT_NE(at, items.end()) << item;
        const int32_t n = static_cast<int32_t>(items.size());
        // DOWN is the one direction used, so the distance is taken modulo the list length and
        // relies on the selection wrapping at the end. With 5 items, from 4 to 1: -3 % 5 is -3,
        // plus 5 is 2, so two taps go 4, 0, 1. The added n is needed because % keeps the negative
        // sign in C++.
        const int32_t steps = ((static_cast<int32_t>(at - items.begin()) - pause().curSelected) % n + n) % n;
        for (int32_t i = 0; i < steps; ++i) tap(KeyCode::DOWN);
        tap(KeyCode::RETURN);
    }
};

TEST_F(PauseTest, ResumeAndBackCloseTheMenu) {
    openPause();
    EXPECT_EQ(texts(*pause().menuItems), (std::vector<std::string>{"Resume", "Restart Song", "Change Difficulty", "Options", "Exit to menu"}));
    // Compares the pointers: the menu shows the original list object itself, not an equal copy.
    // The difficulty test tells the two lists apart the same way.
    EXPECT_EQ(pause().menuItems.get(), pause().menuItemsOG.get());
    EXPECT_EQ(texts(*pause().difficultyChoices), (std::vector<std::string>{"Easy", "Hard", "BACK"}));
    choose("Resume");
    resumed();
    openPause();
    tap(KeyCode::ESCAPE);
    resumed();
}

TEST_F(PauseTest, RestartBuildsANewPlayScreen) {
    // Kept for its address alone and never dereferenced, because the restart replaces this screen.
    const PlayState* first = &play();
    openPause();
    choose("Restart Song");
    step(3);
    ASSERT_TRUE(PlayState::instance);
    EXPECT_NE(PlayState::instance.get(), first);
    EXPECT_FALSE(dynamic_cast<PauseSubState*>(overlay()));
}

TEST_F(PauseTest, ChartingModeListsTheEditingItemsAndSkipsTime) {
    PlayState::chartingMode = true;
    openPause();  // still counting in: no "Skip Time"
    EXPECT_EQ(texts(*pause().menuItems), (std::vector<std::string>{"Resume", "Restart Song", "Leave Charting Mode", "End Song", "Toggle Practice Mode",
                                                                  "Toggle Botplay", "Change Difficulty", "Options", "Exit to menu"}));
    tap(KeyCode::ESCAPE);
    resumed();
    play().cpuControlled = true;
    runUntil(100, 400);
    // runUntil also returns when its 400 frames are used up, so this makes sure the song really
    // began before the menu is opened again.
    ASSERT_FALSE(play().startingSong);
    openPause();
    // Index 3 held "End Song" during the count-in. The three DOWN taps below start from "Resume"
    // at 0 and so land on this entry.
    EXPECT_EQ(runtime::toString(pause().menuItems->get(3)), "Skip Time");
    tap(KeyCode::DOWN);
    tap(KeyCode::DOWN);
    tap(KeyCode::DOWN);
    ASSERT_TRUE(pause().skipTimeText);
    EXPECT_TRUE(pause().skipTimeText->visible);
    const double from = pause().curTime;
    tap(KeyCode::RIGHT);
    tap(KeyCode::RIGHT);
    // A tap moves the target time by 1000 ms, so two taps give 2000.
    EXPECT_DOUBLE_EQ(pause().curTime, from + 2000);
    tap(KeyCode::RETURN);
    resumed();
    // The song runs on during the frames of the accepting tap, hence a tolerance of 100 ms instead
    // of an exact match.
    EXPECT_NEAR(backend::Conductor::songPosition, from + 2000, 100);
}

// Wherever the selection rests, the corner labels lie clear of every entry.
TEST_F(PauseTest, TheChartingLabelLiesClearOfTheEntriesWhereverTheSelectionRests) {
    PlayState::chartingMode = true;
    openPause();
    const flixel::text::FlxText* label = nullptr;
    // The label is found by its text among the menu's members; the cast gives null for members of
    // other types, which are passed over.
    for (const auto& m : pause().members)
        if (auto* t = dynamic_cast<flixel::text::FlxText*>(m.get()); t && t->get_text() == "CHARTING MODE") label = t;
    ASSERT_TRUE(label && label->visible);
    // Strict comparisons on both axes, so boxes that merely touch do not overlap: one spanning 0
    // to 10 and one starting at 10 are clear of each other.
    const auto overlap = [](const flixel::FlxObject& a, const flixel::FlxObject& b) {
        return a.x < b.x + b.get_width() && b.x < a.x + a.get_width() && a.y < b.y + b.get_height() && b.y < a.y + a.get_height();
    };
    // Collects the offending entries with their selection, so a single failure lists them all
    // instead of stopping at the first.
    std::string covered;
    for (int selected = 0; selected < pause().menuItems->length(); ++selected) {
        for (int f = 0; f < 60; ++f) frame();  // the entries ease to their rows
        for (const auto& m : pause().grpMenuShit->members)
            if (auto* entry = dynamic_cast<objects::Alphabet*>(m.get()); entry && overlap(*entry, *label))
                covered += entry->get_text() + " (selection " + std::to_string(selected) + "); ";
        // Tapped after the check, so the first pass looks at selection 0 and the loop counter
        // keeps step with the menu.
        tap(KeyCode::DOWN);
    }
    EXPECT_EQ(covered, "");
}

TEST_F(PauseTest, SkipTimeWrapsBelowZeroAndHoldingRuns) {
    PlayState::chartingMode = true;
    play().cpuControlled = true;
    runUntil(100, 400);
    openPause();
    for (int i = 0; i < 3; ++i) tap(KeyCode::DOWN);
    PauseSubState& menu = pause();
    menu.curTime = 0;
    tap(KeyCode::LEFT);
    const double length = flixel::FlxG::sound()->music->get_length();
    // One step left of 0 is -1000, which wraps round by the song's length to length - 1000.
    EXPECT_NEAR(menu.curTime, length - 1000, 1e-6);

    menu.curTime = 10000;
    key(KeyCode::RIGHT, true);
    step(30);  // 0.5 s: only the press counted
    EXPECT_DOUBLE_EQ(menu.curTime, 11000);
    step(6);  // then 45 s of song per second held
    key(KeyCode::RIGHT, false);
    step();
    // Five frames at 45000 ms per second add 3750, so about 14750 is expected. One frame is worth
    // 750 ms, and the tolerance of 800 lets the hold begin or end a frame early or late.
    EXPECT_NEAR(menu.curTime, 11000 + 45000 * 5 / 60.0, 800);
    EXPECT_EQ(menu.skipTimeText->get_text().find(':') != std::string::npos, true);
}

TEST_F(PauseTest, ChangingDifficultyLoadsTheChartOrShowsWhyNot) {
    openPause();
    choose("Change Difficulty");
    // The submenu works by pointing menuItems at the other list, and "BACK" points it at the
    // original again.
    EXPECT_EQ(pause().menuItems.get(), pause().difficultyChoices.get());
    tap(KeyCode::UP);  // wraps to "BACK"
    tap(KeyCode::RETURN);
    EXPECT_EQ(pause().menuItems.get(), pause().menuItemsOG.get());
    EXPECT_EQ(pause().curSelected, 0);

    choose("Change Difficulty");
    // The loaded song's name is changed in place, so the next choice looks for a chart that is not
    // there. The name is put back further down before "Hard" is tried.
    runtime::setField(PlayState::SONG, "song", "Nowhere");
    tap(KeyCode::RETURN);  // "Easy": the chart of a song that does not exist
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(pause().missingText->visible);
    // rfind with start position 0 can match at the very beginning only, which makes this a prefix
    // test; the rest of the message is left open.
    EXPECT_EQ(pause().missingText->get_text().rfind("ERROR WHILE LOADING CHART:\n", 0), 0u);
    // This tap does two things: it hides the message and moves the selection from "Easy" to "Hard"
    // for the accept below.
    tap(KeyCode::DOWN);
    EXPECT_FALSE(pause().missingText->visible);

    runtime::setField(PlayState::SONG, "song", "Tollgate");
    const PlayState* before = &play();
    tap(KeyCode::RETURN);  // "Hard"
    step(3);
    EXPECT_NE(PlayState::instance.get(), before);
    // 1 is the index of "Hard" in the fixture's list of "Easy" and "Hard".
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_TRUE(PlayState::changedDifficulty);
}

TEST_F(PauseTest, PracticeToggleAndExitToTheMenus) {
    PlayState::chartingMode = true;
    openPause();
    choose("Toggle Practice Mode");
    EXPECT_TRUE(play().practiceMode);
    EXPECT_TRUE(pause().practiceText->visible);
    // Cleared by hand, so the flag found set below must come from the second toggle and not from
    // the first.
    PlayState::changedDifficulty = false;
    choose("Toggle Practice Mode");  // undone, still counted as changed
    EXPECT_FALSE(play().practiceMode);
    EXPECT_TRUE(PlayState::changedDifficulty);

    // A value other than 0 makes the reset visible. Charting mode and changedDifficulty are also
    // set at this point, and all three are checked before the frames that switch the screen.
    PlayState::deathCounter = 3;
    choose("Exit to menu");
    EXPECT_EQ(PlayState::deathCounter, 0);
    EXPECT_FALSE(PlayState::chartingMode);
    EXPECT_FALSE(PlayState::changedDifficulty);
    step(60);  // the fade out, then the switch
    EXPECT_TRUE(dynamic_cast<states::MainMenuState*>(flixel::FlxG::state().get()));
}

// The menu is never opened here; the name comes from the static songName and the saved preference,
// so both are set by hand.
TEST(PauseMusicTest, NamesInSongPathFormAndNoneForSilence) {
    GameStatics::reset();
    PauseSubState menu;
    backend::ClientPrefs::data->pauseMusic = "Quiet Hour";
    EXPECT_EQ(menu.getPauseSong(), "quiet-hour");
    // A songName that is set wins over the preference. The path form is lower case with dashes for
    // spaces, and the brackets stay.
    PauseSubState::songName = "Night Walk (Slow)";
    EXPECT_EQ(menu.getPauseSong(), "night-walk-(slow)");
    // "None" set here means silence even though the preference still names a song; it does not
    // fall back.
    PauseSubState::songName = "None";
    EXPECT_EQ(menu.getPauseSong(), std::nullopt);
    // Emptied so that the preference decides again.
    PauseSubState::songName.reset();
    backend::ClientPrefs::data->pauseMusic = "None";
    EXPECT_EQ(menu.getPauseSong(), std::nullopt);
}

}  // namespace
