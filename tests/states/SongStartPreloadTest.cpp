// A song's pictures decode on worker threads while the menu fades out; the play screen then
// loads what it always loads, and a picture that changed since the workers read it is shown
// as it is now.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/graphics/FlxGraphic.h"
#include "lime/graphics/ImageCodec.h"
#include "lime/graphics/PictureBudget.h"
#include "openfl/display/BitmapData.h"
#include "openfl/display/PicturePreload.h"
#include "runtime/Access.h"
#include "states/LoadingState.h"
#include "support/PlayHarness.h"

namespace {

using openfl::display::PicturePreload;

class SongStartPreload : public support::PlayHarness {
protected:
    void picture(uint32_t colour, int side) {
        const auto png = lime::graphics::encodePNG(std::vector<uint32_t>(static_cast<size_t>(side) * side, colour), side, side);
        write("mods/images/thestage/BGwall4.png", std::string(png.begin(), png.end()));
    }
    // Until the workers have decoded what they will (bounded: the machine may be busy).
    static void waitForTheWorkers() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (size_t seen = 0, still = 0; still < 50 && std::chrono::steady_clock::now() < deadline;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const size_t now = PicturePreload::ready();
            still = now == seen ? still + 1 : 0;
            seen = now;
        }
    }
};

// A mod's own picture in place of one of the stage's.
TEST_F(SongStartPreload, AModsPictureShowsAsItsFileIsNowOnTheNextStart) {
    picture(0xFFFF0000, 4);
    useSong("tollgate-hard", "tollgate");
    start();
    // Back on a menu, which lets the song's pictures go as the menus do, then the song again
    // the way the menus start it; `meanwhile` runs once its pictures are decoded ahead.
    const auto startAgain = [this](const std::function<void()>& meanwhile) {
        flixel::FlxG::switchState(runtime::make<flixel::FlxState>());
        step();
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
        auto next = states::LoadingState::getNextState(runtime::make<states::PlayState>());
        waitForTheWorkers();
        EXPECT_GT(PicturePreload::ready(), 0u);
        meanwhile();
        flixel::FlxG::switchState(next);
        step();
        EXPECT_EQ(PicturePreload::ready(), 0u);  // what the screen did not take went with its build
    };
    startAgain([] {});
    // The third start names the stage's pictures too: the second screen read them.
    startAgain([this] { picture(0xFF0000FF, 8); });

    auto sign = backend::Paths::image("thestage/BGwall4");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->get_width(), 8);
    sign->bitmap()->readBack();  // what the texture holds
    EXPECT_EQ(static_cast<uint32_t>(sign->bitmap()->getPixel32(1, 1)), 0xFF0000FFu);
}

// The HUD's pictures that only code names are known from the chart's stage before its screen
// is built, in the UI set the screen then takes, so the first start decodes them ahead too.
TEST_F(SongStartPreload, TheHudsPicturesFollowTheStagesUiSetOnTheFirstStart) {
    struct Case {
        const char* stageFile;  // nullptr: the stage has no file
        std::vector<std::string> among;
    };
    const Case cases[] = {
        {nullptr, {"alphabet", "ready", "go", "sick", "shit", "num0", "num9"}},
        {R"({"isPixelStage": true})", {"pixelUI/ready-pixel", "pixelUI/sick-pixel", "pixelUI/num7-pixel"}},
        {R"({"stageUI": "tiny-pixel"})", {"tiny-pixelUI/set", "tiny-pixelUI/good-pixel", "tiny-pixelUI/num1-pixel"}},
        {R"({"stageUI": "clay", "isPixelStage": true})", {"clayUI/go", "clayUI/bad", "clayUI/num3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageFile ? c.stageFile : "no stage file");
        resetGame();
        const std::string stage = c.stageFile ? "preloadset" : "nosuchset";
        if (c.stageFile) write("mods/stages/preloadset.json", c.stageFile);
        useSong("tollgate-hard", "tollgate");
        runtime::setField(states::PlayState::SONG, runtime::Symbol("stage"), runtime::Dynamic(stage));
        const std::vector<std::string> hud = states::PlayState::hudPictures();
        for (const std::string& name : c.among) EXPECT_NE(std::find(hud.begin(), hud.end(), name), hud.end()) << name;
        start();
        const auto countdown = states::PlayState::countdownPictures(states::PlayState::stageUI);
        for (const runtime::Dynamic& name : countdown->items)
            EXPECT_NE(std::find(hud.begin(), hud.end(), runtime::toString(name)), hud.end()) << runtime::toString(name);
    }
}

TEST_F(SongStartPreload, TheFirstStartDecodesTheCountdownAhead) {
    useSong("tollgate-hard", "tollgate");
    states::LoadingState::getNextState(runtime::make<states::PlayState>());
    waitForTheWorkers();
    const std::string ready = backend::Paths::libraryFile(backend::Paths::getPath("images/ready.png", "IMAGE", std::nullopt));
    const std::optional<PicturePreload::Picture> picture = PicturePreload::take(ready);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->width, 0);
    lime::graphics::PictureBudget::release(picture->claimedBytes);  // nobody else takes it
    PicturePreload::drop();
}

// A script chooses the song the way the menus do, then opens another screen instead of the
// play screen: the pictures decoded for the song give their budget back as that screen is
// built, not at the next song.
TEST_F(SongStartPreload, APlayScreenNeverBuiltLetsItsPicturesGoWhenAnotherOpens) {
    useSong("tollgate-hard", "tollgate");
    start();
    flixel::FlxG::switchState(runtime::make<flixel::FlxState>());
    step();
    backend::Paths::clearStoredMemory();
    backend::Paths::clearUnusedMemory();
    const int64_t heldBefore = lime::graphics::PictureBudget::heldBytes();
    auto chosen = states::LoadingState::getNextState(runtime::make<states::PlayState>());
    waitForTheWorkers();
    ASSERT_GT(PicturePreload::ready(), 0u);
    EXPECT_GT(lime::graphics::PictureBudget::heldBytes(), heldBefore);
    flixel::FlxG::switchState(runtime::make<flixel::FlxState>());
    step();
    EXPECT_EQ(PicturePreload::ready(), 0u);
    EXPECT_EQ(lime::graphics::PictureBudget::heldBytes(), heldBefore);
}

}  // namespace
