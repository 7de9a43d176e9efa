#include "backend/Paths.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "backend/ClientPrefs.h"
#include "backend/LoadFaults.h"
#include "backend/TempTree.h"
#include "backend/TinyPng.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "lime/graphics/GL.h"
#include "lime/graphics/ImageCodec.h"
#include "lime/graphics/PictureBudget.h"
#include "support/HiddenWindow.h"
#include "support/PictureRoom.h"

using backend::Paths;

namespace {

class PathsCacheTest : public TempTree {
protected:
    void SetUp() override {
        TempTree::SetUp();
        Paths::clearStoredMemory();
        Paths::clearUnusedMemory();
    }
    static void png(const std::string& path) { write(path, tinyPng()); }
    static int timesAsked(const std::string& key) {
        int n = 0;
        for (const runtime::Dynamic& k : Paths::localTrackedAssets->items) n += k.stringValue() == key;
        return n;
    }
};

TEST_F(PathsCacheTest, AnImageLoadsOnceAndEveryRequestIsRecorded) {
    png("assets/shared/images/icon.png");
    auto first = Paths::image("icon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_width(), 2);
    EXPECT_EQ(Paths::image("icon").get(), first.get());
    EXPECT_EQ(timesAsked("assets/shared/images/icon.png"), 2);
    EXPECT_TRUE(first->persist);
    EXPECT_FALSE(first->destroyOnNoUse);
    EXPECT_EQ(flixel::FlxG::bitmap()->get("assets/shared/images/icon.png").get(), first.get());
}

TEST_F(PathsCacheTest, AMissingImageLogsAndReturnsNull) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Paths::image("none"), nullptr);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("oh no its returning null NOOOO (assets/shared/images/none.png)"), std::string::npos) << log;
    EXPECT_EQ(Paths::currentTrackedAssets->size(), 0u);
}

TEST_F(PathsCacheTest, TheModImageWinsAndIsKeptUnderItsModPath) {
    png("assets/shared/images/icon.png");
    png("mods/m/images/icon.png");
    backend::Mods::currentModDirectory = "m";
    auto g = Paths::image("icon");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->key, "mods/m/images/icon.png");
    EXPECT_FALSE(Paths::currentTrackedAssets->exists(runtime::Dynamic("assets/shared/images/icon.png")));
}

// Where a key was found is kept while the mod folders and the screen stay (a pop-up asks on
// every hit); each of these changes finds the picture where it is now.
TEST_F(PathsCacheTest, AKeyIsLookedUpAgainWhenTheModFoldersOrTheScreenChange) {
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* found;
    } cases[] = {
        {"mod folder chosen", [] { backend::Mods::currentModDirectory = "m"; }, "mods/m/images/icon.png"},
        {"global mods set", [] { setGlobalMods({"g"}); }, "mods/g/images/icon.png"},
        {"global mod added", [] { backend::Mods::getGlobalMods()->items.emplace_back("g"); }, "mods/g/images/icon.png"},
        {"new screen",
         [] {
             png("mods/images/icon.png");
             Paths::clearStoredMemory();
         },
         "mods/images/icon.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        backend::Mods::currentModDirectory.clear();
        setGlobalMods({});
        std::filesystem::remove_all("mods");
        Paths::clearStoredMemory();
        png("assets/shared/images/icon.png");
        png("mods/m/images/icon.png");
        png("mods/g/images/icon.png");
        ASSERT_NE(Paths::image("icon"), nullptr);
        EXPECT_EQ(Paths::image("icon")->key, "assets/shared/images/icon.png");
        c.apply();
        auto now = Paths::image("icon");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->key, c.found);
    }
}

// Found files are kept for one screen, known by its serial: a screen made where a freed one
// was, after a screen that asked for no picture, looks the key up afresh and sees the mod
// picture added meanwhile.
TEST_F(PathsCacheTest, AScreenAtAFreedScreensAddressFindsTheFilesAfresh) {
    png("assets/shared/images/icon.png");
    auto window = support::hiddenWindow(8, 8);
    auto first = runtime::make<flixel::FlxState>();
    const auto* firstAddress = first.get();
    auto game = runtime::make<flixel::FlxGame>(8, 8, [&first] { return first; });
    game->start();
    game->stepFrames(1, 1.0 / 60);
    ASSERT_NE(Paths::image("icon"), nullptr);
    EXPECT_EQ(Paths::image("icon")->key, "assets/shared/images/icon.png");
    game->requestState(runtime::make<flixel::FlxState>());  // asks for no picture
    first = nullptr;
    game->stepFrames(1, 1.0 / 60);  // the first screen is freed
    png("mods/images/icon.png");
    auto next = runtime::make<flixel::FlxState>();
    // The sanitizer's allocator holds freed blocks back, so there the case cannot be made.
    if (next.get() != firstAddress) GTEST_SKIP() << "the freed screen's block was not handed out again";
    game->requestState(next);
    game->stepFrames(1, 1.0 / 60);
    auto now = Paths::image("icon");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->key, "mods/images/icon.png");
}

TEST_F(PathsCacheTest, ScreensReleaseWhatTheyDidNotAskFor) {
    png("assets/shared/images/old.png");
    png("assets/shared/images/kept.png");
    png("assets/shared/images/again.png");
    auto old = Paths::image("old");
    auto kept = Paths::image("kept");
    Paths::image("again");
    Paths::excludeAsset("assets/shared/images/kept.png");
    auto stray = flixel::FlxG::bitmap()->create(4, 4, 0, false, "stray");

    Paths::clearStoredMemory();  // the next screen starts
    EXPECT_TRUE(stray->isDestroyed());
    EXPECT_FALSE(old->isDestroyed());
    auto again = Paths::image("again");  // the new screen asks for one image
    Paths::clearUnusedMemory();
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_FALSE(flixel::FlxG::bitmap()->checkCache("assets/shared/images/old.png"));
    EXPECT_FALSE(kept->isDestroyed());
    EXPECT_FALSE(again->isDestroyed());
    EXPECT_EQ(Paths::currentTrackedAssets->size(), 2u);
}

// With a GL context a loaded picture goes to its texture at once and keeps no decoded copy:
// with its file gone it still reads back whole (from the texture), and a pixel changed
// before any draw reaches the texture with the rest of the picture around it.
TEST_F(PathsCacheTest, ALoadedPictureLivesOnItsTextureAndStillReadsAndChanges) {
    const std::vector<uint32_t> argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const auto encoded = lime::graphics::encodePNG(argb, 2, 2);
    write("assets/shared/images/quad.png", std::string(encoded.begin(), encoded.end()));
    auto window = support::hiddenWindow(8, 8);
    auto graphic = Paths::image("quad");
    ASSERT_NE(graphic, nullptr);
    std::filesystem::remove("assets/shared/images/quad.png");

    openfl::display::BitmapData& bitmap = *graphic->bitmap();
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(static_cast<uint32_t>(bitmap.getPixel32(i % 2, i / 2)), argb[i]) << i;
    bitmap.setPixel32(1, 1, static_cast<int32_t>(0xFF123456));
    std::vector<uint32_t> texels(4);
    glBindTexture(GL_TEXTURE_2D, bitmap.texture());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    EXPECT_EQ(texels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456}));
}

// A second game in the same process: the pictures the first one kept on the GPU only went
// with its window, and one destroyed with its game is gone too; asked for again, each loads
// afresh and draws, never handed out dead.
TEST_F(PathsCacheTest, APictureThatCanNoLongerDrawIsLoadedAgain) {
    const std::vector<uint32_t> argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const auto encoded = lime::graphics::encodePNG(argb, 2, 2);
    write("assets/shared/images/gpu.png", std::string(encoded.begin(), encoded.end()));
    png("assets/shared/images/gone.png");
    backend::ClientPrefs::data->cacheOnGPU = true;
    runtime::Ref<flixel::graphics::FlxGraphic> onGpu, destroyed;
    {
        auto firstWindow = support::hiddenWindow(8, 8);
        onGpu = Paths::image("gpu");
        destroyed = Paths::image("gone");
        ASSERT_NE(onGpu, nullptr);
        ASSERT_NE(destroyed, nullptr);
        EXPECT_FALSE(onGpu->bitmap()->isLost());
        destroyed->destroy();
    }
    auto secondWindow = support::hiddenWindow(8, 8);
    EXPECT_TRUE(onGpu->bitmap()->isLost());
    auto again = Paths::image("gpu");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), onGpu.get());
    std::vector<uint32_t> texels(4);
    glBindTexture(GL_TEXTURE_2D, again->bitmap()->texture());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    EXPECT_EQ(texels, argb);
    auto gone = Paths::image("gone");
    ASSERT_NE(gone, nullptr);
    EXPECT_NE(gone.get(), destroyed.get());
    EXPECT_EQ(gone->get_width(), 2);
    EXPECT_EQ(flixel::FlxG::bitmap()->get("assets/shared/images/gone.png").get(), gone.get());
}

TEST_F(PathsCacheTest, SoundsAreKeyedWithoutTheirLibrary) {
    EXPECT_EQ(Paths::sound("missing"), nullptr);
    EXPECT_EQ(timesAsked("assets/shared/sounds/missing.ogg"), 1);
    EXPECT_EQ(Paths::inst("Kickoff"), nullptr);
    EXPECT_EQ(timesAsked("assets/songs/kickoff/Inst.ogg"), 1);
    Paths::voices("Duel", std::string("Player"));
    EXPECT_EQ(timesAsked("assets/songs/duel/Voices-Player.ogg"), 1);
    Paths::clearStoredMemory();
    EXPECT_EQ(Paths::currentTrackedSounds->size(), 0u);

    std::filesystem::create_directories("assets/shared/sounds");
    std::filesystem::copy_file(std::string(LUMEN_SOURCE_DIR) + "/assets/shared/sounds/confirmMenu.ogg", "assets/shared/sounds/confirmMenu.ogg");
    auto s = Paths::sound("confirmMenu");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Paths::sound("confirmMenu").get(), s.get());
    EXPECT_TRUE(Paths::currentTrackedSounds->exists(runtime::Dynamic("assets/shared/sounds/confirmMenu.ogg")));
}

// Decoded pictures share one budget: a picture that would pass it is refused and named as one
// too large is, the pictures already held still show, and what a screen lets go counts again.
TEST_F(PathsCacheTest, APicturePastTheBudgetIsRefusedUntilOthersAreLetGo) {
    constexpr int kSide = 256;
    constexpr int64_t kDecoded = int64_t{kSide} * kSide * 4;
    const std::vector<uint8_t> bytes = lime::graphics::encodePNG(std::vector<uint32_t>(kSide * kSide, 0xFF204080), kSide, kSide);
    for (const char* name : {"a", "b", "c", "d"}) write(std::string("mods/images/") + name + ".png", std::string(bytes.begin(), bytes.end()));
    const int64_t heldBefore = lime::graphics::PictureBudget::heldBytes();
    const support::PictureRoom room(3 * kDecoded);
    backend::LoadFaults::reset();
    {
        std::vector<runtime::Ref<flixel::graphics::FlxGraphic>> shown;
        for (const char* name : {"a", "b", "c"}) {
            shown.push_back(Paths::image(name));
            ASSERT_TRUE(shown.back()) << name;
        }
        EXPECT_EQ(lime::graphics::PictureBudget::heldBytes(), heldBefore + 3 * kDecoded);
        EXPECT_EQ(Paths::image("d"), nullptr);
        const std::vector<std::string> faults = backend::LoadFaults::take();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].rfind("ERROR ON LOADING mods/images/d.png: past the budget for pictures held at once (", 0), 0u) << faults[0];
        // One already held is handed out again and costs nothing more.
        EXPECT_EQ(Paths::image("a"), shown[0]);
        for (const auto& graphic : shown) EXPECT_EQ(graphic->get_width(), kSide);
    }
    Paths::clearStoredMemory();  // the next screen starts and asks for none of them
    Paths::clearUnusedMemory();
    EXPECT_EQ(lime::graphics::PictureBudget::heldBytes(), heldBefore);
    auto late = Paths::image("d");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->get_width(), kSide);
    EXPECT_TRUE(backend::LoadFaults::take().empty());
}

}  // namespace
