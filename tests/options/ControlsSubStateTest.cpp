// Rebinding with the controls menu: rows per mode, capture by tap and by hold, a code never
// twice on one action, the reset row, and the pad's own binds.
#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "options/ControlsSubState.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "runtime/Values.h"

namespace {

using options::ControlsSubState;

class ControlsTest : public OptionsTest {
protected:
    ControlsSubState& openControls() {
        options::OptionsState::curSelected = 1;
        start([] { return runtime::make<options::OptionsState>(); });
        tap(KeyCode::RETURN);
        ControlsSubState* menu = overlay<ControlsSubState>();
        EXPECT_NE(menu, nullptr);
        step(8);  // past the first tenth of a second
        return *menu;
    }
    static std::vector<int32_t> keys(const char* action) { return codes(backend::ClientPrefs::keyBinds, action); }
    static std::vector<int32_t> buttons(const char* action) { return codes(backend::ClientPrefs::gamepadBinds, action); }
    static std::vector<int32_t> codes(const runtime::Ref<runtime::MapObj>& map, const char* action) {
        std::vector<int32_t> out;
        for (const auto& code : map->get(runtime::Dynamic(action)).arrayPtr()->items) out.push_back(runtime::toInt(code));
        return out;
    }
    std::string bindText(ControlsSubState& menu, int32_t index) {
        return dynamic_cast<objects::Alphabet*>(menu.grpBinds->members[index].get())->get_text();
    }
};

TEST_F(ControlsTest, KeyboardModeShowsEighteenRowsAndSelectionWrapsToTheResetRow) {
    ControlsSubState& menu = openControls();
    EXPECT_EQ(menu.curOptions->length(), 18);
    EXPECT_EQ(menu.lastID, 27);
    EXPECT_TRUE(menu.selectSpr->visible);
    tap(KeyCode::UP);
    EXPECT_EQ(menu.curSelected, 17);
    EXPECT_FALSE(menu.selectSpr->visible);
    tap(KeyCode::DOWN);
    EXPECT_EQ(menu.curSelected, 0);
}

TEST_F(ControlsTest, ALetterBindsAndTheOtherBindOfTheSameCodeIsCleared) {
    openControls();
    tap(KeyCode::RETURN);  // capture for "Left" under NOTES, first bind
    tap(KeyCode::J);
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{74, 37}));
    // Binding the first slot to the second's code leaves only one of them.
    tap(KeyCode::RETURN);
    tap(KeyCode::LEFT);
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{37}));
    // Other actions may share a code.
    EXPECT_EQ(keys("ui_left"), (std::vector<int32_t>{65, 37}));
}

TEST_F(ControlsTest, EscapeIsBoundByATapAndCancelsWhenHeld) {
    ControlsSubState& menu = openControls();
    tap(KeyCode::RETURN);
    hold(KeyCode::ESCAPE, true);
    step(40);  // past half a second
    hold(KeyCode::ESCAPE, false);
    EXPECT_FALSE(menu.binding);
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{65, 37}));
    tap(KeyCode::RETURN);
    tap(KeyCode::ESCAPE);
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{27, 37}));
    EXPECT_EQ(overlay<ControlsSubState>(), &menu);  // the tap did not close the menu
}

TEST_F(ControlsTest, HoldingBackspaceDeletesAndResetRestoresTheKeyboardBinds) {
    ControlsSubState& menu = openControls();
    tap(KeyCode::RETURN);
    hold(KeyCode::BACKSPACE, true);
    step(40);
    hold(KeyCode::BACKSPACE, false);
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{37}));
    EXPECT_EQ(bindText(menu, 0), "---");
    tap(KeyCode::UP);  // the reset row
    tap(KeyCode::RETURN);
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{65, 37}));
    EXPECT_EQ(menu.curSelected, 17);
}

TEST_F(ControlsTest, GamepadModeEditsThePadBindsOnly) {
    ControlsSubState& menu = openControls();
    auto pad = driver->attachPad();
    step(2);
    tap(KeyCode::LEFT_CTRL);
    EXPECT_FALSE(menu.onKeyboardMode);
    EXPECT_EQ(menu.curOptions->length(), 13);
    EXPECT_EQ(menu.lastID, 18);
    tap(KeyCode::RETURN);
    pad->axis(lime::ui::GamepadAxis::TRIGGER_LEFT, 1.0);
    step(2);
    pad->axis(lime::ui::GamepadAxis::TRIGGER_LEFT, 0.0);
    step(2);
    EXPECT_EQ(buttons("note_left"), (std::vector<int32_t>{17, 2}));
    EXPECT_EQ(keys("note_left"), (std::vector<int32_t>{65, 37}));
}

}  // namespace
