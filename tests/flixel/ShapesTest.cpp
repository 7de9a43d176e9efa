/*
 * Draws shapes, gradients and grids into bitmaps and checks single pixels read back from them,
 * then checks a tiled backdrop and a flicker effect in a running game. The plain tests need no
 * game: a shape is drawn into a clear sprite's own pixels and read straight from there. The
 * fixture tests add a sprite to the state first, then either render a frame and sample the screen
 * or step the clock and watch the sprite's visibility.
 */
#include "GameFixture.h"

#include "flixel/FlxSprite.h"
#include "flixel/addons/display/FlxBackdrop.h"
#include "flixel/addons/display/FlxGridOverlay.h"
#include "flixel/effects/FlxFlicker.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxGradient.h"
#include "flixel/util/FlxSpriteUtil.h"

using flixel::FlxSprite;
using flixel::util::FlxSpriteUtil;
using runtime::make;

namespace {
// Colour 0 is fully transparent, so alpha found later comes from the drawing. The graphic is
// unique because two canvases of one size, as in the first test, must not share pixels.
runtime::Ref<FlxSprite> canvas(int32_t w, int32_t h) {
    auto s = make<FlxSprite>();
    s->makeGraphic(w, h, 0, true, "");
    return s;
}
// The unsigned cast matters to callers that shift by 24: a signed 0xFF000000 would give -1 instead
// of 255.
uint32_t px(FlxSprite& s, int32_t x, int32_t y) { return static_cast<uint32_t>(s.get_pixels()->getPixel32(x, y)); }
}  // namespace

TEST(Shapes, RoundedRectanglesLeaveTheirCornersOut) {
    auto s = canvas(40, 30);
    // The corner ellipse is 20 across, so its radius is 10. The centre of pixel (2, 3) lies about
    // 9.9 from the corner's centre (10, 10), which puts it on the curve.
    FlxSpriteUtil::drawRoundRect(s, 0, 0, 40, 30, 20, 20, static_cast<int32_t>(0xFFFFFFFF), nullptr, nullptr);
    EXPECT_EQ(px(*s, 0, 0) >> 24, 0u);              // outside the corner's quarter circle
    EXPECT_EQ(px(*s, 20, 15), 0xFFFFFFFFu);          // inside
    EXPECT_EQ(px(*s, 0, 15), 0xFFFFFFFFu);           // straight edge
    const uint32_t edge = px(*s, 2, 3) >> 24;       // on the curve: partly covered
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u);
    auto c = canvas(40, 30);
    // Only the top corners rounded.
    FlxSpriteUtil::drawRoundRectComplex(c, 0, 0, 40, 30, 10, 10, 0, 0, static_cast<int32_t>(0xFF000000), nullptr, nullptr);
    EXPECT_EQ(px(*c, 0, 0) >> 24, 0u);
    EXPECT_EQ(px(*c, 0, 29), 0xFF000000u);
}

TEST(Shapes, CirclesDefaultToTheImageCentre) {
    auto s = canvas(21, 21);
    // Each -1 asks for a default: centre (10.5, 10.5) and radius 10.5, half the image.
    FlxSpriteUtil::drawCircle(s, -1, -1, -1, static_cast<int32_t>(0xFFFF0000), nullptr, nullptr);
    EXPECT_EQ(px(*s, 10, 10), 0xFFFF0000u);
    const uint32_t rim = px(*s, 1, 4) >> 24;  // a pixel the rim crosses is only partly inside
    EXPECT_GT(rim, 0u);
    EXPECT_LT(rim, 255u);
    EXPECT_EQ(px(*s, 0, 0) >> 24, 0u);
    EXPECT_EQ(px(*s, 20, 20) >> 24, 0u);
}

TEST(Shapes, GradientsAndGrids) {
    auto g = flixel::util::FlxGradient::createGradientBitmapData(4, 100, {static_cast<int32_t>(0xFFFFFFFF), static_cast<int32_t>(0xFF000000)}, 1, 90, true);
    EXPECT_GT(g->getPixel32(0, 0) & 0xFF, 250);
    EXPECT_LT(g->getPixel32(0, 99) & 0xFF, 5);
    // The ramp runs down the rows, so row 50 of 100 is near mid grey.
    EXPECT_NEAR(g->getPixel32(0, 50) & 0xFF, 127, 4);
    auto grid = flixel::addons::display::FlxGridOverlay::createGrid(10, 10, 40, 20, true, 1, 2);
    EXPECT_EQ(grid->getPixel32(0, 0), 1);
    EXPECT_EQ(grid->getPixel32(15, 5), 2);
    EXPECT_EQ(grid->getPixel32(5, 15), 2);  // the second row starts with the other colour
    auto stripes = flixel::addons::display::FlxGridOverlay::createGrid(10, 10, 40, 20, false, 1, 2);
    EXPECT_EQ(stripes->getPixel32(5, 15), 1);
}

TEST_F(GameTest, BackdropTilesTheCamera) {
    auto tile = make<openfl::display::BitmapData>(8, 8, true, 0);
    tile->fillArea(0, 0, 4, 8, 0xFFFF0000u);  // left half red, right half clear
    auto b = make<flixel::addons::display::FlxBackdrop>(runtime::Dynamic(tile), flixel::util::FlxAxes::XY, 0, 0);
    b->x = 2;  // the pattern starts two pixels in
    state->add(b);
    frame();
    // Red shows where (x - 2) mod 8 is below 4: 61 gives 3, 62 gives 4. Row 40 lies below the
    // first tile, so vertical repeating is checked too.
    for (int x : {2, 5, 10, 13, 58, 61}) EXPECT_TRUE(near(at(x, 40), 0xFFFF0000)) << x;
    for (int x : {0, 1, 6, 9, 62}) EXPECT_TRUE(near(at(x, 40), 0xFF000000)) << x;
}

TEST_F(GameTest, FlickerTogglesAndEndsAsAsked) {
    auto s = make<FlxSprite>();
    s->makeGraphic(4, 4, static_cast<int32_t>(0xFFFFFFFF), false, "");
    state->add(s);
    int done = 0;
    flixel::effects::FlxFlicker::flicker(s, 0.5, 0.1, false, true, runtime::makeFunction([&](runtime::Args) -> runtime::Dynamic {
        ++done;
        return nullptr;
    }), nullptr);
    EXPECT_TRUE(flixel::effects::FlxFlicker::isFlickering(s));
    std::vector<bool> seen;
    // 36 steps of 1/60 make 0.6 seconds, enough to pass the 0.5 second flicker and its callback.
    for (int i = 0; i < 36; ++i) {
        game->step(1.0 / 60);
        seen.push_back(s->visible);
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), true), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
    EXPECT_FALSE(s->visible);  // endVisibility false
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(flixel::effects::FlxFlicker::isFlickering(s));
}
