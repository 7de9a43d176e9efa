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
        while (PicturePreload::decoding() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

// The countdown's pictures, and the sheets of the characters the song's events change to
// (the song's events file names them; one is an atlas folder, whose page is its picture),
// are decoded ahead of the first start.
TEST_F(SongStartPreload, TheFirstStartDecodesTheCountdownAndTheEventsCharactersAhead) {
    useSong("tollgate-hard", "tollgate");
    states::LoadingState::getNextState(runtime::make<states::PlayState>());
    waitForTheWorkers();
    for (const char* image : {"images/ready.png", "images/characters/pocklin2/spritemap1.png", "images/characters/pocklin3.png"}) {
        SCOPED_TRACE(image);
        const std::string file = backend::Paths::libraryFile(backend::Paths::getPath(image, "IMAGE", std::nullopt));
        const std::optional<PicturePreload::Picture> picture = PicturePreload::take(file);
        ASSERT_TRUE(picture);
        EXPECT_GT(picture->width, 0);
        lime::graphics::PictureBudget::release(picture->claimedBytes);  // nobody else takes it
    }
    PicturePreload::drop();
}

// The stage's pictures are known before its first build: the game's own stage class names
// what it loads, and a stage script's quoted texts that name a picture file count too (a
// text naming none, or a picture of another script, does not). Each is decoded ahead.
TEST_F(SongStartPreload, TheFirstStartDecodesTheStagesPicturesAhead) {
    const auto modPicture = [this](const std::string& name) {
        const auto png = lime::graphics::encodePNG(std::vector<uint32_t>(16, 0xFF00FF00), 4, 4);
        write("mods/images/" + name + ".png", std::string(png.begin(), png.end()));
        return backend::Paths::modFolders("images/" + name + ".png");
    };
    const auto gamePicture = [](const std::string& name) {
        return backend::Paths::libraryFile(backend::Paths::getPath("images/" + name + ".png", "IMAGE", std::nullopt));
    };
    struct Case {
        const char* stage;
        const char* scriptFile;  // nullptr: no script
        const char* script;
        std::vector<std::string> named, notNamed;
    };
    const Case cases[] = {
        {"saffrastage", nullptr, "", {"thestage/BGwall4", "thestage/BGpocklin5", "thestage/tvBgAnimations"}, {}},
        {"luastage", "mods/stages/luastage.lua",
         "function onCreate()\n  makeLuaSprite('bg', 'luaback', -600, -300)\n"
         "  makeLuaSprite(\"sky\", \"luasky\")\n  debugPrint('not a picture', \"it's\")\nend\n",
         {"luaback", "luasky"}, {"bg", "sky", "not a picture", "elsewhere"}},
        {"hxstage", "mods/stages/hxstage.hx", "var s = new FlxSprite(0, 0, Paths.image(\"hxback\"));\nvar t = 'unclosed\n",
         {"hxback"}, {"unclosed", "elsewhere"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        resetGame();
        std::vector<std::string> files;
        for (const std::string& name : c.named)
            files.push_back(std::string(c.stage) == "saffrastage" ? gamePicture(name) : modPicture(name));
        modPicture("elsewhere");  // a picture no stage script names
        if (c.scriptFile) write(c.scriptFile, c.script);
        useSong("tollgate-hard", "tollgate");
        runtime::setField(states::PlayState::SONG, runtime::Symbol("stage"), runtime::Dynamic(std::string(c.stage)));
        const std::vector<std::string> stage = states::PlayState::stagePictures();
        for (const std::string& name : c.named) EXPECT_NE(std::find(stage.begin(), stage.end(), name), stage.end()) << name;
        for (const std::string& name : c.notNamed) EXPECT_EQ(std::find(stage.begin(), stage.end(), name), stage.end()) << name;
        states::LoadingState::getNextState(runtime::make<states::PlayState>());
        waitForTheWorkers();
        for (const std::string& file : files) {
            const std::optional<PicturePreload::Picture> picture = PicturePreload::take(file);
            EXPECT_TRUE(picture) << file;
            if (picture) lime::graphics::PictureBudget::release(picture->claimedBytes);  // nobody else takes it
        }
        PicturePreload::drop();
    }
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
