#pragma once
// What the benchmarks that start the real game share: a game folder in /tmp that links the
// build's assets (the save answered as after a first run), the environment the game reads,
// and one frame run as the game's main loop runs it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationMain.h"
#include "ThreadCpuTime.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "lime/graphics/GL.h"
#include "lime/media/AudioManager.h"
#include "lime/ui/Window.h"
#include "runtime/AnonObj.h"
#include "runtime/HeapPolicy.h"

namespace bench {

namespace fs = std::filesystem;

inline void prepareEnvironment(const fs::path& folder) {
    fs::current_path(folder);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_CONF", (folder / "alsoft.ini").c_str(), 1);
    flixel::util::FlxSave::root = (folder / "save").string();
}

inline runtime::Dynamic hiddenWindow() {
    auto config = runtime::makeAnon();
    config->set("hidden", true);
    return runtime::Dynamic(config);
}

// A part of a frame: wall time and the main thread's own CPU time.
struct FramePart {
    double wallMs = 0;
    double cpuMs = 0;
};

// A frame's update (events and step), draw, and swap with the wait for the GPU.
struct FrameParts {
    FramePart update, draw, finish;
};

// One frame as the game's main loop runs it, finished on the GPU so the time is honest; its
// parts go to `parts` when given.
inline void frame(lime::ui::Window& window, flixel::FlxGame& game, double elapsed = 1.0 / 60, FrameParts* parts = nullptr) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point wall = Clock::now();
    double cpu = cpuSeconds();
    const auto ended = [&](FramePart& part) {
        const Clock::time_point wallNow = Clock::now();
        const double cpuNow = cpuSeconds();
        part = {std::chrono::duration<double, std::milli>(wallNow - wall).count(), (cpuNow - cpu) * 1e3};
        wall = wallNow;
        cpu = cpuNow;
    };
    FrameParts unused;
    FrameParts& into = parts ? *parts : unused;
    window.pollEvents();
    game.step(elapsed);
    ended(into.update);
    game.draw();
    ended(into.draw);
    window.swap();
    glFinish();
    ended(into.finish);
}

// The warning has been answered once, as after a first run: the save holds "flashing".
inline bool answerWarning(const fs::path& folder) {
    pid_t child = fork();
    if (child == 0) {
        prepareEnvironment(folder);
        auto window = ApplicationMain::create(hiddenWindow());
        ApplicationMain::start();
        flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());
        backend::ClientPrefs::saveSettings();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A game folder with the build's assets, no mods, the silent audio output and an answered
// save; removed with the object.
class GameFolder {
public:
    explicit GameFolder(const std::string& name) : path_(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        fs::create_directories(path_ / "mods");
        fs::create_symlink(fs::path(LUMEN_SOURCE_DIR) / "assets", path_ / "assets");
        std::ofstream(path_ / "alsoft.ini") << "[general]\n";
        ready_ = answerWarning(path_);
    }
    ~GameFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    bool ready() const { return ready_; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    bool ready_ = false;
};

// The process of a benchmark that runs screens in it: the game's heap policy, the source tree
// as the working folder, offscreen video, the silent sound output and fresh settings; the
// sound device is shut and the output's file removed at its end. Made first in main.
class InProcessGames {
public:
    InProcessGames() : ini_(fs::temp_directory_path() / ("lumen-bench-" + std::to_string(getpid()) + ".ini")) {
        runtime::HeapPolicy::restartOnHugePages();  // as the game does
        fs::current_path(LUMEN_SOURCE_DIR);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // No drivers named: without a sound device the game plays to its silent output.
        std::ofstream(ini_) << "[general]\n";
        setenv("ALSOFT_CONF", ini_.c_str(), 1);
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
    }
    ~InProcessGames() {
        lime::media::AudioManager::shutdown();
        std::error_code ec;
        fs::remove(ini_, ec);
    }

private:
    fs::path ini_;
};

// A 1280 x 720 game in a hidden window of its own, started on the screen `first` makes.
struct ScreenGame {
    static constexpr int kWidth = 1280, kHeight = 720;
    runtime::Ref<lime::ui::Window> window;
    runtime::Ref<flixel::FlxGame> game;

    explicit ScreenGame(std::function<runtime::Ref<flixel::FlxState>()> first) {
        lime::ui::WindowAttributes a;
        a.width = kWidth;
        a.height = kHeight;
        a.hidden = true;
        window = lime::ui::Window::create(a);
        game = runtime::make<flixel::FlxGame>(kWidth, kHeight, std::move(first));
        game->start();
    }
    ~ScreenGame() {
        flixel::FlxG::sound()->destroy(true);
        game = nullptr;
        window = nullptr;
    }
    // A frame as a presented one: the software rasteriser finishes it before the next
    // (unfinished frames would queue up in the driver without bound).
    void frame() {
        game->step(1.0 / 60);
        game->draw();
        ::glFinish();
    }
};

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
