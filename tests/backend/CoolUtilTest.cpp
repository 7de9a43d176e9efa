/*
 * Compares what CoolUtil's helpers return, or print, with fixed expectations. Arrays are turned
 * into text first, so one string comparison covers order and content. Helpers that refuse to act
 * are judged by their captured standard output. The save-path test borrows the application's
 * shared metadata and puts the old values back, and the tests that need real files run on a
 * fixture derived from TempTree.
 */
#include "backend/CoolUtil.h"

#include "backend/TempTree.h"
#include "lime/app/Application.h"
#include "runtime/Values.h"

using backend::CoolUtil;
using runtime::Dynamic;

namespace {

// Entries are joined by commas without quotes, so a blank line shows as the gap in "[a,,b]".
std::string shown(const runtime::Ref<runtime::ArrayObj>& a) { return runtime::toString(Dynamic(a)); }

TEST(CoolUtil, TextBecomesTrimmedLines) {
    // Blank lines at the end vanish, while the one between a and b below is kept as an empty
    // entry.
    EXPECT_EQ(shown(CoolUtil::listFromString("  one \r\ntwo\r\n three\r\n\r\n\n")), "[one,two,three]");
    // The length is checked because an array holding one empty text would print as "[]", just like
    // an empty array.
    EXPECT_EQ(CoolUtil::listFromString("").get()->length(), 1);
    EXPECT_EQ(shown(CoolUtil::listFromString("a\n\nb")), "[a,,b]");
}

TEST(CoolUtil, NumberHelpers) {
    EXPECT_EQ(CoolUtil::floorDecimal(12.3456, 2), 12.34);
    // Rounds towards minus infinity, not towards zero: -1.234 becomes -12.34, floors to -13 and
    // gives -1.3.
    EXPECT_EQ(CoolUtil::floorDecimal(-1.234, 1), -1.3);
    EXPECT_EQ(CoolUtil::floorDecimal(0.999, 2), 0.99);
    EXPECT_EQ(CoolUtil::floorDecimal(7.9, 0), 7);
    // Halves go up on both sides of zero, so 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(CoolUtil::quantize(2.5, 1), 3);
    EXPECT_EQ(CoolUtil::quantize(-2.5, 1), -2);
    EXPECT_EQ(shown(CoolUtil::numberArray(3)), "[0,1,2]");
    // The first argument is an exclusive upper bound and the second the start, so a start at or
    // past the bound gives an empty array.
    EXPECT_EQ(shown(CoolUtil::numberArray(3, 3)), "[]");
    EXPECT_EQ(shown(CoolUtil::numberArray(1, 5)), "[]");
    EXPECT_EQ(CoolUtil::capitalize("HELLO WORLD"), "Hello world");
    EXPECT_EQ(CoolUtil::capitalize(""), "");
}

TEST(CoolUtil, AddressesWithoutASchemeGetHttps) {
    const std::pair<const char*, const char*> cases[] = {
        {"example.org/page", "https://example.org/page"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://example.org", "HTTPS://example.org"},
        {"C:/Windows", "https://C:/Windows"},  // a drive letter is no scheme
        {"file:///etc/passwd", "file:///etc/passwd"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CoolUtil::browserAddress(in), out) << in;
}

TEST(CoolUtil, OnlyWebAddressesOpen) {
    testing::internal::CaptureStdout();
    CoolUtil::browserLoad("file:///etc/passwd");
    CoolUtil::browserLoad("javascript:alert(1)");
    // Ends the capture, so it has to follow both calls; a failing expectation can then print
    // normally.
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Refused to open \"file:///etc/passwd\""), std::string::npos) << log;
    EXPECT_NE(log.find("Refused to open \"javascript:alert(1)\""), std::string::npos) << log;
}

TEST(CoolUtil, ColoursFromTexts) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"FF0000", 0xFFFF0000u},
        {"0xFF0000", 0xFFFF0000u},
        {"0x80FF0000", 0xFFFF0000u},  // the alpha pair of an 0x text is dropped
        {"#80FF0000", 0x80FF0000u},
        {"\t red \r\n", 0xFFFF0000u},
        {"not a colour", 0xFFFFFFFFu},
        {"", 0xFFFFFFFFu},
    };
    // The cast lets the signed colour compare with the unsigned alpha-red-green-blue literals.
    for (const auto& [in, out] : cases) EXPECT_EQ(static_cast<uint32_t>(CoolUtil::colorFromString(in)), out) << in;
}

TEST(CoolUtil, TheDominantColourSkipsOpaqueBlack) {
    auto sprite = runtime::make<flixel::FlxSprite>();
    sprite->makeGraphic(4, 4, static_cast<int32_t>(0xFF000000), true, "dominant-test");
    auto pixels = sprite->get_pixels();
    // Leaves 12 black pixels, 3 green and 1 transparent: green must win although black is four
    // times as common.
    for (int x = 0; x < 3; ++x) pixels->setPixel32(x, 0, static_cast<int32_t>(0xFF00FF00));
    pixels->setPixel32(3, 0, 0);
    EXPECT_EQ(static_cast<uint32_t>(CoolUtil::dominantColor(sprite)), 0xFF00FF00u);
    auto black = runtime::make<flixel::FlxSprite>();
    black->makeGraphic(2, 2, static_cast<int32_t>(0xFF000000), true, "dominant-black");
    // With nothing but black in the picture, black itself is the answer.
    EXPECT_EQ(static_cast<uint32_t>(CoolUtil::dominantColor(black)), 0xFF000000u);
}

TEST(CoolUtil, TextBordersByName) {
    using flixel::text::FlxTextBorderStyle;
    auto text = runtime::make<flixel::text::FlxText>();
    const std::pair<const char*, FlxTextBorderStyle> cases[] = {
        {"Shadow", FlxTextBorderStyle::SHADOW},
        {" OUTLINE ", FlxTextBorderStyle::OUTLINE},
        {"outline_fast", FlxTextBorderStyle::OUTLINE_FAST},
        {"outlinefast", FlxTextBorderStyle::OUTLINE_FAST},
        {"fancy", FlxTextBorderStyle::NONE},
    };
    for (const auto& [name, style] : cases) {
        // One text object serves all the cases, so the last one also shows that an unknown name
        // clears the OUTLINE_FAST set just before it.
        CoolUtil::setTextBorderFromString(text, name);
        EXPECT_EQ(text->borderStyle(), style) << name;
    }
}

TEST(CoolUtil, TheSavePathComesFromTheApplicationsNames) {
    auto& meta = lime::app::Application::meta;
    if (!meta) meta = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Dynamic oldCompany = meta->get(runtime::Dynamic("company")), oldFile = meta->get(runtime::Dynamic("file"));
    meta->set(runtime::Dynamic("company"), runtime::Dynamic("SaffraVale"));
    meta->set(runtime::Dynamic("file"), runtime::Dynamic("Toll gate: the \"game\""));
    // Unsuitable characters become dashes, a run of them just one, and the closing quote leaves
    // the dash at the end.
    EXPECT_EQ(CoolUtil::getSavePath(), "SaffraVale/Toll-gate-the-game-");
    // The map outlives this test. A failed EXPECT above does not return, so the old values are put
    // back even then.
    meta->set(runtime::Dynamic("company"), oldCompany);
    meta->set(runtime::Dynamic("file"), oldFile);
}

class CoolUtilFiles : public TempTree {};

TEST_F(CoolUtilFiles, ALibraryPrefixIsDroppedAndAMissingFileIsEmpty) {
    write("assets/shared/data/a.txt", "x\ny\n");
    EXPECT_EQ(shown(CoolUtil::coolTextFile("shared:assets/shared/data/a.txt")), "[x,y]");
    EXPECT_EQ(shown(CoolUtil::coolTextFile("nothing.txt")), "[]");
}

TEST_F(CoolUtilFiles, OpenFolderRefusesWhatIsNoFolder) {
    testing::internal::CaptureStdout();
    CoolUtil::openFolder("missing/");
    write("plain.txt", "");
    CoolUtil::openFolder("plain.txt");
    std::string log = testing::internal::GetCapturedStdout();
    // The refusal names the full path, without the trailing slash that was passed in.
    EXPECT_NE(log.find("Refused to open " + (root_ / "missing").string() + ": not an existing folder"), std::string::npos) << log;
    EXPECT_NE(log.find("plain.txt: not an existing folder"), std::string::npos) << log;
}

}  // namespace
