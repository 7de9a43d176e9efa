/*
 * Feeds key and gamepad events to the game and checks what the named actions answer. An event
 * counts once frame() has moved the input on, and just-pressed and just-released answers hold for
 * that one frame. A query looks its action up in bind maps that Controls shares with ClientPrefs,
 * so a rebinding there takes effect at once. Queries also have a side effect: an answer of true
 * sets controllerMode to the device that gave it, so the order of queries matters in the gamepad
 * test.
 */
#include "backend/Controls.h"

#include "InputPads.h"
#include "backend/ClientPrefs.h"
#include "runtime/Access.h"

using backend::ClientPrefs;
using backend::Controls;
using runtime::Dynamic;

namespace {

class ControlsTest : public InputPads {
protected:
    void SetUp() override {
        InputPads::SetUp();
        ClientPrefs::loadDefaultKeys();
    }
    // The bind maps are static and the rebinding test edits a list in place, so the defaults have
    // to be restored for the next test.
    void TearDown() override {
        ClientPrefs::resetKeys();
        InputPads::TearDown();
    }
    // Reads the property by name, which runs its getter. Other checks call the get_ methods or
    // pass a bind's name, so all three ways in are covered.
    bool action(const char* property) { return runtime::getField(Dynamic(controls), property).boolValue(); }
    // Made with the fixture object, before SetUp runs. It matches the maps of ClientPrefs only as
    // long as loadDefaultKeys keeps the same map objects.
    runtime::Ref<Controls> controls = runtime::make<Controls>();
};

}  // namespace

TEST_F(ControlsTest, SharesTheBindMapsOfTheSettings) {
    EXPECT_EQ(controls->keyboardBinds, ClientPrefs::keyBinds);
    EXPECT_EQ(controls->gamepadBinds, ClientPrefs::gamepadBinds);
    EXPECT_FALSE(controls->controllerMode);
}

TEST_F(ControlsTest, KeyboardThroughPressHoldAndRelease) {
    flixel::FlxG::keys()->onKeyDown(65);  // A: note_left and ui_left
    frame();
    EXPECT_TRUE(action("NOTE_LEFT_P"));
    EXPECT_TRUE(action("UI_LEFT_P"));
    EXPECT_TRUE(action("NOTE_LEFT"));  // held includes the frame of the press
    EXPECT_FALSE(action("NOTE_LEFT_R"));
    EXPECT_FALSE(action("NOTE_RIGHT_P"));
    // No event comes in between, so the key turns from just pressed to merely held.
    frame();
    EXPECT_FALSE(controls->get_NOTE_LEFT_P());
    EXPECT_TRUE(controls->get_NOTE_LEFT());
    flixel::FlxG::keys()->onKeyUp(65);
    frame();
    EXPECT_TRUE(controls->get_NOTE_LEFT_R());
    EXPECT_FALSE(controls->get_NOTE_LEFT());

    // ACCEPT, BACK, PAUSE and RESET are just-pressed queries; ENTER is both accept and pause.
    flixel::FlxG::keys()->onKeyDown(13);
    frame();
    EXPECT_TRUE(action("ACCEPT"));
    EXPECT_TRUE(action("PAUSE"));
    EXPECT_FALSE(action("BACK"));
    frame();
    EXPECT_FALSE(action("ACCEPT"));
}

TEST_F(ControlsTest, BindsWithoutAPropertyAndUnknownNames) {
    flixel::FlxG::keys()->onKeyDown(55);  // SEVEN
    frame();
    EXPECT_TRUE(controls->justPressed("debug_1"));
    // Starts from true, so a query that answered false and still switched the mode off would be
    // noticed.
    controls->controllerMode = true;
    EXPECT_FALSE(controls->justPressed("no_such_bind"));
    EXPECT_FALSE(controls->pressed("no_such_bind"));
    EXPECT_TRUE(controls->controllerMode);  // an answer of false changes nothing
    // A null list counts as nothing pressed. A bind such as volume_up has no gamepad list at all.
    EXPECT_FALSE(controls->_myGamepadPressed(nullptr));
}

TEST_F(ControlsTest, RebindingIsSeenByTheNextQuery) {
    ClientPrefs::keyBinds->get("accept").arrayPtr()->items[0] = 75;  // K in place of SPACE
    flixel::FlxG::keys()->onKeyDown(75);
    frame();
    EXPECT_TRUE(controls->get_ACCEPT());
    // SPACE is the key that was replaced above; a query working from an older copy of the list
    // would still accept it.
    flixel::FlxG::keys()->onKeyUp(75);
    flixel::FlxG::keys()->onKeyDown(32);
    frame();
    EXPECT_FALSE(controls->get_ACCEPT());
}

TEST_F(ControlsTest, GamepadAnswersSetControllerModeAndTheKeyboardWinsATie) {
    support::VirtualPad xbox = pad("Controls Pad", GamepadFamily::XBOX);
    frame();
    ASSERT_EQ(flixel::FlxG::gamepads()->get_numActiveGamepads(), 1);

    xbox.button(GamepadButton::START, true);  // accept's second button
    frame();
    EXPECT_TRUE(action("ACCEPT"));
    EXPECT_TRUE(controls->controllerMode);
    EXPECT_FALSE(action("NOTE_LEFT"));
    EXPECT_TRUE(controls->controllerMode);

    xbox.button(GamepadButton::DPAD_UP, true);
    flixel::FlxG::keys()->onKeyDown(87);  // W: the same bind on both devices in one frame
    frame();
    // Both devices have just pressed this bind. The keyboard's answer settles it and turns
    // controllerMode off, although the pad had turned it on.
    EXPECT_TRUE(controls->get_NOTE_UP_P());
    EXPECT_FALSE(controls->controllerMode);

    EXPECT_TRUE(controls->get_UI_UP());  // held on the pad alone after the key is let go
    flixel::FlxG::keys()->onKeyUp(87);
    // After two frames the key is past its release as well, so only the pad can answer, and its
    // answer turns controllerMode on again.
    frame();
    frame();
    EXPECT_TRUE(controls->get_UI_UP());
    EXPECT_TRUE(controls->controllerMode);
    xbox.button(GamepadButton::DPAD_UP, false);
    frame();
    EXPECT_TRUE(controls->justReleased("note_up"));

    // volume binds have no gamepad list: the keyboard alone answers
    EXPECT_FALSE(controls->pressed("volume_up"));
    // The frame after detach lets the game handle the removal while the fixture is still up.
    xbox.detach();
    frame();
}

TEST(ControlsRegistry, ActionPropertiesReadOnlyAndMembersInOrder) {
    const runtime::ClassInfo& c = runtime::classOf<Controls>();
    std::vector<std::string> fields, methods;
    for (const runtime::Member& m : c.members)
        if (!m.isStatic) (m.kind == runtime::Member::Kind::Method ? methods : fields).push_back(m.name.str());
    // 8 just-pressed, 8 held and 8 just-released directions and 4 single actions make 28
    // properties; the 3 plain fields after them make 31. The indices below are the starts of those
    // groups.
    ASSERT_EQ(fields.size(), 31u);
    EXPECT_EQ(fields[0], "UI_UP_P");
    EXPECT_EQ(fields[8], "UI_UP");
    EXPECT_EQ(fields[16], "UI_UP_R");
    EXPECT_EQ(fields[24], "ACCEPT");
    EXPECT_EQ(fields[28], "keyboardBinds");
    EXPECT_EQ(fields[30], "controllerMode");
    // 28 getters, one for each action property, and 6 query methods, which begin at index 28.
    ASSERT_EQ(methods.size(), 34u);
    EXPECT_EQ(methods[0], "get_UI_UP_P");
    EXPECT_EQ(methods[27], "get_RESET");
    EXPECT_EQ(methods[28], "justPressed");
    EXPECT_EQ(methods[33], "_myGamepadJustReleased");
    Dynamic controls(runtime::make<Controls>());
    // An action has a getter and no setter, so writing to it throws, while controllerMode below is
    // a plain field and takes the value.
    EXPECT_ANY_THROW(runtime::setField(controls, "ACCEPT", true));
    runtime::setField(controls, "controllerMode", true);
    EXPECT_TRUE(runtime::getField(controls, "controllerMode").boolValue());
    Dynamic getter = runtime::getField(controls, "get_BACK");
    EXPECT_TRUE(getter.isFunction());
}
