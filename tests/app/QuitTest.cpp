// The game started from its entry and ended every way a game can end: the player closing the
// window, a termination signal (also while the loop is stuck), the window destroyed under the
// game, the X server killed under it, a mod's script exiting (in either language). Each ends
// within a bound. Each run is a child process that leaves through the real
// main loop and exit path, so the process's exit code (and, in the sanitizer build, the leak
// check and any error report at exit) is the verdict: no signal, the code asked for.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backend/Conductor.h"
#include "lime/system/ExitDeadline.h"
#include "states/PlayState.h"
#include "substates/GameOverSubstate.h"
#include "support/PlayerSession.h"
#include "support/VirtualDisplay.h"

extern char** environ;

namespace {

enum class Way { CloseWindow, Terminate, TerminateStuck, DestroyWindow, KillXServer, ScriptExit, HScriptExit };
enum class Where { Song, Paused, GameOver, Menu };

struct Case {
    const char* name;
    Way way;
    Where where;
    int exitCode;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A lost display ends the game with code 1; a script's exit with the code it named; a loop too
// stuck to end in time with the deadline's code, as a shutdown cut off.
const Case kCases[] = {
    {"CloseWindowInTheSong", Way::CloseWindow, Where::Song, 0},
    {"CloseWindowPaused", Way::CloseWindow, Where::Paused, 0},
    {"TerminateInTheSong", Way::Terminate, Where::Song, 0},
    {"TerminateInTheMenu", Way::Terminate, Where::Menu, 0},
    {"TerminateWithTheLoopStuck", Way::TerminateStuck, Where::Menu, lime::system::ExitDeadline::kCutOffCode},
    {"WindowDestroyedInTheSong", Way::DestroyWindow, Where::Song, 1},
    {"WindowDestroyedPaused", Way::DestroyWindow, Where::Paused, 1},
    {"WindowDestroyedAtGameOver", Way::DestroyWindow, Where::GameOver, 1},
    {"WindowDestroyedInTheMenu", Way::DestroyWindow, Where::Menu, 1},
    {"XServerKilledInTheSong", Way::KillXServer, Where::Song, 1},
    {"XServerKilledInTheMenu", Way::KillXServer, Where::Menu, 1},
    {"ScriptExitsInTheSong", Way::ScriptExit, Where::Song, 7},
    {"HScriptExitsInTheSong", Way::HScriptExit, Where::Song, 9},
};

bool onXDisplay(Way way) { return way == Way::DestroyWindow || way == Way::KillXServer; }

// The script asks for its exit once the song has played past the point the test steps it
// to, so the request comes while the game's own loop runs.
const char* const kExitingScript = "function onUpdatePost(elapsed) if getSongPosition() > 3500 then os.exit(7) end end";
const char* const kExitingHScript = "import backend.Conductor; function onUpdatePost(elapsed) { if (Conductor.songPosition > 3500) Sys.exit(9); }";

std::string reach(PlayerSession& game, Where where) {
    if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
    if (where == Where::Menu) return "";
    game.wait(0.7);
    game.tap(KeyCode::RETURN);  // "play"
    if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start the song";
    for (int i = 0; i < 200 && backend::Conductor::songPosition < 3000; ++i) game.step();
    if (backend::Conductor::songPosition < 3000) return "the song did not play";
    if (where == Where::Paused) {
        game.tap(KeyCode::RETURN);
        if (!states::PlayState::instance->openSub()) return "the song did not pause";
    }
    if (where == Where::GameOver) {
        states::PlayState::instance->set_health(-1);
        for (int i = 0; i < 60 && !substates::GameOverSubstate::instance; ++i) game.step();
        if (!substates::GameOverSubstate::instance) return "the game over screen did not open";
    }
    return "";
}

// `xdotool search --name . windowclose`: every named window on the display destroyed, as a
// window manager or a tool does it under the game.
std::string destroyWindows() {
    const char* argv[] = {"xdotool", "search", "--name", ".", "windowclose", nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return "xdotool did not start";
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "xdotool found no window to destroy";
}

// Once told to end, the game has this long (far more than it takes) before the test gives up
// on it: SIGALRM ends the child, which the verdict names. The sanitizers' shutdown and leak
// scan take seconds of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSecondsToEnd = 60;
#else
constexpr unsigned kSecondsToEnd = 10;
#endif

std::string endTheGame(PlayerSession& game, const Case& c, pid_t xServer) {
    if (std::string failure = reach(game, c.where); !failure.empty()) return failure;
    alarm(kSecondsToEnd);
    switch (c.way) {
        case Way::CloseWindow: game.closeWindowAndExit();
        case Way::Terminate:
            // The rest is the game's own: its loop sees the signal, then the process ends as it does.
            std::raise(SIGTERM);
            break;
        case Way::TerminateStuck:
            // A loop that never polls again (a wait that never returns) still ends.
            std::raise(SIGTERM);
            for (;;) pause();
        case Way::DestroyWindow:
            if (std::string failure = destroyWindows(); !failure.empty()) return failure;
            break;
        case Way::KillXServer: kill(xServer, SIGKILL); break;
        case Way::ScriptExit:
        case Way::HScriptExit: break;
    }
    PlayerSession::runToExit();
}

// The game on the test's own X server for the ways that need one; the child inherits it.
class OnDisplay {
public:
    explicit OnDisplay(bool wanted) {
        if (!wanted) return;
        display_.emplace();
        if (!display_->started()) return;
        set("DISPLAY", display_->name().c_str());
        set("SDL_VIDEODRIVER", "x11");
    }
    ~OnDisplay() {
        for (const auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }
    std::string failure() const { return display_ && !display_->started() ? display_->failure() : ""; }
    pid_t server() const { return display_ ? display_->pid() : 0; }

private:
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value, 1);
    }
    std::optional<support::VirtualDisplay> display_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

class QuitTest : public PlayerSession, public ::testing::WithParamInterface<Case> {};

TEST_P(QuitTest, EndsThroughTheShutdownWithTheCodeAskedFor) {
    const Case& c = GetParam();
    const OnDisplay x(onXDisplay(c.way));
    ASSERT_EQ(x.failure(), "");
    if (c.way == Way::ScriptExit) write("mods/scripts/quit.lua", kExitingScript);
    if (c.way == Way::HScriptExit) write("mods/scripts/quit.hx", kExitingHScript);
    const pid_t server = x.server();
    EXPECT_EQ(inChild([&c, server](PlayerSession& game) { return endTheGame(game, c, server); }, c.exitCode), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });
