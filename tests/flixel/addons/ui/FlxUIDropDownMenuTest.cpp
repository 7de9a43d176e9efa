/*
 * Opens, picks from, covers and scrolls a FlxUIDropDownMenu through simulated mouse input. The
 * fixture places the menu and a check box beneath its list on one FlxUI page, and a callback
 * records how often an entry was picked and the last id. Tests click the header to open the list,
 * then aim at rows through rowY, and compare the recorded id with the menu's selection and with
 * screen pixels. The list must be open before a row is clicked, as the same point otherwise
 * belongs to the check box.
 */
#include "flixel/addons/ui/FlxUIDropDownMenu.h"

#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/ui/UIStyle.h"
#include "runtime/Access.h"
#include "UIFixture.h"

namespace {

using flixel::addons::ui::FlxUI;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIDropDownMenu;
namespace style = flixel::ui::style;

runtime::Dynamic names(std::initializer_list<const char*> list) {
    auto array = runtime::makeArray();
    for (const char* n : list) array->push(runtime::Dynamic(std::string(n)));
    return runtime::Dynamic(array);
}

// Labels run char0, char1 and so on; with index ids an entry's id equals its position, so a picked
// id tells how far the list had scrolled.
runtime::Dynamic manyNames(int count) {
    auto array = runtime::makeArray();
    for (int i = 0; i < count; ++i) array->push(runtime::Dynamic("char" + std::to_string(i)));
    return runtime::Dynamic(array);
}

// With true, ids are positions as strings, so "rival", third in the list, gets "2"; with false the
// text serves as both id and label. Null input gives an empty array, not null.
TEST(DropDownEntries, IdsAreIndexesOrTheTextsThemselves) {
    auto byIndex = FlxUIDropDownMenu::makeStrIdLabelArray(names({"hero", "friend", "rival"}), true);
    auto byText = FlxUIDropDownMenu::makeStrIdLabelArray(names({"hero", "friend"}), false);
    ASSERT_EQ(byIndex->items.size(), 3u);
    EXPECT_EQ(runtime::toString(runtime::getField(byIndex->items[2], "name")), "2");
    EXPECT_EQ(runtime::toString(runtime::getField(byIndex->items[2], "label")), "rival");
    EXPECT_EQ(runtime::toString(runtime::getField(byText->items[1], "name")), "friend");
    EXPECT_TRUE(FlxUIDropDownMenu::makeStrIdLabelArray(runtime::Dynamic(), true)->items.empty());
}

class DropDownTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        page = runtime::make<FlxUI>();
        menu = runtime::make<FlxUIDropDownMenu>(10, 10, runtime::Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(names({"hero", "friend", "rival", "guest"}), true)),
                                                counter(picks, &picked));
        // At y = 34 the box starts inside the list's first row, which spans 31 to 49 when open, so
        // both compete for the same click.
        below = runtime::make<FlxUICheckBox>(14, 34, nullptr, nullptr, "Below", 60);
        // The order matters: were the menu added last, it would cover the box by plain draw order
        // and the covering test would prove nothing.
        page->add(menu);  // first, so the widget below is drawn after it
        page->add(below);
        state->add(page);
        driver->step();
    }
    // Row r of the open list, in screen pixels (header 20 high, rows 18 high).
    int32_t rowY(int r) const { return 10 + 20 + 1 + r * FlxUIDropDownMenu::ROW_HEIGHT + 9; }

    runtime::Ref<FlxUI> page;
    runtime::Ref<FlxUIDropDownMenu> menu;
    runtime::Ref<FlxUICheckBox> below;
    int picks = 0;
    runtime::Dynamic picked;
};

TEST_F(DropDownTest, PickingAnEntryReportsItsIdAndClosesTheList) {
    EXPECT_EQ(menu->get_selectedLabel(), "hero");
    click(40, 20);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(menu->dropPanel->visible);
    click(40, rowY(2));
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(runtime::toString(picked), "2");
    EXPECT_EQ(menu->get_selectedLabel(), "rival");
    EXPECT_EQ(menu->get_selectedId(), "2");
    EXPECT_EQ(menu->headerText->get_text(), "rival");
}

TEST_F(DropDownTest, SelectingFromCodeCallsNothingAndAClickElsewhereOnlyCloses) {
    menu->set_selectedLabel(std::string("guest"));
    EXPECT_EQ(menu->get_selectedId(), "3");
    menu->set_selectedLabel(std::string("nobody"));  // not an entry: the selection stays
    EXPECT_EQ(menu->get_selectedLabel(), "guest");
    menu->set_selectedId(std::string("1"));
    EXPECT_EQ(menu->get_selectedLabel(), "friend");
    click(40, 20);
    // Away from both the header and the list, so the list closes without a pick.
    click(300, 170);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(menu->get_selectedLabel(), "friend");
}

TEST_F(DropDownTest, TheOpenListCoversTheWidgetBelowAndTakesItsClick) {
    EXPECT_EQ(pixel(18, 39), static_cast<uint32_t>(style::FIELD));  // the check box's face
    click(40, 20);
    // The pointer has to leave row 0, since a hovered row is painted ITEM_HOVER and the pixel at
    // (18, 39) would not read PANEL.
    moveTo(100, rowY(2));  // hover the third row, away from the box
    EXPECT_EQ(pixel(18, 39), static_cast<uint32_t>(style::PANEL));  // the list over it
    EXPECT_EQ(pixel(100, rowY(2)), static_cast<uint32_t>(style::ITEM_HOVER));
    click(18, 39);  // on the list, above the box: row 0
    EXPECT_FALSE(below->get_checked());
    EXPECT_TRUE(state->events.empty());
    EXPECT_EQ(runtime::toString(picked), "0");
    // The same point as before: the pick closed the list, so this click reaches the box and shows
    // that the first one was not passed on as well.
    click(18, 39);  // closed now: the box takes it
    EXPECT_TRUE(below->get_checked());
}

TEST_F(DropDownTest, ALongListScrollsWithTheWheel) {
    menu->setData(runtime::Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(manyNames(30), true)));
    click(40, 20);
    moveTo(40, rowY(1));
    // One row a notch: from the top, three notches bring entry 3 into row 0.
    driver->mouseWheel(-3);  // towards the user: further down the list
    driver->step();
    click(40, rowY(0));
    EXPECT_EQ(runtime::toString(picked), "3");
    click(40, 20);  // reopens around the selection
    moveTo(40, rowY(1));
    // Far more notches than there are rows, so the scroll stops at the end: entry 29, the last of
    // 30, sits in the bottom visible row.
    driver->mouseWheel(-100);
    driver->step();
    click(40, rowY(FlxUIDropDownMenu::MAX_ROWS - 1));
    EXPECT_EQ(runtime::toString(picked), "29");
    click(40, 20);
    moveTo(40, rowY(1));
    // The same limit at the top: scrolling stops with entry 0 in row 0.
    driver->mouseWheel(100);
    driver->step();
    click(40, rowY(0));
    EXPECT_EQ(runtime::toString(picked), "0");
}

}  // namespace
