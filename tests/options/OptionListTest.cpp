// The settings lists over the options menu, driven with keys: selection, toggles, steps and
// held-key scrolling, reset, and what each gameplay row sets where the game reads it.
#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "flixel/FlxG.h"
#include "objects/CheckboxThingie.h"
#include "flixel/sound/FlxSound.h"
#include "options/GameplaySettingsSubState.h"
#include "options/GraphicsSettingsSubState.h"
#include "options/VisualsUISubState.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "runtime/Values.h"

namespace {

using options::BaseOptionsMenu;
using options::GameplaySettingsSubState;
using options::OptionsState;

// Each test opens the real options menu with a category chosen through the static curSelected,
// enters it with Return, and then works the open list by key presses. Results are read in two
// places: the live settings record behind prefs(), and what the list shows or applies, such as row
// text, check boxes, sounds and engine flags. Later fixtures build on this one to open other
// categories and to send taps shorter than a frame.
class OptionListTest : public OptionsTest {
protected:
    // The options menu with the gameplay list open over it, past its five frames of waiting.
    BaseOptionsMenu& gameplay() {
        OptionsState::curSelected = 5;
        start([] { return runtime::make<OptionsState>(); });
        tap(KeyCode::RETURN);
        BaseOptionsMenu* list = overlay<GameplaySettingsSubState>();
        EXPECT_NE(list, nullptr);
        step(5);
        return *list;
    }
    // Finds a row by name, so tests don't depend on row order. Twenty presses are enough to go
    // once round the 13 gameplay rows, since the selection wraps, and the limit ends the search
    // for a name that isn't there. ASSERT_EQ needs a void function, hence no return value.
    void select(BaseOptionsMenu& list, const std::string& name) {
        for (int i = 0; i < 20 && list.curOption->name != name; ++i) tap(KeyCode::DOWN);
        ASSERT_EQ(list.curOption->name, name);
    }
    // Looks the record up on every call, so a test reads the current value rather than a copy
    // taken earlier.
    static backend::SaveVariables& prefs() { return *backend::ClientPrefs::data; }
};

TEST_F(OptionListTest, OpensOnTheFirstRowAndSelectionWraps) {
    BaseOptionsMenu& list = gameplay();
    EXPECT_EQ(list.entryCount(), 13);
    EXPECT_EQ(list.curOption->name, "Downscroll");
    EXPECT_EQ(list.descText->get_text(), "If checked, notes go Down instead of Up, simple enough.");
    tap(KeyCode::UP);
    EXPECT_EQ(list.curOption->name, "Sustains as One Note");
    tap(KeyCode::DOWN);
    EXPECT_EQ(list.curOption->name, "Downscroll");
}

TEST_F(OptionListTest, ValueKeysWaitFiveFramesWhileSelectionMoves) {
    // Opened by hand because gameplay() would already have used up the waiting frames this test is
    // about.
    OptionsState::curSelected = 5;
    start([] { return runtime::make<OptionsState>(); });
    tap(KeyCode::RETURN);
    BaseOptionsMenu& list = *overlay<GameplaySettingsSubState>();
    tap(KeyCode::SPACE);  // accept, inside the first five frames
    EXPECT_FALSE(prefs().downScroll);
    tap(KeyCode::DOWN);
    EXPECT_EQ(list.curOption->name, "Middlescroll");
    // Lets the rest of the wait run out. The next Space then acts on Middlescroll, the row reached
    // during the wait, which shows that the earlier move counted.
    step(3);
    tap(KeyCode::SPACE);
    EXPECT_TRUE(prefs().middleScroll);
}

TEST_F(OptionListTest, AcceptTogglesACheckBoxAndResetRestoresIt) {
    BaseOptionsMenu& list = gameplay();
    tap(KeyCode::SPACE);
    EXPECT_TRUE(prefs().downScroll);
    // The box keeps its own value beside the setting, so both are checked after the toggle and
    // again after the reset.
    auto* box = dynamic_cast<objects::CheckboxThingie*>(list.checkboxGroup->members[0].get());
    EXPECT_TRUE(box->get_daValue());
    tap(KeyCode::R);
    EXPECT_FALSE(prefs().downScroll);
    EXPECT_FALSE(box->get_daValue());
}

TEST_F(OptionListTest, NumbersStepWithinTheirBoundsAndShowTheirFormat) {
    BaseOptionsMenu& list = gameplay();
    select(list, "Hitsound Volume");
    EXPECT_EQ(list.curOption->get_text(), "0%");
    // The volume is stored as a fraction and shown as a percentage: one step takes 0 to 0.1, which
    // reads "10%". The change also plays the hit sound as a sample.
    tap(KeyCode::RIGHT);
    EXPECT_DOUBLE_EQ(prefs().hitsoundVolume, 0.1);
    EXPECT_EQ(list.curOption->get_text(), "10%");
    EXPECT_GE(playing("hitsound"), 1);

    select(list, "Rating Offset");
    // More presses than there is room for below the starting value. The surplus ones must leave
    // the row at -30 and not wrap to the upper bound.
    for (int i = 0; i < 35; ++i) tap(KeyCode::LEFT);
    EXPECT_EQ(prefs().ratingOffset, -30);
    EXPECT_EQ(list.curOption->get_text(), "-30ms");

    select(list, "Safe Frames");
    tap(KeyCode::LEFT);
    // The comparison allows only a few units in the last place, so a step must not leave visible
    // rounding noise in the stored value or in its text.
    EXPECT_DOUBLE_EQ(prefs().safeFrames, 9.9);
    EXPECT_EQ(list.curOption->get_text(), "9.9");
}

TEST_F(OptionListTest, HoldingScrollsAfterHalfASecondAndResetRestoresTheDefault) {
    BaseOptionsMenu& list = gameplay();
    select(list, "Good Hit Window");
    hold(KeyCode::LEFT, true);
    // The press itself makes the single step from 90 to 89. At 60 frames a second, 29 frames are
    // about 0.48 seconds, just short of the point where scrolling starts.
    step(29);  // half a second: one step only
    EXPECT_EQ(prefs().goodWindow, 89);
    step(31);  // another half second at 30 ms a second
    // Half a second at 30 ms a second is 15, so about 74 is expected. The tolerance of 1 covers
    // the frame on which scrolling begins and the rounding to whole milliseconds.
    EXPECT_NEAR(prefs().goodWindow, 89 - 15, 1);
    // The key has to be up before the reset, or scrolling would go on and move the value off its
    // default again.
    hold(KeyCode::LEFT, false);
    tap(KeyCode::R);
    EXPECT_EQ(prefs().goodWindow, 90);
    EXPECT_EQ(list.curOption->get_text(), "90ms");
}

TEST_F(OptionListTest, AutoPauseAppliesAtOnce) {
    BaseOptionsMenu& list = gameplay();
    select(list, "Auto Pause");
    tap(KeyCode::SPACE);
    EXPECT_FALSE(prefs().autoPause);
    // The engine reads its own flag, not the settings record, so a change and a reset must both
    // reach it.
    EXPECT_FALSE(flixel::FlxG::autoPause);
    tap(KeyCode::R);
    EXPECT_TRUE(flixel::FlxG::autoPause);
}

}  // namespace

namespace {

class OtherListsTest : public OptionListTest {
protected:
    // The category is the row's index in the options menu and List must be the type that this row
    // opens; with any other pairing the overlay lookup finds no such list.
    template <class List>
    List& openList(int32_t category) {
        options::OptionsState::curSelected = category;
        start([] { return runtime::make<options::OptionsState>(); });
        tap(KeyCode::RETURN);
        List* list = overlay<List>();
        EXPECT_NE(list, nullptr);
        step(5);
        return *list;
    }
};

TEST_F(OtherListsTest, GraphicsShowsThePreviewOnlyOnAntiAliasingAndAppliesTheFrameRate) {
    auto& list = openList<options::GraphicsSettingsSubState>(3);
    EXPECT_FALSE(list.boyfriend->visible);
    tap(KeyCode::DOWN);
    EXPECT_TRUE(list.boyfriend->visible);
    tap(KeyCode::SPACE);
    EXPECT_FALSE(prefs().antialiasing);
    // Switching the setting off also reaches a sprite that is already on screen, without reopening
    // the list.
    EXPECT_FALSE(list.bg->antialiasing);
    tap(KeyCode::DOWN);
    EXPECT_FALSE(list.boyfriend->visible);
    select(list, "Framerate");
    EXPECT_EQ(list.curOption->get_text(), "60 FPS");
    tap(KeyCode::RIGHT);
    // One step changes the stored rate and both engine rates together, so drawing and updating
    // stay at the same speed.
    EXPECT_EQ(prefs().framerate, 61);
    EXPECT_EQ(flixel::FlxG::get_drawFramerate(), 61);
    EXPECT_EQ(flixel::FlxG::get_updateFramerate(), 61);
}

TEST_F(OtherListsTest, VisualsOffersListedSkinsButNoneThatLeavesTheSkinFolder) {
    // Written before the list opens, because the choices are gathered then. Of the four lines only
    // "Electric" survives, once: the path that climbs out of the folder, the blank line and the
    // repeat are all dropped. "Lumen" isn't in the file, yet it is offered first.
    folder->write("mods/images/noteSplashes/list.txt", "Electric\n../../../../etc/passwd\n  \nElectric\n");
    auto& list = openList<options::VisualsUISubState>(4);
    // With no note-skin row, -1 stands for "no such row" and the splash row moves up to index 0.
    EXPECT_EQ(list.noteOptionID, -1);  // no note-skin list anywhere
    EXPECT_EQ(list.entry(0).name, "Note Splashes:");
    std::vector<std::string> choices;
    for (const auto& choice : list.entry(0).options->items) choices.push_back(runtime::toString(choice));
    EXPECT_EQ(choices, (std::vector<std::string>{"Lumen", "Electric"}));
    tap(KeyCode::RIGHT);
    EXPECT_EQ(prefs().splashSkin, "Electric");
}

TEST_F(OtherListsTest, ThePauseSongRowPlaysItsChoiceAndTheMenuMusicComesBack) {
    auto& list = openList<options::VisualsUISubState>(4);
    select(list, "Pause Screen Song:");
    tap(KeyCode::RIGHT);  // Interlude -> None: the music is silenced, not stopped
    EXPECT_EQ(prefs().pauseMusic, "None");
    tap(KeyCode::RIGHT);
    EXPECT_EQ(prefs().pauseMusic, "Lull");
    ASSERT_TRUE(flixel::FlxG::sound()->music);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound(), backend::Paths::music("lull"));
    // The preview took over the one music slot, so leaving the list has to put the menu theme back
    // into it.
    tap(KeyCode::ESCAPE);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound(), backend::Paths::music("menuTheme"));
}

}  // namespace

namespace {

// A key pressed and let go before one frame, as a quick tap on a slow screen falls.
class QuickTapTest : public OtherListsTest {
protected:
    // Both events are sent with no frame between them, so the key is already up when the list next
    // updates. A list that only asked whether the key is down would miss it. The two frames
    // afterwards keep one tap apart from the next. The method is called through this-> because the
    // parameter hides its name.
    void quickTap(KeyCode key) {
        this->key(key, true);
        this->key(key, false);
        step(2);
    }
};

}  // namespace

// Every key a settings list acts on acts on a tap whose press and release land in one frame:
// the selection, a check box, reset, a number and a choice both ways, and leaving.
TEST_F(QuickTapTest, EveryKeyActsOnATapWithinOneFrame) {
    BaseOptionsMenu& list = gameplay();
    const int32_t first = list.curSelected;
    quickTap(KeyCode::DOWN);
    EXPECT_EQ(list.curSelected, first + 1);
    quickTap(KeyCode::UP);
    EXPECT_EQ(list.curSelected, first);
    // Relies on the Up tap having returned to the first row, Downscroll.
    quickTap(KeyCode::SPACE);
    EXPECT_TRUE(prefs().downScroll);
    quickTap(KeyCode::R);
    EXPECT_FALSE(prefs().downScroll);
    select(list, "Hitsound Volume");
    quickTap(KeyCode::RIGHT);
    EXPECT_DOUBLE_EQ(prefs().hitsoundVolume, 0.1);
    EXPECT_EQ(list.curOption->get_text(), "10%");
    quickTap(KeyCode::LEFT);
    // Near zero the comparison is practically exact, so stepping up and back down must end on 0
    // without a leftover.
    EXPECT_DOUBLE_EQ(prefs().hitsoundVolume, 0);
    quickTap(KeyCode::ESCAPE);
    EXPECT_EQ(overlay<GameplaySettingsSubState>(), nullptr);
}

TEST_F(QuickTapTest, AChoiceMovesOnATapWithinOneFrame) {
    auto& list = openList<options::VisualsUISubState>(4);
    select(list, "Pause Screen Song:");
    quickTap(KeyCode::RIGHT);
    EXPECT_EQ(prefs().pauseMusic, "None");
    // Left undoes the step to the right, so the choices can be walked both ways.
    quickTap(KeyCode::LEFT);
    EXPECT_EQ(prefs().pauseMusic, "Interlude");
}
