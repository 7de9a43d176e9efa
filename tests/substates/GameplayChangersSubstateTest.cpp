/*
 * Opens the gameplay modifiers menu over a screen, works it by keys and checks what lands in the
 * gameplaySettings map of the preferences. The menu's rows read and write that map, so a test can
 * prepare it before opening the menu or change it while the menu is open. Most tests go through
 * openMenu(), which waits until the value keys are accepted. One test saves the settings, one
 * builds options without a menu, and the last starts a song to see the modifiers at work.
 */
#include <gtest/gtest.h>

#include "GameStatics.h"
#include "objects/CheckboxThingie.h"
#include "runtime/Access.h"
#include "substates/GameplayChangersSubstate.h"
#include "states/PlayState.h"
#include "substates/OverlayFixture.h"

namespace {

using runtime::Dynamic;
using substates::GameplayChangersSubstate;
using substates::GameplayOption;

class ModifiersTest : public OverlayTest {
protected:
    // Looks the key up in the live map at each call, so it sees what the menu has just written.
    Dynamic setting(const char* key) { return backend::ClientPrefs::data->gameplaySettings->get(Dynamic(key)); }
    void set(const char* key, const Dynamic& v) { backend::ClientPrefs::data->gameplaySettings->set(Dynamic(key), v); }
    runtime::Ref<GameplayChangersSubstate> openMenu() {
        auto menu = open(runtime::make<GameplayChangersSubstate>());
        driver->step(5);  // value keys wait five updates
        return menu;
    }
    // Walks down until the row's name matches. As the selection wraps, the starting row does not
    // matter, but the name has to be one of the menu's rows or the loop does not end.
    void select(GameplayChangersSubstate& menu, const std::string& name) {
        while (menu.curOption->name != name) tap(KeyCode::DOWN);
    }
    bool checked(GameplayChangersSubstate& menu, const std::string& name) {
        for (const auto& member : menu.checkboxGroup->members) {
            auto* box = dynamic_cast<objects::CheckboxThingie*>(member.get());
            // A box's ID is the index of its option in optionsArray, which is how a box is matched
            // to a row name.
            if (box && menu.optionsArray[box->ID]->name == name) return box->get_daValue();
        }
        ADD_FAILURE() << "no check box for " << name;
        return false;
    }
};

TEST_F(ModifiersTest, RowsAndSelectionWrap) {
    auto menu = openMenu();
    std::vector<std::string> names;
    for (const auto& option : menu->optionsArray) names.push_back(option->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Scroll Type", "Scroll Speed", "Playback Rate", "Health Gain Multiplier", "Health Loss Multiplier",
                                               "Instakill on Miss", "Practice Mode", "Botplay"}));
    EXPECT_EQ(menu->curOption->name, "Scroll Type");
    tap(KeyCode::UP);
    EXPECT_EQ(menu->curOption->name, "Botplay");
    tap(KeyCode::DOWN);
    EXPECT_EQ(menu->curOption->name, "Scroll Type");
    EXPECT_EQ(menu->optionsArray[1]->get_text(), "1X");
}

TEST_F(ModifiersTest, ValueKeysWaitFiveUpdates) {
    // Opened without openMenu(), whose five updates would hide the wait tested here.
    auto menu = open(runtime::make<GameplayChangersSubstate>());
    tap(KeyCode::RIGHT);
    tap(KeyCode::R);
    EXPECT_EQ(runtime::toString(setting("scrolltype")), "multiplicative");
    driver->step(3);
    tap(KeyCode::RIGHT);
    EXPECT_EQ(runtime::toString(setting("scrolltype")), "constant");
}

TEST_F(ModifiersTest, StepsRoundAndStopAtTheBounds) {
    auto menu = openMenu();
    select(*menu, "Playback Rate");
    tap(KeyCode::RIGHT);
    // One press is one step of 0.05, from 1 to 1.05.
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("songspeed")), 1.05);
    EXPECT_EQ(menu->curOption->get_text(), "1.05X");
    set("songspeed", 3.0);
    // The value was put at the upper bound in the map, behind the menu's back. The row takes it
    // from there, and the press leaves it at 3.
    tap(KeyCode::RIGHT);
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("songspeed")), 3);
    select(*menu, "Health Gain Multiplier");
    tap(KeyCode::LEFT);
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("healthgain")), 0.9);
}

TEST_F(ModifiersTest, ScrollTypeSetsTheSpeedsFormatAndLimit) {
    set("scrolltype", "constant");
    set("scrollspeed", 5.0);
    // The map is filled first, so the menu opens in constant mode: speeds up to 6, shown without
    // the "X".
    auto menu = openMenu();
    GameplayOption& speed = *menu->getOptionByName("Scroll Speed");
    EXPECT_EQ(speed.get_text(), "5");
    EXPECT_EQ(speed.maxValue, 6);
    tap(KeyCode::LEFT);  // on "Scroll Type": back to multiplicative
    EXPECT_EQ(runtime::toString(setting("scrolltype")), "multiplicative");
    // The multiplicative limit is 3, so the stored 5 is cut down to it when the type changes.
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("scrollspeed")), 3);
    EXPECT_EQ(speed.get_text(), "3X");
}

TEST_F(ModifiersTest, HoldingMovesInWholeStepsAfterHalfASecond) {
    auto menu = openMenu();
    select(*menu, "Scroll Speed");
    // The key is held down, not tapped, because the hold time counts the updates in between.
    driver->key(KeyCode::RIGHT, true);
    driver->step();
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("scrollspeed")), 1.05);
    driver->step(29);  // half a second held: nothing more
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("scrollspeed")), 1.05);
    // 30 updates at 2 units a second add 1, from 1.05 to 2.05. The tolerance of 0.06 allows for
    // one step more or less.
    driver->step(30);  // another half second at 2 units a second
    const double held = runtime::toFloat(setting("scrollspeed"));
    EXPECT_NEAR(held, 2.05, 0.06);
    // 2.05 * 20 is 41: a multiple of 0.05 times 20 is a whole number, apart from floating-point
    // error.
    EXPECT_NEAR(held * 20, std::round(held * 20), 1e-9);  // a whole number of 0.05 steps
    driver->key(KeyCode::RIGHT, false);
    driver->step();
    // Letting go clears the time, so the next hold has to wait its half second again.
    EXPECT_EQ(menu->holdTime, 0);
}

TEST_F(ModifiersTest, AcceptTogglesOnlyOnOffRows) {
    auto menu = openMenu();
    tap(KeyCode::RETURN);  // on "Scroll Type": nothing
    EXPECT_EQ(runtime::toString(setting("scrolltype")), "multiplicative");
    select(*menu, "Practice Mode");
    tap(KeyCode::RETURN);
    EXPECT_TRUE(runtime::isTrue(setting("practice")));
    EXPECT_TRUE(checked(*menu, "Practice Mode"));
}

TEST_F(ModifiersTest, ResetRestoresEveryRow) {
    set("scrolltype", "constant");
    set("scrollspeed", 5.5);
    set("songspeed", 2.0);
    set("botplay", true);
    auto menu = openMenu();
    EXPECT_TRUE(checked(*menu, "Botplay"));
    // Pressed on the first row, yet the rows further down are reset as well, along with their
    // boxes and shown text.
    tap(KeyCode::R);
    EXPECT_EQ(runtime::toString(setting("scrolltype")), "multiplicative");
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("scrollspeed")), 1);
    EXPECT_DOUBLE_EQ(runtime::toFloat(setting("songspeed")), 1);
    EXPECT_FALSE(runtime::isTrue(setting("botplay")));
    EXPECT_FALSE(checked(*menu, "Botplay"));
    EXPECT_EQ(menu->getOptionByName("Scroll Speed")->get_text(), "1X");
}

TEST_F(ModifiersTest, BackSavesTheSettings) {
    // Bound to a save of its own, so that the settings written on leaving can be read back below.
    flixel::FlxG::save()->bind("settings", std::string("tests"));
    auto menu = openMenu();
    select(*menu, "Botplay");
    tap(KeyCode::RETURN);
    tap(KeyCode::ESCAPE);
    EXPECT_FALSE(screen->subState);
    const Dynamic saved = runtime::getField(flixel::FlxG::save()->data, "gameplaySettings");
    EXPECT_TRUE(runtime::isTrue(saved.as<runtime::MapObj>()->get(Dynamic("botplay"))));
}

TEST(GameplayOptionTest, TypesAndDefaults) {
    // This test has no fixture, so it resets the game's statics itself before options write to the
    // settings map.
    GameStatics::reset();
    const struct {
        const char* type;
        const char* normal;
        // The default expected for the type, where null means that the "no default" text is
        // expected.
        Dynamic made;
    } cases[] = {{"bool", "bool", false}, {" Integer ", "int", Dynamic()}, {"int", "int", 0}, {"FL", "float", Dynamic()},
                 {"percent", "percent", 1}, {"str", "string", Dynamic()}, {"mystery", "bool", Dynamic()}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each option gets a variable name of its own, because it creates its value in the shared
        // map and a repeated name would find the value of the case before.
        GameplayOption option("Row", "row" + std::to_string(n++), c.type);
        // The type is normalised apart from the default: " Integer " becomes "int" but gets no
        // default, while "int" gets 0. An unknown type becomes "bool".
        EXPECT_EQ(option.get_type(), c.normal);
        // Only the exact type names choose a default; others keep the "no default" text.
        if (c.made.isNull()) EXPECT_EQ(runtime::toString(option.defaultValue), GameplayOption::NO_DEFAULT);
        else EXPECT_EQ(runtime::toString(option.defaultValue), runtime::toString(c.made));
        EXPECT_EQ(runtime::toString(option.getValue()), runtime::toString(option.defaultValue));  // created in the map
    }
    GameplayOption percent("Pct", "pct", "percent");
    EXPECT_EQ(percent.displayFormat, "%v%");
    EXPECT_EQ(percent.maxValue, 1);
    GameplayOption choice("Pick", "pick", "string", GameplayOption::NO_DEFAULT, runtime::makeArray({"a", "b"}));
    // With a list of choices and no default, the first choice becomes the value.
    EXPECT_EQ(runtime::toString(choice.getValue()), "a");
    EXPECT_EQ(percent.get_text(), std::nullopt);  // no child: nothing shown, writes ignored
    percent.set_text(std::string("x"));
}

}  // namespace

namespace {

// The modifiers set in the menu, then a song: the play screen plays with them.
TEST_F(ModifiersTest, ASongPlaysWithTheModifiersSet) {
    auto menu = openMenu();
    tap(KeyCode::RIGHT);  // Scroll Type: constant
    tap(KeyCode::DOWN);
    tap(KeyCode::RIGHT);  // Scroll Speed 1.05
    tap(KeyCode::DOWN);
    tap(KeyCode::RIGHT);  // Playback Rate 1.05
    select(*menu, "Practice Mode");
    tap(KeyCode::RETURN);
    tap(KeyCode::DOWN);
    tap(KeyCode::RETURN);  // Botplay
    tap(KeyCode::ESCAPE);
    // The menu has to be closed before the song starts, so a failure here ends the test.
    ASSERT_FALSE(screen->subState);

    useSong("tollgate-hard", "tollgate");
    states::PlayState& p = start();
    step(2);
    EXPECT_EQ(p.songSpeedType, "constant");
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), 1.05);
    EXPECT_DOUBLE_EQ(p.get_playbackRate(), 1.05);
    EXPECT_TRUE(p.practiceMode);
    EXPECT_TRUE(p.cpuControlled);
    // The one on/off row left alone, which shows that the keys reached just the rows meant.
    EXPECT_FALSE(p.instakillOnMiss);
}

}  // namespace
