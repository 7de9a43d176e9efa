// A video opened ahead is only a cache: a bitmap plays what its file holds when it plays,
// with the preload or without it, whatever happened to the file in between.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "support/NotAFile.h"
#include "videoplayer/VideoClips.h"
#include "videoplayer/vlc/VLCBitmap.h"
#include "videoplayer/vlc/VideoPreload.h"

namespace {

namespace fs = std::filesystem;
using videoplayer::vlc::VideoPreload;
using videoplayer::vlc::VLCBitmap;

class VideoPreloadTest : public videotest::VideoGame {
protected:
    void TearDown() override {
        VideoPreload::drop();
        VideoGame::TearDown();
    }
    // `from` copied to `to`, written a second later than whatever was there.
    static void put(const std::string& from, const fs::path& to) {
        const bool was = fs::exists(to);
        const fs::file_time_type before = was ? fs::last_write_time(to) : fs::file_time_type();
        fs::remove_all(to);
        fs::copy_file(from, to);
        if (was) fs::last_write_time(to, before + std::chrono::seconds(1));
    }
    // What a bitmap made now shows of `path`: "red", "green", or the reason it failed.
    std::string shown(const std::string& path) {
        auto video = runtime::make<VLCBitmap>();
        game->game().addChild(video);
        bool failed = false;
        video->onEncounteredError = runtime::Dynamic(runtime::makeFunction([&failed](runtime::Args) {
            failed = true;
            return runtime::Dynamic();
        }));
        video->play(path, false, false);
        uint32_t colour = 0;
        EXPECT_TRUE(stepUntil([&] {
            if (video->bitmapData) {
                video->bitmapData->readBack();
                if (video->bitmapData->pixels()[0] >> 24) colour = video->bitmapData->pixels()[24 * 64 + 32];
            }
            return colour != 0 || failed;
        }, "a frame or an error of " + path));
        const std::string failure = video->failureReason();
        video->dispose();
        if (!failure.empty()) return failure;
        return ((colour >> 16) & 0xFF) > 200 ? "red" : ((colour >> 8) & 0xFF) > 200 ? "green" : "other";
    }
};

// A file changed, removed, refused or made after its video was opened ahead plays as it is
// then, the same as with no preload at all.
TEST_F(VideoPreloadTest, ABitmapShowsTheFileAsItIsWhenItPlaysWithOrWithoutAPreload) {
    auto& clips = videotest::Clips::get();
    const fs::path path = clips.folder() / "stage-video.mp4";
    struct Case {
        const char* name;
        bool there;                               // whether the file is there when the preload starts
        std::function<void(const fs::path&)> then;  // what becomes of it before the bitmap plays
        std::string shows;
    };
    const Case cases[] = {
        {"unchanged", true, [](const fs::path&) {}, "red"},
        {"changed", true, [&](const fs::path& p) { put(clips.green("green.mp4", "mp4"), p); }, "green"},
        {"removed", true, [](const fs::path& p) { fs::remove(p); }, "no such file"},
        {"a pipe now", true, [](const fs::path& p) { support::putNotAFile(p, support::NotAFile::Pipe); }, "not a regular file"},
        {"made later", false, [&](const fs::path& p) { put(clips.green("green.mp4", "mp4"), p); }, "green"},
    };
    for (const Case& c : cases)
        for (bool ahead : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (ahead ? ", opened ahead" : ", no preload"));
            fs::remove_all(path);
            if (c.there) put(clips.red(), path);
            if (ahead) {
                VideoPreload::start(path.string(), 0);
                if (libvlc_instance_t* opened = VideoPreload::instance()) libvlc_release(opened);  // the opening is done
            }
            c.then(path);
            EXPECT_EQ(shown(path.string()), c.shows);
            VideoPreload::drop();
        }
    fs::remove_all(path);
}

// What was opened ahead goes once, to a bitmap of the preload's instance playing that very
// file while it is unchanged; a bitmap that plays another file leaves it for the one that
// plays it.
TEST_F(VideoPreloadTest, WhatWasOpenedAheadGoesOnceToThatFileWhileItIsUnchanged) {
    auto& clips = videotest::Clips::get();
    const fs::path path = clips.folder() / "ahead.mp4";
    put(clips.red(), path);
    VideoPreload::start(path.string(), 0);
    libvlc_instance_t* instance = VideoPreload::instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(VideoPreload::take(clips.green("green.mp4", "mp4"), instance).player, nullptr);
    EXPECT_EQ(VideoPreload::take(path.string(), nullptr).player, nullptr);
    VideoPreload::Opened opened = VideoPreload::take((clips.folder() / "." / "ahead.mp4").string(), instance);
    EXPECT_NE(opened.player, nullptr);
    EXPECT_NE(opened.media, nullptr);
    EXPECT_EQ(VideoPreload::take(path.string(), instance).player, nullptr);
    if (opened.player) libvlc_media_player_release(opened.player);
    if (opened.media) libvlc_media_release(opened.media);
    libvlc_release(instance);

    VideoPreload::start(path.string(), 0);
    instance = VideoPreload::instance();  // the opening is done
    put(clips.red(), path);               // the same bytes, written again
    EXPECT_EQ(VideoPreload::take(path.string(), instance).player, nullptr);
    libvlc_release(instance);
    VideoPreload::drop();
    fs::remove(path);
}

}  // namespace
