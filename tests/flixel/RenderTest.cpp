#include "GameFixture.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "flixel/FlxCamera.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "lime/graphics/GL.h"
#include "lime/graphics/ImageCodec.h"
#include "openfl/display/BlendMode.h"
#include "openfl/display/OpenGLRenderer.h"
#include "openfl/display/PicturePreload.h"
#include "openfl/filters/ShaderFilter.h"
#include "runtime/ArrayObj.h"

using flixel::FlxSprite;
using runtime::make;

namespace {

runtime::Ref<FlxSprite> box(double x, double y, int32_t w, int32_t h, uint32_t color) {
    auto s = make<FlxSprite>(x, y);
    s->makeGraphic(w, h, static_cast<int32_t>(color), true, "");
    return s;
}

// A 2x2 image: red, green on top; blue, white below.
runtime::Ref<FlxSprite> quadrants(double x, double y) {
    auto bmp = make<openfl::display::BitmapData>(2, 2, true, 0);
    bmp->setPixel32(0, 0, static_cast<int32_t>(0xFFFF0000));
    bmp->setPixel32(1, 0, static_cast<int32_t>(0xFF00FF00));
    bmp->setPixel32(0, 1, static_cast<int32_t>(0xFF0000FF));
    bmp->setPixel32(1, 1, static_cast<int32_t>(0xFFFFFFFF));
    auto s = make<FlxSprite>(x, y);
    s->loadGraphic(runtime::Dynamic(bmp), false, 0, 0, true, "");
    s->scale().set(8, 8);
    s->updateHitbox();
    return s;
}

// A sprite shader that paints every covered pixel in its `tint` uniform.
const std::string kTintFragment = R"(#pragma header
uniform vec3 tint;
void main() {
    vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
    gl_FragColor = vec4(tint * c.a, c.a);
})";

}  // namespace

TEST_F(GameTest, ClearsToTheCameraBackground) {
    flixel::FlxG::camera()->bgColor = static_cast<int32_t>(0xFF336699);
    frame();
    ASSERT_EQ(pw, W);
    EXPECT_TRUE(near(at(10, 10), 0xFF336699));
}

TEST_F(GameTest, SpriteTintAlphaAndPosition) {
    auto s = box(10, 8, 20, 10, 0xFFFFFFFF);
    s->set_color(static_cast<int32_t>(0xFF00FF00));
    auto half = box(40, 8, 10, 10, 0xFFFF0000);
    half->set_alpha(0.5);
    state->add(s);
    state->add(half);
    frame();
    EXPECT_TRUE(near(at(10, 8), 0xFF00FF00));
    EXPECT_TRUE(near(at(29, 17), 0xFF00FF00));
    EXPECT_TRUE(near(at(30, 8), 0xFF000000));  // just past its right edge
    EXPECT_TRUE(near(at(9, 8), 0xFF000000));
    EXPECT_TRUE(near(at(45, 12), 0xFF800000, 4));  // half red over black
}

TEST_F(GameTest, FlipsAndQuarterTurnsMoveThePixels) {
    struct Case {
        bool flipX, flipY;
        double angle;
        uint32_t topLeft, topRight, bottomLeft;
    };
    const Case cases[] = {
        {false, false, 0, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
        {true, false, 0, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF},
        {false, true, 0, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000},
        {false, false, 90, 0xFF0000FF, 0xFFFF0000, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        state->clear();
        auto s = quadrants(0, 0);
        s->set_flipX(c.flipX);
        s->set_flipY(c.flipY);
        s->set_angle(c.angle);
        state->add(s);
        frame();
        SCOPED_TRACE(c.angle);
        EXPECT_TRUE(near(at(4, 4), c.topLeft));
        EXPECT_TRUE(near(at(12, 4), c.topRight));
        EXPECT_TRUE(near(at(4, 12), c.bottomLeft));
    }
}

TEST_F(GameTest, CameraScrollZoomAndScrollFactor) {
    auto cam = flixel::FlxG::camera();
    auto world = box(40, 20, 4, 4, 0xFFFF0000);
    auto hud = box(0, 0, 4, 4, 0xFF00FF00);
    hud->scrollFactor().set(0, 0);
    state->add(world);
    state->add(hud);
    cam->scroll().set(30, 10);
    frame();
    EXPECT_TRUE(near(at(11, 11), 0xFFFF0000));  // world moved by the scroll
    EXPECT_TRUE(near(at(1, 1), 0xFF00FF00));    // the HUD did not
    cam->scroll().set(0, 0);
    cam->set_zoom(2);
    frame();
    // Zoom 2 about the centre (32, 24): world x 40 maps to 32 + (40 - 32) * 2 = 48.
    EXPECT_TRUE(near(at(49, 17), 0xFFFF0000));
    EXPECT_TRUE(near(at(47, 17), 0xFF000000));
}

TEST_F(GameTest, CamerasDrawInOrderWithTheirOwnMembers) {
    auto top = make<flixel::FlxCamera>(0, 0, W, H);
    top->bgColor = 0;
    flixel::FlxG::cameras()->add(top, false);
    auto under = box(0, 0, 20, 20, 0xFFFF0000);
    auto over = box(0, 0, 10, 10, 0xFF0000FF);
    over->setCameras({top});
    state->add(over);
    state->add(under);
    frame();
    EXPECT_TRUE(near(at(5, 5), 0xFF0000FF));   // the top camera is drawn last
    EXPECT_TRUE(near(at(15, 15), 0xFFFF0000));
}

TEST_F(GameTest, OverlaysDrawOverTheGameAndLeaveTheRestOfItVisible) {
    state->add(box(0, 0, W, H, 0xFF00FF00));
    game->overlays.push_back(box(4, 4, 8, 8, 0xFFFF0000));
    frame();
    EXPECT_TRUE(near(at(6, 6), 0xFFFF0000));
    EXPECT_TRUE(near(at(30, 30), 0xFF00FF00));
}

TEST_F(GameTest, FadeAndFlashCoverTheCamera) {
    state->add(box(0, 0, W, H, 0xFF0000FF));
    auto cam = flixel::FlxG::camera();
    bool done = false;
    cam->fade(static_cast<int32_t>(0xFF000000), 0.5, false, runtime::makeFunction([&](runtime::Args) -> runtime::Dynamic {
        done = true;
        return nullptr;
    }), false);
    for (int i = 0; i < 15; ++i) frame();  // a quarter second: about half covered
    EXPECT_TRUE(near(at(5, 5), 0xFF000080, 12));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(near(at(5, 5), 0xFF000000));  // a fade out stays covered
    cam->stopFX();
    cam->flash(static_cast<int32_t>(0xFFFFFFFF), 1, nullptr, false);
    frame();
    EXPECT_TRUE(near(at(5, 5), 0xFFFCFCFF, 6));
}

TEST_F(GameTest, BlendModes) {
    struct Case {
        int32_t mode;
        uint32_t expected;
    };
    // 0x808080 drawn over 0x4060C0.
    const Case cases[] = {
        {openfl::display::BlendMode::NORMAL, 0xFF808080},
        {openfl::display::BlendMode::ADD, 0xFFC0E0FF},
        {openfl::display::BlendMode::MULTIPLY, 0xFF203060},
        {openfl::display::BlendMode::SCREEN, 0xFFA0B0E0},
        {openfl::display::BlendMode::SUBTRACT, 0xFF000040},
    };
    for (const Case& c : cases) {
        state->clear();
        state->add(box(0, 0, W, H, 0xFF4060C0));
        auto top = box(0, 0, 8, 8, 0xFF808080);
        top->set_blend(c.mode);
        state->add(top);
        frame();
        SCOPED_TRACE(c.mode);
        EXPECT_TRUE(near(at(2, 2), c.expected, 4));
    }
}

TEST_F(GameTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    auto shared = flixel::FlxG::bitmap()->create(2, 2, static_cast<int32_t>(0xFFFFFFFF), false, "shared");
    for (int i = 0; i < 50; ++i) {
        auto s = make<FlxSprite>(i % 30, i / 30);
        s->set_graphic(shared);
        state->add(s);
    }
    auto* r = openfl::display::OpenGLRenderer::get();
    r->drawCalls = 0;
    frame();
    EXPECT_EQ(r->drawCalls, 2u);  // the camera background, then one run of 50 quads
}

TEST_F(GameTest, AnImageFromAFileReadsTheSameAfterItsPixelsWentToTheTexture) {
    const std::vector<uint32_t> argb = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF};
    const auto png = lime::graphics::encodePNG(argb, 2, 2);
    const std::string file = ::testing::TempDir() + "lumen-render-quadrants.png";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    auto bmp = openfl::display::BitmapData::fromFile(file);
    ASSERT_TRUE(bmp);
    ASSERT_NE(bmp->texture(), 0u);
    EXPECT_EQ(bmp->pixels(), argb);
    // A changed image keeps its pixels; the file no longer stands for them.
    bmp->setPixel32(0, 0, static_cast<int32_t>(0xFF123456));
    ASSERT_NE(bmp->texture(), 0u);
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(0, 0)), 0xFF123456u);
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(1, 0)), 0x8000FF00u);
    auto copy = bmp->clone();
    EXPECT_EQ(static_cast<uint32_t>(copy->getPixel32(0, 0)), 0xFF123456u);
    std::remove(file.c_str());
}

// The worker premultiplies what the upload would: the texture holds the same texels, whether
// the bitmap uploads them or they went up between frames before the load took them, and the
// pixels read back from the file once they went to it.
TEST_F(GameTest, APictureDecodedAheadMakesTheSameTextureAsOneDecodedOnTheSpot) {
    const std::vector<uint32_t> argb = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x40FF8020};
    const auto png = lime::graphics::encodePNG(argb, 2, 2);
    const std::string file = ::testing::TempDir() + "lumen-render-ahead.png";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    auto onTheSpot = openfl::display::BitmapData::fromFile(file);
    ASSERT_TRUE(onTheSpot);
    onTheSpot->readBack();
    auto pixelsOf = [](const openfl::display::BitmapData& bmp) {
        std::vector<uint32_t> out;
        for (int32_t y = 0; y < bmp.height; ++y)
            for (int32_t x = 0; x < bmp.width; ++x) out.push_back(static_cast<uint32_t>(bmp.getPixel32(x, y)));
        return out;
    };
    for (const bool uploadedAhead : {false, true}) {
        SCOPED_TRACE(uploadedAhead ? "uploaded between frames" : "uploaded by the bitmap");
        openfl::display::PicturePreload::start({file});
        for (int i = 0; i < 10000 && openfl::display::PicturePreload::ready() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(3));
        ASSERT_EQ(openfl::display::PicturePreload::ready(), 1u);
        if (uploadedAhead) openfl::display::PicturePreload::uploadReady(1000);
        auto ahead = openfl::display::BitmapData::fromFile(file);
        ASSERT_TRUE(ahead);
        ahead->uploadFromFile();
        EXPECT_EQ(pixelsOf(*ahead), argb);  // from the file, the texels having been uploaded
        ahead->readBack();
        EXPECT_EQ(pixelsOf(*ahead), pixelsOf(*onTheSpot));
    }
    std::remove(file.c_str());
}

// The width of the texture the driver holds for a bitmap.
int32_t textureWidth(openfl::display::BitmapData& bmp) {
    GLint w = 0;
    glBindTexture(GL_TEXTURE_2D, bmp.texture());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    return w;
}

TEST_F(GameTest, AOneColourBitmapIsOneTexelUntilItsPixelsDiffer) {
    auto bmp = make<openfl::display::BitmapData>(400, 300, true, static_cast<int32_t>(0xFF2040C0));
    EXPECT_EQ(textureWidth(*bmp), 1);
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(399, 299)), 0xFF2040C0u);
    auto s = make<FlxSprite>(0, 0);
    s->loadGraphic(runtime::Dynamic(bmp), false, 0, 0, true, "");
    s->antialiasing = true;  // filtered or not, the colour reaches every edge
    s->setGraphicSize(20, 10);
    s->updateHitbox();
    state->add(s);
    frame();
    for (auto [x, y] : {std::pair{0, 0}, {19, 9}, {10, 5}}) EXPECT_TRUE(near(at(x, y), 0xFF2040C0));
    EXPECT_TRUE(near(at(21, 5), 0xFF000000));

    // One pixel changed: the whole image is held, and drawn.
    auto copy = bmp->clone();
    bmp->setPixel32(0, 0, static_cast<int32_t>(0xFFFF0000));
    EXPECT_EQ(textureWidth(*bmp), 400);
    state->remove(s, true);
    auto whole = make<FlxSprite>(0, 0);
    whole->loadGraphic(runtime::Dynamic(bmp), false, 0, 0, true, "");
    state->add(whole);
    frame();
    EXPECT_TRUE(near(at(0, 0), 0xFFFF0000));
    EXPECT_TRUE(near(at(1, 1), 0xFF2040C0));
    EXPECT_EQ(static_cast<uint32_t>(copy->getPixel32(0, 0)), 0xFF2040C0u);  // the clone was taken before
    EXPECT_EQ(textureWidth(*copy), 1);

    // Filled whole, it is one colour again; drawn into, it needs every pixel.
    bmp->fillRect(bmp->get_rect(), static_cast<int32_t>(0xFF00FF00));
    EXPECT_EQ(textureWidth(*bmp), 1);
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(0, 0)), 0xFF00FF00u);
    ASSERT_NE(bmp->framebuffer(), 0u);
    EXPECT_EQ(textureWidth(*bmp), 400);
    bmp->readBack();
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(399, 299)), 0xFF00FF00u);
}

TEST_F(GameTest, SpritesAlternatingShadersBatchPerShaderUnlessTheyOverlap) {
    // Two shader objects of one source (one program) with their own uniform values, like
    // the palettes of two note lanes: sprites alternate between them down two columns.
    auto red = make<flixel::addons::display::FlxRuntimeShader>(kTintFragment, "");
    red->setFloatArray("tint", {1.0, 0.0, 0.0});
    auto green = make<flixel::addons::display::FlxRuntimeShader>(kTintFragment, "");
    green->setFloatArray("tint", {0.0, 1.0, 0.0});
    auto shared = flixel::FlxG::bitmap()->create(4, 4, static_cast<int32_t>(0xFFFFFFFF), false, "lanes");
    const auto sprite = [&](double x, double y, const runtime::Ref<flixel::addons::display::FlxRuntimeShader>& shader) {
        auto s = make<FlxSprite>(x, y);
        s->set_graphic(shared);
        s->shader = shader;
        state->add(s);
    };
    for (int row = 0; row < 6; ++row) {
        sprite(0, row * 5, red);
        sprite(10, row * 5, green);
    }
    auto* r = openfl::display::OpenGLRenderer::get();
    r->drawCalls = 0;
    frame();
    EXPECT_EQ(r->drawCalls, 3u);  // the background, then one run per shader
    EXPECT_TRUE(near(at(1, 26), 0xFFFF0000));
    EXPECT_TRUE(near(at(11, 26), 0xFF00FF00));

    // A red sprite over a green one keeps its place after it.
    sprite(11, 1, red);
    r->drawCalls = 0;
    frame();
    EXPECT_EQ(r->drawCalls, 4u);
    EXPECT_TRUE(near(at(13, 3), 0xFFFF0000));
    EXPECT_TRUE(near(at(11, 11), 0xFF00FF00));
}

TEST_F(GameTest, OverlappingSpritesOfSeveralImagesShareADrawCallInTheirOrder) {
    // Like rating and combo pop-ups: faded sprites of ten images, each partly over the last.
    std::vector<runtime::Ref<FlxSprite>> sprites;
    for (int i = 0; i < 10; ++i) {
        auto s = box(i * 4, i * 3, 10, 10, 0xFF000000u | ((0x1F3F7Fu * (i + 1)) & 0xFFFFFFu));
        s->set_alpha(0.6 + i * 0.04);
        sprites.push_back(s);
        state->add(s);
    }
    auto* r = openfl::display::OpenGLRenderer::get();
    r->drawCalls = 0;
    frame();
    EXPECT_EQ(r->drawCalls, 2u);  // the background's fill and seven images, then the other three
    const std::vector<uint32_t> batched = pixels;

    // One draw per sprite: a black pixel added where the next sprite starts keeps each
    // apart and changes nothing. The picture must be the same to the bit.
    state->clear();
    for (auto& s : sprites) {
        state->add(s);
        auto gap = box(s->x + 4, s->y + 3, 1, 1, 0xFF000000);
        gap->setBlendMode(openfl::display::BlendMode::ADD);
        state->add(gap);
    }
    r->drawCalls = 0;
    frame();
    EXPECT_EQ(r->drawCalls, 20u);  // the first sprite still joins the background's fill
    EXPECT_EQ(pixels, batched);
    EXPECT_TRUE(near(at(40, 30), 0xFF000000u | ((0x1F3F7Fu * 10) & 0xFFFFFFu), 12));  // the last one on top
}

TEST_F(GameTest, DialectShaderOnASpriteAndACameraFilter) {
    auto shader = make<flixel::addons::display::FlxRuntimeShader>(kTintFragment, "");
    shader->setFloatArray("tint", {0.0, 1.0, 0.0});
    auto s = box(0, 0, 10, 10, 0xFFFF0000);
    s->shader = shader;
    state->add(s);
    frame();
    EXPECT_TRUE(near(at(5, 5), 0xFF00FF00));
    // The same dialect as a filter over the whole camera: swap red and blue.
    const std::string swap = R"(#pragma header
void main() { vec4 c = texture2D(bitmap, openfl_TextureCoordv); gl_FragColor = c.bgra; })";
    auto filter = make<openfl::filters::ShaderFilter>(make<flixel::addons::display::FlxRuntimeShader>(swap, ""));
    s->shader = nullptr;
    flixel::FlxG::camera()->setFilters(runtime::makeArray({runtime::Dynamic(filter)}));
    frame();
    EXPECT_TRUE(near(at(5, 5), 0xFF0000FF));
    EXPECT_TRUE(near(at(30, 30), 0xFF000000));
}

TEST_F(GameTest, ColourTransformsOfEveryKind) {
    struct Case {
        const char* what;
        double rm, gm, bm, am, ro, go, bo;
        uint32_t expected;  // drawn from 0xFF806040 over black
    };
    const Case cases[] = {
        {"none", 1, 1, 1, 1, 0, 0, 0, 0xFF806040},
        {"tint and fade", 0.5, 1, 0, 0.5, 0, 0, 0, 0xFF203000},
        {"offsets", 1, 1, 1, 1, 16, -32, 100, 0xFF9040A4},
        {"multiplier above one clamps", 3, 1, 1, 1, 0, 0, 0, 0xFFFF6040},
        {"offset colour only", 0, 0, 0, 1, 255, 0, 255, 0xFFFF00FF},
    };
    for (const Case& c : cases) {
        state->clear();
        auto s = box(0, 0, 8, 8, 0xFF806040);
        s->setColorTransform(c.rm, c.gm, c.bm, c.am, c.ro, c.go, c.bo, 0);
        state->add(s);
        frame();
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(at(3, 3), c.expected, 3));
    }
}

TEST_F(GameTest, SettingAlphaWritesColourAndAlphaIntoTheTransformEvenWhenUnchanged) {
    auto s = box(0, 0, 8, 8, 0xFFFFFFFF);
    s->set_color(static_cast<int32_t>(0xFF336699));
    s->set_alpha(0.5);
    auto t = s->get_colorTransform();
    t->redMultiplier = 1;  // changed behind the sprite's back
    t->alphaMultiplier = 1;
    t->redOffset = 10;
    s->set_alpha(0.5);
    EXPECT_DOUBLE_EQ(t->redMultiplier, 0x33 / 255.0);
    EXPECT_DOUBLE_EQ(t->blueMultiplier, 0x99 / 255.0);
    EXPECT_DOUBLE_EQ(t->alphaMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(t->redOffset, 10);
    s->set_color(static_cast<int32_t>(0xFFFFFFFF));
    s->set_alpha(1);
    EXPECT_TRUE(s->useColorTransform);  // the offset still tints
    t->redOffset = 0;
    s->set_alpha(1);
    EXPECT_FALSE(s->useColorTransform);
}

TEST_F(GameTest, ClipRectCutsTheDrawnFrame) {
    auto s = box(0, 0, 20, 20, 0xFFFF0000);
    s->set_clipRect(make<flixel::math::FlxRect>(0, 0, 10, 20));
    state->add(s);
    frame();
    EXPECT_TRUE(near(at(5, 5), 0xFFFF0000));
    EXPECT_TRUE(near(at(15, 5), 0xFF000000));
}

TEST_F(GameTest, AClippedFrameAScriptKeptIsNotCutAgain) {
    auto s = box(0, 0, 20, 20, 0xFFFF0000);
    s->set_clipRect(make<flixel::math::FlxRect>(0, 0, 10, 20));
    auto kept = s->get_frame();
    auto keptRegion = kept->frame;
    s->set_clipRect(make<flixel::math::FlxRect>(0, 0, 5, 20));
    EXPECT_DOUBLE_EQ(kept->frame->width, 10);
    EXPECT_EQ(kept->frame, keptRegion);
    EXPECT_DOUBLE_EQ(s->get_frame()->frame->width, 5);
    // Its region alone, held, stays as well.
    kept = nullptr;
    keptRegion = s->get_frame()->frame;
    s->set_clipRect(make<flixel::math::FlxRect>(0, 0, 8, 20));
    EXPECT_DOUBLE_EQ(keptRegion->width, 5);
    EXPECT_DOUBLE_EQ(s->get_frame()->frame->width, 8);
    state->add(s);
    frame();
    EXPECT_TRUE(near(at(7, 5), 0xFFFF0000));
    EXPECT_TRUE(near(at(9, 5), 0xFF000000));
}

TEST_F(GameTest, AClippedSpriteIsCutAgainWhenItsRectangleOrFrameChanges) {
    // Two 10 x 10 tiles: red, then green.
    auto bmp = make<openfl::display::BitmapData>(20, 10, true, static_cast<int32_t>(0xFFFF0000));
    bmp->fillArea(10, 0, 10, 10, 0xFF00FF00);
    auto s = make<FlxSprite>(0, 0);
    s->loadGraphic(runtime::Dynamic(bmp), true, 10, 10, true, "");
    auto rect = make<flixel::math::FlxRect>(0, 0, 5, 10);
    s->set_clipRect(rect);
    const auto* cut = s->get_frame().get();
    s->set_clipRect(rect);
    EXPECT_EQ(s->get_frame().get(), cut);
    rect->width = 3;  // changed in place, then set again
    s->set_clipRect(rect);
    EXPECT_DOUBLE_EQ(s->get_frame()->frame->width, 3);
    s->applyFrameIndex(1);
    EXPECT_DOUBLE_EQ(s->get_frame()->frame->x, 10);
    EXPECT_DOUBLE_EQ(s->get_frame()->frame->width, 3);
    state->add(s);
    frame();
    EXPECT_TRUE(near(at(1, 5), 0xFF00FF00));
    EXPECT_TRUE(near(at(4, 5), 0xFF000000));
}

// A clipped sprite that goes hands its cut back to the frame it was cut from, and the next
// sprite clipped from that frame writes over it: what it shows is what a fresh cut gives, and
// a cut a script still holds is never taken.
TEST_F(GameTest, ACutLeftByADestroyedSpriteServesTheNextClipAsAFreshCutWould) {
    using flixel::graphics::frames::FlxFrame;
    auto bmp = make<openfl::display::BitmapData>(20, 10, true, static_cast<int32_t>(0xFFFF0000));
    auto sheet = make<FlxSprite>(0, 0);
    sheet->loadGraphic(runtime::Dynamic(bmp), true, 10, 10, false, "a sheet with a long enough name");
    const auto sprite = [&] {
        auto s = make<FlxSprite>(0, 0);
        s->set_frames(sheet->get_frames());
        return s;
    };
    const auto same = [](const FlxFrame& a, const FlxFrame& b) {
        return a.name == b.name && a.parent == b.parent && a.type == b.type && a.frame->x == b.frame->x && a.frame->y == b.frame->y &&
               a.frame->width == b.frame->width && a.frame->height == b.frame->height && a.offset->x == b.offset->x &&
               a.offset->y == b.offset->y && a.sourceSize->x == b.sourceSize->x && a.sourceSize->y == b.sourceSize->y;
    };
    struct Case {
        double x, y, width, height;
    };
    const Case cases[] = {{0, 0, 5, 10}, {0, 3, 10, 7}, {2, 2, 3, 3}, {20, 0, 5, 5} /* outside: an empty cut */};
    auto first = sprite();
    first->applyFrameIndex(1);
    first->set_clipRect(make<flixel::math::FlxRect>(0, 0, 4, 4));
    const FlxFrame* left = first->get_frame().get();
    first->destroy();
    for (const Case& c : cases) {
        auto next = sprite();
        next->applyFrameIndex(1);
        const auto base = next->get_frame();
        const flixel::math::FlxRect rect(c.x, c.y, c.width, c.height);
        next->set_clipRect(make<flixel::math::FlxRect>(c.x, c.y, c.width, c.height));
        EXPECT_EQ(next->get_frame().get(), left) << "the cut left behind is taken again";
        EXPECT_TRUE(same(*next->get_frame(), *base->clipTo(rect))) << c.x << " " << c.y << " " << c.width << " " << c.height;
        next->destroy();
    }
    // Held by a script when its sprite goes: kept as it is, and the next clip makes its own.
    auto held = sprite();
    held->set_clipRect(make<flixel::math::FlxRect>(0, 0, 6, 6));
    const auto kept = held->get_frame();
    held->destroy();
    auto next = sprite();
    next->set_clipRect(make<flixel::math::FlxRect>(0, 0, 2, 2));
    EXPECT_NE(next->get_frame(), kept);
    EXPECT_DOUBLE_EQ(kept->frame->width, 6);
    EXPECT_EQ(kept->name, sheet->get_frame()->name);
    EXPECT_EQ(kept->parent, sheet->get_frame()->parent);
}

TEST_F(GameTest, ACameraRendersToABitmapOffScreen) {
    auto cam = make<flixel::FlxCamera>(0, 0, 16, 16);
    cam->bgColor = 0;
    cam->beginDraw(openfl::geom::Matrix(), 1);
    auto s = box(4, 4, 4, 4, 0xFF00FF00);
    s->setCameras({cam});
    s->draw();
    auto bmp = cam->renderToBitmap();
    ASSERT_TRUE(bmp);
    ASSERT_TRUE(bmp->readable);
    EXPECT_EQ(bmp->width, 16);
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(5, 5)), 0xFF00FF00u);
    EXPECT_EQ(static_cast<uint32_t>(bmp->getPixel32(1, 1)) >> 24, 0u);
    EXPECT_TRUE(cam->drawList().empty());
}

// A frame placed at a half pixel, by its offset in the source or by the sprite's place, shows
// its own rows and columns whole and nothing of the picture around it, on the window and on a
// camera drawn to a bitmap alike. The picture: a red 3 x 3 square in its top left corner,
// green everywhere else.
TEST_F(GameTest, AFrameAtAHalfPixelShowsNothingFromOutsideIt) {
    auto bmp = make<openfl::display::BitmapData>(8, 8, true, static_cast<int32_t>(0xFF00FF00));
    bmp->fillArea(0, 0, 3, 3, 0xFFFF0000);
    auto graphic = flixel::graphics::FlxGraphic::fromBitmapData(bmp, true, "", true);
    struct Case {
        const char* what;
        double offsetX, offsetY, spriteX, spriteY;
        bool flipX, flipY;
    } cases[] = {
        {"half a pixel down", 0, 0.5, 10, 10, false, false},
        {"half a pixel right", 0.5, 0, 10, 10, false, false},
        {"half a pixel down and right", 0.5, 0.5, 10, 10, false, false},
        {"half a pixel down, flipped", 0, 0.5, 10, 10, true, true},
        {"the sprite at a half pixel", 0, 0, 10.5, 10.5, false, false},
        {"both halves", 0.5, 0.5, 10.5, 10.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto atlas = make<flixel::graphics::frames::FlxAtlasFrames>(graphic);
        atlas->addAtlasFrame(flixel::math::FlxRect::get(0, 0, 3, 3), flixel::math::FlxPoint::get(4, 4),
                             flixel::math::FlxPoint::get(c.offsetX, c.offsetY), "square", 0, false, false, 0);
        auto s = make<FlxSprite>(c.spriteX, c.spriteY);
        s->set_frames(atlas);
        s->set_flipX(c.flipX);
        s->set_flipY(c.flipY);
        state->clear();
        state->add(s);
        frame();
        auto cam = make<flixel::FlxCamera>(0, 0, 32, 32);
        cam->bgColor = static_cast<int32_t>(0xFF000000);
        cam->beginDraw(openfl::geom::Matrix(), 1);
        s->setCameras({cam});
        s->draw();
        auto offscreen = cam->renderToBitmap();
        ASSERT_TRUE(offscreen);
        for (bool onWindow : {true, false}) {
            int red = 0;
            for (int y = 6; y < 20; ++y)
                for (int x = 6; x < 20; ++x) {
                    const uint32_t p = onWindow ? at(x, y) : static_cast<uint32_t>(offscreen->getPixel32(x, y)) | 0xFF000000u;
                    EXPECT_FALSE(near(p, 0xFF00FF00, 60)) << (onWindow ? "window" : "bitmap") << " pixel " << x << ", " << y;
                    red += near(p, 0xFFFF0000, 60) ? 1 : 0;
                }
            EXPECT_EQ(red, 9) << (onWindow ? "window" : "bitmap");
        }
    }
}
