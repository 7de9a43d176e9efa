/*
 * Shows the warning screen, answers it with simulated keys and steps frames until the title should
 * or should not appear. The set-up turns the flashing setting on, so that a change to off can be
 * seen, and the tests look into the save itself to tell a stored choice from one held only in
 * memory. The static leftState marks the warning as answered and makes the screen ignore further
 * keys.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/ClientPrefs.h"
#include "runtime/Access.h"
#include "states/FlashingState.h"

using states::FlashingState;

namespace {

class FlashingTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        backend::ClientPrefs::data->flashing = true;
        // As the title opens it: without fades.
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    // A key that is absent and one that is null both count as not saved.
    bool savedFlashingKey() {
        runtime::Dynamic v;
        return runtime::tryGetField(flixel::FlxG::save()->data, "flashing", v) && !v.isNull();
    }
};

TEST_F(FlashingTest, AcceptTurnsFlashingOffSavesAndFlickersBackToTheTitle) {
    auto& screen = start(runtime::make<FlashingState>());
    EXPECT_EQ(screen.warnText->get_text().size(), 183u);
    EXPECT_FALSE(savedFlashingKey());
    driver->key(KeyCode::RETURN, true);
    step();
    EXPECT_TRUE(FlashingState::leftState);
    EXPECT_FALSE(backend::ClientPrefs::data->flashing);
    EXPECT_TRUE(savedFlashingKey());  // saved in the frame of the press
    EXPECT_EQ(playing("confirmMenu"), 1);
    // Released and stepped first, so that the tap below is a new press and not the old one held.
    driver->key(KeyCode::RETURN, false);
    step();
    tap(KeyCode::RETURN);  // a second answer does nothing
    EXPECT_EQ(playing("confirmMenu"), 1);
    step(80);  // 1 s flicker, then most of the 0.5 s wait
    EXPECT_EQ(stateName(), "states.FlashingState");
    EXPECT_FALSE(screen.warnText->visible);
    EXPECT_TRUE(waitFor("states.TitleState", 0.3)) << stateName();  // no fade on the way back
}

TEST_F(FlashingTest, BackWinsOverAcceptAndLeavesTheSettingAlone) {
    auto& screen = start(runtime::make<FlashingState>());
    driver->key(KeyCode::RETURN, true);
    // Both keys go down before the step, so the screen sees them in the same frame and has to
    // choose.
    driver->key(KeyCode::ESCAPE, true);
    step();
    EXPECT_TRUE(backend::ClientPrefs::data->flashing);
    EXPECT_FALSE(savedFlashingKey());
    EXPECT_EQ(playing("cancelMenu"), 1);
    EXPECT_EQ(playing("confirmMenu"), 0);
    step(30);
    EXPECT_NEAR(screen.warnText->get_alpha(), 0.5, 0.05);
    EXPECT_TRUE(waitFor("states.TitleState", 0.6));
}

TEST_F(FlashingTest, AnAnsweredWarningIgnoresInput) {
    FlashingState::leftState = true;
    start(runtime::make<FlashingState>());
    tap(KeyCode::RETURN);
    tap(KeyCode::ESCAPE);
    // Longer than the flicker and wait that follow an accepted answer, so a late exit would show
    // below.
    step(120);
    EXPECT_EQ(stateName(), "states.FlashingState");
    EXPECT_EQ(playing("cancelMenu") + playing("confirmMenu"), 0);
}

}  // namespace
