/*
 * Drives the mods screen and its rows against mod folders written to disk, then checks the live
 * menu objects and the modsList.txt the menu leaves behind. A test lays out its folders, and the
 * list file where order or switches matter, before it opens the screen, because the rows come from
 * what is on disk. Keys and mouse events go in through the driver and are seen by the menu when a
 * frame is stepped. What the menu decides shows up as row order, selected indices and log text, so
 * the tests compare those rather than pictures.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/Mods.h"
#include "lime/graphics/ImageCodec.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "states/ModItem.h"
#include "states/ModsMenuState.h"
#include "states/TitleState.h"

using states::ModItem;
using states::ModsMenuState;

namespace {

class ModsMenuTest : public MenuTest {
protected:
    // A mod folder with its pack.json and, when a size is given, a pack.png of that size.
    static void mod(const std::string& folder, const std::string& pack, int32_t iconW = 0, int32_t iconH = 0,
                    const std::string& iconName = "pack.png") {
        // The path is relative, so the working directory has to be the game folder. An empty
        // `pack` leaves pack.json out altogether, a different case from a file with broken JSON in
        // it.
        std::filesystem::create_directories("mods/" + folder);
        if (!pack.empty()) support::writeText("mods/" + folder + "/pack.json", pack);
        if (iconW > 0) {
            // Give both sizes: `iconH` stays 0 by default, which would make an empty picture. The
            // cast comes before the product so that the multiplication is done in size_t.
            std::vector<uint32_t> pixels(static_cast<size_t>(iconW) * iconH, 0xFF3366CCu);
            std::vector<uint8_t> png = lime::graphics::encodePNG(pixels, iconW, iconH);
            // Binary mode keeps the PNG bytes as they are on platforms that translate line ends.
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete when the helper returns.
            std::ofstream("mods/" + folder + "/" + iconName, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
    ModsMenuState& open(std::optional<std::string> startMod = std::nullopt) {
        // Set before start(), which already runs the first frame; the flag is static and would
        // come too late for this opening if set afterwards.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        return start(runtime::make<ModsMenuState>(startMod));
    }
    static std::vector<std::string> order(ModsMenuState& menu) {
        std::vector<std::string> names;
        for (const runtime::Dynamic& d : menu.allMods().items) names.push_back(runtime::toString(d));
        return names;
    }
    // at() throws for an index past the last row, and the cast expects the group to hold only
    // ModItem objects.
    static ModItem& row(ModsMenuState& menu, int i) { return *dynamic_cast<ModItem*>(menu.modsGroup->members.at(i).get()); }
    // The centre of a row, of a button, in window pixels (the window is the game's size).
    static std::pair<int, int> centre(const flixel::FlxSprite& s) {
        return {static_cast<int>(s.get_x() + s.get_width() / 2), static_cast<int>(s.get_y() + s.get_height() / 2)};
    }
    void moveMouse(std::pair<int, int> at) {
        driver->mouseMove(at.first, at.second);
        step();
    }
    // The pointer gets a frame of its own before the press, so the menu has seen it over the
    // target; press and release are separate frames too. With `release` false the button stays
    // down for a drag, and the test must send the release itself.
    void click(std::pair<int, int> at, bool release = true) {
        moveMouse(at);
        driver->mouseButton(MouseButton::LEFT, true, at.first, at.second);
        step();
        if (release) {
            driver->mouseButton(MouseButton::LEFT, false, at.first, at.second);
            step();
        }
    }
};

TEST_F(ModsMenuTest, RowsReadTheirPackIconAndSettings) {
    mod("wide", R"({"name": "Wide One", "description": "d", "color": [255], "iconFramerate": 12.9, "restart": true})", 300, 150);
    mod("clamped", R"({"color": [300, -5, 20], "restart": "yes"})", 450, 300);
    mod("plain", "", 150, 150, "pack-pixel.png");
    mod("bare", "{ not json");
    write("mods/plain/data/settings.json", R"([{"name": "x"}])");
    write("mods/bare/data/settings.json", R"({"not": "a list"})");
    // The rows below are made on their own, without the menu; a bare state is enough to have the
    // game running for them.
    start(runtime::make<flixel::FlxState>());

    auto wide = runtime::make<ModItem>("wide");
    EXPECT_EQ(wide->name, "Wide One");
    EXPECT_EQ(static_cast<uint32_t>(wide->bgColor), 0xFFFF00FFu);  // green and blue keep 0 and 255
    // 12.9 is cut to a whole number, not rounded up to 13.
    EXPECT_EQ(wide->iconFps, 12);
    EXPECT_TRUE(wide->mustRestart);
    // The icon is cut into squares of 150 pixels: 300 x 150 gives 2 x 1 = 2 frames, and the 450 x
    // 300 one below gives 3 x 2 = 6.
    EXPECT_EQ(wide->totalFrames, 2);
    EXPECT_EQ(wide->icon->get_width(), 75);  // frames shown at half size

    auto clamped = runtime::make<ModItem>("clamped");
    // Each channel is held to 0..255: 300 becomes FF, -5 becomes 00, and 20 is 14 in hex.
    EXPECT_EQ(static_cast<uint32_t>(clamped->bgColor), 0xFFFF0014u);
    EXPECT_FALSE(clamped->mustRestart);  // only the boolean true asks for a restart
    EXPECT_EQ(clamped->totalFrames, 6);
    EXPECT_EQ(clamped->name, "clamped");

    auto plain = runtime::make<ModItem>("plain");
    // An icon found as pack-pixel.png turns smoothing off for the row.
    EXPECT_FALSE(plain->icon->antialiasing);
    EXPECT_EQ(plain->totalFrames, 1);
    // Settings count only when the file holds a list; the object written for "bare" leaves them
    // null.
    ASSERT_TRUE(plain->settings.isArray());
    EXPECT_EQ(static_cast<uint32_t>(plain->bgColor), 0xFF665AFFu);

    auto bare = runtime::make<ModItem>("bare");
    // Broken JSON is treated like a missing pack: the folder name and the default description
    // stand in.
    EXPECT_EQ(bare->name, "bare");
    EXPECT_EQ(bare->desc, "No description provided.");
    EXPECT_EQ(bare->totalFrames, 0);
    EXPECT_TRUE(bare->settings.isNull());

    // A folder name from the list file never reaches outside the mods tree.
    std::filesystem::create_directories("outside");
    // Seen from mods/, "../outside" leads to this very folder, so a row that read the pack would
    // be called "Escaped".
    write("outside/pack.json", R"({"name": "Escaped"})");
    EXPECT_EQ(runtime::make<ModItem>("../outside")->name, "../outside");
}

TEST_F(ModsMenuTest, KeysToggleAndMoveAModAndLeavingWritesTheListTheNextStartReads) {
    for (const char* m : {"base", "extra", "demo"}) mod(m, "", 150, 150);
    // A line is the folder name, a bar, and 1 for on or 0 for off; the order of the lines is the
    // order of the rows.
    write("modsList.txt", "base|1\nextra|0\ndemo|1");
    auto& menu = open();
    ASSERT_EQ(menu.modsGroup->get_length(), 3);
    // A mod that is off has a reddish icon and grey text; switching it on brings the icon back to
    // white.
    EXPECT_EQ(static_cast<uint32_t>(row(menu, 1).icon->get_color()), 0xFFFF6666u);
    EXPECT_EQ(static_cast<uint32_t>(row(menu, 1).text->get_color()), 0xFF808080u);
    // One mod that is off is enough for the menu to offer "enable all" in place of "disable all".
    EXPECT_TRUE(menu.buttonEnableAll->visible);
    EXPECT_FALSE(menu.buttonDisableAll->visible);

    tap(KeyCode::DOWN);
    EXPECT_EQ(menu.curSelectedMod, 1);
    tap(KeyCode::RIGHT);  // to the bottom row
    EXPECT_FALSE(menu.hoveringOnMods);
    EXPECT_EQ(menu.curSelectedButton, 0);
    for (int i = 0; i < 6; ++i) tap(KeyCode::RIGHT);  // stops at the toggle
    EXPECT_EQ(menu.curSelectedButton, 4);
    tap(KeyCode::RETURN);
    EXPECT_EQ(static_cast<uint32_t>(row(menu, 1).icon->get_color()), 0xFFFFFFFFu);
    // "extra" was the only mod off, so with it on the two buttons trade places.
    EXPECT_TRUE(menu.buttonDisableAll->visible);
    // Two steps left of the toggle, from button 4 to button 2.
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    tap(KeyCode::RETURN);  // move down one place
    EXPECT_EQ(order(menu), (std::vector<std::string>{"base", "demo", "extra"}));
    // The selection follows the moved mod from row 1 to row 2.
    EXPECT_EQ(menu.curSelectedMod, 2);
    EXPECT_FALSE(menu.waitingToRestart);

    tap(KeyCode::ESCAPE);  // back to the list, still on the screen
    EXPECT_TRUE(menu.hoveringOnMods);
    EXPECT_EQ(stateName(), "states.ModsMenuState");
    tap(KeyCode::ESCAPE);
    // The list is already written when the key's frames are over, before the main menu appears.
    EXPECT_EQ(read("modsList.txt"), "base|1\ndemo|1\nextra|1");
    EXPECT_TRUE(waitFor("states.MainMenuState"));

    // Stands in for the next start, so that the list is taken from the file just saved.
    backend::Mods::updatedOnState = false;
    runtime::Dynamic list = backend::Mods::parseList();
    EXPECT_EQ(runtime::toString(runtime::getField(list, "all")), "[base,demo,extra]");
    EXPECT_EQ(runtime::toString(runtime::getField(list, "disabled")), "[]");
}

TEST_F(ModsMenuTest, SingleStepsPastTheEndsReachTheLeftButtonsAndLongStepsStop) {
    // No list file is written here: the folders alone make the rows, and the mods count as on,
    // which is why the button reached below is "disable all".
    for (const char* m : {"a", "b", "c"}) mod(m, "");
    auto& menu = open();
    tap(KeyCode::UP);  // up from the first row: the enable/disable-all button
    EXPECT_FALSE(menu.hoveringOnMods);
    EXPECT_EQ(menu.curSelectedButton, -1);
    EXPECT_EQ(menu.getButton().get(), menu.buttonDisableAll.get());
    tap(KeyCode::UP);
    // The left buttons have negative indices, -1 and -2. Going up runs row 0, -1, -2 and then row
    // 0 again; going down from the last row enters at -2.
    EXPECT_EQ(menu.curSelectedButton, -2);
    tap(KeyCode::UP);  // and back to the first row
    EXPECT_TRUE(menu.hoveringOnMods);
    EXPECT_EQ(menu.curSelectedMod, 0);

    driver->key(KeyCode::LEFT_SHIFT, true);
    tap(KeyCode::DOWN);  // four rows at once stop at the last
    driver->key(KeyCode::LEFT_SHIFT, false);
    // A frame with shift up, so the next tap counts as a single step.
    step();
    EXPECT_TRUE(menu.hoveringOnMods);
    EXPECT_EQ(menu.curSelectedMod, 2);
    tap(KeyCode::DOWN);
    EXPECT_EQ(menu.curSelectedButton, -2);

    // Button indices are held to -2..4: 0 - 5 stops at -2, and -2 + 9 = 7 stops at 4.
    menu.curSelectedButton = 0;
    menu.changeSelectedButton(-5);
    EXPECT_EQ(menu.curSelectedButton, -2);
    menu.changeSelectedButton(9);
    EXPECT_EQ(menu.curSelectedButton, 4);
}

TEST_F(ModsMenuTest, TheMouseDragsARowAndClicksAButton) {
    for (const char* m : {"a", "b", "c"}) mod(m, "");
    write("modsList.txt", "a|1\nb|1\nc|1");
    auto& menu = open();
    step(2);
    auto third = centre(row(menu, 2));
    click(third);  // a press selects the row under the pointer
    EXPECT_EQ(menu.curSelectedMod, 2);

    click(third, false);  // a fresh press on the selected row, then a drag onto the first
    auto first = centre(row(menu, 0));
    // The button stays down through both moves, so they are one drag: 40 pixels up, then on to the
    // first row.
    moveMouse({third.first, third.second - 40});
    moveMouse(first);
    // The order changes during the drag, before the release: "c" leaves place 2 for place 0 and
    // the other two shift down.
    EXPECT_EQ(order(menu), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(menu.holdingMod);
    driver->mouseButton(MouseButton::LEFT, false, first.first, first.second);
    step();
    EXPECT_FALSE(menu.holdingMod);
    // The first slot begins 5 pixels below the top of the list's background.
    EXPECT_NEAR(row(menu, 0).get_y(), menu.bgList->get_y() + 5, 0.01);  // snapped back into its slot

    // The pointer over the toggle focuses it; a click switches the selected mod off.
    auto* toggle = menu.buttons->items[4].as<states::MenuButton>();
    moveMouse({static_cast<int>(toggle->get_x()) + 20, static_cast<int>(toggle->get_y()) + 20});
    moveMouse({static_cast<int>(toggle->get_x()) + 40, static_cast<int>(toggle->get_y()) + 40});
    EXPECT_TRUE(toggle->get_onFocus());
    click({static_cast<int>(toggle->get_x()) + 40, static_cast<int>(toggle->get_y()) + 40});
    // The selection went along with the dragged row, so the toggle acts on "c" although it now
    // stands first.
    EXPECT_EQ(runtime::toString(runtime::getField(menu.modsList, "disabled")), "[c]");
}

TEST_F(ModsMenuTest, LeavingAfterToggingARestartModResetsTheGame) {
    mod("needy", R"({"restart": true})");
    mod("calm", "");
    write("modsList.txt", "needy|1\ncalm|1");
    // Both start as true, so finding them false later proves that leaving the screen cleared them.
    states::TitleState::initialized = states::TitleState::closedState = true;
    auto& menu = open();
    // Calls the toggle's handler directly, with the first row, "needy", still selected.
    menu.buttons->items[4].as<states::MenuButton>()->onClick.functionPtr()->call({});
    EXPECT_TRUE(menu.waitingToRestart);
    tap(KeyCode::ESCAPE);
    EXPECT_FALSE(states::TitleState::initialized);
    EXPECT_FALSE(states::TitleState::closedState);
    // The list is saved on the way to a reset as well, with the new switch in it.
    EXPECT_EQ(read("modsList.txt"), "needy|0\ncalm|1");
    EXPECT_EQ(stateName(), "states.ModsMenuState");  // the screen fades to black before the reset
}

TEST_F(ModsMenuTest, AnEmptyListWaitsForAModThenReloads) {
    auto& menu = open();
    ASSERT_TRUE(menu.noModsTxt);
    // With autoPause off the game keeps running without the focus, so the wait goes on while the
    // window is in the background.
    EXPECT_FALSE(flixel::FlxG::autoPause);
    step(30);
    EXPECT_LT(menu.noModsTxt->get_alpha(), 0.1);  // half way through its fade
    // The folder appears while the screen is up; no key is pressed, the menu has to find it by
    // itself within the 40 frames below.
    mod("fresh", "");
    testing::internal::CaptureStdout();
    step(40);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("mod(s) found! reloading"), std::string::npos);
    // Reloading makes a new state instead of refilling the old one, so the checks go through the
    // game's current state.
    auto* reloaded = dynamic_cast<ModsMenuState*>(flixel::FlxG::state().get());
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded, &menu);
    EXPECT_EQ(reloaded->modsGroup->get_length(), 1);
    EXPECT_EQ(read("modsList.txt"), "fresh|1");
}

TEST_F(ModsMenuTest, AListThatCannotBeWrittenIsReported) {
    mod("only", "");
    auto& menu = open();
    // The file has to go first, as a folder cannot be made over it. The inner folder keeps
    // modsList.txt from being empty, so a plain remove could not clear it away either.
    std::filesystem::remove("modsList.txt");
    std::filesystem::create_directories("modsList.txt/blocked");  // a folder where the file should go
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    menu.saveTxt();
    // The two streams are joined because the test asks only that the messages appear, not where.
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Your mod list was not saved."), std::string::npos) << out;
    EXPECT_NE(out.find("Could not write modsList.txt"), std::string::npos) << out;
}

}  // namespace
