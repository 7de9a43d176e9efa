// Script texts made, styled, read, shown and removed by a Lua script on the running play
// screen: the texts' state, what the HUD draws, and the lines for names that find nothing.
#include "flixel/FlxCamera.h"
#include "flixel/text/FlxText.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "LuaLibraryFixture.h"

using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using runtime::Dynamic;

namespace {

// Runs text functions from a Lua script on a live play screen and checks the text objects, the
// rendered pixels and the debug lines. Script texts are looked up by tag in modchartTexts, and a
// tag is stored without its dots, so 'greeting.text' is found as 'greetingtext'. A text is first
// made and only appears once it is added, and a frame is stepped before pixels are read, so that
// the last frame shows the change. Setters and getters also reach text fields of the screen by
// name.
class LuaTexts : public LuaLibrary {
protected:
    FlxText* text(const char* tag) { return tagged("modchartTexts", tag).as<FlxText>(); }
    // Pixels of the last frame inside the text's box whose colour is close to the given one.
    int pixelsLike(const FlxText& t, uint32_t rgb) {
        // The box is clipped to the frame, because a text can lie partly off screen and y * w + x
        // must stay inside the pixel buffer.
        int32_t w = 0, h = 0;
        const auto frame = driver->game().readPixels(w, h);
        int count = 0;
        for (int y = std::max(0, static_cast<int>(t.y)); y < std::min<double>(h, t.y + t.get_height()); ++y)
            for (int x = std::max(0, static_cast<int>(t.x)); x < std::min<double>(w, t.x + t.get_width()); ++x) {
                const uint32_t p = frame[static_cast<size_t>(y) * w + x];
                int off = 0;
                // Adds up the differences of the three low bytes and ignores the top one. White
                // against red gives 0 + 255 + 255 = 510 and is rejected; a pixel off by 19 in each
                // byte gives 57 and counts, one off by 20 gives 60 and does not.
                for (int shift : {0, 8, 16}) off += std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF));
                count += off < 60;
            }
        return count;
    }
};

}  // namespace

// The stage opens behind a black curtain on the top camera, so the drawn text is looked at
// there; that it is made for the HUD camera is checked on its state.
TEST_F(LuaTexts, AScriptTextIsDrawnOnceAddedInTheColourItIsGiven) {
    lua("makeLuaText('greeting.text', 'HELLO THERE', 0, 500, 300)");
    FlxText* greeting = text("greetingtext");
    ASSERT_TRUE(greeting);
    ASSERT_EQ(greeting->getCameras().size(), 1u);
    EXPECT_EQ(greeting->getCameras()[0].get(), play().camHUD.get());
    lua("setObjectCamera('greetingtext', 'other')");
    step();
    // A zero here also shows that nothing else white lies in the box, so the pixels counted after
    // addLuaText come from the text.
    EXPECT_EQ(pixelsLike(*greeting, 0xFFFFFF), 0);  // not on the screen yet
    lua("addLuaText('greetingtext')");
    step();
    EXPECT_GT(pixelsLike(*greeting, 0xFFFFFF), 40);
    lua("setTextColor('greetingtext', 'FF0000')");
    step();
    EXPECT_GT(pixelsLike(*greeting, 0xFF0000), 40);
    EXPECT_EQ(pixelsLike(*greeting, 0xFFFFFF), 0);

    // As made: mono 16 centred, outlined in black, fixed to its camera.
    EXPECT_EQ(greeting->get_font(), "assets/fonts/mono.ttf");
    EXPECT_EQ(greeting->get_size(), 16);
    EXPECT_EQ(greeting->get_alignment(), "center");
    EXPECT_EQ(greeting->borderStyle(), FlxTextBorderStyle::OUTLINE);
    // Colours are signed 32-bit numbers, so opaque black reads as -16777216; the cast allows
    // comparing it with the hex form.
    EXPECT_EQ(static_cast<uint32_t>(greeting->get_borderColor()), 0xFF000000u);
    EXPECT_EQ(greeting->get_borderSize(), 2);
    EXPECT_EQ(greeting->scrollFactor().x, 0);
    EXPECT_EQ(greeting->scrollFactor().y, 0);

    // Hidden and shown again; then remade under its tag, the old one destroyed and gone.
    lua("removeLuaText('greetingtext', false)");
    // With false the text leaves the screen but stays under its tag, which is why the next
    // addLuaText can bring back the same object.
    EXPECT_LT(indexOf(Dynamic(greeting)), 0);
    lua("addLuaText('greetingtext')");
    EXPECT_GE(indexOf(Dynamic(greeting)), 0);
    // Holds the old text through the remake. Its index and alive flag are read after the tag has
    // passed to the new text, when the plain pointer might no longer be valid.
    const runtime::Ref<FlxText> old(greeting);
    lua("makeLuaText('greetingtext', 'again')");
    EXPECT_LT(indexOf(Dynamic(old)), 0);
    EXPECT_FALSE(old->alive);
    // The remade text does not inherit the old one's place on the screen; it waits for its own
    // addLuaText.
    EXPECT_LT(indexOf(tagged("modchartTexts", "greetingtext")), 0);
    // Without the second argument the tag is cleared too, unlike the call with false above.
    lua("removeLuaText('greetingtext') removeLuaText('nothing')");
    EXPECT_TRUE(tagged("modchartTexts", "greetingtext").isNull());
}

// The rows run in order on one text, so a row can rest on what an earlier one left, and the
// getters at the end read the final state. Adding or moving a row that sets the string, size,
// width or font can change what they must return.
TEST_F(LuaTexts, SettersChangeTheFoundTextAndAnswerWhetherThereWasOne) {
    // An empty file is enough, as only the resolved path is compared: 'ours.ttf' must come from
    // mods/fonts, 'round.ttf' from assets/fonts.
    write("mods/fonts/ours.ttf", "");
    lua("makeLuaText('t', 'words', 200)");
    FlxText* t = text("t");
    // Values are tidied, not refused. Size 31.9 is cut to 31, the 80 alpha of 0x8000FF00 becomes
    // FF, and an unreadable colour gives white. Alignment is trimmed and lower-cased, and an
    // unknown or missing one gives left. Border size 0 switches the outline off but leaves the
    // stored size at 2, while an unknown style gives NONE and still stores the 4. The border
    // colour -65536 is 0xFFFF0000, opaque red.
    const struct {
        const char* call;
        std::function<bool(const FlxText&)> holds;
    } cases[] = {
        {"setTextString('t', 'other')", [](const FlxText& x) { return x.get_text() == "other"; }},
        {"setTextSize('t', 31.9)", [](const FlxText& x) { return x.get_size() == 31; }},
        {"setTextWidth('t', 150)", [](const FlxText& x) { return x.get_fieldWidth() == 150; }},
        {"setTextHeight('t', 40)", [](const FlxText& x) { return x.get_fieldHeight() == 40; }},
        {"setTextAutoSize('t', true)", [](const FlxText& x) { return x.get_autoSize(); }},
        {"setTextItalic('t', true)", [](const FlxText& x) { return x.get_italic(); }},
        {"setTextColor('t', '0x8000FF00')", [](const FlxText& x) { return static_cast<uint32_t>(x.get_color()) == 0xFF00FF00u; }},
        {"setTextColor('t', 'what')", [](const FlxText& x) { return static_cast<uint32_t>(x.get_color()) == 0xFFFFFFFFu; }},
        {"setTextAlignment('t', ' Right ')", [](const FlxText& x) { return x.get_alignment() == "right"; }},
        {"setTextAlignment('t', 'centre')", [](const FlxText& x) { return x.get_alignment() == "left"; }},
        {"setTextAlignment('t', 'center')", [](const FlxText& x) { return x.get_alignment() == "center"; }},
        {"setTextAlignment('t')", [](const FlxText& x) { return x.get_alignment() == "left"; }},
        {"setTextFont('t', 'round.ttf')", [](const FlxText& x) { return x.get_font() == "assets/fonts/round.ttf"; }},
        {"setTextFont('t', 'ours.ttf')", [](const FlxText& x) { return x.get_font() == "mods/fonts/ours.ttf"; }},
        {"setTextBorder('t', 0, 'FF0000')",
         [](const FlxText& x) { return x.borderStyle() == FlxTextBorderStyle::NONE && x.get_borderSize() == 2 && x.get_borderColor() == -65536; }},
        {"setTextBorder('t', 3, '00FF00')", [](const FlxText& x) { return x.borderStyle() == FlxTextBorderStyle::OUTLINE && x.get_borderSize() == 3; }},
        {"setTextBorder('t', 1, '', 'OUTLINE_FAST')", [](const FlxText& x) { return x.borderStyle() == FlxTextBorderStyle::OUTLINE_FAST; }},
        {"setTextBorder('t', 4, '', 'dotted')", [](const FlxText& x) { return x.borderStyle() == FlxTextBorderStyle::NONE && x.get_borderSize() == 4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The answer tells only that the text was found: it is true even for values that were not
        // understood, such as 'what' or 'dotted'.
        EXPECT_TRUE(runtime::isTrue(lua(std::string("return ") + c.call)));
        EXPECT_TRUE(c.holds(*t));
    }
    // The getters read it back.
    EXPECT_EQ(luaText("return getTextString('t') .. '|' .. getTextSize('t') .. '|' .. getTextFont('t') .. '|' .. getTextWidth('t')"),
              "other|31|mods/fonts/ours.ttf|150");
}

TEST_F(LuaTexts, TheScreensOwnTextsAreReachedByFieldNameButNotShownOrRemoved) {
    EXPECT_TRUE(runtime::isTrue(lua("return setTextString('scoreTxt', 'from a script')")));
    EXPECT_EQ(play().scoreTxt->get_text(), "from a script");
    EXPECT_EQ(luaText("return getTextString('scoreTxt')"), "from a script");
    const int32_t at = indexOf(Dynamic(play().scoreTxt));
    lua("addLuaText('scoreTxt') removeLuaText('scoreTxt')");
    // Comparing the exact position catches a move within the list as well as a removal.
    EXPECT_EQ(indexOf(Dynamic(play().scoreTxt)), at);
    EXPECT_TRUE(play().scoreTxt->alive);
}

TEST_F(LuaTexts, ATagThatNamesNoTextGivesItsLineAndANeutralAnswer) {
    // The text exists, but as 'dottedtag'. Setters do not strip the dot from the tag they are
    // given, so the spelling used to make it finds nothing.
    lua("makeLuaText('dotted.tag', 'x')");
    // An object that is not a text, such as 'boyfriend', counts as missing, and a nil tag is
    // printed as null. Setters answer false; getters answer nil for the string and font, -1 for
    // the size and 0 for the width.
    const struct {
        const char* call;
        const char* answer;
        const char* line;
    } cases[] = {
        {"setTextString('dotted.tag', 'y')", "false", "setTextString: Object dotted.tag doesn't exist!"},
        {"setTextSize('nobody', 3)", "false", "setTextSize: Object nobody doesn't exist!"},
        {"setTextBorder('boyfriend', 2, 'red')", "false", "setTextBorder: Object boyfriend doesn't exist!"},
        {"setTextAlignment(nil, 'right')", "false", "setTextAlignment: Object null doesn't exist!"},
        {"getTextString('nobody')", "nil", "getTextString: Object nobody doesn't exist!"},
        {"getTextSize('nobody')", "-1", "getTextSize: Object nobody doesn't exist!"},
        {"getTextFont('nobody')", "nil", "getTextFont: Object nobody doesn't exist!"},
        {"getTextWidth('nobody')", "0", "getTextWidth: Object nobody doesn't exist!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The inner brackets cut the call to exactly one value. Lua's tostring raises an error
        // when it gets no argument at all, so a function returning nothing would fail without them
        // instead of reading as nil.
        EXPECT_EQ(luaText(std::string("return tostring((") + c.call + "))"), c.answer);
        EXPECT_TRUE(shown(c.line)) << ::testing::PrintToString(debugLines());
    }
    EXPECT_FALSE(shown("CALLBACK ERROR"));
}
