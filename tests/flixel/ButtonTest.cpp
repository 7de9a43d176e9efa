/*
 * Drives one button with simulated mouse input and counts how often its callback runs. The fixture
 * builds a state, a driver that shows it and a button added to it; press then moves the pointer,
 * sends the button event and steps a frame, so the checks after it see what that frame made of the
 * input.
 */
#include <gtest/gtest.h>

#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "support/GameDriver.h"

namespace {

using flixel::ui::FlxButton;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = runtime::make<flixel::FlxState>();
        driver = std::make_unique<support::GameDriver>([this] { return screen; }, 320, 180, support::GameDriver::Audio::NoDevice);
        button = runtime::make<FlxButton>(100, 50, std::string("Go"), runtime::Dynamic(runtime::makeFunction([this](runtime::Args) -> runtime::Dynamic {
            ++clicks;
            return {};
        }, 0)));
        screen->add(button);
    }
    void press(bool down, int32_t x, int32_t y) {
        driver->mouseMove(x, y);
        driver->mouseButton(MouseButton::LEFT, down, x, y);
        driver->step();
    }

    runtime::Ref<flixel::FlxState> screen;
    std::unique_ptr<support::GameDriver> driver;
    runtime::Ref<FlxButton> button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnReleaseAfterAPressOnTheButton) {
    // At (100, 50) with this size the button covers x 100 to 180 and y 50 to 70, so (110, 55) hits
    // it and (10, 10) misses.
    EXPECT_EQ(button->get_width(), 80);
    EXPECT_EQ(button->get_height(), 20);
    press(true, 110, 55);
    EXPECT_EQ(button->status, FlxButton::PRESSED);
    EXPECT_EQ(clicks, 0);
    EXPECT_DOUBLE_EQ(button->label->y, 54);  // the label sinks a pixel while pressed
    press(false, 110, 55);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->status, FlxButton::HIGHLIGHT);
    driver->mouseMove(10, 10);
    driver->step();
    EXPECT_EQ(button->status, FlxButton::NORMAL);
}

TEST_F(ButtonTest, APressThatStartsOrEndsElsewhereDoesNotClick) {
    press(true, 10, 10);
    press(false, 110, 55);
    press(true, 110, 55);
    press(false, 10, 10);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
