/*
 * Runs the title screen frame by frame on the menu fixture and checks what it has built, skipped
 * or played after a given number of frames and presses. The flags TitleState::initialized,
 * closedState and playJingle are static and so outlive a screen: the first-title tests need
 * initialized to start false, while others set it by hand to get past the opening wait. Frame
 * counts stand for game time, and real time matters just where pictures decode on a worker.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Main.h"
#include "MenuFixture.h"
#include "backend/ClientPrefs.h"
#include "openfl/display/BitmapData.h"
#include "openfl/display/PicturePreload.h"
#include "runtime/Access.h"
#include "states/FlashingState.h"
#include "states/TitleState.h"

using states::TitleState;

namespace {

class TitleTest : public MenuTest {
protected:
    // Sets leftState after the base fixture's own setup, so it holds true whatever that setup did
    // to it.
    void SetUp() override {
        MenuTest::SetUp();
        states::FlashingState::leftState = true;  // the warning was answered
    }
    static std::string parts(const runtime::Dynamic& line) { return runtime::toString(line); }
};

TEST_F(TitleTest, IntroLinesAreMergedAndSplitAtTheirMarks) {
    std::filesystem::create_directories("mods/data");
    // Mixes a CRLF ending, a line of blanks and a final newline. The first line must yield two
    // parts with no carriage return, and the final newline must not add an entry, or back() would
    // not be the three-part line.
    write("mods/data/introText.txt", "tollgate--open all night\r\n   \none--two--three\n");
    auto& title = start(runtime::make<TitleState>());
    runtime::Ref<runtime::ArrayObj> lines = title.getIntroTextShit();
    ASSERT_GE(lines->items.size(), 2u);
    EXPECT_EQ(parts(lines->items[0]), "[tollgate,open all night]");
    EXPECT_EQ(parts(lines->items.back()), "[one,two,three]");  // once, after the shared copy's lines
    int tollgate = 0;
    for (const runtime::Dynamic& l : lines->items) tollgate += parts(l) == "[tollgate,open all night]";
    EXPECT_EQ(tollgate, 1);
}

TEST_F(TitleTest, TheFirstTitleWaitsASecondALaterOneSkipsItsIntro) {
    auto& title = start(runtime::make<TitleState>());
    step(50);
    EXPECT_FALSE(TitleState::initialized);
    EXPECT_FALSE(title.logoBl);
    // 50 frames fall short of the wait and 65 go past it. The flag set here is what lets the
    // second title below skip its intro within its first step.
    step(15);
    ASSERT_TRUE(TitleState::initialized);
    EXPECT_FALSE(title.skippedIntro);

    auto again = runtime::make<TitleState>();
    flixel::FlxG::game()->requestState(again);
    step();
    EXPECT_TRUE(again->skippedIntro);
    // Passes when the credits group is either no longer existing or no longer a member of the
    // state.
    EXPECT_FALSE(again->credGroup->exists && flixel::FlxG::state()->members.end() !=
                 std::find(flixel::FlxG::state()->members.begin(), flixel::FlxG::state()->members.end(), runtime::Ref<flixel::FlxBasic>(again->credGroup)));
}

TEST_F(TitleTest, TheIntrosPicturesDecodeDuringTheWaitAfterTheFirstFrameAndTheIntroTakesThem) {
    using openfl::display::PicturePreload;
    auto& title = start(runtime::make<TitleState>());
    EXPECT_EQ(PicturePreload::ready(), 0u);  // the first frame is drawn with no worker beside it
    step(2);
    // The logo, the dancer, the prompt, the studio's logo, the background and the letters.
    constexpr size_t kPictures = 6;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls in real time without stepping, so the title stays at its second frame and logoBl is
    // still empty below. The deadline makes a stuck worker fail the test instead of hanging it.
    while (PicturePreload::ready() < kPictures && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(PicturePreload::ready(), kPictures);
    EXPECT_FALSE(title.logoBl);
    step(60);
    ASSERT_TRUE(TitleState::initialized);
    // Only what the intro has not drawn yet (its lines' letters, at most) is still waiting.
    EXPECT_LE(PicturePreload::ready(), 1u);
    ASSERT_TRUE(title.logoBl && title.logoBl->get_pixels());
    EXPECT_GT(title.logoBl->get_pixels()->width, 0);
}

TEST_F(TitleTest, PressesWaitForTheScreenThenSkipTheIntroThenConfirmOnce) {
    auto& title = start(runtime::make<TitleState>());
    auto pad = driver->attachPad();
    tap(KeyCode::RETURN);  // during the first second: nothing is built yet
    EXPECT_FALSE(TitleState::initialized);
    EXPECT_FALSE(title.skippedIntro);
    step(60);
    ASSERT_TRUE(TitleState::initialized);
    tap(KeyCode::RETURN);  // one press skips the intro and no more
    EXPECT_TRUE(title.skippedIntro);
    EXPECT_FALSE(title.transitioning);
    EXPECT_EQ(playing("confirmMenu"), 0);

    pad->button(GamepadButton::START, true);  // a gamepad's START confirms
    step();
    pad->button(GamepadButton::START, false);
    step();
    EXPECT_TRUE(title.transitioning);
    EXPECT_EQ(playing("confirmMenu"), 1);
    tap(KeyCode::RETURN);  // ignored during the transition
    EXPECT_EQ(playing("confirmMenu"), 1);
    EXPECT_FALSE(TitleState::closedState);
    EXPECT_TRUE(waitFor("states.MainMenuState", 2));
    EXPECT_TRUE(TitleState::closedState);
}

TEST_F(TitleTest, WithTheShadersSettingOffThereIsNoHueShifterAndNoScreenEffect) {
    backend::ClientPrefs::data->shaders = false;
    backend::ClientPrefs::saveSettings();  // the title reloads the settings from the save
    // Starts from an empty list, so an entry found below could only have come from this title.
    Main::cameffs = runtime::makeArray();
    TitleState::initialized = true;
    auto& title = start(runtime::make<TitleState>());
    EXPECT_FALSE(title.swagShader);
    EXPECT_TRUE(Main::cameffs->items.empty());
    backend::ClientPrefs::data->shaders = true;
}

TEST_F(TitleTest, AJingleMissingFromTheAssetsEndsAtOnce) {
    TitleState::initialized = true;
    auto& title = start(runtime::make<TitleState>());
    // This title began with its intro skipped, so the flag is put back to let skipIntro run its
    // course again. No frame is stepped before the checks: the jingle has to end inside the call.
    title.skippedIntro = false;
    TitleState::playJingle = true;
    runtime::setField(flixel::FlxG::save()->data, "lumenDevsEasterEgg", "saffra");
    title.skipIntro();
    EXPECT_TRUE(title.skippedIntro);
    EXPECT_FALSE(TitleState::playJingle);
    EXPECT_FALSE(title.transitioning);
}

}  // namespace
