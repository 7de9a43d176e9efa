/*
 * Checks the tab menu: which page shows, where the tabs lie and what happens on leaving a page. A
 * page belongs to the tab whose name it carries, and choosing a tab by click, index or name shows
 * that page and hides the others. Stretched tabs divide the menu's width evenly, so the tests work
 * out click points and pixels from the size given to resize(). The menu stands at 20, 10, and the
 * coordinates are written as that origin plus an offset.
 */
#include "flixel/addons/ui/FlxUITabMenu.h"

#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/ui/UIStyle.h"
#include "runtime/AnonObj.h"
#include "runtime/Access.h"
#include "UIFixture.h"

namespace {

using flixel::addons::ui::FlxUI;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIDropDownMenu;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUITabMenu;
namespace style = flixel::ui::style;

// Name and label are the same text, so the name that selects a tab is also the one drawn on it.
runtime::Dynamic tabs(std::initializer_list<const char*> names) {
    auto list = runtime::makeArray();
    for (const char* n : names) {
        auto tab = runtime::makeAnon();
        runtime::setField(runtime::Dynamic(tab), "name", runtime::Dynamic(std::string(n)));
        runtime::setField(runtime::Dynamic(tab), "label", runtime::Dynamic(std::string(n)));
        list->push(runtime::Dynamic(tab));
    }
    return runtime::Dynamic(list);
}

// The name must equal a tab's name, as the menu pairs the two by it.
runtime::Ref<FlxUI> page(const char* name) {
    auto ui = runtime::make<FlxUI>();
    ui->name = name;
    return ui;
}

class TabMenuTest : public uitest::UITest {
protected:
    // "Section" is given no page on purpose, for the test of a tab with nothing to show.
    void SetUp() override {
        UITest::SetUp();
        menu = runtime::make<FlxUITabMenu>(nullptr, tabs({"Song", "Section", "Note"}), true);
        menu->resize(240, 150);
        menu->set_x(20);
        menu->set_y(10);
        song = page("Song");
        songBox = runtime::make<FlxUICheckBox>(10, 10, nullptr, nullptr, "Has voice track");
        song->add(songBox);
        note = page("Note");
        noteField = runtime::make<FlxUIInputText>(10, 10, 80);
        noteList = runtime::make<FlxUIDropDownMenu>(10, 40, runtime::Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(tabs({}), true)));
        // Fills the list that was built empty, so that it has one row to open.
        noteList->setData(runtime::Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(runtime::Dynamic(runtime::makeArray({runtime::Dynamic(std::string("a"))})), true)));
        note->add(noteField);
        note->add(noteList);
        menu->addGroup(song);
        menu->addGroup(note);
        state->add(menu);
        driver->step();
    }
    runtime::Ref<FlxUITabMenu> menu;
    runtime::Ref<FlxUI> song, note;
    runtime::Ref<FlxUICheckBox> songBox;
    runtime::Ref<FlxUIInputText> noteField;
    runtime::Ref<FlxUIDropDownMenu> noteList;
};

TEST_F(TabMenuTest, TheSelectedTabShowsItsPageOnly) {
    EXPECT_EQ(menu->get_selected_tab_id(), "Song");
    EXPECT_TRUE(song->visible);
    EXPECT_FALSE(note->visible);
    // Widgets sit on their page, below the tab row.
    EXPECT_DOUBLE_EQ(songBox->box->x, 30);
    // The box was put at 10, 10 on its page, and the page starts under the tab row at the menu's
    // position.
    EXPECT_DOUBLE_EQ(songBox->box->y, 10 + FlxUITabMenu::TAB_HEIGHT + 10);
    // 240 pixels over three tabs is 80 each, so 200 pixels in is the middle of index 2.
    click(20 + 200, 15);  // the third of three stretched 80-pixel tabs
    EXPECT_EQ(menu->get_selected_tab(), 2);
    EXPECT_EQ(menu->get_selected_tab_id(), "Note");
    EXPECT_TRUE(note->visible);
    EXPECT_FALSE(song->visible);
    // The hidden page must not take clicks, and not merely be undrawn.
    click(35, 45);  // where the Song page's box was: nothing there now
    EXPECT_FALSE(songBox->get_checked());
    menu->set_selected_tab(1);
    EXPECT_EQ(menu->get_selected_tab_id(), "Section");  // a tab without a page shows none
    EXPECT_FALSE(note->visible);
    menu->showTabId("Song");
    EXPECT_EQ(menu->get_selected_tab(), 0);
    menu->set_selected_tab(7);  // out of range: unchanged
    EXPECT_EQ(menu->get_selected_tab(), 0);
    // A page can still be fetched by name while another tab is selected.
    EXPECT_EQ(menu->getGroup("Note"), note);
}

TEST_F(TabMenuTest, StretchedTabsShareTheWidthAndTheSelectedOneOpensIntoThePanel) {
    // Row 14 crosses the tabs 4 pixels below the menu's top. The x offsets 40 and 120 are the
    // middles of the first two tabs, and 80 is where they meet.
    EXPECT_EQ(pixel(20 + 40, 14), static_cast<uint32_t>(style::PANEL));         // the selected tab
    EXPECT_EQ(pixel(20 + 80 + 40, 14), static_cast<uint32_t>(style::TAB));      // the next one
    EXPECT_EQ(pixel(20 + 80, 14), static_cast<uint32_t>(style::OUTLINE));       // their border
    EXPECT_EQ(pixel(20 + 40, 10 + 19), static_cast<uint32_t>(style::PANEL));    // no line under it
    EXPECT_EQ(pixel(20 + 120, 10 + 20), static_cast<uint32_t>(style::OUTLINE)); // but under the others
    // Offset 239 is the last column of a 240 pixel menu, so dividing the width leaves no gap at
    // the right. Offset 241 is outside and shows the black screen.
    EXPECT_EQ(pixel(20 + 239, 14), static_cast<uint32_t>(style::OUTLINE));      // the last tab ends with the panel
    EXPECT_EQ(pixel(20 + 241, 14), 0xFF000000u);
}

TEST_F(TabMenuTest, TabsThatAreNotStretchedFitTheirLabels) {
    auto loose = runtime::make<FlxUITabMenu>(nullptr, tabs({"A", "Charting"}), false);
    loose->resize(240, 60);
    loose->set_y(100);
    // The fixture's menu reaches down to y 160 and would otherwise overlap the new one at y 100,
    // spoiling the pixels read there.
    menu->visible = false;
    state->add(loose);
    driver->step();
    EXPECT_EQ(pixel(40, 104), static_cast<uint32_t>(style::OUTLINE));  // "A" is the 40-pixel minimum
    // Just past the first tab's border: the second tab, in the colour of one not selected.
    EXPECT_EQ(pixel(45, 104), static_cast<uint32_t>(style::TAB));
    EXPECT_EQ(pixel(200, 104), 0xFF000000u);  // nothing past the two tabs
}

TEST_F(TabMenuTest, ResizeSetsTheSizeWhateverThePagesHold) {
    EXPECT_EQ(menu->get_width(), 240);
    EXPECT_EQ(menu->get_height(), 150);
    songBox->set_y(500);  // a widget far below does not grow the menu
    // The widget at y 500 is already in place when the size is set, so a height taken from the
    // contents would not come out as 100.
    menu->resize(300, 100);
    EXPECT_EQ(menu->get_height(), 100);
    driver->step();
    // The bottom right corner of the new size: offsets 299 and 99 are the last column and row of
    // 300 by 100. Two rows lower the screen is black.
    EXPECT_EQ(pixel(20 + 299, 10 + 99), static_cast<uint32_t>(style::OUTLINE));
    EXPECT_EQ(pixel(20 + 150, 10 + 60), static_cast<uint32_t>(style::PANEL));
    EXPECT_EQ(pixel(20 + 150, 10 + 101), 0xFF000000u);
    click(20 + 250, 15);  // the last of three 100-pixel tabs now
    EXPECT_EQ(menu->get_selected_tab(), 2);
}

TEST_F(TabMenuTest, LeavingAPageGivesUpItsFocusAndClosesItsList) {
    menu->showTabId("Note");
    driver->step();
    noteField->set_hasFocus(true);
    // Hits the list's header: 10 for the menu, 20 for the tab row, 40 for the list on its page and
    // 5 to get inside it.
    click(50, 10 + 20 + 40 + 5);
    ASSERT_TRUE(noteList->isOpen());
    // Gives the focus again after the click on the list, so that an open list and a focused field
    // are both there when the page is left.
    noteField->set_hasFocus(true);
    menu->set_selected_tab(0);
    // No frame is stepped in between, so both have to be undone by the tab change itself.
    EXPECT_FALSE(noteField->get_hasFocus());
    EXPECT_FALSE(noteList->isOpen());
}

}  // namespace
