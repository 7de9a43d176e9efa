#include <gtest/gtest.h>

#include <optional>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "openfl/display/Stage.h"
#include "runtime/FunctionObj.h"
#include "videoplayer/VideoClips.h"
#include "videoplayer/VideoSprite.h"

using runtime::Dynamic;
using videoplayer::VideoSprite;

namespace {

class VideoSpriteTest : public videotest::VideoGame {
protected:
    void SetUp() override {
        VideoGame::SetUp();
        sprite = runtime::make<VideoSprite>(10, 20);
        sprite->openingCallback = videotest::counter(opened);
        sprite->graphicLoadedCallback = videotest::counter(loaded);
        sprite->finishCallback = videotest::counter(finished);
        state->add(sprite);
    }
    void TearDown() override {
        sprite->destroy();
        sprite = nullptr;
        VideoGame::TearDown();
    }
    bool inGame() const { return game->game().contains(sprite->bitmap); }

    runtime::Ref<VideoSprite> sprite;
    int opened = 0, loaded = 0, finished = 0;
};

TEST_F(VideoSpriteTest, ShowsTheVideoAsItsGraphicThenKillsItselfAtTheEnd) {
    EXPECT_EQ(sprite->frameWidth, 1) << "a transparent placeholder until the video shows";
    EXPECT_TRUE(inGame());
    EXPECT_FALSE(sprite->bitmap->visible);
    sprite->playVideo(videotest::Clips::get().red(), false, false, false);
    ASSERT_TRUE(stepUntil([&] { return sprite->oneTime; }, "the video's first frame"));
    EXPECT_EQ(sprite->frameWidth, 64);
    EXPECT_EQ(sprite->frameHeight, 48);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(stepUntil([&] { return (game->pixel(42, 44) & 0xFFFFFF) != 0; }, "the video drawn"));
    const uint32_t drawn = game->pixel(42, 44);
    EXPECT_GT((drawn >> 16) & 0xFF, 0xF0u) << std::hex << drawn;
    EXPECT_LT(drawn & 0xFFFF, 0x0808u) << std::hex << drawn;
    EXPECT_EQ(game->pixel(5, 5) & 0xFFFFFF, 0u) << "the sprite is drawn at its place by the camera";

    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, "the end of the video"));
    stepFor(200);  // a second end would show now
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(sprite->alive);
    EXPECT_FALSE(sprite->exists);
    EXPECT_FALSE(sprite->oneTime);
    EXPECT_FALSE(inGame());
    EXPECT_FALSE(flixel::FlxG::stage()->hasEventListener("enterFrame"));
}

TEST_F(VideoSpriteTest, CanvasSizeAppliesOnlyWithBothSides) {
    struct Case {
        std::optional<int32_t> width, height;
        double expectWidth, expectHeight;
    };
    for (const Case& c : {Case{100, std::nullopt, 64, 48}, Case{128, 96, 128, 96}}) {
        auto s = runtime::make<VideoSprite>();
        s->canvasWidth = c.width;
        s->canvasHeight = c.height;
        state->add(s);
        s->playVideo(videotest::Clips::get().pattern(), false, false, false);
        ASSERT_TRUE(stepUntil([&] { return s->oneTime; }, "the video's first frame"));
        EXPECT_DOUBLE_EQ(s->get_width(), c.expectWidth);
        EXPECT_DOUBLE_EQ(s->get_height(), c.expectHeight);
        state->remove(s, false);
        s->destroy();
    }
}

TEST_F(VideoSpriteTest, PreparedStoppedAndRestartedTheWayTheStageDrivesIt) {
    sprite->playVideo(videotest::Clips::get().pattern(), false, false, true);
    stepFor(200);
    EXPECT_FALSE(sprite->oneTime) << "prepared only: nothing plays";
    sprite->bitmap->playCached();
    ASSERT_TRUE(stepUntil([&] { return sprite->oneTime; }, "the video's first frame"));
    sprite->set_alpha(0.01);
    sprite->bitmap->stop();
    stepFor(300);
    EXPECT_TRUE(sprite->oneTime);
    EXPECT_EQ(sprite->frameWidth, 64) << "the last frame stays";
    EXPECT_TRUE(sprite->alive);

    sprite->bitmap->startPos = 0;
    sprite->bitmap->playCached();
    sprite->set_alpha(1);
    ASSERT_TRUE(stepUntil([&] { return sprite->bitmap->get_isPlaying() && sprite->bitmap->get_time() > 200; }, "0.2 s of the restarted video"));
    EXPECT_EQ(loaded, 1) << "the graphic is not loaded again";
    EXPECT_EQ(finished, 0);
}

TEST_F(VideoSpriteTest, DestroyingTheSpriteEndsItsVideo) {
    sprite->playVideo(videotest::Clips::get().pattern(), true, false, false);
    ASSERT_TRUE(stepUntil([&] { return sprite->oneTime; }, "the video's first frame"));
    auto handler = sprite->bitmap;
    sprite->destroy();
    EXPECT_EQ(handler->mediaPlayer(), nullptr);
    EXPECT_FALSE(game->game().contains(handler));
    EXPECT_FALSE(flixel::FlxG::stage()->hasEventListener("enterFrame"));
    stepFor(100);
    EXPECT_EQ(finished, 0) << "a destroyed sprite is not called back";
}

TEST_F(VideoSpriteTest, TheStageVideoPlaysAtItsOwnSize) {
    sprite->playVideo(std::string(LUMEN_SOURCE_DIR) + "/assets/videos/CS.mp4", false, false, false);
    ASSERT_TRUE(stepUntil([&] { return sprite->oneTime; }, "the stage video's first frame"));
    EXPECT_EQ(sprite->frameWidth, 1280);
    EXPECT_EQ(sprite->frameHeight, 720);
}

}  // namespace
