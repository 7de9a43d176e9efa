/*
 * Checks the numeric stepper by its two buttons, by typing and by calls from code. The value and
 * the text in its field are tested apart, as they may differ for a while: the text is rounded for
 * show and may run past the range while the user types. Clicks and typing send events to the
 * screen, and set_value() sends none. Clicks aim at the positions the buttons report, which the
 * fixture reads after the stepper is laid out.
 */
#include "flixel/addons/ui/FlxUINumericStepper.h"

#include <cmath>

#include "UIFixture.h"

namespace {

using flixel::addons::ui::FlxUINumericStepper;

class StepperTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The chart's tempo stepper: step 1, default 1, 1 to 400, three decimals.
        stepper = runtime::make<FlxUINumericStepper>(10, 10, 1, 1, 1, 400, 3);
        stepper->name = "song_bpm";
        state->add(stepper);
        driver->step();
    }
    // Centres of the two buttons, right of the 40-pixel field.
    int32_t plusX() const { return static_cast<int32_t>(stepper->button_plus->x + 4); }
    // Four pixels in from the button's corner, like the other two helpers.
    int32_t minusX() const { return static_cast<int32_t>(stepper->button_minus->x + 4); }
    int32_t buttonY() const { return static_cast<int32_t>(stepper->button_plus->y + 4); }

    runtime::Ref<FlxUINumericStepper> stepper;
};

// The value goes 1, 2, 3, 2. Each click sends its own event first and then the change, so three
// clicks make six events, and the first change carries 2.
TEST_F(StepperTest, ButtonsStepAndReportAClickThenTheChange) {
    click(plusX(), buttonY());
    click(plusX(), buttonY());
    click(minusX(), buttonY());
    EXPECT_EQ(stepper->get_value(), 2);
    EXPECT_EQ(stepper->text_field->get_text(), "2");
    EXPECT_EQ(state->names(), (std::vector<std::string>{"click_numeric_stepper", "change_numeric_stepper", "click_numeric_stepper",
                                                        "change_numeric_stepper", "click_numeric_stepper", "change_numeric_stepper"}));
    EXPECT_TRUE(state->events[0].sender.same(runtime::Dynamic(stepper)));
    EXPECT_EQ(runtime::toFloat(state->events[1].data), 2);
    state->events.clear();
    click(minusX(), buttonY());
    click(minusX(), buttonY());  // at the minimum: a click, no change
    EXPECT_EQ(stepper->get_value(), 1);
    EXPECT_EQ(state->names(), (std::vector<std::string>{"click_numeric_stepper", "change_numeric_stepper", "click_numeric_stepper"}));
}

TEST_F(StepperTest, AValueFromCodeIsClampedAndReportsNothing) {
    // What goes in, the value kept and the text shown. NAN ends at 1, which is both the default
    // and the minimum here. 123.45678 is kept whole, and the three decimals limit the text alone.
    struct Case {
        double in, value;
        const char* text;
    } cases[] = {{150, 150, "150"}, {5000, 400, "400"}, {-3, 1, "1"}, {NAN, 1, "1"}, {123.45678, 123.45678, "123.457"}};
    for (const Case& c : cases) {
        stepper->set_value(c.in);
        EXPECT_DOUBLE_EQ(stepper->get_value(), c.value) << c.in;
        EXPECT_EQ(stepper->text_field->get_text(), c.text) << c.in;
    }
    // Gives an event sent during an update the chance to show up before the list is checked.
    driver->step();
    EXPECT_TRUE(state->events.empty());
}

TEST_F(StepperTest, FractionalStepsLandOnTheirDecimals) {
    auto volume = runtime::make<FlxUINumericStepper>(10, 60, 0.1, 0.7, 0, 1, 1);
    state->add(volume);
    driver->step();
    // Three clicks take 0.7 to 1 and the other two find it at the maximum. The plain equality that
    // follows allows no rounding error.
    for (int i = 0; i < 5; ++i) click(static_cast<int32_t>(volume->button_plus->x + 4), static_cast<int32_t>(volume->button_plus->y + 4));
    EXPECT_EQ(volume->get_value(), 1);
    click(static_cast<int32_t>(volume->button_minus->x + 4), static_cast<int32_t>(volume->button_minus->y + 4));
    EXPECT_EQ(volume->get_value(), 0.9);  // exactly, not 0.8999999999999999
    EXPECT_EQ(volume->text_field->get_text(), "0.9");
}

TEST_F(StepperTest, TypingChangesTheValueAsItReadsAndTheTextSettlesOnLeaving) {
    click(20, 15);
    ASSERT_TRUE(stepper->text_field->get_hasFocus());
    // Selects the old "1", so that "25" replaces it instead of being added to it.
    chord(KeyCode::LEFT_CTRL, KeyCode::A);
    type("25");
    EXPECT_EQ(stepper->get_value(), 25);
    type("00");  // 2500 reads past the maximum
    EXPECT_EQ(stepper->get_value(), 400);
    EXPECT_EQ(stepper->text_field->get_text(), "2500");  // left alone while typing
    // Each key that changes the value reports once, and the last reports the clamped 400 rather
    // than 2500.
    EXPECT_EQ(state->names(), std::vector<std::string>(4, "change_numeric_stepper"));  // 2, 25, 250, 400
    // A click away from the field takes its focus, and that is when the text is rewritten from the
    // value.
    click(300, 170);
    EXPECT_EQ(stepper->text_field->get_text(), "400");
    click(20, 15);
    chord(KeyCode::LEFT_CTRL, KeyCode::A);
    tap(KeyCode::BACKSPACE);  // empty: no number yet, the value stays
    EXPECT_EQ(stepper->get_value(), 400);
    type("7");
    // Enter settles the text as leaving the field does.
    tap(KeyCode::RETURN);
    EXPECT_EQ(stepper->get_value(), 7);
    EXPECT_EQ(stepper->text_field->get_text(), "7");
}

}  // namespace
