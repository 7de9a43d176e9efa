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
#include <string>
#include <vector>

#include "ApplicationMain.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/util/FlxSave.h"
#include "lime/graphics/GL.h"
#include "lime/ui/Window.h"
#include "runtime/AnonObj.h"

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

// One frame as the game's main loop runs it, finished on the GPU so the time is honest.
inline void frame(lime::ui::Window& window, flixel::FlxGame& game, double elapsed = 1.0 / 60) {
    window.pollEvents();
    game.step(elapsed);
    game.draw();
    window.swap();
    glFinish();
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

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
