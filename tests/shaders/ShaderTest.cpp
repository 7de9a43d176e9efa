/*
 * Checks shaders at three levels: the values their classes hand over, the uniforms read from
 * source text, and the pixels of drawn frames. The pixel tests put a sprite into state or a filter
 * on the camera, call frame() to draw, and read colours back with at(). Parameters set after a
 * frame show up in the next one, so each change is followed by another frame(). Colours are
 * compared through near, with a wider tolerance where mixing or blurring rounds them.
 */
#include <malloc.h>

#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/FlxSprite.h"
#include "flixel/GameFixture.h"
#include "openfl/filters/ShaderFilter.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "shaders/Bloom.h"
#include "shaders/CRT.h"
#include "shaders/ColorSwap.h"
#include "shaders/RGBPalette.h"
#include "shaders/RGBShaderReference.h"
#include "shaders/White.h"

using flixel::FlxSprite;
using runtime::make;
using runtime::Ref;

namespace {

// Colours are written as 0xAARRGGBB, and an opaque one does not fit a positive int32_t. The cast
// keeps the bits: 0xFFFFFFFF becomes -1.
constexpr int32_t argb(uint32_t c) { return static_cast<int32_t>(c); }

// A 2x2 image drawn 8x: red and green on top, blue and white below, at (x, y).
Ref<FlxSprite> quadrants(double x, double y, uint32_t alpha = 0xFF) {
    auto bmp = make<openfl::display::BitmapData>(2, 2, true, 0);
    // Moves the opacity into the top byte, so 0xFF gives 0xFF000000, to be joined with each colour
    // below.
    const uint32_t a = alpha << 24;
    bmp->setPixel32(0, 0, argb(a | 0xFF0000));
    bmp->setPixel32(1, 0, argb(a | 0x00FF00));
    bmp->setPixel32(0, 1, argb(a | 0x0000FF));
    bmp->setPixel32(1, 1, argb(a | 0xFFFFFF));
    auto s = make<FlxSprite>(x, y);
    s->loadGraphic(runtime::Dynamic(bmp), false, 0, 0, true, "");
    s->scale().set(8, 8);
    // Has to follow the scaling. A sprite grows about its middle, so the 2x2 image would cover -7
    // to 9 around its position; the new hitbox brings the corner back to (x, y), and each quadrant
    // covers 8x8 pixels from there.
    s->updateHitbox();
    return s;
}

Ref<FlxSprite> box(double x, double y, int32_t w, int32_t h, uint32_t color) {
    auto s = make<FlxSprite>(x, y);
    s->makeGraphic(w, h, argb(color), true, "");
    return s;
}

std::vector<double> uniform(openfl::display::Shader& s, const char* name) {
    // Stays empty when the parameter is missing or its value is not an array, so a comparison with
    // expected numbers fails cleanly. Bools come out as 1 or 0.
    std::vector<double> out;
    if (auto* p = s.parameter(name))
        if (auto* arr = p->value.arrayPtr())
            for (const auto& v : arr->items) out.push_back(runtime::isTrue(v) && v.isBool() ? 1.0 : runtime::toFloat(v));
    return out;
}

void useFilter(const Ref<openfl::display::Shader>& shader) {
    // A camera filter works on the whole finished picture, unlike a shader set on one sprite.
    flixel::FlxG::camera()->setFilters(runtime::makeArray({runtime::Dynamic(make<openfl::filters::ShaderFilter>(shader))}));
}

}  // namespace

TEST(RGBPalette, DefaultsClampAndIgnoredAlpha) {
    auto p = make<shaders::RGBPalette>();
    // Colours reach the shader as fractions from 0 to 1, so the default palette maps each channel
    // to itself.
    EXPECT_EQ(uniform(*p->shader, "r"), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(uniform(*p->shader, "g"), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(uniform(*p->shader, "b"), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(uniform(*p->shader, "mult"), (std::vector<double>{1}));
    // The setter returns what it stored, not what it was given: 1.7 is cut to 1 and -0.2 raised to
    // 0.
    EXPECT_EQ(p->set_mult(1.7), 1.0);
    EXPECT_EQ(p->set_mult(-0.2), 0.0);
    EXPECT_EQ(p->get_mult(), 0.0);
    p->set_r(argb(0x00FF0000));
    // Kept for comparison with the opaque red set next. Both must give the same three numbers, as
    // the palette has no use for the alpha byte.
    const auto noAlpha = uniform(*p->shader, "r");
    p->set_r(argb(0xFFFF0000));
    EXPECT_EQ(noAlpha, uniform(*p->shader, "r"));
    // Writing by name runs the setter.
    runtime::setField(runtime::Dynamic(p), runtime::Symbol("mult"), 3.0);
    EXPECT_EQ(p->get_mult(), 1.0);
}

TEST(RGBShaderReference, CopiesTheSharedPaletteOnTheFirstDifferingChange) {
    auto shared = make<shaders::RGBPalette>();
    auto a = make<FlxSprite>(), b = make<FlxSprite>();
    // Creating a reference also puts the palette's shader on the sprite, so both sprites start out
    // with the same shader object.
    auto ra = make<shaders::RGBShaderReference>(a, shared);
    auto rb = make<shaders::RGBShaderReference>(b, shared);
    EXPECT_EQ(a->shader.get(), shared->shader.get());

    ra->set_r(shared->get_r());  // same value: still shared
    EXPECT_EQ(ra->parent, shared);
    EXPECT_TRUE(ra->allowNew);

    // The first value that differs gives ra a palette of its own and moves its sprite to that
    // palette's shader. Writing into the shared one would recolour b as well. allowNew then turns
    // false, so later changes go into the same copy.
    ra->set_g(argb(0xFF123456));
    ASSERT_NE(ra->parent, shared);
    EXPECT_FALSE(ra->allowNew);
    EXPECT_EQ(a->shader.get(), ra->parent->shader.get());
    EXPECT_EQ(shared->get_g(), argb(0xFF00FF00));  // the other sprite is unchanged
    EXPECT_EQ(b->shader.get(), shared->shader.get());
    auto copy = ra->parent;
    ra->set_b(argb(0xFF000001));
    EXPECT_EQ(ra->parent, copy);  // no second copy
    EXPECT_EQ(copy->get_b(), argb(0xFF000001));

    shared->set_r(argb(0xFF777777));  // b still follows the shared palette
    EXPECT_EQ(rb->parent->get_r(), argb(0xFF777777));
}

TEST(RGBShaderReference, DisabledOwnerStillGetsTheCopysShader) {
    auto shared = make<shaders::RGBPalette>();
    auto s = make<FlxSprite>();
    auto r = make<shaders::RGBShaderReference>(s, shared);
    // Disabling takes the shader off the sprite but leaves the reference usable. The change of
    // mult below still makes a copy, and making it puts that copy's shader on the sprite.
    r->set_enabled(false);
    EXPECT_FALSE(s->shader);
    r->set_mult(0.5);
    ASSERT_TRUE(s->shader);
    EXPECT_EQ(s->shader.get(), r->parent->shader.get());
    EXPECT_NE(r->parent, shared);
    EXPECT_EQ(r->get_mult(), 0.5);
}

// A script writing a new source every frame (a time in its text) reads each one, without
// keeping them all.
TEST(ShaderReflection, NewSourcesWithoutEndAreNotAllKept) {
    auto shader = make<openfl::display::Shader>("", "");
    // Makes each source about 100 kB, so that keeping all of them would stand out clearly in the
    // memory count.
    const std::string filler = "// " + std::string(100000, '-') + "\n";
    // Bytes in use according to glibc's allocator, taken before the loop so that the test measures
    // growth and not what earlier tests hold.
    const size_t before = mallinfo2().uordblks;
    for (int frame = 0; frame < 2000; ++frame) {
        // The frame number in the uniform's name makes each text new, so no earlier reading can
        // serve. Finding that name right after proves this source was read.
        shader->set_glFragmentSource("#pragma header\nuniform float t" + std::to_string(frame) + ";\n" + filler + "void main(void) {\n#pragma body\n}\n");
        ASSERT_TRUE(shader->parameter("t" + std::to_string(frame))) << frame;
    }
    // Each reading holds about 200 kB: all 2000 would be 400 MB.
    EXPECT_LT(mallinfo2().uordblks - before, size_t(150) << 20);
}

TEST(ShaderReflection, ShadersOfOneSourceHaveTheirOwnParametersAndSizes) {
    // One line declares a plain uniform and an array together, one declares a sampler, and the
    // last gives an array length beyond what an int can hold.
    const std::string source = "#pragma header\nuniform float amount, weights[3];\nuniform sampler2D mask;\n"
                               "uniform vec2 far[99999999999];\nvoid main(void) {\n#pragma body\n}\n";
    auto a = make<openfl::display::Shader>(source, "");
    auto b = make<openfl::display::Shader>(source, "");
    for (auto* s : {a.get(), b.get()}) {
        ASSERT_TRUE(s->parameter("amount") && s->parameter("weights") && s->parameter("far"));
        EXPECT_EQ(s->parameter("weights")->arraySize, 3);
        EXPECT_EQ(s->parameter("far")->arraySize, 1);  // too large to hold: read as one, not thrown
        // Samplers are looked up through input, numbers through parameter.
        EXPECT_TRUE(s->input("mask"));
        EXPECT_FALSE(s->parameter("openfl_Alpha"));
    }
    // Equal sources must not mean shared parameters: a value set on one shader would otherwise
    // show in the other.
    EXPECT_NE(a->parameter("amount"), b->parameter("amount"));
    // New source replaces the whole set of names on a, while b keeps the one it had.
    a->set_glFragmentSource("#pragma header\nuniform float other;\nvoid main(void) {\n#pragma body\n}\n");
    EXPECT_TRUE(a->parameter("other"));
    EXPECT_FALSE(a->parameter("amount"));
    EXPECT_TRUE(b->parameter("amount"));
}

TEST(ShaderReflection, ManyUniformsAreReadAndFoundInLinearTime) {
    // 400000 uniforms, half of them samplers, each declared twice: reading them or looking
    // each one up with a scan over the rest takes longer than the test run allows.
    constexpr int kUniforms = 400000;
    std::string source = "#pragma header\n";
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kUniforms; ++i) source += (i % 2 ? "uniform sampler2D u" : "uniform float u") + std::to_string(i) + ";\n";
    source += "void main(void) {\n#pragma body\n}\n";
    auto shader = make<openfl::display::Shader>(source, "");
    // The second declaration of a name adds nothing, so 400000 names give 400000 fields and the
    // prelude adds one more.
    ASSERT_EQ(shader->get_data()->fields().size(), size_t(kUniforms) + 1) << "and the prelude's bitmap";
    std::vector<openfl::display::ShaderParameter*> parameters;
    for (int i = 0; i < kUniforms; i += 2) {
        const std::string name = "u" + std::to_string(i);
        ASSERT_TRUE(shader->parameter(name)) << name;
        ASSERT_FALSE(shader->input(name)) << name;
        ASSERT_TRUE(shader->input("u" + std::to_string(i + 1))) << i + 1;
        // Only even names are parameters, so "u4" lands at index 2. The check after the second
        // reading halves the number in the same way.
        parameters.push_back(shader->parameter(name));
    }
    // Set again, the names that stay keep their objects, which scripts may hold.
    shader->set_glFragmentSource(source + "uniform float extra;\n");
    EXPECT_TRUE(shader->parameter("extra"));
    for (int i = 0; i < kUniforms; i += 2) ASSERT_EQ(shader->parameter("u" + std::to_string(i)), parameters[i / 2]) << i;
}

TEST_F(GameTest, EveryShaderCompilesThroughTheDialect) {
    std::vector<Ref<openfl::display::Shader>> all = {make<shaders::RGBPaletteShader>(), make<shaders::White>(),
                                                     make<shaders::TRC>(), make<shaders::Bloomfast>(), make<shaders::ColorSwapShader>()};
    // Goes on after a failure, so one run shows the log of each shader that does not compile.
    for (auto& s : all) EXPECT_TRUE(s->compile()) << s->compileLog();
}

TEST_F(GameTest, PaletteRecoloursEachChannel) {
    auto s = quadrants(0, 0);
    auto pal = make<shaders::RGBPalette>();
    s->shader = pal->shader;
    auto plain = quadrants(32, 0);
    plain->shader = make<shaders::RGBPalette>()->shader;  // default palette: identity
    // Drawn 32 pixels to the right in the same frame, to show that a palette affects only the
    // sprites using its shader.
    state->add(s);
    state->add(plain);
    pal->set_r(argb(0xFFC24B99));
    pal->set_g(argb(0xFF202020));
    pal->set_b(argb(0xFF3C1F56));
    frame();
    EXPECT_TRUE(near(at(4, 4), 0xFFC24B99));
    EXPECT_TRUE(near(at(12, 4), 0xFF202020));
    EXPECT_TRUE(near(at(4, 12), 0xFF3C1F56));
    // Per channel, C2 + 20 + 3C = 286 and 99 + 20 + 56 = 271 are cut to 255, while 4B + 20 + 1F =
    // 138 stays as 8A.
    EXPECT_TRUE(near(at(12, 12), 0xFFFF8AFF));  // white: the clamped sum of the three
    EXPECT_TRUE(near(at(36, 4), 0xFFFF0000));
    EXPECT_TRUE(near(at(44, 4), 0xFF00FF00));
    EXPECT_TRUE(near(at(36, 12), 0xFF0000FF));
    EXPECT_TRUE(near(at(44, 12), 0xFFFFFFFF));

    pal->set_mult(0.5);  // halfway between the sheet and the palette
    frame();
    // Green 00FF00 is mapped to 202020, so half way is 0x10 for red and blue and (255 + 32) / 2,
    // about 0x8F, for green.
    EXPECT_TRUE(near(at(12, 4), 0xFF108F10, 4));
    pal->set_mult(0);
    frame();
    EXPECT_TRUE(near(at(4, 4), 0xFFFF0000));
}

TEST_F(GameTest, WhiteFadesTowardsWhiteAtItsOpacity) {
    auto s = box(0, 0, 16, 16, 0xFFFF0000);
    auto w = make<shaders::White>();
    w->parameter("progress")->value = runtime::makeArray({0.5});
    s->shader = w;
    state->add(s);
    frame();
    // Red is already full; green and blue go half way from 0 to 255, which is about 0x80.
    EXPECT_TRUE(near(at(8, 8), 0xFFFF8080, 4));
}

TEST_F(GameTest, ColorSwapShiftsHueSaturationAndValue) {
    // Hue counts in turns: 0.5 takes red to cyan, and 1.5 does the same because whole turns drop
    // out. Saturation -1 turns red white, not grey, since its brightness stays full. Brightness 1
    // doubles each channel, so 203040 becomes 406080.
    struct Case {
        double hue, saturation, brightness;
        uint32_t in, want;
    } cases[] = {
        {0, 0, 0, 0xFF336699, 0xFF336699},   {0.5, 0, 0, 0xFFFF0000, 0xFF00FFFF}, {1.5, 0, 0, 0xFFFF0000, 0xFF00FFFF},
        {0, -1, 0, 0xFFFF0000, 0xFFFFFFFF},  {0, 0, -1, 0xFF336699, 0xFF000000},  {0, 0, 1, 0xFF203040, 0xFF406080},
    };
    for (const Case& c : cases) {
        auto s = box(0, 0, 16, 16, c.in);
        auto swap = make<shaders::ColorSwap>();
        runtime::setField(runtime::Dynamic(swap), runtime::Symbol("hue"), c.hue);
        swap->set_saturation(c.saturation);
        swap->set_brightness(c.brightness);
        s->shader = swap->shader;
        state->add(s);
        frame();
        EXPECT_TRUE(near(at(8, 8), c.want, 4)) << c.hue << " " << c.saturation << " " << c.brightness;
        // The next case draws at the same place, so this sprite has to go or both would be in the
        // picture.
        state->remove(s, false);
    }
}

TEST_F(GameTest, ColorSwapOutlinesNearOpaqueShapes) {
    // A 4x16 opaque bar at x 20..23 on a transparent 40x16 image drawn 1:1.
    auto bmp = make<openfl::display::BitmapData>(40, 16, true, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 20; x < 24; ++x) bmp->setPixel32(x, y, argb(0xFF0000FF));
    auto s = make<FlxSprite>(0, 0);
    s->loadGraphic(runtime::Dynamic(bmp), false, 0, 0, true, "");
    auto swap = make<shaders::ColorSwap>();
    // A bool uniform still takes its value as an array, here with one item.
    swap->shader->parameter("awesomeOutline")->value = runtime::makeArray({true});
    s->shader = swap->shader;
    state->add(s);
    frame();
    EXPECT_TRUE(near(at(17, 8), 0xFFFFFFFF));  // 3 texels left of the bar
    EXPECT_TRUE(near(at(26, 8), 0xFFFFFFFF));  // 3 right of its last column
    // Five texels from the bar's first column, where the image is transparent and the black
    // background shows.
    EXPECT_TRUE(near(at(15, 8), 0xFF000000));  // too far
    EXPECT_TRUE(near(at(21, 8), 0xFF0000FF));  // the shape itself stays
}

TEST_F(GameTest, BloomFilterOffMakesOpaqueThenAppliesAlpha) {
    flixel::FlxG::camera()->bgColor = argb(0xFF000000);
    // One flat colour over the whole view: its blur is that same colour, which makes the glow easy
    // to work out.
    auto s = box(0, 0, W, H, 0xFF806040);
    state->add(s);
    auto bloom = make<shaders::Bloom>();
    EXPECT_EQ(uniform(*bloom->shader, "amt"), (std::vector<double>{0.2}));
    bloom->shader->parameter("amt")->value = runtime::makeArray({0.0});
    useFilter(bloom->shader);
    frame();
    EXPECT_TRUE(near(at(30, 20), 0xFF806040));  // amt 0: the picture itself
    bloom->shader->parameter("amt")->value = runtime::makeArray({1.0});
    frame();
    // The blur is added at full strength: 0x80 doubles to 256 and is cut to FF, 0x60 becomes C0
    // and 0x40 becomes 80.
    EXPECT_TRUE(near(at(30, 20), 0xFFFFC080, 4));  // uniform picture: blur equals it, so doubled
    // amt is still 1 here, so the plain colour in the next frame comes from switching the effect
    // off.
    bloom->on(false);
    frame();
    EXPECT_TRUE(near(at(30, 20), 0xFF806040));
}

TEST_F(GameTest, CrtCurvesTheCornersAway) {
    // With a white background and no sprites, black in the corners can only come from the shader.
    flixel::FlxG::camera()->bgColor = argb(0xFFFFFFFF);
    auto crt = make<shaders::CRT>();
    crt->update(0.5);
    // Each update adds the time passed, so iTime is 0.5 + 0.25 and not the last value alone.
    crt->update(0.25);
    EXPECT_NEAR(uniform(*crt->shader, "iTime")[0], 0.75, 1e-9);
    useFilter(crt->shader);
    frame();
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}) EXPECT_TRUE(near(at(x, y), 0xFF000000)) << x << "," << y;
    const uint32_t mid = at(W / 2, H / 2);
    // Looks at the blue byte only and asks for a lower bound, so the effect may darken the middle
    // a little without failing the test.
    EXPECT_GT(mid & 0xFF, 0xC0u);  // the centre stays bright
}
