/*
 * Opens the notice about a newer release and leaves it by keys, checking what is heard, how it
 * fades and whether a link is opened. Both ways out end in the main menu, and only accepting opens
 * the releases page.
 */
#include <gtest/gtest.h>

#include "LinkMenuFixture.h"
#include "states/MainMenuState.h"
#include "states/OutdatedState.h"
#include "states/TitleState.h"

using states::OutdatedState;

namespace {

class OutdatedTest : public LinkMenuTest {
protected:
    OutdatedState& open() { return openScreen<OutdatedState>(); }
};

TEST_F(OutdatedTest, BackFadesTheNoticeOutOnceThenOpensTheMainMenu) {
    auto& notice = open();
    const std::string& text = notice.warnText->get_text();
    EXPECT_NE(text.find("outdated version of Lumen Engine (" + states::MainMenuState::lumenEngineVersion + ")"), std::string::npos);
    EXPECT_NE(text.find("please update to !"), std::string::npos);  // no newer version is known

    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(OutdatedState::leftState);
    EXPECT_EQ(playing("cancelMenu"), 1);
    tap(KeyCode::ESCAPE);  // ignored while it fades
    tap(KeyCode::RETURN);
    // Still one sound: a second accepted key would have started another.
    EXPECT_EQ(playing("cancelMenu"), 1);
    // 24 frames are 0.4 s at 60 a second, about half way through the fade.
    step(24);
    EXPECT_NEAR(notice.warnText->get_alpha(), 0.5, 0.05);
    EXPECT_EQ(stateName(), "states.OutdatedState");
    EXPECT_TRUE(waitFor("states.MainMenuState", 2));
    EXPECT_FALSE(std::filesystem::exists(folder->root() / "opened.txt"));
}

TEST_F(OutdatedTest, AcceptWithBackInTheSameFrameOpensTheReleasesPageOnce) {
    open();
    // Both keys go down before the single step, so the screen sees them in the same frame.
    driver->key(KeyCode::RETURN, true);
    driver->key(KeyCode::ESCAPE, true);
    step();
    EXPECT_EQ(playing("cancelMenu"), 1);
    EXPECT_TRUE(waitFor("states.MainMenuState", 2));
    EXPECT_EQ(links->opened(), std::vector<std::string>{OutdatedState::releasesPage});
}

}  // namespace
