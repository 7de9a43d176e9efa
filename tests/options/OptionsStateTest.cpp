// The options menu: its categories, saving when built and when an overlay closes, reading
// the save back when left, and where back leads.
#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "flixel/text/FlxText.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace {

using options::OptionsState;

class OptionsMenuTest : public OptionsTest {
protected:
    OptionsState& openMenu() {
        start([] { return runtime::make<OptionsState>(); });
        return *dynamic_cast<OptionsState*>(flixel::FlxG::state().get());
    }
    static runtime::Dynamic saved(const char* field) { return runtime::getField(flixel::FlxG::save()->data, field); }
};

TEST_F(OptionsMenuTest, SelectionWrapsOverTheSixCategories) {
    OptionsState::curSelected = 0;
    OptionsState& menu = openMenu();
    EXPECT_EQ(menu.options->length(), 6);
    tap(KeyCode::UP);
    EXPECT_EQ(OptionsState::curSelected, 5);
    tap(KeyCode::DOWN);
    EXPECT_EQ(OptionsState::curSelected, 0);
}

// Every label, grown to its selected size, lies inside the selection bar behind it.
TEST_F(OptionsMenuTest, TheSelectionBarHoldsEverySelectedLabel) {
    OptionsState::curSelected = 0;
    OptionsState& menu = openMenu();
    for (int32_t i = 0; i < menu.options->length(); ++i) {
        step(60);  // the bar and the label's size settle
        auto& text = *menu.texts->items[static_cast<size_t>(i)].as<flixel::text::FlxText>();
        const double centre = text.x + text.get_width() / 2, half = text.get_width() * text.scale().x / 2;
        EXPECT_GT(text.scale().x, 1.01) << text.get_text() << " is not drawn at its selected size";
        EXPECT_LE(menu.s->x, centre - half) << text.get_text();
        EXPECT_GE(menu.s->x + menu.s->get_width(), centre + half) << text.get_text();
        EXPECT_NEAR(menu.s->y + menu.s->get_height() / 2, text.y + text.get_height() / 2, 20) << text.get_text() << ": the bar is not behind it";
        tap(KeyCode::DOWN);
    }
}

TEST_F(OptionsMenuTest, ClosingAListSavesAndLeavingReadsTheSaveBack) {
    OptionsState::curSelected = 5;
    openMenu();
    EXPECT_FALSE(runtime::isTrue(saved("downScroll")));
    tap(KeyCode::RETURN);
    step(5);
    tap(KeyCode::SPACE);  // Downscroll on
    EXPECT_FALSE(runtime::isTrue(saved("downScroll")));  // not on disk while the list is open
    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(runtime::isTrue(saved("downScroll")));

    // A change that never reached the save is dropped when the menu is left.
    backend::ClientPrefs::data->middleScroll = true;
    OptionsState::onPlayState = false;
    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.MainMenuState"));
    EXPECT_FALSE(backend::ClientPrefs::data->middleScroll);
    EXPECT_TRUE(backend::ClientPrefs::data->downScroll);
}

}  // namespace
