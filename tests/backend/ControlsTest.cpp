#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "runtime/Access.h"
#include "support/GameDriver.h"

namespace {

using backend::Controls;

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend::ClientPrefs::loadDefaultKeys();
        backend::ClientPrefs::resetKeys(false);
        controls = runtime::make<Controls>();
    }
    // Reads an action property by name, as scripts and the overlays do.
    bool action(const char* name) { return runtime::isTrue(runtime::getField(runtime::Dynamic(controls), name)); }

    support::GameDriver game{[] { return runtime::make<flixel::FlxState>(); }, 64, 48, support::GameDriver::Audio::NoDevice};
    runtime::Ref<Controls> controls;
};

TEST_F(ControlsTest, ActionsFollowTheKeyStates) {
    EXPECT_EQ(controls->keyboardBinds.get(), backend::ClientPrefs::keyBinds.get());  // shared, not copied
    game.key(SDLK_RETURN, true);
    game.step();
    EXPECT_TRUE(action("ACCEPT"));
    EXPECT_TRUE(action("PAUSE"));
    EXPECT_FALSE(action("BACK"));
    game.step();
    EXPECT_FALSE(action("ACCEPT"));  // just pressed only in its first frame

    game.key(SDLK_LEFT, true);
    game.step();
    EXPECT_TRUE(action("UI_LEFT_P"));
    EXPECT_TRUE(action("UI_LEFT"));
    EXPECT_TRUE(action("NOTE_LEFT"));
    game.step();
    EXPECT_FALSE(action("UI_LEFT_P"));
    EXPECT_TRUE(action("UI_LEFT"));
    game.key(SDLK_LEFT, false);
    game.step();
    EXPECT_TRUE(action("UI_LEFT_R"));
    EXPECT_FALSE(action("UI_LEFT"));
    EXPECT_FALSE(controls->justPressed("no_such_bind"));
}

TEST_F(ControlsTest, TheAnsweringSourceSetsControllerMode) {
    auto pad = game.attachPad();
    game.step();
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    game.step();
    EXPECT_TRUE(action("ACCEPT"));
    EXPECT_TRUE(controls->controllerMode);
    EXPECT_FALSE(action("NOTE_LEFT"));  // a false answer leaves the mode alone
    EXPECT_TRUE(controls->controllerMode);

    game.key(SDLK_SPACE, true);
    game.step();
    EXPECT_TRUE(controls->pressed("accept"));  // key and button both down: the keyboard answers
    EXPECT_FALSE(controls->controllerMode);
}

TEST_F(ControlsTest, ARebindingTakesEffectAtTheNextQuery) {
    backend::ClientPrefs::keyBinds->set("accept", runtime::Dynamic(runtime::makeArray({runtime::Dynamic(71)})));  // G
    game.key(SDLK_g, true);
    game.step();
    EXPECT_TRUE(action("ACCEPT"));
    backend::ClientPrefs::resetKeys(false);
}

}  // namespace
