#pragma once
// The game as a player starts it, on the play harness: the test's game folder (assets/, an
// empty mods/, modsList.txt and the save slots all live there), the game started from its
// entry with its window offscreen and no sound device, at 20 frames a second (software GL
// draws the whole game slowly). Each run is a child process, so a second run starts as cold
// as a real second start (fresh statics, the save read back from disk).
//
//   class FirstStart : public PlayerSession {};
//   TEST_F(FirstStart, ReachesTheMainMenu) {
//       EXPECT_EQ(inChild([](PlayerSession& game) { return game.toMainMenu(); }), "");
//   }
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ApplicationMain.h"
#include "GameStatics.h"
#include "lime/ui/Window.h"
#include "support/PlayHarness.h"

class PlayerSession : public support::PlayHarness {
protected:
    // The statics as the process started with them: the game sets up its own keys, settings
    // and fades.
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        std::filesystem::create_directories(folder->root() / "mods");
        GameStatics::reset();
        frameTime = 1.0 / 20;
    }

public:
    // Runs `scenario` on a game started from its entry in a child process; "" when it passed,
    // else what went wrong (the scenario's message, or how the child ended); `exitCode` is the
    // code a scenario that ends through the game's own exit expects.
    std::string inChild(const std::function<std::string(PlayerSession&)>& scenario, int exitCode = 0) {
        return PlayHarness::inChild(
            [&] {
                driver = std::make_unique<support::GameDriver>(support::GameDriver::FromEntry{});
                return scenario(*this);
            },
            exitCode);
    }

    // From the start to the main menu as a player goes: past the warning, the title's intro
    // skipped. "" when the menu is up, else what went wrong.
    std::string toMainMenu() {
        step();
        if (stateName() == "states.FlashingState") tap(KeyCode::RETURN);
        if (!waitFor("states.TitleState", 3)) return "no title screen";
        wait(1.05);
        tap(KeyCode::RETURN);  // skips the intro
        tap(KeyCode::RETURN);
        return waitFor("states.MainMenuState", 3) ? "" : "no main menu";
    }
    // The player closes the window: the game's own loop sees it, shuts down and the process
    // ends with the loop's exit code, through the real exit path.
    [[noreturn]] void closeWindowAndExit() {
        lime::ui::Window::inject(lime::ui::WindowEvent::of(lime::ui::WindowEvent::Type::QUIT));
        runToExit();
    }
    // The game's own main loop from here on, until it ends, and then the process's end
    // through the real exit path with the loop's exit code.
    [[noreturn]] static void runToExit() { std::exit(ApplicationMain::run()); }
};
