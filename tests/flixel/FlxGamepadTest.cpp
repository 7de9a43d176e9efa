// Gamepads driven by the platform layer's events, as the window hands them over.
#include <gtest/gtest.h>

#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "support/VirtualPad.h"

using flixel::input::FlxInputState;
using flixel::input::gamepad::FlxGamepad;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::gamepad::FlxGamepadManager;
using runtime::Dynamic;
using ID = FlxGamepadInputID;
using lime::ui::GamepadAxis;
using lime::ui::GamepadButton;
using lime::ui::GamepadFamily;

namespace {

using support::VirtualPad;

// Feeds one manager from virtual pads, with no window between them. Creating a pad is what
// connects it, and a test runs frame before it looks the pad up or reads its buttons.
class FlxGamepadTest : public ::testing::Test {
protected:
    // One frame's input update, after the events the pads sent.
    void frame() { pads->update(); }
    // A pad whose events go straight to the manager.
    VirtualPad pad(std::string name, GamepadFamily family) {
        // The callback keeps this, so a pad must not outlive the fixture; the tests hold their
        // pads as locals, which go first.
        return {[this](const lime::ui::WindowEvent& e) { pads->handleEvent(e); }, std::move(name), family};
    }
    // Each test gets a fresh manager, so its first pad has ID 0.
    runtime::Ref<FlxGamepadManager> pads = runtime::make<FlxGamepadManager>();
};

std::string modelName(const Dynamic& model) { return model.enumValuePtr() ? model.enumValuePtr()->name() : "null"; }

}  // namespace

TEST(FlxGamepadInputID, NamesAndCodesBothWays) {
    // ANY and NONE are negative, which keeps them apart from the codes of real inputs, starting at
    // A = 0.
    const std::pair<const char*, int> cases[] = {{"ANY", -2}, {"NONE", -1}, {"A", 0}, {"START", 7}, {"GUIDE", 10},
                                                 {"DPAD_RIGHT", 14}, {"LEFT_TRIGGER", 17}, {"RIGHT_ANALOG_STICK", 20},
                                                 {"EXTRA_3", 33}, {"LEFT_STICK_DIGITAL_UP", 34}, {"RIGHT_STICK_DIGITAL_LEFT", 41}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(ID::fromString(name), code);
        EXPECT_EQ(ID::toString(code).stringValue(), name);
    }
    EXPECT_EQ(ID::fromString("a"), ID::A);  // upper-cased first
    // An unknown name gives NONE instead of an error, while a code without a name, such as 22,
    // gives null.
    EXPECT_EQ(ID::fromString("JUMP"), ID::NONE);
    EXPECT_TRUE(ID::toString(22).isNull());
}

TEST_F(FlxGamepadTest, HotPlugGivesIdsNamesAndModels) {
    EXPECT_EQ(pads->get_numActiveGamepads(), 0);
    VirtualPad ps = pad("Test Pad PS", GamepadFamily::PLAYSTATION);
    frame();
    ASSERT_EQ(pads->get_numActiveGamepads(), 1);
    // The reference is kept past the detach below, so the pad object can still be asked whether it
    // is connected after the manager has dropped it.
    auto first = pads->getByID(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Test Pad PS");
    EXPECT_EQ(modelName(first->get_detectedModel()), "PS4");
    VirtualPad xb = pad("Test Pad XB", GamepadFamily::XBOX);
    frame();
    auto second = pads->getByID(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(modelName(second->model), "XINPUT");
    // A second pad does not displace the first; only when pad 0 goes does this answer move on to
    // pad 1.
    EXPECT_EQ(pads->get_firstActive(), first);

    ps.detach();
    frame();
    EXPECT_FALSE(pads->getByID(0));
    EXPECT_FALSE(first->connected);
    EXPECT_EQ(pads->get_numActiveGamepads(), 1);
    EXPECT_EQ(pads->get_firstActive(), second);
    EXPECT_EQ(pads->getByID(1), second);  // the others keep their IDs
    // IDs below and beyond the range give an empty reference, as a freed ID does.
    EXPECT_FALSE(pads->getByID(-1));
    EXPECT_FALSE(pads->getByID(5));

    VirtualPad again = pad("Test Pad Plain", GamepadFamily::UNKNOWN);
    frame();
    ASSERT_TRUE(pads->getByID(0));  // the lowest free ID
    // A pad of unknown family still gets a model value, not null.
    EXPECT_EQ(modelName(pads->getByID(0)->model), "UNKNOWN");
}

TEST_F(FlxGamepadTest, ButtonsGoThroughJustPressedHeldAndJustReleased) {
    VirtualPad vp = pad("Test Pad", GamepadFamily::PLAYSTATION);
    frame();
    // This local hides the fixture's pad() for the rest of the test, so the virtual pad has to be
    // made before it.
    auto pad = pads->getByID(0);
    ASSERT_TRUE(pad);
    vp.button(GamepadButton::A, true);
    vp.button(GamepadButton::DPAD_LEFT, true);
    frame();
    EXPECT_TRUE(pad->checkStatus(ID::A, FlxInputState::JUST_PRESSED));
    // PRESSED already holds in the frame of the press, together with JUST_PRESSED.
    EXPECT_TRUE(pad->checkStatus(ID::DPAD_LEFT, FlxInputState::PRESSED));
    EXPECT_EQ(pad->firstJustPressedID(), ID::A);
    EXPECT_TRUE(pads->anyJustPressed(ID::A));
    EXPECT_EQ(pads->lastActive, pad);
    // Scripts read the same states as fields named after the inputs. A known name that is up reads
    // false, but "a" is no field at all: here, unlike in fromString, case matters.
    Dynamic list = runtime::getField(Dynamic(pad), "justPressed");
    EXPECT_TRUE(runtime::getField(list, "A").boolValue());
    EXPECT_FALSE(runtime::getField(list, "B").boolValue());
    Dynamic out;
    EXPECT_FALSE(runtime::tryGetField(list, "a", out));
    // A frame without events ends JUST_PRESSED and leaves the button held.
    frame();
    EXPECT_FALSE(pad->checkStatus(ID::A, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(pad->checkStatus(ID::A, FlxInputState::PRESSED));
    vp.button(GamepadButton::A, false);
    frame();
    EXPECT_TRUE(pad->checkStatus(ID::A, FlxInputState::JUST_RELEASED));
    EXPECT_TRUE(pads->anyJustReleased(ID::A));
    // DPAD_LEFT was never released, so it answers for the array; the -1 beside it, which is NONE,
    // neither matches nor blocks the other entries.
    EXPECT_TRUE(pad->anyPressed(runtime::makeArray({Dynamic(-1), Dynamic(ID::DPAD_LEFT)})));
    EXPECT_FALSE(pad->anyPressed(runtime::makeArray({Dynamic(-1)})));
}

TEST_F(FlxGamepadTest, SticksAndTriggersAsAxesAndDirections) {
    VirtualPad vp = pad("Test Pad", GamepadFamily::PLAYSTATION);
    frame();
    auto pad = pads->getByID(0);
    ASSERT_TRUE(pad);
    vp.axis(GamepadAxis::LEFT_X, 1);
    // Up is negative on the vertical axis, so -1 here must read as LEFT_STICK_DIGITAL_UP below.
    vp.axis(GamepadAxis::LEFT_Y, -1);
    vp.axis(GamepadAxis::RIGHT_X, 0.09);  // inside the dead zone
    vp.axis(GamepadAxis::RIGHT_Y, 0.6);
    vp.axis(GamepadAxis::TRIGGER_LEFT, 1);
    frame();
    EXPECT_NEAR(pad->getXAxis(ID::LEFT_ANALOG_STICK), 1, 1e-9);
    EXPECT_NEAR(pad->getYAxis(ID::LEFT_ANALOG_STICK), -1, 1e-9);
    // Inside the dead zone the axis reads exactly 0, while 0.6 outside it comes through unchanged
    // and is not rescaled.
    EXPECT_EQ(pad->getXAxis(ID::RIGHT_ANALOG_STICK), 0);
    EXPECT_NEAR(pad->getYAxis(ID::RIGHT_ANALOG_STICK), 0.6, 1e-9);
    EXPECT_NEAR(pad->getAxis(ID::LEFT_TRIGGER), 1, 1e-9);
    struct Dir {
        int input;
        bool down;
    };
    // Each direction follows from the axes above: left X = 1 is right, left Y = -1 is up, right Y
    // = 0.6 is down, and right X = 0.09 is too small to count. A full trigger answers both as a
    // button and as an axis input.
    const Dir dirs[] = {{ID::LEFT_STICK_DIGITAL_RIGHT, true}, {ID::LEFT_STICK_DIGITAL_UP, true},
                        {ID::LEFT_STICK_DIGITAL_LEFT, false}, {ID::LEFT_STICK_DIGITAL_DOWN, false},
                        {ID::RIGHT_STICK_DIGITAL_RIGHT, false}, {ID::RIGHT_STICK_DIGITAL_DOWN, true},
                        {ID::LEFT_TRIGGER_BUTTON, true}, {ID::LEFT_TRIGGER, true}, {ID::RIGHT_TRIGGER_BUTTON, false}};
    for (const Dir& d : dirs) EXPECT_EQ(pad->checkStatus(d.input, FlxInputState::PRESSED), d.down) << d.input;
    EXPECT_TRUE(pad->checkStatus(ID::LEFT_STICK_DIGITAL_UP, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(pads->anyMovedXAxis(ID::LEFT_ANALOG_STICK));
    // The 0.09 on the right stick does not count as movement either.
    EXPECT_FALSE(pads->anyMovedXAxis(ID::RIGHT_ANALOG_STICK));
    // This acts at once, with no frame between: 0.6 is below 0.7, so the axis reads 0. The reset
    // afterwards gives each pad its own dead zone back.
    pads->globalDeadZone = 0.7;  // a global dead zone overrides each pad's
    EXPECT_EQ(pad->getYAxis(ID::RIGHT_ANALOG_STICK), 0);
    pads->globalDeadZone.reset();
    // Letting the stick return to the centre counts as releasing its digital direction.
    vp.axis(GamepadAxis::LEFT_X, 0);
    frame();
    EXPECT_TRUE(pad->checkStatus(ID::LEFT_STICK_DIGITAL_RIGHT, FlxInputState::JUST_RELEASED));
}

TEST_F(FlxGamepadTest, AnyPadQueriesAndLastActive) {
    EXPECT_FALSE(pads->anyPressed(ID::ANY));
    EXPECT_FALSE(pads->anyPressed(ID::NONE));  // no pad, no answer
    VirtualPad one = pad("One", GamepadFamily::PLAYSTATION);
    VirtualPad two = pad("Two", GamepadFamily::XBOX);
    frame();
    EXPECT_FALSE(pads->anyPressed(ID::ANY));
    EXPECT_TRUE(pads->anyPressed(ID::NONE));  // some pad has nothing held
    two.button(GamepadButton::START, true);
    frame();
    // The second pad got ID 1, and its START makes it the last active one until pad 0 presses B.
    EXPECT_EQ(pads->lastActive, pads->getByID(1));
    EXPECT_TRUE(pads->anyPressed(ID::START));
    EXPECT_TRUE(pads->anyButton(FlxInputState::PRESSED));
    EXPECT_TRUE(pads->anyPressed(ID::NONE));  // pad 0 still holds nothing
    one.button(GamepadButton::B, true);
    frame();
    EXPECT_EQ(pads->lastActive, pads->getByID(0));
    // Pad 0 holds B and pad 1 still holds START, so no pad is left with nothing held.
    EXPECT_FALSE(pads->anyPressed(ID::NONE));
    EXPECT_EQ(pads->getActiveGamepadIDs().arrayPtr()->items.size(), 2u);
    // The detach comes while START is still held, and in the same frame as a release on the other
    // pad; one pad must remain.
    two.detach();
    one.button(GamepadButton::B, false);
    frame();
    EXPECT_EQ(pads->get_numActiveGamepads(), 1);
}
