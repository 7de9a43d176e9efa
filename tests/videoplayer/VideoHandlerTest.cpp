#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lime/ui/Window.h"
#include "openfl/display/Stage.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "videoplayer/VideoClips.h"
#include "videoplayer/VideoHandler.h"

using runtime::Dynamic;
using videoplayer::VideoHandler;

namespace {

TEST(VideoHandlerFit, CalcSizeFitsTheGameAspectToTheWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    flixel::FlxG::width = 1280;
    flixel::FlxG::height = 720;
    struct Case {
        int32_t windowWidth, windowHeight, width, height;
    };
    for (const Case& c : {Case{1920, 1080, 1920, 1080}, Case{1000, 1000, 1000, 562}, Case{2560, 1080, 1920, 1080}}) {
        lime::ui::WindowAttributes a;
        a.width = c.windowWidth;
        a.height = c.windowHeight;
        a.hidden = true;
        auto window = lime::ui::Window::create(a);
        auto handler = runtime::make<VideoHandler>();
        EXPECT_EQ(handler->calcSize(0), c.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(handler->calcSize(1), c.height) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(handler->calcSize(2), 0);
    }
}

class VideoHandlerTest : public videotest::VideoGame {
protected:
    void SetUp() override {
        VideoGame::SetUp();
        // The alert has no display to show on here: it is logged, and counted.
        SDL_LogGetOutputFunction(&oldLog, &oldLogData);
        SDL_LogSetOutputFunction(
            [](void* self, int, SDL_LogPriority, const char* message) {
                auto* test = static_cast<VideoHandlerTest*>(self);
                if (std::string(message).find("VLC Error!") == std::string::npos) return;
                ++test->alerts;
                test->alertText = message;
            },
            this);
        handler = runtime::make<VideoHandler>();
        handler->openingCallback = videotest::counter(opened);
        handler->finishCallback = videotest::counter(finished);
    }
    void TearDown() override {
        SDL_LogSetOutputFunction(oldLog, oldLogData);
        // Stopped as its end would, short of the callbacks: the stage outlives the test.
        flixel::FlxG::stage()->removeEventListener("enterFrame", runtime::getField(Dynamic(handler), "update"));
        handler->dispose();
        handler = nullptr;
        VideoGame::TearDown();
    }
    void pressSpace() {
        game->key(KeyCode::SPACE, true);
        game->step(2);
        game->key(KeyCode::SPACE, false);
        game->step(1);
    }

    runtime::Ref<VideoHandler> handler;
    int opened = 0, finished = 0, alerts = 0;
    std::string alertText;  // the last alert, "title: message"
    SDL_LogOutputFunction oldLog = nullptr;
    void* oldLogData = nullptr;
};

TEST_F(VideoHandlerTest, JoinsTheGameAndFitsItselfToTheWindow) {
    EXPECT_TRUE(game->game().contains(handler));
    handler->playVideo(videotest::Clips::get().pattern(), false, false, false);
    ASSERT_TRUE(stepUntil([&] { return handler->bitmapData && handler->get_time() > 100; }, "0.1 s of the video"));
    EXPECT_EQ(opened, 1);
    // The window is the game's size, 128 x 96: the 64 x 48 video fills it.
    EXPECT_DOUBLE_EQ(handler->scaleX, 2);
    EXPECT_DOUBLE_EQ(handler->scaleY, 2);
    game->step(1);
    EXPECT_NE(game->pixel(120, 90) & 0xFFFFFF, 0u) << "drawn over the game, across the window";
}

TEST_F(VideoHandlerTest, ErrorAlertsOnceThenCleansUpAndFinishes) {
    testing::internal::CaptureStdout();
    handler->playVideo(videotest::Clips::get().missing(), false, false, false);
    const bool ended = stepUntil([&] { return finished > 0; }, "the end after the error");
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ended);
    // The alert and the log name the file and the reason.
    EXPECT_NE(log.find("Video failed: " + videotest::Clips::get().missing() + ": no such file"), std::string::npos) << log;
    EXPECT_EQ(alertText, "VLC Error!: The video " + videotest::Clips::get().missing() + " cannot be played: no such file.");
    stepFor(200);  // a second alert would show now
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game->game().contains(handler));
    EXPECT_FALSE(flixel::FlxG::stage()->hasEventListener("enterFrame"));
    EXPECT_EQ(handler->mediaPlayer(), nullptr);
}

TEST_F(VideoHandlerTest, AnUnreadableVideoIsNamedWithItsReasonAndTheCallerGoesOn) {
    // Named as the game names it, under the folder it runs in.
    const auto folder = videotest::Clips::get().folder();
    const std::string named = "truncated.mp4";
    const auto before = std::filesystem::current_path();
    videotest::Clips::get().truncated();
    std::filesystem::current_path(folder);
    handler->playVideo(named, false, false, false);
    std::filesystem::current_path(before);
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, "the end after the error"));
    EXPECT_EQ(alerts, 1);
    // The decoder finds out in one of two ways; either is named.
    const std::string prefix = "VLC Error!: The video truncated.mp4 cannot be played: ";
    EXPECT_TRUE(alertText == prefix + "the file ended before its first picture (not a video, or cut off)." ||
                alertText == prefix + "the decoder could not read it.")
        << alertText;
    EXPECT_FALSE(game->game().contains(handler));
}

TEST_F(VideoHandlerTest, SkipKeysEndTheVideoOnlyWhenAllowed) {
    handler->playVideo(videotest::Clips::get().pattern(), false, false, false);
    ASSERT_TRUE(stepUntil([&] { return handler->isDisplaying; }, "the video's first frame"));
    pressSpace();
    EXPECT_EQ(finished, 0) << "skipping is off by default";
    EXPECT_TRUE(handler->get_isPlaying());
    handler->canSkip = true;
    pressSpace();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(alerts, 0);
    EXPECT_EQ(handler->mediaPlayer(), nullptr);
    EXPECT_FALSE(game->game().contains(handler));
}

TEST_F(VideoHandlerTest, PausesTheMusicOnlyWhenAskedAndResumesItAtTheEnd) {
    const auto folder = videotest::Clips::get().folder();
    std::filesystem::create_directories(folder / "assets" / "music");
    const std::string song = (folder / "assets" / "music" / "song.ogg").string();
    ASSERT_EQ(std::system(("sox -q -n -r 44100 -c 1 " + song + " synth 5 sine 330").c_str()), 0);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    auto* sound = flixel::FlxG::sound();
    sound->playMusic(Dynamic("assets/music/song.ogg"), 1, true, nullptr);
    std::filesystem::current_path(before);
    ASSERT_TRUE(sound->music);
    ASSERT_TRUE(sound->music->get_playing());
    for (bool pauseMusic : {false, true}) {
        SCOPED_TRACE(pauseMusic);
        finished = 0;
        auto video = runtime::make<VideoHandler>();
        video->finishCallback = videotest::counter(finished);
        video->playVideo(videotest::Clips::get().red(), false, pauseMusic, false);
        EXPECT_EQ(sound->music->get_playing(), !pauseMusic);
        ASSERT_TRUE(stepUntil([&] { return finished > 0; }, "the end of the video"));
        EXPECT_TRUE(sound->music->get_playing());
    }
}

TEST_F(VideoHandlerTest, RelativePathsPlayFromTheCurrentFolder) {
    auto& clips = videotest::Clips::get();
    const std::string absolute = clips.red();
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(clips.folder());
    handler->playVideo("red.mp4", false, false, true);
    std::filesystem::current_path(before);
    EXPECT_EQ(handler->get_mrl(), "file://" + absolute);
    handler->playVideo(absolute, false, false, true);
    EXPECT_EQ(handler->get_mrl(), "file://" + absolute);
}

}  // namespace
