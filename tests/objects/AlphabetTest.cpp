// Bitmap-font letters and texts: animation choice, baseline, layout, alignment, scale and
// the menu-item glide.
#include <cmath>

#include "MenuFixture.h"
#include "objects/Alphabet.h"
#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

using objects::AlphaCharacter;
using objects::Alphabet;
using objects::Alignment;
using runtime::make;
using runtime::Ref;

namespace {

// An empty name stands for a letter with no current animation, so a comparison fails with a
// readable message instead of reading through null.
std::string animName(AlphaCharacter& letter) {
    return letter.get_animation()->curAnim() ? letter.get_animation()->curAnim()->name : "";
}

Ref<AlphaCharacter> letterOf(const std::string& ch, bool bold) {
    auto letter = make<AlphaCharacter>();
    letter->setupAlphaCharacter(0, 0, ch, bold);
    return letter;
}

// Where the bottom of the letter image lands: the framework draws the frame at position minus
// offset and scales it about its origin.
double bottom(AlphaCharacter& letter) {
    // At scale 1 the origin term vanishes and the bottom is y - offset.y + frameHeight. At scale 2
    // the image grows about its origin, so its top rises by origin.y while its height doubles.
    return letter.y - letter.offset().y + letter.origin().y * (1 - letter.scale().y) + letter.frameHeight * letter.scale().y;
}

}  // namespace

TEST_F(MenuTest, LetterPicksItsAnimationByFontAndCase) {
    // Upper and lower case differ in the normal font for A and É, while bold has one animation for
    // both. The letter š has a single "normal" animation as well, because isTypeAlphabet does not
    // count it as a letter.
    const struct {
        const char* ch;
        const char* normal;
        const char* bold;
    } cases[] = {
        {"A", "a uppercase", "a bold"},        {"a", "a lowercase", "a bold"},
        {"É", "é uppercase", "é bold"},        {"7", "7 normal", "7 bold"},
        {"š", "š normal", "š bold"},           {"Š", "š normal", "š bold"},
        {"'", "apostrophe normal", "apostrophe bold"},
        {"€", "question normal", "question bold"},  // outside the table
        {"Ð", "question normal", "question bold"},  // a letter outside the table: no "question uppercase" frames
    };
    for (const auto& c : cases) {
        EXPECT_EQ(animName(*letterOf(c.ch, false)), c.normal) << c.ch;
        EXPECT_EQ(animName(*letterOf(c.ch, true)), c.bold) << c.ch;
    }
    auto a = letterOf("a", true);
    EXPECT_TRUE(a->get_animation()->curAnim()->get_looped());
    EXPECT_DOUBLE_EQ(a->get_animation()->curAnim()->get_frameRate(), 24);
    EXPECT_EQ(a->character, "a");
}

TEST_F(MenuTest, LetterClassifiesCharacterCodes) {
    // The signs × and ÷ lie inside the Latin-1 range from À to ÿ and have to be left out of it one
    // by one; š lies beyond its end. The empty string must answer false without a character being
    // read.
    const std::pair<const char*, bool> cases[] = {{"A", true}, {"z", true}, {"À", true}, {"ö", true}, {"ø", true}, {"ÿ", true},
                                                  {"×", false}, {"÷", false}, {"š", false}, {"7", false}, {"", false}, {"ab", true}};
    for (const auto& [c, want] : cases) EXPECT_EQ(AlphaCharacter::isTypeAlphabet(c), want) << c;
}

TEST_F(MenuTest, LettersSitOnTheBaselineOfTheirFont) {
    // Bottom of the image: (110 or 70 - table offset y) x scale.y below the letter's y.
    const struct {
        // The comma shows the formula with a negative table offset: 110 + 6 = 116 in normal, 70 +
        // 4 = 74 in bold, and 74 x 0.5 = 37 at half scale. The asterisk's positive offsets raise
        // it: 110 - 28 = 82 and 70 - 40 = 30.
        const char* ch;
        bool bold;
        double scale, below;
    } cases[] = {{"a", false, 1, 110}, {"a", true, 1, 70},   {",", false, 1, 116}, {",", true, 1, 74},
                 {"*", false, 1, 82},  {"*", true, 1, 30},  {"a", false, 2, 220}, {",", true, 0.5, 37}};
    for (const auto& c : cases) {
        auto letter = make<AlphaCharacter>();
        // The scale is in place before the setup, so the baseline is worked out with it; letterOf
        // sets its letters up at the default scale and cannot be used here.
        letter->scale().set(c.scale, c.scale);
        letter->setupAlphaCharacter(10, 20, c.ch, c.bold);
        EXPECT_NEAR(bottom(*letter) - 20, c.below, 1e-9) << c.ch << " bold " << c.bold << " scale " << c.scale;
    }
    // The closing bracket has a normal-font offset only: in bold it keeps what it had.
    auto bracket = letterOf("]", false);
    EXPECT_EQ(bracket->letterOffset, (std::vector<double>{0, -1}));
    bracket->setupAlphaCharacter(0, 0, "]", true);
    EXPECT_EQ(bracket->letterOffset, (std::vector<double>{0, -1}));
    // A new letter starts from {0, 0}, which shows that the -1 above was left over from the normal
    // setup and did not come from a bold entry. A letter used again can therefore sit differently
    // from a fresh one.
    EXPECT_EQ(letterOf("]", true)->letterOffset, (std::vector<double>{0, 0}));
}

TEST_F(MenuTest, LetterMovesWithoutACharacterAndReloadsItsAtlas) {
    auto letter = letterOf("b", true);
    const double width = letter->get_width();
    // Without a character argument the setup changes the position and leaves animation and size
    // alone.
    letter->setupAlphaCharacter(50, 60);
    EXPECT_EQ(animName(*letter), "b bold");
    EXPECT_DOUBLE_EQ(letter->x, 50);
    EXPECT_DOUBLE_EQ(letter->get_width(), width);
    // A value other than 0 is needed here to show that loading another image clears the alignment
    // shift. The animation is found again by name in the new atlas and starts at frame 0.
    letter->alignOffset = 12;
    letter->set_image("alphabet_playstation");
    EXPECT_EQ(letter->get_image(), "alphabet_playstation");
    EXPECT_EQ(animName(*letter), "b bold");
    EXPECT_EQ(letter->get_animation()->curAnim()->get_curFrame(), 0);
    EXPECT_EQ(letter->alignOffset, 0);
}

TEST_F(MenuTest, LetterTableHoldsTheFontsCharacters) {
    auto& table = *AlphaCharacter::allLetters;
    EXPECT_EQ(table.size(), 97u);
    const auto keys = table.keys();
    // The order of the keys is checked along with their number: 26 keys come before á, and 32
    // more, á included, before the digit 0.
    EXPECT_EQ(keys.front().stringValue(), "a");
    EXPECT_EQ(keys[26].stringValue(), "á");
    EXPECT_EQ(keys[58].stringValue(), "0");
    EXPECT_EQ(keys.back().stringValue(), "|");
    // A null value does not put b outside the font: its "b bold" animation is found in the test
    // above. Code that looks for unsupported characters cannot go by a null value alone.
    EXPECT_TRUE(table.get(runtime::Dynamic("b")).isNull());
    const runtime::Dynamic quote = table.get(runtime::Dynamic("\u275D"));
    EXPECT_EQ(runtime::toString(runtime::getField(quote, runtime::Symbol("anim"))), "start quote");
    // An entry may exist without an offsets field, so a reader of the table has to allow for both
    // a null entry and a missing field.
    EXPECT_FALSE(table.get(runtime::Dynamic("!")).anonPtr()->has(runtime::Symbol("offsets")));
}

TEST_F(MenuTest, TextCountsItsRows) {
    // The counts fit one row for each line break, plus one if the text has any letters: "a\n"
    // gives 1 + 1 = 2, "\n" gives 1 and "" gives 0. A character outside the table makes no letter
    // in a text, so "€€ " has no rows, although a single letter set to € shows a question mark.
    const std::pair<const char*, int32_t> cases[] = {{"one\\ntwo", 2}, {"abc", 1}, {"", 0},  {"a\n", 2},
                                                     {"\n", 1},        {"€€ ", 0},  {"a\nb\nc", 3}};
    for (const auto& [text, rows] : cases) {
        auto t = make<Alphabet>(0, 0, text, false);
        EXPECT_EQ(t->rows, rows) << text;
    }
    auto broken = make<Alphabet>(0, 0, "one\\ntwo");
    EXPECT_EQ(broken->get_text(), "one\ntwo");
    EXPECT_EQ(broken->letters.size(), 6u);
    // The break makes no letter, so index 3 is the t of "two"; rows count from 0.
    EXPECT_EQ(broken->letters[3]->row, 1);
    EXPECT_TRUE(make<Alphabet>(0, 0, "\n")->letters.empty());
}

TEST_F(MenuTest, TextPlacesLettersWithTheFontsAdvance) {
    for (bool bold : {true, false}) {
        auto t = make<Alphabet>(100, 200, "ab", bold);
        ASSERT_EQ(t->letters.size(), 2u);
        auto& a = *t->letters[0];
        auto& b = *t->letters[1];
        EXPECT_DOUBLE_EQ(a.x, 100);
        EXPECT_DOUBLE_EQ(a.y, 200);
        EXPECT_DOUBLE_EQ(b.x, 100 + a.get_width() + (bold ? 0 : 2)) << bold;
        // Each letter carries the width of its whole row. The normal font adds 2 pixels after
        // every letter, the last one included, which makes 4 for two letters; bold adds none.
        EXPECT_DOUBLE_EQ(a.rowWidth, a.get_width() + b.get_width() + (bold ? 0 : 4));
        EXPECT_EQ(a.parent, t.get());
        EXPECT_EQ(b.shader != nullptr, !bold);
    }
    // A space before a line break carries over to the next row; trailing spaces add nothing.
    auto t = make<Alphabet>(0, 0, "a \nb  ", true);
    ASSERT_EQ(t->letters.size(), 2u);
    // One space is 28 pixels wide, and the one before the break moves b to x 28 in the second row.
    // The two spaces after b are not part of rowWidth.
    EXPECT_DOUBLE_EQ(t->letters[1]->x, 28);
    EXPECT_DOUBLE_EQ(t->letters[1]->y, 85);
    EXPECT_DOUBLE_EQ(t->letters[1]->rowWidth, 28 + t->letters[1]->get_width());
    // The bold underscore is a space; the normal one is a letter.
    auto boldGap = make<Alphabet>(0, 0, "a_b", true);
    ASSERT_EQ(boldGap->letters.size(), 2u);
    EXPECT_DOUBLE_EQ(boldGap->letters[1]->x, boldGap->letters[0]->get_width() + 28);
    EXPECT_EQ(make<Alphabet>(0, 0, "a_b", false)->letters.size(), 3u);
}

TEST_F(MenuTest, NormalTextWrapsOnlyAtSpaces) {
    flixel::FlxG::width = 1280;  // the wrap is 0.65 of the game's width
    std::string words;
    for (int i = 0; i < 30; ++i) words += "ab ";
    words += "ab";
    auto normal = make<Alphabet>(0, 0, words, false);
    // Without at least one wrap the loop below would pass through its same-row branch alone and
    // check no break.
    ASSERT_GT(normal->rows, 1);
    // Rows break only at the run of spaces whose end reached 832 pixels: every word starts
    // left of that, and the next row starts at x 0.
    ASSERT_EQ(normal->letters.size(), 62u);
    // The text is 31 words of two letters, so each even index starts a word and the letter before
    // it ends the previous one.
    for (size_t i = 2; i < normal->letters.size(); i += 2) {
        auto& prev = *normal->letters[i - 1];
        auto& cur = *normal->letters[i];
        if (cur.row == prev.row) {
            EXPECT_LT(cur.x, 832) << i;
            continue;
        }
        EXPECT_EQ(cur.row, prev.row + 1);
        EXPECT_DOUBLE_EQ(cur.x, 0);
        EXPECT_GE(prev.rowWidth, 832);
        // The row's width includes the 2 pixels after its last letter and the 28 of the space that
        // caused the break, which is how it can reach 832 while the last word started left of it.
        EXPECT_DOUBLE_EQ(prev.rowWidth, prev.x + prev.get_width() + 2 + 28);
        EXPECT_DOUBLE_EQ(cur.y, cur.row * 85.0);
    }
    // Bold text stays on one row at any of these lengths, and the 60 letters below have no space
    // at which to break.
    EXPECT_EQ(make<Alphabet>(0, 0, words, true)->rows, 1);
    EXPECT_EQ(make<Alphabet>(0, 0, std::string(60, 'm'), false)->rows, 1);
}

TEST_F(MenuTest, RowsAlignOnTheTextsX) {
    auto t = make<Alphabet>(0, 0, "abc\\nd", true);
    const double wide = t->letters[0]->rowWidth, narrow = t->letters[3]->rowWidth;
    const double drawn0 = t->letters[0]->offset().x, drawn3 = t->letters[3]->offset().x;
    t->set_alignment(Alignment::CENTERED);
    // The offset is subtracted when drawing, so adding half the row's width moves the row left
    // until its middle is on the text's x. Each row uses its own width.
    EXPECT_DOUBLE_EQ(t->letters[0]->offset().x, drawn0 + wide / 2);
    EXPECT_DOUBLE_EQ(t->letters[3]->offset().x, drawn3 + narrow / 2);
    t->set_alignment(Alignment::RIGHT);
    EXPECT_DOUBLE_EQ(t->letters[0]->alignOffset, wide);
    // Going from centred to right gives one full width, not one and a half: the new shift replaces
    // the old one instead of adding to it.
    EXPECT_DOUBLE_EQ(t->letters[0]->offset().x, drawn0 + wide);
    t->set_alignment(Alignment::LEFT);
    EXPECT_DOUBLE_EQ(t->letters[0]->offset().x, drawn0);
    // A new text keeps the alignment.
    t->set_alignment(Alignment::RIGHT);
    t->set_text("xy");
    EXPECT_DOUBLE_EQ(t->letters[0]->alignOffset, t->letters[0]->rowWidth);

    // Case and surrounding spaces are ignored, and an unknown or empty word gives LEFT instead of
    // keeping the alignment set before.
    const std::pair<const char*, Alignment> words[] = {
        {"  CENTERED ", Alignment::CENTERED}, {"center", Alignment::CENTERED}, {"Right", Alignment::RIGHT},
        {"middle", Alignment::LEFT},          {"", Alignment::LEFT}};
    for (const auto& [word, want] : words) {
        t->setAlignmentFromString(word);
        EXPECT_EQ(t->get_alignment(), want) << word;
    }
}

TEST_F(MenuTest, ScalingKeepsLettersInPlaceRelativeToTheText) {
    auto t = make<Alphabet>(100, 50, "abc", true);
    const double gap1 = t->letters[1]->x - 100, gap2 = t->letters[2]->x - 100, width0 = t->letters[0]->get_width();
    // Setting the scale it already has must move nothing.
    t->set_scaleX(1);
    EXPECT_DOUBLE_EQ(t->letters[1]->x - 100, gap1);
    t->set_scaleX(2);
    EXPECT_DOUBLE_EQ(t->letters[1]->x - 100, gap1 * 2);
    EXPECT_DOUBLE_EQ(t->letters[2]->x - 100, gap2 * 2);
    EXPECT_DOUBLE_EQ(t->letters[0]->get_width(), width0 * 2);
    EXPECT_DOUBLE_EQ(t->scale().x, 2);
    t->setScale(0.5);
    EXPECT_DOUBLE_EQ(t->get_scaleY(), 0.5);
    // The step from 2 to 0.5 is a factor of 0.25 on the doubled gap: 2 x 0.25 = 0.5 of the first
    // gap, so repeated scaling does not build up.
    EXPECT_DOUBLE_EQ(t->letters[1]->x - 100, gap1 * 0.5);
    EXPECT_DOUBLE_EQ(t->letters[0]->scale().y, 0.5);
    // Texts laid out at a scale advance by scaled widths and spaces.
    auto scaled = make<Alphabet>(0, 0, "a b", true);
    scaled->setScale(2);
    scaled->set_text("a b");
    // The letter's width already includes the scale, and the space is 28 x 2 = 56.
    EXPECT_DOUBLE_EQ(scaled->letters[1]->x, scaled->letters[0]->get_width() + 56);
}

TEST_F(MenuTest, MenuEntriesGlideTowardTheirRow) {
    auto t = make<Alphabet>(10, 20, "item", true);
    t->isMenuItem = true;
    t->targetY = 2;
    // With no time passed the glide covers no distance, so the text stays where it was created.
    t->update(0);
    EXPECT_DOUBLE_EQ(t->x, 10);
    EXPECT_DOUBLE_EQ(t->y, 20);
    t->update(0.1);
    // The share of the distance left after 0.1 seconds is exp(-9.6 x 0.1), about 0.383. The text
    // goes to x 50 - 40 x 0.383, about 34.7, and y 332 - 312 x 0.383, about 212.5.
    const double keep = std::exp(-0.96);
    EXPECT_NEAR(t->x, 50 + (10 - 50) * keep, 1e-9);
    EXPECT_NEAR(t->y, 332 + (20 - 332) * keep, 1e-9);
    EXPECT_NEAR(t->letters[0]->x, t->x, 1e-9);  // the letters move with the text
    t->changeX = false;
    // The snap puts y on its target at once, but with changeX off x keeps the value the glide had
    // reached.
    t->snapToPosition();
    EXPECT_DOUBLE_EQ(t->y, 332);
    EXPECT_NEAR(t->x, 50 + (10 - 50) * keep, 1e-9);
    // Five seconds of frames after the snap must not carry the text past its target or away from
    // it.
    for (int i = 0; i < 300; ++i) t->update(1.0 / 60);
    EXPECT_NEAR(t->y, 332, 1e-6);
}

TEST_F(MenuTest, RowHeightAppliesToLaterTexts) {
    auto before = make<Alphabet>(0, 0, "a\nb", true);
    // The row height is static and read when a text is laid out, so texts that already exist keep
    // their rows at 85.
    Alphabet::Y_PER_ROW = 100;
    auto after = make<Alphabet>(0, 0, "a\nb", true);
    EXPECT_DOUBLE_EQ(before->letters[1]->y, 85);
    EXPECT_DOUBLE_EQ(after->letters[1]->y, 100);
}

TEST_F(MenuTest, ScriptsReachTheTextByName) {
    const runtime::ClassInfo* cls = runtime::Registry::findClass("objects.Alphabet");
    ASSERT_NE(cls, nullptr);
    // The bold argument is left out, and the text comes out bold by default.
    const runtime::Dynamic args[] = {5.0, 6.0, runtime::Dynamic("hi")};
    runtime::Dynamic t(cls->create(args));
    auto* text = t.as<Alphabet>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->bold);
    EXPECT_EQ(text->letters.size(), 2u);
    // Writing the field by name has to go through the setter, since the letters are rebuilt along
    // with the text.
    runtime::setField(t, runtime::Symbol("text"), "hey");
    EXPECT_EQ(text->letters.size(), 3u);
    const runtime::EnumInfo* align = runtime::Registry::findEnum("objects.Alignment");
    ASSERT_NE(align, nullptr);
    runtime::setField(t, runtime::Symbol("alignment"), align->create(runtime::Symbol("RIGHT")));
    EXPECT_EQ(text->get_alignment(), Alignment::RIGHT);
    // Reading the field gives back an enum value and not a plain number; RIGHT has index 2.
    EXPECT_EQ(runtime::getField(t, runtime::Symbol("alignment")).enumValuePtr()->index, 2);
    runtime::setField(t, runtime::Symbol("scaleX"), 2.0);
    EXPECT_DOUBLE_EQ(text->scale().x, 2);
    runtime::setField(runtime::Dynamic(cls), runtime::Symbol("Y_PER_ROW"), 85.0);
    EXPECT_DOUBLE_EQ(Alphabet::Y_PER_ROW, 85);
    EXPECT_NE(runtime::Registry::findClass("objects.AlphaCharacter")->create({}).get(), nullptr);
}

TEST_F(MenuTest, NormalFontDrawsWhiteAndBoldInItsColours) {
    // Count drawn pixels, and those with a colour (channels apart): a white letter blended
    // over the black camera stays grey.
    const auto drawn = [this](bool bold, int& lit, int& coloured) {
        // The baseline lies 70 below the text in bold and 110 in normal, so y -30 and -70 both put
        // it at 40 on the small screen.
        auto text = make<Alphabet>(2, bold ? -30 : -70, "mw", bold);
        state->add(text);
        frame();
        // The text is taken off again so that the next call counts its own pixels alone.
        state->remove(text, true);
        lit = coloured = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint32_t c = at(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                // Each comparison adds 0 or 1. The margins of 40 and 12 keep near-black pixels and
                // small rounding differences between channels out of the counts.
                lit += std::max({r, g, b}) > 40;
                coloured += std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}) > 12;
            }
    };
    int lit = 0, coloured = 0;
    drawn(false, lit, coloured);
    // Lit pixels are checked first, since an empty screen would also have no coloured ones.
    EXPECT_GT(lit, 50);
    EXPECT_EQ(coloured, 0);
    drawn(true, lit, coloured);
    EXPECT_GT(lit, 50);
    EXPECT_GT(coloured, 20);
}
