// Cold start to the title screen: each start is a fresh child process (cold statics,
// caches and save) that builds the application and its window, creates the first screen
// and draws it. Printed: the time until the title's first frame is drawn, against the goal
// of 500 ms, and the frame in which the title builds its screen after its one-second wait.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ApplicationMain.h"
#include "Main.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/util/FlxSave.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassInfo.h"
#include "states/TitleState.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kGoalMs = 500;
constexpr int kStarts = 5;

struct Timings {
    double firstFrameMs = 0;
    double buildFrameMs = 0;
};

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

runtime::Ref<lime::ui::Window> startGame(const fs::path& folder) {
    fs::current_path(folder);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_CONF", (folder / "alsoft.ini").c_str(), 1);
    flixel::util::FlxSave::root = (folder / "save").string();
    auto config = runtime::makeAnon();
    config->set("hidden", true);
    auto window = ApplicationMain::create(runtime::Dynamic(config));
    ApplicationMain::start();
    return window;
}

// One start in a child process; its timings come back through a pipe.
bool measure(const fs::path& folder, Timings& out) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Clock::time_point start = Clock::now();
        auto window = startGame(folder);
        flixel::FlxGame& game = *Main::instance->gameObject;
        Timings t;
        window->pollEvents();
        game.step(1.0 / 60);
        game.draw();
        t.firstFrameMs = msSince(start);
        bool title = flixel::FlxG::state() && flixel::FlxG::state()->classInfo()->name == "states.TitleState";
        for (int i = 0; title && i < 120 && !states::TitleState::initialized; ++i) {
            Clock::time_point frame = Clock::now();
            window->pollEvents();
            game.step(1.0 / 60);
            game.draw();
            t.buildFrameMs = msSince(frame);
        }
        if (!title || !states::TitleState::initialized) std::_Exit(2);
        if (write(channel[1], &t, sizeof t) != sizeof t) std::_Exit(3);
        std::_Exit(0);
    }
    close(channel[1]);
    ssize_t n = read(channel[0], &out, sizeof out);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return n == sizeof out && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The warning has been answered once, as after a first run: the save holds "flashing".
bool answerWarning(const fs::path& folder) {
    pid_t child = fork();
    if (child == 0) {
        auto window = startGame(folder);
        flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());
        backend::ClientPrefs::saveSettings();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    fs::path folder = fs::temp_directory_path() / ("lumen-bench-title-" + std::to_string(getpid()));
    fs::create_directories(folder / "mods");
    fs::create_symlink(fs::path(LUMEN_SOURCE_DIR) / "assets", folder / "assets");
    std::ofstream(folder / "alsoft.ini") << "[general]\n";
    if (!answerWarning(folder)) {
        std::fprintf(stderr, "could not prepare the save\n");
        return 1;
    }
    std::vector<double> first, build;
    for (int i = 0; i < kStarts; ++i) {
        Timings t;
        if (!measure(folder, t)) {
            std::fprintf(stderr, "start %d did not reach a built title screen\n", i + 1);
            return 1;
        }
        first.push_back(t.firstFrameMs);
        build.push_back(t.buildFrameMs);
    }
    fs::remove_all(folder);
    const double firstMs = median(first);
    std::printf("cold start to the title's first frame: median %.1f ms, best %.1f ms over %d starts (goal %.0f ms, %.2fx of it)\n", firstMs,
                *std::min_element(first.begin(), first.end()), kStarts, kGoalMs, firstMs / kGoalMs);
    std::printf("frame that builds the title screen after its one-second wait: median %.1f ms\n", median(build));
    return firstMs <= kGoalMs ? 0 : 1;
}
