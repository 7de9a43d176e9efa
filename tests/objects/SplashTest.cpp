/*
 * Drives splashes from their text configuration and sheet through to palette, drawing and death.
 * The usual path is to make a note, change its noteSplashData, pass it to setupNoteSplash, then
 * read back frames, offset, alpha and shader uniforms. Relative paths under mods resolve in the
 * temporary directory that the fixture makes current, so a test can add its own sheets.
 * Configurations, preferences and the chart are static state, so a change made midway through a
 * test holds for the steps after it.
 */
#include "ObjectFixture.h"
#include "flixel/math/FlxRandom.h"
#include "objects/NoteSplash.h"
#include "runtime/Values.h"

using objects::Note;
using objects::NoteSplash;
using runtime::make;
using runtime::Ref;
using runtime::Symbol;

namespace {

// A missing parameter, or one whose value is not an array, gives an empty list, so a comparison
// with a literal such as {1} fails instead of crashing.
std::vector<double> uniform(openfl::display::Shader& s, const char* name) {
    std::vector<double> out;
    if (auto* p = s.parameter(name))
        if (auto* arr = p->value.arrayPtr())
            for (const auto& v : arr->items) out.push_back(runtime::toFloat(v));
    return out;
}

// A splash sheet on the real image whose frames are named for the given (colour, variant)s.
std::string sheet(const std::vector<std::pair<std::string, int>>& anims) {
    // Both frames of an animation cut the same 210 x 210 rectangle, so the XML needs a copy of the
    // real splash image beside it. Purple variant 1 yields "note splash purple 10000" and "note
    // splash purple 10001": the variant, three zeros, then the frame digit.
    std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n";
    for (const auto& [colour, variant] : anims)
        for (int f = 0; f < 2; ++f)
            xml += "<SubTexture name=\"note splash " + colour + " " + std::to_string(variant) + "000" + std::to_string(f) +
                   "\" x=\"454\" y=\"554\" width=\"210\" height=\"210\"/>\n";
    return xml + "</TextureAtlas>\n";
}

// Has no destructor that calls destroy(), because destroying a splash also empties the static
// configuration cache; a test that wants that calls it itself.
struct Splash {
    Ref<NoteSplash> s = make<NoteSplash>();
    NoteSplash* operator->() const { return s.get(); }
};

}  // namespace

TEST_F(ObjectTest, SplashConfigurationIsReadAndCached) {
    auto config = NoteSplash::precacheConfig(NoteSplash::defaultNoteSplash);
    ASSERT_FALSE(config.isNull());
    EXPECT_EQ(runtime::toString(runtime::getField(config, Symbol("anim"))), "note splash");
    EXPECT_EQ(runtime::toInt(runtime::getField(config, Symbol("minFps"))), 22);
    EXPECT_EQ(runtime::toInt(runtime::getField(config, Symbol("maxFps"))), 26);
    auto* offsets = runtime::getField(config, Symbol("offsets")).arrayPtr();
    // Eight offset lines serve two variants of four lanes each, which matches the maxAnims of 2
    // that the default sheet gives.
    ASSERT_EQ(offsets->length(), 8);
    EXPECT_DOUBLE_EQ(runtime::toFloat(offsets->get(0).arrayPtr()->get(0)), -22.4);
    // Compares object identity, not content: the second call must hand back the very object that
    // the first one stored.
    EXPECT_EQ(NoteSplash::precacheConfig(NoteSplash::defaultNoteSplash).as<runtime::Object>(), config.as<runtime::Object>());

    // Missing files are not cached; odd files do not break the splash.
    EXPECT_TRUE(NoteSplash::precacheConfig("noteSplashes/none").isNull());
    // Blanks and the carriage return around the name are trimmed. With no further lines the frame
    // rates stay null, while offsets is an empty array rather than null.
    write("mods/images/noteSplashes/odd.txt", "  note splash  \r\n");
    auto odd = NoteSplash::precacheConfig("noteSplashes/odd");
    ASSERT_FALSE(odd.isNull());
    EXPECT_EQ(runtime::toString(runtime::getField(odd, Symbol("anim"))), "note splash");
    EXPECT_TRUE(runtime::getField(odd, Symbol("minFps")).isNull());
    EXPECT_EQ(runtime::getField(odd, Symbol("offsets")).arrayPtr()->length(), 0);
    // Words in place of frame rates read as null, but a bad number in an offset line reads as 0
    // and the line is kept.
    write("mods/images/noteSplashes/words.txt", "splash\nfast slow\n1 x\n");
    auto words = NoteSplash::precacheConfig("noteSplashes/words");
    EXPECT_TRUE(runtime::getField(words, Symbol("maxFps")).isNull());
    EXPECT_DOUBLE_EQ(runtime::toFloat(runtime::getField(words, Symbol("offsets")).arrayPtr()->get(0).arrayPtr()->get(1)), 0);

    Splash s;
    s->destroy();
    EXPECT_EQ(NoteSplash::configs->size(), 0u);
}

TEST_F(ObjectTest, SplashVariantsAndOffsets) {
    // The order matters below: all four lanes of variant 1 come first, then variant 2, then
    // variant 3.
    std::vector<std::pair<std::string, int>> three;
    for (int v = 1; v <= 3; ++v)
        for (const char* c : {"purple", "blue", "green", "red"}) three.push_back({c, v});
    copy("assets/shared/images/noteSplashes/noteSplashes.png", "mods/images/noteSplashes/three.png");
    write("mods/images/noteSplashes/three.xml", sheet(three));
    // Equal minimum and maximum rates leave the random frame rate one possible value, 20. The
    // offset lines run from "0 100" to "7 107", so a result tells which line was used.
    std::string txt = "note splash\n20 20";
    for (int i = 0; i < 8; ++i) txt += "\n" + std::to_string(i) + " " + std::to_string(100 + i);
    write("mods/images/noteSplashes/three.txt", txt);
    auto n = make<Note>(0, 1);
    n->noteSplashData->set(Symbol("texture"), "noteSplashes/three");
    Splash s;
    bool seen = false;
    // The variant is picked at random, so setup repeats until lane 1 shows variant 3. The seen
    // check after the loop keeps the test from passing when the offsets were never compared.
    for (int tries = 0; tries < 200 && !seen; ++tries) {
        s->setupNoteSplash(100, 100, 1, n);
        if (s->animation().get_name() != "note1-3") continue;
        seen = true;
        // Variant 3 of lane 1 is entry 1 + 2 x 4 = 9, wrapped over 8 lines: line 1.
        EXPECT_DOUBLE_EQ(s->offset().x, 10 + 1);
        EXPECT_DOUBLE_EQ(s->offset().y, 10 + 101);
        EXPECT_NEAR(s->animation().get_curAnim()->get_frameRate(), 20, 1e-9);
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(s->maxAnims, 3);
    EXPECT_DOUBLE_EQ(s->get_x(), 100 - 112 * 0.95);
    EXPECT_DOUBLE_EQ(s->get_y(), 100 - 112);

    // A sheet whose last lane lacks variant 2 counts one variant.
    auto partial = three;
    // Seven entries keep variant 1 whole and drop red from variant 2. Animations found before the
    // gap stay registered, hence note2-2 exists although only one variant is counted.
    partial.resize(7);
    copy("assets/shared/images/noteSplashes/noteSplashes.png", "mods/images/noteSplashes/partial.png");
    write("mods/images/noteSplashes/partial.xml", sheet(partial));
    n->noteSplashData->set(Symbol("texture"), "noteSplashes/partial");
    s->setupNoteSplash(0, 0, 0, n);
    EXPECT_EQ(s->maxAnims, 1);
    EXPECT_TRUE(s->animation().exists("note2-2"));
    // No configuration: the built-in offset.
    EXPECT_DOUBLE_EQ(s->offset().x, -48);
    EXPECT_DOUBLE_EQ(s->offset().y, -45);
    n->destroy();
}

TEST_F(ObjectTest, SplashTexturesLoadOnlyWhenTheyChange) {
    Splash s;
    s->setupNoteSplash(0, 0, 2);
    auto frames = s->get_frames();
    ASSERT_TRUE(frames);
    EXPECT_EQ(s->maxAnims, 2);
    s->setupNoteSplash(0, 0, 3);
    // The same frames object shows that a change of lane alone does not load the sheet again.
    EXPECT_EQ(s->get_frames(), frames);
    auto n = make<Note>(0, 0);
    n->set_noteType(std::string("Hurt Note"));
    s->setupNoteSplash(0, 0, 0, n);
    EXPECT_NE(s->get_frames(), frames);
    EXPECT_EQ(s->_textureLoaded.value_or(""), "noteSplashes/noteSplashes-electric");
    // A texture that does not exist falls back to the default sheet.
    n->noteSplashData->set(Symbol("texture"), "noteSplashes/missing");
    s->setupNoteSplash(0, 0, 0, n);
    EXPECT_GT(s->maxAnims, 0);
    EXPECT_EQ(s->_configLoaded.value_or(""), NoteSplash::defaultNoteSplash);
    n->destroy();

    EXPECT_EQ(NoteSplash::getSplashSkinPostfix(), "");
    backend::ClientPrefs::data->splashSkin = "Big Splash";
    EXPECT_EQ(NoteSplash::getSplashSkinPostfix(), "-big_splash");
}

TEST_F(ObjectTest, SplashPalettes) {
    Splash s;
    backend::ClientPrefs::data->splashAlpha = 0.4;
    auto lane0 = Note::initializeGlobalRGBShader(0);
    s->setupNoteSplash(0, 0, 0);  // no note: the lane's palette and the setting's alpha
    // The splash has a shader of its own, so palettes are compared by uniform values and not by
    // pointer.
    EXPECT_EQ(uniform(*s->rgbShader->shader, "r"), uniform(*lane0->shader, "r"));
    EXPECT_DOUBLE_EQ(s->get_alpha(), 0.4);

    auto n = make<Note>(0, 1);
    n->noteSplashData->set(Symbol("g"), static_cast<int32_t>(0xFF102030));
    n->noteSplashData->set(Symbol("a"), 0.9);
    // Setup writes the override through to the note's own palette, so red has to be saved
    // beforehand to show that it is untouched.
    const int32_t r = n->rgbShader->get_r();
    s->setupNoteSplash(0, 0, 1, n);
    EXPECT_EQ(n->rgbShader->get_r(), r);  // -1 keeps the note's channel
    EXPECT_EQ(n->rgbShader->get_g(), static_cast<int32_t>(0xFF102030));
    EXPECT_EQ(uniform(*s->rgbShader->shader, "g"), uniform(*n->rgbShader->parent->shader, "g"));
    EXPECT_DOUBLE_EQ(s->get_alpha(), 0.9);
    EXPECT_EQ(uniform(*s->rgbShader->shader, "mult"), (std::vector<double>{1}));

    // The mult uniform is the palette's switch: 1 applies it and 0 leaves the sheet's colours,
    // whether the note or the chart turns it off.
    n->noteSplashData->set(Symbol("useRGBShader"), false);
    s->setupNoteSplash(0, 0, 1, n);
    EXPECT_EQ(uniform(*s->rgbShader->shader, "mult"), (std::vector<double>{0}));
    n->destroy();

    chart()->set(Symbol("disableNoteRGB"), true);
    s->setupNoteSplash(0, 0, 1);
    EXPECT_EQ(uniform(*s->rgbShader->shader, "mult"), (std::vector<double>{0}));
    pixelStage(true);
    // The block size is taken at construction, so the splash made before the stage switch keeps 1
    // x 1.
    Splash pixel;
    EXPECT_EQ(uniform(*pixel->rgbShader->shader, "uBlocksize"), (std::vector<double>{6, 6}));
    EXPECT_EQ(uniform(*s->rgbShader->shader, "uBlocksize"), (std::vector<double>{1, 1}));
}

TEST_F(ObjectTest, SplashesKillThemselves) {
    Splash s;
    s->setupNoteSplash(0, 0, 0);
    ASSERT_TRUE(s->animation().get_curAnim());
    // The bound of 100 steps, 5 seconds in all, makes a splash that never ends fail the test
    // rather than hang it.
    for (int i = 0; i < 100 && s->alive; ++i) s->update(0.05);
    EXPECT_FALSE(s->alive);  // the animation ended

    // A sheet without a complete variant: no animation, so the shared timer ends it.
    write("mods/images/noteSplashes/empty.xml", sheet({{"purple", 1}}));
    copy("assets/shared/images/noteSplashes/noteSplashes.png", "mods/images/noteSplashes/empty.png");
    auto n = make<Note>(0, 3);
    n->noteSplashData->set(Symbol("texture"), "noteSplashes/empty");
    Splash bugged;
    bugged->setupNoteSplash(0, 0, 3, n);
    EXPECT_EQ(bugged->maxAnims, 0);
    EXPECT_FALSE(bugged->animation().get_curAnim());
    // Still alive after 0.3 s, gone once the total reaches 0.5 s.
    bugged->update(0.3);
    EXPECT_TRUE(bugged->alive);
    bugged->update(0.2);
    EXPECT_FALSE(bugged->alive);
    n->destroy();
}

TEST_F(ObjectTest, SplashDrawsInItsLanesPalette) {
    startGame();
    // Full opacity keeps the black camera from darkening the colours beyond the tolerance of 6.
    backend::ClientPrefs::data->splashAlpha = 1;
    Note::initializeGlobalRGBShader(0);  // the play screen's notes make the lane palettes
    Splash s;
    state->add(s.s);
    s->setupNoteSplash(250, 150, 0);
    s->animation().get_curAnim()->set_paused(true);  // hold the first frame
    frame();
    const auto triple = backend::ClientPrefs::data->arrowRGB->get(0).as<runtime::ArrayObj>();
    const uint32_t red = static_cast<uint32_t>(runtime::toInt(triple->get(0))) | 0xFF000000u;
    EXPECT_GT(count(0, 0, W, H, red, 6), 300);
    EXPECT_GT(count(0, 0, W, H, 0xFFFFFFFF, 6), 1000);  // green takes the lane's white
    // Pure green and pure red would be the sheet's raw channel colours, showing through if the
    // palette were not applied.
    EXPECT_EQ(count(0, 0, W, H, 0xFF00FF00, 2), 0);
    EXPECT_EQ(count(0, 0, W, H, 0xFFFF0000, 2), 0);
}
