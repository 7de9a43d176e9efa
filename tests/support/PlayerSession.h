#pragma once
// The game as a player starts it, in a folder of its own: assets/ (the repository's),
// mods/, modsList.txt and the save slots all live there, and the window is offscreen with
// no sound device. Each run is a child process, so a second run starts as cold as a real
// second start (fresh statics, the save read back from disk).
//
//   std::string failure = PlayerSession::inChild(folder, [](PlayerSession& game) {
//       game.press(KeyCode::RETURN);
//       return game.waitFor("states.MainMenuState", 10) ? "" : "no main menu";
//   });
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationMain.h"
#include "Main.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/util/FlxSave.h"
#include "lime/ui/Window.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassInfo.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"

using lime::ui::KeyCode;

class PlayerSession {
public:
    // A fresh game folder with the repository's assets and an empty mods/.
    static std::filesystem::path makeFolder(const std::string& tag) {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lumen-player-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "mods");
        std::filesystem::create_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", dir / "assets");
        std::ofstream(dir / "alsoft.ini") << "[general]\n";
        return dir;
    }

    // Runs `scenario` in a child process started in `folder`; "" when it passed, else what
    // went wrong (the scenario's message, or how the child ended).
    static std::string inChild(const std::filesystem::path& folder, const std::function<std::string(PlayerSession&)>& scenario) {
        return support::inChildProcess([&] {
            PlayerSession session(folder);
            return scenario(session);
        });
    }

    explicit PlayerSession(const std::filesystem::path& folder) {
        std::filesystem::current_path(folder);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_CONF", (folder / "alsoft.ini").c_str(), 1);
        flixel::util::FlxSave::root = (folder / "save").string();
        auto config = runtime::makeAnon();
        config->set("hidden", true);
        window_ = ApplicationMain::create(runtime::Dynamic(config));
        ApplicationMain::start();
    }

    flixel::FlxGame& game() { return *Main::instance->gameObject; }

    // Frames as the main loop runs them: pending input first, then one update and one draw.
    // Software GL draws a frame slowly, so the session runs at 20 frames a second.
    static constexpr double kFrameTime = 1.0 / 20;
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            window_->pollEvents();
            game().step(kFrameTime);
            game().draw();
        }
    }
    void wait(double seconds) { step(static_cast<int>(seconds / kFrameTime + 0.5)); }
    void key(KeyCode keycode, bool down) { support::pushKey(keycode, down); }
    // A press and release over two frames.
    void press(KeyCode keycode) {
        key(keycode, true);
        step();
        key(keycode, false);
        step();
    }
    // From the start to the main menu as a player goes: past the warning, the title's intro
    // skipped. "" when the menu is up, else what went wrong.
    std::string toMainMenu() {
        step();
        if (stateName() == "states.FlashingState") press(KeyCode::RETURN);
        if (!waitFor("states.TitleState", 3)) return "no title screen";
        wait(1.05);
        press(KeyCode::RETURN);  // skips the intro
        press(KeyCode::RETURN);
        return waitFor("states.MainMenuState", 3) ? "" : "no main menu";
    }
    // The player closes the window: the game's own loop sees it, shuts down and the process
    // ends with the loop's exit code, through the real exit path.
    [[noreturn]] void closeWindowAndExit() {
        lime::ui::Window::inject(lime::ui::WindowEvent::of(lime::ui::WindowEvent::Type::QUIT));
        std::exit(ApplicationMain::run());
    }
    std::string stateName() {
        runtime::Ref<flixel::FlxState> state = flixel::FlxG::state();
        return state && state->classInfo() ? state->classInfo()->name : std::string();
    }
    // As waitFor at ten frames a second (the longest frame the game takes whole), drawing
    // only every `drawEvery`-th frame: a whole song in a test's time.
    bool runUntil(const std::string& className, double seconds, int drawEvery) {
        constexpr double kLongFrame = 0.1;
        for (int frames = 0; frames < static_cast<int>(seconds / kLongFrame); ++frames) {
            if (stateName() == className) return true;
            window_->pollEvents();
            game().step(kLongFrame);
            if (frames % drawEvery == 0) game().draw();
        }
        return stateName() == className;
    }
    // The share of the last drawn frame's pixels that are not black, 0 to 1.
    double litShare() {
        int32_t w = 0, h = 0;
        std::vector<uint32_t> pixels = game().readPixels(w, h);
        if (pixels.empty()) return 0;
        size_t lit = 0;
        for (uint32_t p : pixels) lit += (p & 0xFFFFFFu) != 0;
        return static_cast<double>(lit) / pixels.size();
    }
    // Steps until the running state is of that class, at most `seconds` of game time.
    bool waitFor(const std::string& className, double seconds) {
        for (int frames = static_cast<int>(seconds / kFrameTime); frames > 0; --frames) {
            if (stateName() == className) return true;
            step();
        }
        return stateName() == className;
    }

private:
    runtime::Ref<lime::ui::Window> window_;
};
