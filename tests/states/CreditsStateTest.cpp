#include <gtest/gtest.h>

#include "LinkMenuFixture.h"
#include "flixel/text/FlxText.h"
#include "openfl/display/BitmapData.h"
#include "runtime/Access.h"
#include "states/CreditsState.h"

using states::CreditsState;

namespace {

class CreditsTest : public LinkMenuTest {
protected:
    CreditsState& open() { return openScreen<CreditsState>(); }
    static std::string cell(CreditsState& c, int row, int index) {
        return runtime::toString(c.creditsStuff->items.at(row).arrayPtr()->items.at(index));
    }
};

TEST_F(CreditsTest, ModCreditsComeFirstWithTheirFolderAndASeparator) {
    std::filesystem::create_directories("mods/crew");
    write("mods/crew/data/credits.txt", "Crew\r\nAda::ada::First line\\nsecond line::example.org/ada::FF0000\nLin::lin\n");
    auto& c = open();
    // Heading, Ada, Lin, the empty last line, the separator, then the game's eight rows.
    ASSERT_EQ(c.creditsStuff->items.size(), 13u);
    EXPECT_EQ(cell(c, 0, 0), "Crew\r");  // nothing is trimmed
    EXPECT_EQ(cell(c, 1, 2), "First line\nsecond line");
    EXPECT_EQ(cell(c, 1, 5), "crew");
    EXPECT_EQ(c.creditsStuff->items[2].arrayPtr()->items.size(), 2u);  // too short to carry its folder
    EXPECT_EQ(cell(c, 3, 0), "");
    EXPECT_EQ(cell(c, 4, 0), "");
    EXPECT_EQ(cell(c, 5, 0), "Saffra");
    EXPECT_EQ(c.curSelected, 1);
    EXPECT_EQ(static_cast<uint32_t>(c.intendedColor), 0xFFFF0000u);
    EXPECT_EQ(c.descText->get_text(), "First line\nsecond line");
    EXPECT_EQ(c.iconArray->items.size(), 9u);  // one per selectable row
    EXPECT_EQ(playing("scrollMenu"), 1);

    tap(KeyCode::RETURN);  // no scheme: https:// is put in front
    EXPECT_EQ(links->opened(), std::vector<std::string>{"https://example.org/ada"});
    tap(KeyCode::DOWN);  // Lin: no link, no description, white
    EXPECT_EQ(c.curSelected, 2);
    EXPECT_EQ(c.descText->get_text(), "");
    EXPECT_EQ(static_cast<uint32_t>(c.intendedColor), 0xFFFFFFFFu);
}

// The rows of a text's picture that hold any ink, as screen rows of the text as drawn
// (scaled about its middle).
std::pair<double, double> inkRows(flixel::text::FlxText& text) {
    const auto picture = text.get_pixels();
    int32_t first = -1, last = -1;
    for (int32_t y = 0; y < picture->height; ++y)
        for (int32_t x = 0; x < picture->width; ++x)
            if (static_cast<uint32_t>(picture->getPixel32(x, y)) >> 24) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    const double middle = text.y + text.get_height() / 2, scale = text.scale().y;
    return {middle + (first - text.get_height() / 2) * scale, middle + (last + 1 - text.get_height() / 2) * scale};
}

// For each of the game's own rows the description and its box lie in the frame picture's
// see-through opening, clear of every name.
TEST_F(CreditsTest, TheDescriptionStaysInsideTheFrameAndOffTheNames) {
    auto& c = open();
    const auto frame = c.bg2->get_pixels();
    ASSERT_TRUE(frame);
    int32_t openingBottom = frame->height / 2;
    while (openingBottom < frame->height && (static_cast<uint32_t>(frame->getPixel32(frame->width / 2, openingBottom)) >> 24) == 0) ++openingBottom;
    for (size_t row = 0; row < c.creditsStuff->items.size(); ++row) {
        c.curSelected = static_cast<int32_t>(row) - 1;
        c.changeSelection(1);
        if (c.curSelected != static_cast<int32_t>(row)) continue;  // a heading
        step(30);  // the names settle at their sizes
        SCOPED_TRACE(c.descText->get_text());
        const double boxTop = c.descBox->y, boxBottom = c.descBox->y + c.descBox->get_height();
        EXPECT_LE(boxBottom, openingBottom);
        EXPECT_LE(c.descText->y + c.descText->get_height(), boxBottom);
        for (size_t i = 0; i < c.texts->items.size(); ++i) {
            auto& name = *c.texts->items[i].as<flixel::text::FlxText>();
            if (name.get_text().empty()) continue;
            const auto [inkTop, inkBottom] = inkRows(name);
            EXPECT_TRUE(inkBottom <= boxTop || inkTop >= boxBottom) << name.get_text() << " at " << inkTop << "-" << inkBottom << ", the box at " << boxTop << "-" << boxBottom;
        }
    }
}

TEST_F(CreditsTest, OnlyWebLinksOpen) {
    std::filesystem::create_directories("mods/bad");
    write("mods/bad/data/credits.txt", "Eve::eve::d::file:///etc/passwd::000000\nMal::mal::d::javascript:alert(1)::000000");
    auto& c = open();
    tap(KeyCode::RETURN);
    tap(KeyCode::DOWN);
    tap(KeyCode::RETURN);
    c.curSelected = static_cast<int32_t>(c.creditsStuff->items.size()) - 1;  // a row of the game's own
    tap(KeyCode::RETURN);
    EXPECT_EQ(links->opened(), std::vector<std::string>{"https://bram.example.org"});
}

TEST_F(CreditsTest, IconKeysStayInsideTheContentTrees) {
    std::filesystem::create_directories("mods/bad/images/credits");
    write("mods/bad/data/credits.txt", "Eve::../../../../escaped::d::::000000\nAda::ada::d::::000000");
    std::filesystem::copy_file("assets/shared/images/credits/missing_icon.png", "escaped.png");
    std::filesystem::copy_file("assets/shared/images/credits/missing_icon.png", "mods/bad/images/credits/ada.png");
    auto& c = open();
    auto key = [&](int i) { return c.iconArray->items.at(i).as<flixel::FlxSprite>()->get_graphic()->key; };
    EXPECT_EQ(key(0).find("escaped"), std::string::npos) << key(0);
    EXPECT_NE(key(1).find("mods/bad/images/credits/ada.png"), std::string::npos) << key(1);  // a mod's own icon is found
}

TEST_F(CreditsTest, SelectionSkipsHeadingsAndLandsOnTheEndsWhenItOvershoots) {
    auto& c = open();
    ASSERT_EQ(c.creditsStuff->items.size(), 8u);
    EXPECT_EQ(c.curSelected, 0);
    c.curSelected = 5;
    tap(KeyCode::DOWN);  // over "Special Thanks"
    EXPECT_EQ(c.curSelected, 7);
    tap(KeyCode::UP);
    EXPECT_EQ(c.curSelected, 5);
    c.curSelected = 7;
    driver->key(KeyCode::LEFT_SHIFT, true);
    tap(KeyCode::DOWN);  // three past the end lands on the first row, not on the third
    EXPECT_EQ(c.curSelected, 0);
    driver->key(KeyCode::LEFT_SHIFT, false);
    step();

    // Holding: one move at the press, then after half a second one every tenth of a second.
    driver->key(KeyCode::DOWN, true);
    step();
    EXPECT_EQ(c.curSelected, 1);
    step(28);
    EXPECT_EQ(c.curSelected, 1);
    step(3);  // past half a second
    EXPECT_EQ(c.curSelected, 2);
    step(6);  // and a tenth more
    EXPECT_EQ(c.curSelected, 3);
    driver->key(KeyCode::DOWN, false);
    step();

    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(c.quitting);
    EXPECT_TRUE(waitFor("states.MainMenuState"));
}

}  // namespace
