// The Lua functions that load another chart, give a sprite a new image or frame sheet, and
// move objects in the draw order, run by scripts on the game's own song.
#include "backend/Difficulty.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "lumenlua/LibrarySong.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ModchartSprite.h"
#include "runtime/Access.h"

using runtime::Dynamic;

namespace {

// Runs the chart, image and draw-order functions from Lua and compares the play screen before and
// after each call. Sprites are put both in the tag map, where scripts find them by name, and in
// the play screen's member list, which is the draw order. Failed calls are checked as closely as
// successful ones: they must leave the chart, the sprite or the order as it was.
class LoadingFunctions : public LibrarySong {
protected:
    // A script sprite under the tag, on the play screen, with a 10 by 10 graphic.
    lumenlua::ModchartSprite& box(const char* tag) {
        // The local Ref ends with this method, so the returned reference relies on the tag map and
        // the play screen to keep the sprite alive.
        auto sprite = runtime::make<lumenlua::ModchartSprite>(0, 0);
        sprite->makeGraphic(10, 10, static_cast<int32_t>(0xFF00FF00), false, "");
        play().modchartSprites->set(Dynamic(tag), Dynamic(sprite));
        play().add(sprite);
        return *sprite;
    }
    // A snapshot of raw pointers, so two orders compare by object identity.
    std::vector<flixel::FlxBasic*> order() {
        std::vector<flixel::FlxBasic*> out;
        for (const auto& m : play().members) out.push_back(m.get());
        return out;
    }
};

}  // namespace

TEST_F(LoadingFunctions, LoadSongReadsTheChartAndMovesToANewPlayScreen) {
    start();
    // Holding a Ref keeps the old screen alive after the switch, so its address cannot be reused
    // by the new screen and make the final comparison misleading.
    const runtime::Ref<states::PlayState> before = states::PlayState::instance;
    const Dynamic chart = backend::PlaySession::chart;
    const bool persistent = before->persistentUpdate;
    backend::PlaySession::storyDifficulty = 0;
    // Difficulty 0 has no chart file for this song and difficulty 1 has one, so the index alone
    // decides whether a load succeeds.
    backend::Difficulty::list = runtime::makeArray({"Unwritten", "Hard"});

    // The song has no chart of that difficulty: the call fails and nothing changes.
    const Dynamic error = run("local ok, err = pcall(loadSong) return err");
    EXPECT_NE(runtime::toString(error).find("CALLBACK ERROR! Missing chart file"), std::string::npos) << runtime::toString(error);
    EXPECT_TRUE(backend::PlaySession::chart.same(chart));
    EXPECT_EQ(before->persistentUpdate, persistent);
    EXPECT_EQ(backend::PlaySession::storyDifficulty, 0);

    // The empty name keeps the current song and 1.9 is cut down to 1, which selects "Hard".
    run("loadSong('', 1.9)");
    EXPECT_EQ(backend::PlaySession::storyDifficulty, 1);
    EXPECT_FALSE(backend::PlaySession::chart.same(chart));
    EXPECT_EQ(runtime::toString(backend::PlaySession::chartField("song")), runtime::toString(runtime::getField(chart, "song")));
    EXPECT_FALSE(before->persistentUpdate);
    EXPECT_EQ(flixel::FlxG::camera()->get_followLerp(), 0);
    // The switch happens during later frames. The loop ends at the first change of instance and
    // gives up after 20 steps, so a switch that never comes fails the test instead of hanging it.
    for (int i = 0; i < 20 && states::PlayState::instance == before; ++i) step();
    ASSERT_TRUE(states::PlayState::instance);
    EXPECT_NE(states::PlayState::instance, before);
}

TEST_F(LoadingFunctions, ImagesAndSheetsLoadOnlyOntoSpritesAndOnlyFromTheContentTrees) {
    start();
    lumenlua::ModchartSprite& sprite = box("box");
    // The rows share one sprite and must run in this order: each failing load expects the 150 by
    // 150 size and 3 frames left by the second row. A size of -1 means that only the frame count
    // is compared.
    const struct {
        const char* call;
        int32_t frameWidth, frameHeight, frames;
    } cases[] = {
        {"loadGraphic('box', 'bad')", 268, 131, 1},
        {"loadGraphic('box', 'go', 150, 150)", 150, 150, 3},
        {"loadGraphic('box', 'no-such-image')", 150, 150, 3},
        {"loadGraphic('box', '../../../../etc/passwd')", 150, 150, 3},
        {"loadGraphic('box', '')", 150, 150, 3},
        {"loadFrames('box', 'checkboxanim')", -1, -1, 14},
        {"loadGraphic('camGame', 'bad')", -1, -1, 14},
    };
    for (const auto& c : cases) {
        run(c.call);
        if (c.frameWidth >= 0) {
            EXPECT_EQ(sprite.frameWidth, c.frameWidth) << c.call;
            EXPECT_EQ(sprite.frameHeight, c.frameHeight) << c.call;
        }
        EXPECT_EQ(sprite.get_numFrames(), c.frames) << c.call;
    }
    run("loadGraphic('healthBar.bg', 'bad')");
    EXPECT_EQ(play().healthBar->bg->frameWidth, 268);
    // Even the loads that found nothing leave no message on screen.
    EXPECT_TRUE(lines().empty()) << ::testing::PrintToString(lines());
}

TEST_F(LoadingFunctions, TheDrawOrderIsThePlayScreensOwnList) {
    start();
    const int32_t groupAt = play().indexOf(play().boyfriendGroup);
    // The group must not be first already, or moving it to 0 would prove nothing.
    ASSERT_GT(groupAt, 0);
    EXPECT_EQ(runtime::toInt(run("return getObjectOrder('boyfriend')")), -1);  // inside its character group
    EXPECT_EQ(runtime::toInt(run("return getObjectOrder('boyfriendGroup')")), groupAt);
    EXPECT_EQ(runtime::toInt(run("return getObjectOrder('nothing')")), -1);
    EXPECT_TRUE(shown("getObjectOrder: Object nothing doesn't exist!"));

    const std::vector<flixel::FlxBasic*> was = order();
    run("setObjectOrder('boyfriendGroup', " + std::to_string(groupAt) + ")");
    EXPECT_EQ(order(), was);
    run("setObjectOrder('boyfriendGroup', 0)");
    std::vector<flixel::FlxBasic*> moved = was;
    // Builds the expected order by taking the group out and putting it in front. With the group at
    // 2, [a, b, g, c] becomes [g, a, b, c]; the others keep their order.
    moved.erase(moved.begin() + groupAt);
    moved.insert(moved.begin(), play().boyfriendGroup.get());
    EXPECT_EQ(order(), moved);
    // An index far past the end puts the object last.
    run("setObjectOrder('boyfriendGroup', 100000)");
    EXPECT_EQ(play().members.back().get(), play().boyfriendGroup.get());
    run("setObjectOrder('nothing', 2)");
    EXPECT_TRUE(shown("setObjectOrder: Object nothing doesn't exist!"));
}
