/*
 * Draws a white 8 by 8 square with a red outline at (20, 16) and reads single pixels of the
 * rendered frame to see where the rim falls. The cases vary width, alpha and the shaders
 * preference, and each draws a frame before it reads a pixel.
 */
#include "../flixel/GameFixture.h"
#include "FlxOutlineSprite.h"
#include "backend/ClientPrefs.h"

namespace {

class OutlineTest : public GameTest {
protected:
    runtime::Ref<FlxOutlineSprite> square(double outline, double outlineAlpha = 1) {
        auto s = runtime::make<FlxOutlineSprite>(20, 16);
        s->makeGraphic(8, 8, static_cast<int32_t>(0xFFFFFFFF), true, "");
        s->outline = outline;
        s->outlineColor = static_cast<int32_t>(0xFFFF0000);
        s->outlineAlpha = outlineAlpha;
        state->add(s);
        return s;
    }
};

}  // namespace

TEST_F(OutlineTest, RimInTheOutlineColourUnderTheImage) {
    backend::ClientPrefs::data->shaders = true;
    auto s = square(2);
    frame();
    // The image covers x 20 to 27 and y 16 to 23, so a width of 2 puts the rim at x 18 and 19 and
    // at y 24 and 25.
    EXPECT_TRUE(near(at(18, 19), 0xFFFF0000));  // left of the image
    EXPECT_TRUE(near(at(24, 25), 0xFFFF0000));  // below it
    EXPECT_TRUE(near(at(23, 19), 0xFFFFFFFF));  // the image on top
    // Drawing the rim must leave the sprite's own position, alpha and colour as they were.
    EXPECT_EQ(s->get_x(), 20);
    EXPECT_EQ(s->get_alpha(), 1);
    EXPECT_TRUE(s->get_colorTransform()->isIdentity());
}

TEST_F(OutlineTest, NothingExtraWithoutWidthOrWithShadersOff) {
    backend::ClientPrefs::data->shaders = true;
    square(0);
    frame();
    EXPECT_TRUE(near(at(18, 19), 0xFF000000));
    backend::ClientPrefs::data->shaders = false;
    // Without this the first square would be drawn again beside the second.
    state->clear();
    square(2);
    frame();
    EXPECT_TRUE(near(at(18, 19), 0xFF000000));
    backend::ClientPrefs::data->shaders = true;
}

TEST_F(OutlineTest, RimFadesWithTheSprite) {
    // The sprite's alpha scales the rim exactly as outlineAlpha does.
    backend::ClientPrefs::data->shaders = true;
    auto faded = square(2);
    faded->set_alpha(0.25);
    frame();
    uint32_t withSpriteAlpha = at(18, 19);
    state->clear();
    square(2, 0.25);
    frame();
    EXPECT_TRUE(near(at(18, 19), withSpriteAlpha, 2));
    // The two bounds rule out a rim at full strength and one that has vanished, which the
    // comparison alone would accept.
    EXPECT_LT((withSpriteAlpha >> 16) & 0xFF, 0xF0u);
    EXPECT_GT((withSpriteAlpha >> 16) & 0xFF, 0x20u);
}
