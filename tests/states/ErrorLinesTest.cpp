// The red error lines of the play screen last from when the player can see them: a broken
// character file of the build's song, whose stage starts behind a black curtain, still shows
// its line on a frame where the stage is visible.
#include <gtest/gtest.h>

#include "lumenlua/DebugLuaText.h"
#include "support/PlayHarness.h"

namespace {

class ErrorLines : public support::PlayHarness {};

TEST_F(ErrorLines, ABrokenCharacterIsReportedWhereTheStageIsVisible) {
    write("mods/characters/pocklin1.json", "opponent: pocklin1\n");
    useSong("tollgate-hard", "tollgate");
    frameTime = 1.0 / 20;
    start();
    const std::string reported = "ERROR ON LOADING characters/pocklin1.json";
    auto lineShown = [&] {
        for (const auto& m : play().luaDebugGroup->members)
            if (auto* t = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); t && t->alive && t->get_alpha() > 0.5 && t->get_text().rfind(reported, 0) == 0)
                return true;
        return false;
    };
    ASSERT_TRUE(lineShown()) << "the line is not shown at the start";
    // Up to a minute of the song, far past the curtain's fade: the stage shows with the line.
    bool stageSeen = false;
    for (int frames = 0; frames < 60 * 20; ++frames) {
        step();
        if (litShare() < 0.5) continue;
        stageSeen = true;
        break;
    }
    ASSERT_TRUE(stageSeen) << "the stage never showed";
    EXPECT_TRUE(lineShown()) << "the stage shows without the error line";
}

}  // namespace
