// The front end end to end, as a player meets it: the first start shows the flashing-lights
// warning, then the title with its intro, the main menu and "play", whose song the bot plays
// to its end and back to the main menu; a second start reads the answer back from the save
// and goes straight to the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/PlayerSession.h"
#include "support/TextFiles.h"
#include "backend/ClientPrefs.h"
#include "backend/Mods.h"
#include "backend/MusicBeatState.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "runtime/Access.h"
#include "states/ModsMenuState.h"
#include "states/PlayState.h"
#include "states/TitleState.h"

namespace {

runtime::Dynamic titleField(const char* name) { return runtime::getField(runtime::Dynamic(flixel::FlxG::state()), name); }

std::string firstRun(PlayerSession& game) {
    game.step();
    if (game.stateName() != "states.FlashingState") return "the first start showed " + game.stateName() + ", not the warning";
    game.tap(KeyCode::RETURN);
    if (backend::ClientPrefs::data->flashing) return "accepting the warning left flashing lights on";
    if (!game.waitFor("states.TitleState", 3)) return "the warning did not return to the title";

    // The intro starts after a second, on the beat of the menu music.
    game.wait(1.05);
    if (!states::TitleState::initialized) return "the title was not built after its second";
    for (int i = 0; i < 100 && runtime::toInt(titleField("sickBeats")) < 2; ++i) game.step();
    if (runtime::toInt(titleField("sickBeats")) < 2) return "the intro beat script did not run";
    game.tap(KeyCode::RETURN);
    if (!runtime::isTrue(titleField("skippedIntro"))) return "a confirm press did not skip the intro";
    game.wait(0.5);
    if (game.litShare() < 0.05) return "the title screen is not on screen";
    game.tap(KeyCode::RETURN);
    if (!runtime::isTrue(titleField("transitioning"))) return "a confirm press on the title did not start the switch";
    if (!game.waitFor("states.MainMenuState", 3)) return "confirming the title did not open the main menu";

    game.wait(0.7);  // the fade-in
    if (game.litShare() < 0.5) return "the main menu is not on screen";
    // The player has turned the bot on among the gameplay modifiers.
    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    game.tap(KeyCode::RETURN);  // "play" is selected on the first visit
    if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start the play screen";
    if (!states::PlayState::instance || !states::PlayState::instance->cpuControlled) return "the bot does not play";
    // The whole song, a little under five minutes, then back to the menus.
    if (!game.runUntil("states.MainMenuState", 330, 50)) return "the end of the song did not lead back to the main menu, but to " + game.stateName();
    game.wait(0.7);
    if (game.litShare() < 0.5) return "the main menu is not on screen after the song";
    return "";
}

std::string secondRun(PlayerSession& game) {
    for (int i = 0; i < 30; ++i) {
        game.step();
        if (game.stateName() != "states.TitleState") return "the second start showed " + game.stateName();
    }
    if (backend::ClientPrefs::data->flashing) return "the saved flashing setting was not read back";
    if (!states::TitleState::initialized) return "the title was not built";
    return "";
}

// In the mods manager, opened by its class name as a script does: the last mod goes to the
// top with the bottom row's first button, the one below it is switched off, and leaving
// writes the list.
std::string reorderMods(PlayerSession& game) {
    game.step();
    backend::MusicBeatState::switchState(runtime::make<states::ModsMenuState>());
    if (!game.waitFor("states.ModsMenuState", 3)) return "the mods manager did not open";
    game.wait(1.5);  // its fade-in
    for (int i = 0; i < 2; ++i) game.tap(KeyCode::DOWN);
    game.tap(KeyCode::RIGHT);     // the focus goes to the bottom row's first button
    game.tap(KeyCode::RETURN);    // move to the top
    game.tap(KeyCode::ESCAPE);    // back to the list, on the moved mod
    game.tap(KeyCode::DOWN);      // the mod now second
    game.tap(KeyCode::RIGHT);
    for (int i = 0; i < 4; ++i) game.tap(KeyCode::RIGHT);
    game.tap(KeyCode::RETURN);    // switch it off
    game.tap(KeyCode::ESCAPE);
    game.tap(KeyCode::ESCAPE);    // leave
    if (!game.waitFor("states.MainMenuState", 3)) return "leaving the mods manager did not open the main menu";
    return "";
}

std::string readsTheNewOrder(PlayerSession& game) {
    game.step();
    if (backend::Mods::currentModDirectory != "gamma") return "the top mod is " + backend::Mods::currentModDirectory + ", not gamma";
    if (runtime::toString(runtime::Dynamic(backend::Mods::getGlobalMods())) != "[gamma,beta]")
        return "the mods running globally are " + runtime::toString(runtime::Dynamic(backend::Mods::getGlobalMods()));
    return "";
}

class GameFlow : public PlayerSession {};

TEST_F(GameFlow, TheModsManagersOrderAndSwitchesReachTheNextStart) {
    for (const char* mod : {"alpha", "beta", "gamma"}) write(std::string("mods/") + mod + "/pack.json", R"({"runsGlobally": true})");
    write("modsList.txt", "alpha|1\nbeta|1\ngamma|1");
    EXPECT_EQ(inChild(reorderMods), "");
    EXPECT_EQ(support::readText(folder->root() / "modsList.txt"), "gamma|1\nalpha|0\nbeta|1");
    EXPECT_EQ(inChild(readsTheNewOrder), "");
}

TEST_F(GameFlow, FirstStartWarnsThenTitleMenuAndPlaySecondStartGoesToTheTitle) {
    EXPECT_EQ(inChild(firstRun), "");
    EXPECT_TRUE(std::filesystem::exists(flixel::util::FlxSave::root));
    EXPECT_EQ(inChild(secondRun), "");
}

}  // namespace
