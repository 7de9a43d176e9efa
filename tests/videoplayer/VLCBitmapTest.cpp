/*
 * Plays small generated clips through a bitmap backed by libVLC and checks the events, pixels and
 * clock that come out. The player works on its own threads and leaves flags, which become
 * callbacks when the game steps, so a test has to step the game before it looks at the recorded
 * events. The fixture logs each callback by name, and waits end on a condition, not after a
 * guessed delay. In play, the second argument loops the clip and the third only prepares it,
 * leaving the start to playCached.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "openfl/display/Stage.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "support/NotAFile.h"
#include "support/WaitUntil.h"
#include "videoplayer/VideoClips.h"
#include "videoplayer/vlc/VLCBitmap.h"

using runtime::Dynamic;
using videoplayer::vlc::VLCBitmap;

namespace {

// Runs in parallel with kCallbackFields: SetUp pairs the two by index, so a new event needs an
// entry at the same place in both and a higher loop bound.
const char* const kEventNames[] = {"Opening", "Playing", "Paused", "Stopped", "EndReached", "EncounteredError", "Forward", "Backward"};
const char* const kCallbackFields[] = {"onOpening", "onPlaying", "onPaused", "onStopped",
                                       "onEndReached", "onEncounteredError", "onForward", "onBackward"};

// Owns one bitmap on the game's stage and the list of events it reported, in the order they ran.
class VLCBitmapTest : public videotest::VideoGame {
protected:
    void SetUp() override {
        VideoGame::SetUp();
        video = runtime::make<VLCBitmap>();
        game->game().addChild(video);
        for (size_t i = 0; i < 8; ++i) {
            std::string name = kEventNames[i];
            // The callback keeps its own copy of the name but a bare pointer to the fixture, so it
            // must not run once the fixture is gone; dispose, which clears the callback fields,
            // sees to that.
            runtime::setField(Dynamic(video), kCallbackFields[i], Dynamic(runtime::makeFunction([this, name](runtime::Args) {
                                  events.push_back(name);
                                  return Dynamic();
                              })));
        }
    }
    void TearDown() override {
        // Disposed while the game and its stage still exist. Tests that dispose the bitmap
        // themselves make this a second call, so dispose has to bear being repeated.
        video->dispose();
        video = nullptr;
        VideoGame::TearDown();
    }
    int count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    // True on an error as well, so a wait for the end stops at once when a clip fails; the test
    // then tells the two apart by their counts.
    bool ended() const { return count("EndReached") + count("EncounteredError") > 0; }
    // The bitmap's current frame as read back from its texture.
    std::vector<uint32_t> frame() {
        // Needs a bitmapData, which is null until a frame has come, so callers wait for one first.
        video->bitmapData->readBack();
        return video->bitmapData->pixels();
    }

    runtime::Ref<VLCBitmap> video;
    std::vector<std::string> events;
};

TEST_F(VLCBitmapTest, SolidClipOpensPlaysShowsItsColourAndEndsOnce) {
    video->play(videotest::Clips::get().longRed(), false, false);
    EXPECT_FALSE(video->isDisplaying) << "no frame before the first is decoded";
    EXPECT_EQ(video->bitmapData, nullptr);
    EXPECT_EQ(runtime::toString(runtime::getField(Dynamic(video), "pixels")), "");
    uint32_t firstShown = 0, firstDrawn = 0;
    std::string decoded, view;  // the frame buffer and its view, as scripts read them
    // The first frame shown, however long a busy machine takes to get there; then on to the end.
    ASSERT_TRUE(stepUntil([&] {
        // A zero alpha in the first pixel means that no picture has reached the texture yet, even
        // though the bitmap exists.
        if (video->bitmapData && frame()[0] >> 24) {
            // Row 24, column 32 of a picture 64 wide: index 1568, the middle.
            firstShown = frame()[24 * 64 + 32];
            firstDrawn = game->pixel(32, 24);  // the bitmap is a child of the game, drawn over it
            decoded = runtime::toString(runtime::getField(Dynamic(video), "pixels"));
            view = runtime::toString(runtime::getField(Dynamic(video), "buffer"));
        }
        return firstShown != 0 || ended();
    }, "the first frame shown"));
    // Jumps ahead to 9.7 s so that the end comes soon.
    video->set_time(9700);
    ASSERT_TRUE(stepUntil([&] { return ended(); }, "the end of the clip"));
    stepFor(300);  // a late second end would show now

    std::vector<std::string> order;
    // Events other than these three are left out, so their timing cannot upset the comparison.
    for (const auto& e : events)
        if (e == "Opening" || e == "Playing" || e == "EndReached") order.push_back(e);
    EXPECT_EQ(order, (std::vector<std::string>{"Opening", "Playing", "EndReached"}));
    EXPECT_EQ(count("EndReached"), 1);
    EXPECT_EQ(count("EncounteredError"), 0);
    // The decoder's padded height is not taken: the frame is the clip's own size.
    EXPECT_EQ(video->videoWidth, 64);
    EXPECT_EQ(video->videoHeight, 48);
    ASSERT_TRUE(video->texture());
    EXPECT_EQ(video->texture()->get_width(), 64);
    EXPECT_EQ(video->texture()->get_height(), 48);
    EXPECT_TRUE(video->smoothing);
    // Four bytes a pixel put the middle at byte 6272; red is at 6274 and green at 6273.
    const size_t middle = (24 * 64 + 32) * 4;  // B, G, R, padding
    for (const std::string& bytes : {decoded, view}) {
        ASSERT_EQ(bytes.size(), 64u * 48 * 4);
        EXPECT_NEAR(static_cast<uint8_t>(bytes[middle + 2]), 254, 4);
        EXPECT_LT(static_cast<uint8_t>(bytes[middle + 1]), 8);
    }
    for (uint32_t shown : {firstShown, firstDrawn}) {
        EXPECT_NEAR(static_cast<int>((shown >> 16) & 0xFF), 254, 4) << std::hex << shown;
        EXPECT_LT(shown & 0xFFFF, 0x0808u) << std::hex << shown;
    }
    EXPECT_FALSE(video->get_isPlaying());
}

// Set by the player's own end event; it comes after the bitmap's flag, attached before it.
void markOver(const libvlc_event_t*, void* over) { static_cast<std::atomic<bool>*>(over)->store(true); }

TEST_F(VLCBitmapTest, EventsOfOneFrameRunOnceEachInFlagOrder) {
    video->play(videotest::Clips::get().red(), false, true);
    // Atomic because libVLC calls markOver on a thread of its own while the test waits on this
    // one.
    std::atomic<bool> over{false};
    libvlc_event_manager_t* player = libvlc_media_player_event_manager(video->mediaPlayer());
    const libvlc_event_e ends[] = {libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError};
    // Attached after play has made the player and before playCached starts it, so the end cannot
    // slip by unseen.
    for (libvlc_event_e type : ends) ASSERT_EQ(libvlc_event_attach(player, type, &markOver, &over), 0);
    video->playCached();
    // Nothing is polled while the whole clip plays: its events pile up in the flags.
    const bool played = support::waitUntil([&] { return over.load(); }, "the player's end of the clip");
    // Detached before the assertion, which returns on failure: the player would otherwise keep a
    // pointer to a local that is gone.
    for (libvlc_event_e type : ends) libvlc_event_detach(player, type, &markOver, &over);
    ASSERT_TRUE(played);
    // One game step has to deliver everything that piled up, each event once and in the order of
    // the flags, not of arrival.
    game->step(1);
    ASSERT_FALSE(events.empty());
    std::vector<std::string> expected = {"Opening", "Playing"};
    if (count("Stopped")) expected.push_back("Stopped");  // arrives after the end, runs before it
    expected.push_back("EndReached");
    EXPECT_EQ(events, expected);
}

TEST_F(VLCBitmapTest, LoopingClipNeverEnds) {
    video->play(videotest::Clips::get().red(), true, false);
    // The player's own count of the pictures it showed or dropped: ten a pass. The clock is
    // no sign of passes, it stays near the end.
    auto pictures = [&] {
        // This call hands out a reference of its own, so it is released below in every poll.
        libvlc_media_t* media = libvlc_media_player_get_media(video->mediaPlayer());
        libvlc_media_stats_t stats{};
        if (media) libvlc_media_get_stats(media, &stats);
        if (media) libvlc_media_release(media);
        return stats.i_displayed_pictures + stats.i_lost_pictures;
    };
    // At ten pictures a pass, more than 30 means that three passes are complete. An end or error
    // also stops the wait, and the counts below then fail.
    ASSERT_TRUE(stepUntil([&] { return pictures() > 30 || ended(); }, "three passes of the looping clip"));
    EXPECT_EQ(count("EndReached"), 0);
    EXPECT_EQ(count("EncounteredError"), 0);
    EXPECT_TRUE(video->isDisplaying);
    // The clock may read 0 just as a pass begins, so a Playing event is accepted in its place as a
    // sign of life.
    EXPECT_GT(video->get_time() + count("Playing"), 0);
}

TEST_F(VLCBitmapTest, PauseStopsUploadsAndResumeSeeksToTheSong) {
    video->play(videotest::Clips::get().pattern(), false, false);
    ASSERT_TRUE(stepUntil([&] { return video->bitmapData && video->get_time() > 300; }, "0.3 s of the clip"));
    video->pause();
    EXPECT_TRUE(video->paused);
    // One more step lets a frame already waiting arrive before the picture is taken for
    // comparison.
    game->step(1);
    const auto held = frame();
    stepFor(400);
    EXPECT_EQ(frame(), held) << "a frame was uploaded while paused";

    // The song stands at 12345.9 ms and the clip began at 10000, so resume must seek to 2345.9,
    // read as 2345 whole milliseconds.
    backend::Conductor::songPosition = 12345.9;
    video->startPos = 10000;
    video->resume();
    EXPECT_FALSE(video->paused);
    int32_t landed = 0;
    // Keeps the first reading at or past the target. The upper limit below allows for playing on
    // between polls, yet would catch a seek to a much later place.
    ASSERT_TRUE(stepUntil([&] { return (landed = video->get_time()) >= 2345; }, "the clip's clock at 2.345 s"));
    EXPECT_LT(landed, 2900) << "resume seeks to the song position less the start";
    EXPECT_TRUE(stepUntil([&] { return frame() != held; }, "a new frame after resume"));
    EXPECT_EQ(count("EncounteredError"), 0);
}

TEST_F(VLCBitmapTest, StopHoldsTheLastFrameAndPlayCachedStartsAgain) {
    video->play(videotest::Clips::get().pattern(), false, true);
    // Time passes with nothing started: a prepared clip must neither play nor report Opening.
    stepFor(200);
    EXPECT_FALSE(video->get_isPlaying()) << "prepared only";
    EXPECT_EQ(count("Opening"), 0);
    video->playCached();
    ASSERT_TRUE(stepUntil([&] { return video->bitmapData && video->get_time() > 200; }, "0.2 s of the clip"));
    auto texture = video->texture();
    video->stop();
    EXPECT_TRUE(video->paused);
    // As with a pause, one step settles the picture before it is held for comparison.
    game->step(1);
    const auto held = frame();
    stepFor(300);
    EXPECT_EQ(frame(), held);
    video->playCached();
    EXPECT_FALSE(video->paused);
    // A changed picture proves that the second start really decodes; isPlaying alone would not.
    ASSERT_TRUE(stepUntil([&] { return video->get_isPlaying() && frame() != held; }, "a new frame after the second start"));
    EXPECT_EQ(video->texture(), texture) << "the same size keeps the texture";
}

TEST_F(VLCBitmapTest, BrokenAndMissingFilesRaiseOneError) {
    auto& clips = videotest::Clips::get();
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{clips.missing(), "no such file"}, {clips.truncated(), "could not read it"}};
    for (const auto& c : cases) {
        const std::string& path = c.path;
        SCOPED_TRACE(path);
        // Both cases share one bitmap, so the log is emptied to count each file's own error.
        events.clear();
        video->play(path, false, false);
        // On the second pass this also shows that play clears the first file's message; the new
        // error appears only once the game steps.
        EXPECT_EQ(video->failure(), "");
        ASSERT_TRUE(stepUntil([&] { return ended(); }, "the error"));
        stepFor(200);  // a second error would show now
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the path.
        EXPECT_EQ(video->failure().rfind(path + ": ", 0), 0u) << video->failure();
        EXPECT_NE(video->failure().find(c.reason), std::string::npos) << video->failure();
        EXPECT_EQ(count("EncounteredError"), 1);
        EXPECT_EQ(count("EndReached"), 0);
        EXPECT_FALSE(video->isDisplaying);
    }
}

// A pipe no one writes to, a folder or a device is not handed to the decoder, which would
// wait on the pipe for ever: one error, at once, saying so.
TEST_F(VLCBitmapTest, WhatIsNoRegularFileRaisesOneErrorAtOnce) {
    for (support::NotAFile kind : {support::NotAFile::Pipe, support::NotAFile::Folder, support::NotAFile::Device}) {
        SCOPED_TRACE(support::nameOf(kind));
        const std::string path = ::testing::TempDir() + "not-a-video.mp4";
        support::putNotAFile(path, kind);
        events.clear();
        video->play(path, false, false);
        ASSERT_TRUE(stepUntil([&] { return ended(); }, "the error"));
        stepFor(200);
        EXPECT_EQ(video->failure(), path + ": not a regular file");
        EXPECT_EQ(count("EncounteredError"), 1);
        EXPECT_FALSE(video->isDisplaying);
        // The next kind is put at the same path, so this one has to go first.
        std::filesystem::remove_all(path);
    }
}

// Clips open by their content, not their names, also when prepared and stopped at once as a
// stage prepares its video: an MP4 without the extension and a Matroska file named .mp4.
TEST_F(VLCBitmapTest, ClipsOpenByTheirContentEvenAfterAStopDuringTheOpening) {
    auto& clips = videotest::Clips::get();
    for (const std::string& path : {clips.green("mp4-inside.clip", "mp4"), clips.green("matroska-inside.mp4", "matroska")}) {
        SCOPED_TRACE(path);
        video->play(path, false, true);
        video->playCached();
        video->stop();
        // Emptied after the stop, so events delivered from here on are what the counts below see.
        events.clear();
        video->playCached();
        uint32_t shown = 0;
        ASSERT_TRUE(stepUntil([&] {
            // Keeps the first visible picture only; later frames leave shown alone.
            if (!shown && video->bitmapData && frame()[0] >> 24) shown = frame()[24 * 64 + 32];
            return ended();
        }, "the end of the clip"));
        EXPECT_EQ(count("EndReached"), 1);
        EXPECT_EQ(count("EncounteredError"), 0);
        EXPECT_NEAR(static_cast<int>((shown >> 8) & 0xFF), 255, 4) << std::hex << shown;
        EXPECT_LT(shown & 0xFF00FF, 0x080008u) << std::hex << shown;
    }
}

TEST_F(VLCBitmapTest, SizeChangeMakesANewTextureOfTheNewSize) {
    video->play(videotest::Clips::get().resizing(), false, false);
    std::vector<std::pair<int32_t, int32_t>> sizes;
    ASSERT_TRUE(stepUntil([&] {
        // Adds a size only when it differs from the last, so the list holds the changes and not
        // one entry per poll.
        if (auto t = video->texture(); t && (sizes.empty() || sizes.back() != std::pair{t->get_width(), t->get_height()}))
            sizes.emplace_back(t->get_width(), t->get_height());
        return ended();
    }, "the end of the clip"));
    EXPECT_EQ(count("EncounteredError"), 0);
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_EQ(sizes.front().first, 64);
    EXPECT_EQ(sizes.back().first, 96);
    EXPECT_GE(sizes.back().second, 64);
    EXPECT_EQ(video->videoWidth, sizes.back().first);
    EXPECT_EQ(video->bitmapData->width, sizes.back().first);
}

TEST_F(VLCBitmapTest, SecondPlayReleasesTheFirstPlayer) {
    video->play(videotest::Clips::get().pattern(), true, false);
    ASSERT_TRUE(stepUntil([&] { return video->isDisplaying && video->bitmapData; }, "the first frame"));
    // Drops the first clip's own Opening, so the single one counted below belongs to the second.
    events.clear();
    video->play(videotest::Clips::get().red(), false, false);  // the leak check sees the first player go
    // Starting another clip takes the old picture away at once, before the new one has a frame.
    EXPECT_FALSE(video->isDisplaying);
    EXPECT_EQ(video->bitmapData, nullptr);
    ASSERT_TRUE(stepUntil([&] { return ended(); }, "the end of the second clip"));
    EXPECT_EQ(count("EndReached"), 1);
    EXPECT_EQ(count("Opening"), 1) << "nothing of the first video is reported";
    EXPECT_EQ(video->videoWidth, 64);
}

TEST_F(VLCBitmapTest, DisposeWhilePausedReleasesEverything) {
    video->play(videotest::Clips::get().pattern(), false, false);
    ASSERT_TRUE(stepUntil([&] { return video->bitmapData != nullptr; }, "the first frame"));
    video->pause();
    game->step(1);
    video->dispose();
    EXPECT_EQ(video->mediaPlayer(), nullptr);
    EXPECT_FALSE(video->get_isPlaying());
    // The stage would go on calling a disposed bitmap if its frame listener stayed behind.
    EXPECT_FALSE(flixel::FlxG::stage()->hasEventListener("enterFrame"));
    EXPECT_EQ(video->bitmapData, nullptr);
    EXPECT_EQ(video->texture(), nullptr);
    EXPECT_FALSE(video->isDisplaying);
    for (const char* field : kCallbackFields) EXPECT_TRUE(runtime::getField(Dynamic(video), field).isNull()) << field;
    // Further frames after the disposal must run without trouble and must not bring a late end.
    game->step(3);
    EXPECT_TRUE(events.empty() || events.back() != "EndReached");
}

TEST_F(VLCBitmapTest, WithoutAPlayerPropertiesAnswerZeroAndSettersChangeNothing) {
    const Dynamic v(video);
    // Whole numbers, fractions and flags are checked apart, each against a zero of its own type.
    for (const char* name : {"time", "length", "duration", "volume", "delay"}) EXPECT_TRUE(runtime::getField(v, name).same(Dynamic(0))) << name;
    for (const char* name : {"position", "rate", "fps"}) EXPECT_TRUE(runtime::getField(v, name).same(Dynamic(0.0))) << name;
    for (const char* name : {"isPlaying", "isSeekable", "canPause"}) EXPECT_TRUE(runtime::getField(v, name).same(Dynamic(false))) << name;
    EXPECT_EQ(runtime::toString(runtime::getField(v, "mrl")), "");
    EXPECT_TRUE(runtime::getField(v, "mrl").isString());
    // The setter answers with the value it was given, though there is no player to take it: the
    // getter still says 0.
    EXPECT_EQ(video->set_volume(80), 80);
    EXPECT_EQ(video->get_volume(), 0);
    // With no player each of these does nothing; in particular neither pause nor stop may leave
    // paused set.
    video->pause();
    video->resume();
    video->stop();
    video->playCached();
    EXPECT_FALSE(video->paused);

    video->set_width(640);
    EXPECT_EQ(video->scaleX, 1) << "no frame and no size yet";
    video->bitmapData = runtime::make<openfl::display::BitmapData>(1280, 720);
    video->set_width(640);
    // The scale is the asked size over the bitmap's: 640 / 1280 is 0.5, and 1440 / 720 is 2 below.
    EXPECT_DOUBLE_EQ(video->scaleX, 0.5);
    video->set_height(1440);
    EXPECT_DOUBLE_EQ(video->scaleY, 2);
}

TEST_F(VLCBitmapTest, ListensToFramesOnlyOnceOnTheStage) {
    auto loose = runtime::make<VLCBitmap>();
    auto* stage = flixel::FlxG::stage();
    const bool before = stage->hasEventListener("enterFrame");
    EXPECT_TRUE(before) << "the fixture's bitmap listens";
    // Off the stage the bitmap waits for addedToStage; once added it drops that listener, having
    // no further use for it.
    EXPECT_TRUE(loose->hasEventListener("addedToStage"));
    game->game().addChild(loose);
    EXPECT_FALSE(loose->hasEventListener("addedToStage"));
    EXPECT_EQ(loose->get_stage(), stage);
    game->game().removeChild(loose);
    loose->dispose();  // also off the stage: the listener goes
    // The fixture's bitmap listens too, so the stage is free of frame listeners only after both
    // are disposed.
    video->dispose();
    EXPECT_FALSE(stage->hasEventListener("enterFrame"));
}

}  // namespace
