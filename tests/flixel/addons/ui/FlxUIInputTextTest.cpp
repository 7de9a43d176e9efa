/*
 * Exercises the text field by mouse, keyboard, clipboard and direct calls, then checks its text,
 * caret, selection, drawn pixels and reports. Edits made by the user are reported twice over, to
 * the field's callback and as an event to the screen, while changes from code send no event. Keys
 * edit the field while it has the focus, which a click or set_hasFocus() gives it. A last test
 * builds its own driver and screen to show that a screen can tell its shortcuts from typing by
 * asking the field for its focus.
 */
#include "flixel/addons/ui/FlxUIInputText.h"

#include "flixel/FlxG.h"
#include "flixel/ui/UIStyle.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "lime/system/Clipboard.h"
#include "UIFixture.h"

namespace {

using flixel::addons::ui::FlxUIInputText;
namespace style = flixel::ui::style;

class InputTextTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        field = runtime::make<FlxUIInputText>(20, 20, 100, "", 8);
        // Records each call as "text|action", so one string shows both the text after the edit and
        // what caused it, such as "Hi |backspace".
        field->callback = runtime::Dynamic(runtime::makeFunction([this](runtime::Args args) -> runtime::Dynamic {
            calls.push_back(runtime::toString(args[0]) + "|" + runtime::toString(args[1]));
            return {};
        }));
        state->add(field);
        driver->step();
    }
    runtime::Ref<FlxUIInputText> field;
    std::vector<std::string> calls;
};

TEST_F(InputTextTest, AClickTakesTheFocusAndTypingEditsAndReportsEachChange) {
    type("w");
    EXPECT_EQ(field->get_text(), "");  // not focused yet
    click(40, 25);
    EXPECT_TRUE(field->get_hasFocus());
    // Shift makes the letter a capital. With "i", the space, "2" and the backspace that makes five
    // edits, hence five calls and five events.
    chord(KeyCode::LEFT_SHIFT, KeyCode::H);
    type("i 2");
    tap(KeyCode::BACKSPACE);
    EXPECT_EQ(field->get_text(), "Hi ");
    EXPECT_EQ(calls, (std::vector<std::string>{"H|input", "Hi|input", "Hi |input", "Hi 2|input", "Hi |backspace"}));
    ASSERT_EQ(state->events.size(), 5u);
    EXPECT_EQ(state->events[0].name, "change_input_text");
    EXPECT_TRUE(state->events[0].sender.same(runtime::Dynamic(field)));
    EXPECT_EQ(runtime::toString(state->events[4].data), "Hi ");
    tap(KeyCode::RETURN);
    // Enter reaches the callback with the text as it stands but sends the screen no event, so the
    // event count stays at 5.
    EXPECT_EQ(calls.back(), "Hi |enter");
    EXPECT_EQ(state->events.size(), 5u);  // Enter edits nothing
    click(250, 150);
    EXPECT_FALSE(field->get_hasFocus());
    type("x");
    EXPECT_EQ(field->get_text(), "Hi ");
}

TEST_F(InputTextTest, CaretSelectionAndTheClipboard) {
    field->set_text("abcdef");
    field->set_hasFocus(true);
    field->set_caretIndex(3);
    EXPECT_TRUE(state->events.empty());  // set from code
    // With the caret at 3, Backspace removes "c" and moves it to 2, then Delete removes "d" and
    // leaves it there: "abef", caret 2.
    tap(KeyCode::BACKSPACE);
    tap(KeyCode::DELETE);
    EXPECT_EQ(field->get_text(), "abef");
    EXPECT_EQ(field->get_caretIndex(), 2);
    // Extends from the caret at 2 back to 0, so "ab" is selected and the start is the lower index
    // although the selection was made leftwards.
    chord(KeyCode::LEFT_SHIFT, KeyCode::HOME);
    EXPECT_EQ(field->get_selectionStart(), 0);
    EXPECT_EQ(field->get_selectionEnd(), 2);
    type("x");  // replaces the selection
    EXPECT_EQ(field->get_text(), "xef");
    chord(KeyCode::LEFT_CTRL, KeyCode::A);
    chord(KeyCode::LEFT_CTRL, KeyCode::C);
    EXPECT_EQ(lime::system::Clipboard::get_text(), "xef");
    // Drops the selection first; pasting over it would give "xef" again instead of "xefxef".
    tap(KeyCode::END);
    chord(KeyCode::LEFT_CTRL, KeyCode::V);
    EXPECT_EQ(field->get_text(), "xefxef");
    // The caret goes from 6 to 5, then Shift+Left selects index 4, the second "e". Cutting it
    // leaves "xefxf" with the caret at 4, which is where the next paste goes.
    tap(KeyCode::LEFT);
    chord(KeyCode::LEFT_SHIFT, KeyCode::LEFT);
    chord(KeyCode::LEFT_CTRL, KeyCode::X);
    EXPECT_EQ(field->get_text(), "xefxf");
    EXPECT_EQ(lime::system::Clipboard::get_text(), "e");
    // The field holds one line, so a pasted line break is dropped and the words on both sides of
    // it join.
    lime::system::Clipboard::set_text("two\nlines");
    chord(KeyCode::LEFT_CTRL, KeyCode::V);
    EXPECT_EQ(field->get_text(), "xefxtwolinesf");
    field->set_text("ab");  // a shorter text from code keeps the caret inside it
    EXPECT_EQ(field->get_caretIndex(), 2);
}

TEST_F(InputTextTest, AClickPlacesTheCaretAndADragSelects) {
    field->set_text("WWWWWWWW");
    // The field starts at x 20 and its text 2 pixels further in, so x 23 is on the first letter's
    // left edge and puts the caret before it.
    click(20 + 2 + 1, 25);  // left of the first character
    EXPECT_EQ(field->get_caretIndex(), 0);
    click(118, 25);  // past the end
    EXPECT_EQ(field->get_caretIndex(), 8);
    // Press, move and release each get a frame of their own, so the field sees the pointer move
    // while the button is held. The press sets one end at 0 and the move takes the other to 8.
    driver->mouseMove(23, 25);
    driver->mouseButton(MouseButton::LEFT, true, 23, 25);
    driver->step();
    driver->mouseMove(118, 25);
    driver->step();
    driver->mouseButton(MouseButton::LEFT, false, 118, 25);
    driver->step();
    EXPECT_EQ(field->get_selectionStart(), 0);
    EXPECT_EQ(field->get_selectionEnd(), 8);
}

TEST_F(InputTextTest, TheFocusShowsAsAnAccentOutlineACaretAndTheSelection) {
    EXPECT_EQ(pixel(20, 20), static_cast<uint32_t>(style::OUTLINE));
    field->set_text("abc");
    field->set_hasFocus(true);
    // Selects all three letters, so the pixel just inside the text's left edge shows the
    // selection's colour.
    field->setSelection(0, 3);
    driver->step();
    EXPECT_EQ(pixel(20, 20), static_cast<uint32_t>(style::ACCENT));
    EXPECT_EQ(pixel(23, 22), static_cast<uint32_t>(style::SELECTION));
    // Moving the caret also ends the selection, so the field's plain colour shows again further
    // right.
    field->set_caretIndex(0);
    driver->step();
    EXPECT_EQ(pixel(22, 25), static_cast<uint32_t>(style::TEXT));  // the caret, at once after a change
    EXPECT_EQ(pixel(100, 25), static_cast<uint32_t>(style::FIELD));
}

TEST_F(InputTextTest, ALongTextScrollsToKeepTheCaretInView) {
    field->set_hasFocus(true);
    type("abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz");
    // 53 characters do not fit 100 pixels, so the text object itself moves left, past the field's
    // own edge. Home brings it back to 22, the field's x plus the 2 pixel inset.
    EXPECT_LT(field->textField->x, 20);  // shifted left
    tap(KeyCode::HOME);
    EXPECT_DOUBLE_EQ(field->textField->x, 22);
}

// A screen written the way the editors are: its own keys act only while none of its fields
// has the focus, and Enter takes the focus away.
class EditorLikeState : public uitest::RecordingState {
public:
    // Has to be set before the first frame, because update() reads it without a null check.
    runtime::Ref<FlxUIInputText> field;
    int actions = 0;
    void update(double elapsed) override {
        auto* keys = flixel::FlxG::keys();
        // The focus is tested before the base update. The Enter that ends typing takes the first
        // branch, so the shortcut is not looked at in that frame.
        if (field->get_hasFocus()) {
            if (keys->checkStatus(13, flixel::input::FlxInputState::JUST_PRESSED)) field->set_hasFocus(false);
        } else if (keys->checkStatus('W', flixel::input::FlxInputState::JUST_PRESSED)) {
            ++actions;
        }
        RecordingState::update(elapsed);
    }
};

TEST(InputTextFocus, TypingIntoAFocusedFieldDoesNotReachTheScreensKeys) {
    auto screen = runtime::make<EditorLikeState>();
    // The driver is given the screen through a function, and the test keeps its own reference so
    // that it can add the field before any step.
    support::GameDriver driver([&] { return screen; }, 320, 180, support::GameDriver::Audio::NoDevice);
    screen->field = runtime::make<FlxUIInputText>(10, 10, 100);
    screen->add(screen->field);
    auto tap = [&](KeyCode k) {
        driver.key(k, true);
        driver.step();
        driver.key(k, false);
        driver.step();
    };
    driver.step();
    screen->field->set_hasFocus(true);
    tap(KeyCode::W);
    tap(KeyCode::W);
    EXPECT_EQ(screen->field->get_text(), "ww");
    EXPECT_EQ(screen->actions, 0);
    tap(KeyCode::RETURN);
    EXPECT_FALSE(screen->field->get_hasFocus());
    // The same key that typed "ww" now counts as an action and leaves the text alone, since Enter
    // took the focus away.
    tap(KeyCode::W);
    EXPECT_EQ(screen->actions, 1);
    EXPECT_EQ(screen->field->get_text(), "ww");
}

}  // namespace
