#include "GameFixture.h"

#include <cmath>

#include "flixel/text/FlxText.h"
#include "runtime/Access.h"

using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using runtime::make;

namespace {
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Pixels of the text's own image that are at least half covered in a colour.
int countColour(FlxText& t, uint32_t rgb) {
    t.regenGraphic();
    auto bmp = t.get_pixels();
    int n = 0;
    for (uint32_t p : bmp->pixels())
        if ((p >> 24) > 128 && std::abs(int((p >> 16) & 0xFF) - int((rgb >> 16) & 0xFF)) < 40 &&
            std::abs(int((p >> 8) & 0xFF) - int((rgb >> 8) & 0xFF)) < 40 && std::abs(int(p & 0xFF) - int(rgb & 0xFF)) < 40)
            ++n;
    return n;
}
}  // namespace

TEST(Text, MeasuresGrowsAndWraps) {
    auto t = make<FlxText>(0, 0, 0, "Hi", 16);
    t->set_font(kFont);
    const double narrow = t->get_width();
    t->set_text("Hi there, longer");
    EXPECT_GT(t->get_width(), narrow * 3);
    EXPECT_EQ(t->get_width(), std::ceil(t->get_textWidth()) + 4);
    const double oneLine = t->get_height();
    t->set_fieldWidth(60);  // a field width wraps the words and fixes the width
    EXPECT_EQ(t->get_width(), 60);
    EXPECT_GT(t->get_height(), oneLine * 1.8);
    t->set_text("a\nb\nc");
    EXPECT_NEAR(t->get_textHeight(), 3 * (oneLine - 4), 1.0);
}

// A word wider than the field (a long file path) breaks between characters, whether it
// starts the text or follows other words, so no line runs past the field.
TEST(Text, AWordWiderThanTheFieldBreaksWhereverItStands) {
    const std::string path = "/home/player/.local/share/lumen-engine/saves/zestro.sav";
    for (const std::string& text : {path, "Read (" + path + "): kept", "a b " + path + " c"}) {
        SCOPED_TRACE(text);
        auto t = make<FlxText>(0, 0, 120, text, 16);
        t->set_font(kFont);
        t->regenGraphic();
        EXPECT_LE(t->get_textWidth(), 120 - 4);
        EXPECT_GT(t->get_textHeight(), 3 * 16);
    }
}

TEST(Text, AMonospaceLineIsItsCharactersTrueAdvancesWide) {
    // The bundled monospace face advances 1233/2048 em a character. Whole-pixel advances
    // would be off by up to half a pixel a character, tens of pixels over a long line.
    const std::string mono = std::string(LUMEN_SOURCE_DIR) + "/assets/fonts/mono.ttf";
    for (int32_t size : {12, 16, 24}) {
        for (size_t n : {40u, 131u}) {
            SCOPED_TRACE(testing::Message() << size << " px, " << n << " characters");
            auto t = make<FlxText>(0, 0, 0, std::string(n, 'M'), size);
            t->set_font(mono);
            const double trueWidth = n * size * 1233.0 / 2048;
            EXPECT_NEAR(t->get_textWidth(), trueWidth, 1.0);
            EXPECT_EQ(t->get_width(), std::ceil(t->get_textWidth()) + 4);
        }
    }
}

TEST(Text, ATabIsBlankSpaceAsWideAsASpace) {
    auto tabbed = make<FlxText>(0, 0, 0, "\t\tI", 24);
    tabbed->set_font(kFont);
    auto spaced = make<FlxText>(0, 0, 0, "  I", 24);
    spaced->set_font(kFont);
    EXPECT_EQ(tabbed->get_width(), spaced->get_width());
    EXPECT_EQ(countColour(*tabbed, 0xFFFFFF), countColour(*spaced, 0xFFFFFF));  // no box drawn for it
}

TEST(Text, BorderStylesPaintTheBorderColourAroundTheGlyphs) {
    auto t = make<FlxText>(0, 0, 0, "O", 24);
    t->setFormat(kFont, 24, static_cast<int32_t>(0xFFFFFFFF), "left", borderStyleValue(FlxTextBorderStyle::NONE), 0, true);
    const int plainWhite = countColour(*t, 0xFFFFFF);
    EXPECT_GT(plainWhite, 20);
    EXPECT_EQ(countColour(*t, 0xFF0000), 0);
    for (const char* style : {"shadow", "outline", "outline_fast"}) {
        SCOPED_TRACE(style);
        t->setBorderStyle(style, static_cast<int32_t>(0xFFFF0000), 2, 1);
        EXPECT_GT(countColour(*t, 0xFF0000), 10);
        EXPECT_NEAR(countColour(*t, 0xFFFFFF), plainWhite, plainWhite / 5 + 2);
    }
    const double bordered = t->get_width();
    t->set_borderStyle("none");
    EXPECT_EQ(t->get_width(), bordered - 4);  // the border's room on both sides
}

TEST_F(GameTest, TextDrawsInItsColourWithAlignment) {
    auto t = make<FlxText>(0, 0, W, "I", 20);
    t->set_font(kFont);
    t->set_color(static_cast<int32_t>(0xFF00FF00));
    t->set_alignment("right");
    state->add(t);
    frame();
    int left = 0, right = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < W; ++x)
            if (((at(x, y) >> 8) & 0xFF) > 128) (x < W / 2 ? left : right)++;
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 10);
}
