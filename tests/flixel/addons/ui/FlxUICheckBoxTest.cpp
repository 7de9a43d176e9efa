/*
 * Clicks and paints a FlxUICheckBox in a stepped game, checking when it toggles, whom it tells and
 * which pixels it shows. The fixture puts one box at (20, 20) and steps once so that it is laid
 * out before a test touches it. A user's click is observed along two paths, the box's own callback
 * and the events the state receives, while a change from code must leave both empty. Pixel checks
 * need a step after each change, because they read the last drawn frame.
 */
#include "flixel/addons/ui/FlxUICheckBox.h"

#include "flixel/ui/UIStyle.h"
#include "UIFixture.h"

namespace {

using flixel::addons::ui::FlxUICheckBox;
namespace style = flixel::ui::style;

class CheckBoxTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        box = runtime::make<FlxUICheckBox>(20, 20, nullptr, nullptr, "Must hit section", 100, nullptr,
                                           runtime::Dynamic(runtime::makeFunction([this](runtime::Args) -> runtime::Dynamic {
                                               // Reads the box at the time of the call, so the
                                               // recorded value shows whether the toggle came
                                               // before the callback.
                                               stateSeenByCallback.push_back(box->get_checked());
                                               return {};
                                           })));
        state->add(box);
        driver->step();
    }
    runtime::Ref<FlxUICheckBox> box;
    std::vector<bool> stateSeenByCallback;
};

TEST_F(CheckBoxTest, AClickTogglesThenRunsTheCallbackThenReportsTheNewState) {
    click(25, 25);  // on the box
    click(60, 24);  // on the label
    // The box starts unchecked: the first click records true and the second, on the label, records
    // false.
    EXPECT_EQ(stateSeenByCallback, (std::vector<bool>{true, false}));
    ASSERT_EQ(state->names(), (std::vector<std::string>{"click_check_box", "click_check_box"}));
    EXPECT_TRUE(state->events[0].sender.same(runtime::Dynamic(box)));
    EXPECT_TRUE(state->events[0].data.same(runtime::Dynamic(true)));
    EXPECT_TRUE(state->events[1].data.same(runtime::Dynamic(false)));
    EXPECT_EQ(box->get_text(), "Must hit section");
    EXPECT_EQ(box->getLabel()->get_text(), "Must hit section");
}

TEST_F(CheckBoxTest, OnlyTheLabelsTextTakesClicksSoABoxBesideAShortLabelGetsItsOwn) {
    // Two boxes 100 pixels apart with labels of field width 100: the second box lies under
    // the end of the first label's field.
    auto notes = runtime::make<FlxUICheckBox>(20, 60, nullptr, nullptr, "Notes", 100);
    auto events = runtime::make<FlxUICheckBox>(120, 60, nullptr, nullptr, "Events", 100);
    state->add(notes);
    state->add(events);
    driver->step();
    // Five pixels inside the second box, yet still within the first label's field, so a hit test
    // on the whole field would toggle the wrong box.
    click(125, 65);
    EXPECT_FALSE(notes->get_checked());
    EXPECT_TRUE(events->get_checked());
    click(notes->getLabel()->x + 4, 64);  // on the text
    EXPECT_TRUE(notes->get_checked());
}

TEST_F(CheckBoxTest, CheckingFromCodeReportsNothingAndShowsTheMark) {
    // Four pixels right and seven down from the box's corner, a point the mark covers when checked
    // and the plain face shows otherwise.
    const uint32_t empty = pixel(24, 27);
    EXPECT_EQ(empty, static_cast<uint32_t>(style::FIELD));
    box->set_checked(true);
    driver->step();
    EXPECT_EQ(pixel(24, 27), static_cast<uint32_t>(style::ACCENT));
    EXPECT_TRUE(stateSeenByCallback.empty());
    EXPECT_TRUE(state->events.empty());
}

TEST_F(CheckBoxTest, APressThatEndsOffTheBoxOrABoxHiddenOrAsleepDoesNotToggle) {
    driver->mouseMove(25, 25);
    driver->mouseButton(MouseButton::LEFT, true, 25, 25);
    // Press and release get separate steps so that the box sees the button go down on it before
    // the pointer leaves.
    driver->step();
    driver->mouseMove(250, 150);
    driver->mouseButton(MouseButton::LEFT, false, 250, 150);
    driver->step();
    box->visible = false;
    click(25, 25);
    // Shown again before it is put to sleep, so that the second click tests active alone.
    box->visible = true;
    box->active = false;
    click(25, 25);
    EXPECT_FALSE(box->get_checked());
    EXPECT_TRUE(state->events.empty());
}

TEST_F(CheckBoxTest, FollowsItsCameraScrollFactorAndAlpha) {
    flixel::FlxG::camera()->scroll().set(10, 0);
    driver->step();
    EXPECT_EQ(pixel(24 - 10, 27), static_cast<uint32_t>(style::FIELD));  // scrolled with the world
    // With factor 0 the camera's scroll of 10 no longer shifts the box, so its mark is read at x =
    // 24 again and not at 14.
    box->scrollFactor().set(0, 0);
    box->set_checked(true);
    box->set_alpha(0.5);
    driver->step();
    const uint32_t mark = pixel(24, 27);
    EXPECT_NE(mark, static_cast<uint32_t>(style::ACCENT));  // half-faded over the black screen
    // Alpha 0.5 over black halves the red channel; the tolerance of 6 leaves room for rounding in
    // the blend.
    EXPECT_NEAR(static_cast<int>((mark >> 16) & 0xFF), ((style::ACCENT >> 16) & 0xFF) / 2, 6);
}

}  // namespace
