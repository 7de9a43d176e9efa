/*
 * Checks a slider bound to a field of a plain object by the field's name. The binding works both
 * ways: a drag writes the field and sends an event, and a change made to the field elsewhere moves
 * the handle at the next frame without an event. Positions along the bar map evenly to the range,
 * and anything past either end is clamped.
 */
#include "flixel/addons/ui/FlxUISlider.h"

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "UIFixture.h"

namespace {

using flixel::addons::ui::FlxUISlider;

class SliderTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        editor = runtime::Dynamic(runtime::makeAnon());
        // The field has to hold a number before the slider is built on it.
        runtime::setField(editor, "playbackSpeed", runtime::Dynamic(1.0));
        // The chart editor's rate slider: 0.5 to 3, 150 wide, bar white, handle black.
        slider = runtime::make<FlxUISlider>(editor, "playbackSpeed", 20, 40, 0.5, 3, 150, 15, 5, static_cast<int32_t>(0xFFFFFFFF),
                                            static_cast<int32_t>(0xFF000000));
        state->add(slider);
        driver->step();
    }
    // Reads the object and not the slider, so it proves that the drag was written through.
    double speed() { return runtime::toFloat(runtime::getField(editor, "playbackSpeed")); }
    // Takes three frames: press, move while held, release. The row, y 59, is where the bar and the
    // handle are drawn.
    void drag(int32_t fromX, int32_t toX) {
        const int32_t y = 40 + 12 + 7;
        driver->mouseMove(fromX, y);
        driver->mouseButton(MouseButton::LEFT, true, fromX, y);
        driver->step();
        driver->mouseMove(toX, y);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, false, toX, y);
        driver->step();
    }
    runtime::Dynamic editor;
    runtime::Ref<FlxUISlider> slider;
};

TEST_F(SliderTest, DraggingWritesTheBoundFieldWithinTheRangeAndReportsIt) {
    EXPECT_EQ(slider->nameLabel->get_text(), "playbackSpeed");
    EXPECT_EQ(slider->valueLabel->get_text(), "1");
    // The bar runs from x 20 over 150 pixels for a range of 2.5. The value 1 puts the handle 30
    // pixels along, where the drag picks it up, and 75 pixels is half way: 1.75.
    drag(20 + 30, 20 + 75);  // to the middle: 0.5 + 2.5 / 2
    EXPECT_DOUBLE_EQ(speed(), 1.75);
    drag(20 + 75, 400);  // past the end
    EXPECT_DOUBLE_EQ(speed(), 3);
    EXPECT_EQ(slider->valueLabel->get_text(), "3");
    ASSERT_FALSE(state->events.empty());
    EXPECT_EQ(state->events.back().name, "change_slider");
    EXPECT_TRUE(state->events.back().sender.same(runtime::Dynamic(slider)));
    EXPECT_DOUBLE_EQ(runtime::toFloat(state->events.back().data), 3);
    // Starts at the handle, now at the right end, and stops left of the bar, which gives the
    // minimum.
    drag(20 + 150, 0);
    EXPECT_DOUBLE_EQ(speed(), 0.5);
}

TEST_F(SliderTest, FollowsTheFieldWhenItChangesElsewhereAndReportsNothing) {
    // (2.25 - 0.5) / 2.5 is 0.7, and 0.7 of 150 pixels is 105, the handle's centre.
    runtime::setField(editor, "playbackSpeed", runtime::Dynamic(2.25));
    driver->step();
    EXPECT_DOUBLE_EQ(slider->value, 2.25);
    EXPECT_DOUBLE_EQ(slider->handle->x + slider->handle->get_width() / 2, 20 + 105);  // 70 % along
    EXPECT_EQ(pixel(20 + 105, 40 + 12 + 7), 0xFF000000u | 0x000000);  // the black handle
    EXPECT_EQ(pixel(20 + 60, 40 + 12 + 7), 0xFFFFFFFFu);              // the white bar
    runtime::setField(editor, "playbackSpeed", runtime::Dynamic(9.0));  // out of range shows clamped
    driver->step();
    EXPECT_DOUBLE_EQ(slider->value, 3);
    EXPECT_TRUE(state->events.empty());
}

}  // namespace
