/*
 * Checks stage prop sprites in three roles: a still picture, an animated sheet and a large layer
 * stored as a cut-down corner. The fixtures move the process into the source tree before the game
 * is set up, because the image names resolve to asset paths relative to it. The corner test then
 * swaps in a smaller game, draws the stored sheet and a hand-built full picture one after the
 * other, and compares the two frames pixel by pixel.
 */
#include <filesystem>

#include "../flixel/GameFixture.h"
#include "backend/ClientPrefs.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "objects/BGSprite.h"
#include "openfl/display/BitmapData.h"

using objects::BGSprite;

namespace {

class BGSpriteTest : public GameTest {
protected:
    void SetUp() override {
        // The old directory has to be read before it is changed, and the change comes before the
        // base set-up so that whatever that loads is looked up from the source tree.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        GameTest::SetUp();
    }
    void TearDown() override {
        // Reverse order of set-up: the game is torn down while relative paths still resolve, then
        // later tests get their own directory back.
        GameTest::TearDown();
        std::filesystem::current_path(previous);
    }
    std::filesystem::path previous;
};

}  // namespace

TEST_F(BGSpriteTest, StillPictureIsInactive) {
    auto prop = runtime::make<BGSprite>("thestage/BGwall4");
    EXPECT_FALSE(prop->active);
    // With no animation list given there is no idle name to hold, so the optional stays empty and
    // the dance call below must cope with that.
    EXPECT_FALSE(prop->idleAnim.has_value());
    EXPECT_GT(prop->get_width(), 0);
    EXPECT_EQ(prop->get_x(), 0);
    EXPECT_EQ(prop->get_scrollFactor()->x, 1);
    prop->dance(true);  // nothing to play
    EXPECT_EQ(prop->get_animation()->get_curAnim(), nullptr);
}

TEST_F(BGSpriteTest, AnimatedPropPlaysItsFirstAnimation) {
    auto prop = runtime::make<BGSprite>("thestage/static", 10, 20, 0.9, 0.8, std::vector<std::string>{"idle"}, true);
    EXPECT_TRUE(prop->active);
    EXPECT_EQ(prop->idleAnim, "idle");
    ASSERT_NE(prop->get_animation()->get_curAnim(), nullptr);
    EXPECT_EQ(prop->get_animation()->get_curAnim()->name, "idle");
    EXPECT_TRUE(prop->get_animation()->get_curAnim()->get_looped());
    EXPECT_DOUBLE_EQ(prop->get_scrollFactor()->x, 0.9);
    EXPECT_DOUBLE_EQ(prop->get_scrollFactor()->y, 0.8);
    // An empty list is not the same as no list: the prop still counts as animated and stays
    // active, but has no first name to take as its idle.
    auto empty = runtime::make<BGSprite>("thestage/static", 0, 0, 1, 1, std::vector<std::string>{});
    EXPECT_TRUE(empty->active);
    EXPECT_FALSE(empty->idleAnim.has_value());
}

TEST_F(BGSpriteTest, SmoothingIsReadOnceAtCreation) {
    // The preference is shared by the whole process. It is switched back right after the first
    // prop is made, so a prop that looked it up later would read true and fail the first check.
    backend::ClientPrefs::data->antialiasing = false;
    auto rough = runtime::make<BGSprite>("thestage/BGwall4");
    backend::ClientPrefs::data->antialiasing = true;
    EXPECT_FALSE(rough->antialiasing);
    EXPECT_TRUE(runtime::make<BGSprite>("thestage/BGwall4")->antialiasing);
}

namespace {

// The build's stage at a small size: its 2560 x 1440 world an eighth as large (its pictures,
// which hold half the world's resolution, a quarter), smoothed.
class CornerLayerTest : public BGSpriteTest {
protected:
    // 2560 / 8 = 320 and 1440 / 8 = 180.
    static constexpr int32_t kW = 320, kH = 180;
    void SetUp() override {
        BGSpriteTest::SetUp();
        // The base fixture's game is let go before its window, and the new window exists before
        // the new game is made. The state is also created before start(), since the game's
        // callback hands out this member.
        game = nullptr;
        window = nullptr;
        window = support::hiddenWindow(kW, kH);
        state = runtime::make<flixel::FlxState>();
        game = runtime::make<flixel::FlxGame>(kW, kH, [this] { return state; });
        game->start();
    }
    // The frame drawn with only `sprite` in the state.
    std::vector<uint32_t> drawn(const runtime::Ref<flixel::FlxSprite>& sprite) {
        // Replaces any scale the caller set: a 1280 x 720 picture at 0.25 fills the 320 x 180 view
        // exactly. The hitbox is refreshed afterwards because it depends on the scale.
        sprite->scale().set(0.25, 0.25);
        sprite->updateHitbox();
        sprite->antialiasing = true;
        state->clear();
        state->add(sprite);
        frame();
        // Returned by value, so the first picture survives when a second call draws over the
        // buffer.
        return pixels;
    }
};

}  // namespace

TEST_F(CornerLayerTest, CornerSheetDrawsAsTheWholeLayer) {
    backend::ClientPrefs::data->antialiasing = true;
    auto sheet = runtime::make<BGSprite>("thestage/BGcounter2", 0, 0, 1, 1, std::vector<std::string>{"counter"}, false);
    sheet->scale().set(2, 2);  // as the stage draws it
    // The stored layer is 1280 x 720, so twice the scale gives the 2560 x 1440 checked below.
    sheet->updateHitbox();
    // the layer keeps the world's size, so it stands where the whole picture stood
    EXPECT_EQ(sheet->get_width(), 2560);
    EXPECT_EQ(sheet->get_height(), 1440);
    // The frame's offset says where the cut corner sits inside the full 1280 x 720 layer, so
    // offset plus corner size must reach the layer's far edges.
    const auto frame = sheet->get_frame();
    ASSERT_TRUE(frame);
    auto corner = openfl::display::BitmapData::fromFile("assets/shared/images/thestage/BGcounter2.png");
    ASSERT_TRUE(corner);
    // the counter runs to the world's right and bottom edges: the cut corner ends there too
    EXPECT_EQ(frame->offset->x + corner->width, 1280);
    EXPECT_EQ(frame->offset->y + corner->height, 720);
    // a clear pixel on the picture's cut sides keeps the smoothed edge as it was
    for (int32_t x = 0; x < corner->width; ++x) EXPECT_EQ(static_cast<uint32_t>(corner->getPixel32(x, 0)) >> 24, 0u) << x;
    for (int32_t y = 0; y < corner->height; ++y) EXPECT_EQ(static_cast<uint32_t>(corner->getPixel32(0, y)) >> 24, 0u) << y;

    // The reference picture: a fully clear canvas of the layer's size with the corner pasted at
    // the frame's offset.
    auto whole = runtime::make<openfl::display::BitmapData>(1280, 720, true, 0);
    whole->copyArea(*corner, 0, 0, corner->width, corner->height, static_cast<int32_t>(frame->offset->x),
                    static_cast<int32_t>(frame->offset->y), false);
    auto plain = runtime::make<flixel::FlxSprite>(0, 0);
    plain->loadGraphic(runtime::Dynamic(flixel::graphics::FlxGraphic::fromBitmapData(whole, true, "whole counter", false)), false, 0, 0,
                      false, "");
    const std::vector<uint32_t> expected = drawn(plain);
    const std::vector<uint32_t> actual = drawn(sheet);
    ASSERT_EQ(actual.size(), expected.size());
    size_t painted = 0, differing = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        // Counts reference pixels that are not black, leaving alpha out. Without this count, two
        // blank frames would compare as equal and the test would pass.
        painted += (expected[i] & 0xFFFFFF) != 0;
        differing += actual[i] != expected[i];
    }
    EXPECT_GT(painted, 1000u);
    EXPECT_EQ(differing, 0u);
}
