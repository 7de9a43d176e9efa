// A song's pictures decode on worker threads while the menu fades out; the play screen then
// loads what it always loads, and a picture that changed since the workers read it is shown
// as it is now.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/graphics/FlxGraphic.h"
#include "lime/graphics/ImageCodec.h"
#include "openfl/display/BitmapData.h"
#include "openfl/display/PicturePreload.h"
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

}  // namespace
