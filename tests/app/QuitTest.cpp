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

std::string playThenQuit(PlayerSession& game, Quit how) {
    if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
    game.wait(0.7);
    game.tap(KeyCode::RETURN);  // "play"
    if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start the song";
    for (int i = 0; i < 200 && backend::Conductor::songPosition < 3000; ++i) game.step();
    if (backend::Conductor::songPosition < 3000) return "the song did not play";

    switch (how) {
        case Quit::CloseWindow: game.closeWindowAndExit();
        case Quit::Terminate:
            std::raise(SIGTERM);
            // The rest is the game's own: its loop sees the signal, then the process ends as it does.
            std::exit(ApplicationMain::run());
        case Quit::CloseWhilePaused:
            game.tap(KeyCode::RETURN);
            if (!states::PlayState::instance->openSub()) return "the song did not pause";
            game.closeWindowAndExit();
    }
    return "";
}

}  // namespace

class QuitTest : public PlayerSession, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitTest, DuringTheSongEndsCleanly) {
    Quit how = GetParam();
    EXPECT_EQ(inChild([how](PlayerSession& game) { return playThenQuit(game, how); }), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::Values(Quit::CloseWindow, Quit::Terminate, Quit::CloseWhilePaused),
                         [](const auto& info) { return std::string(nameOf(info.param)); });
