// The game started from its entry, into the build's song, and ended the ways a player ends
// it. Each run is a child process that leaves through the real main loop and exit path, so
// the process's exit code (and, in the sanitizer build, the leak check at exit) is the
// verdict.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

#include "ApplicationMain.h"
#include "backend/Conductor.h"
#include "flixel/FlxSubState.h"
#include "states/PlayState.h"
#include "lime/ui/Window.h"
#include "support/PlayerSession.h"

namespace {

enum class Quit { CloseWindow, Terminate, CloseWhilePaused };

const char* nameOf(Quit how) {
    switch (how) {
        case Quit::CloseWindow: return "CloseWindow";
        case Quit::Terminate: return "Terminate";
        default: return "CloseWhilePaused";
    }
}
void PrintTo(Quit how, std::ostream* out) { *out << nameOf(how); }

// What the platform delivers when the player closes the window.
void pushQuit() { lime::ui::Window::inject(lime::ui::WindowEvent::of(lime::ui::WindowEvent::Type::QUIT)); }

std::string playThenQuit(PlayerSession& game, Quit how) {
    game.step();
    if (game.stateName() == "states.FlashingState") game.press(KeyCode::RETURN);
    if (!game.waitFor("states.TitleState", 3)) return "no title screen";
    game.wait(1.05);
    game.press(KeyCode::RETURN);  // skips the intro
    game.press(KeyCode::RETURN);
    if (!game.waitFor("states.MainMenuState", 3)) return "no main menu";
    game.wait(0.7);
    game.press(KeyCode::RETURN);  // "play"
    if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start the song";
    for (int i = 0; i < 200 && backend::Conductor::songPosition < 3000; ++i) game.step();
    if (backend::Conductor::songPosition < 3000) return "the song did not play";

    switch (how) {
        case Quit::CloseWindow: pushQuit(); break;
        case Quit::Terminate: std::raise(SIGTERM); break;
        case Quit::CloseWhilePaused:
            game.press(KeyCode::RETURN);
            if (!states::PlayState::instance->openSub()) return "the song did not pause";
            pushQuit();
            break;
    }
    // The rest is the game's own: its loop sees the quit, then the process ends as it does.
    std::exit(ApplicationMain::run());
}

}  // namespace

class QuitTest : public ::testing::TestWithParam<Quit> {};

TEST_P(QuitTest, DuringTheSongEndsCleanly) {
    std::filesystem::path folder = PlayerSession::makeFolder("quit");
    Quit how = GetParam();
    EXPECT_EQ(PlayerSession::inChild(folder, [how](PlayerSession& game) { return playThenQuit(game, how); }), "");
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::Values(Quit::CloseWindow, Quit::Terminate, Quit::CloseWhilePaused),
                         [](const auto& info) { return std::string(nameOf(info.param)); });
