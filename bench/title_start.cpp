// Cold start to the title screen: each start executes this program afresh (loading its
// libraries, running its static set-up, reading the save), which builds the application
// and its window, creates the first screen and draws and presents its first frame, as the
// game's own main loop does. The clock starts before the process is created. Printed: the
// time until the title's first frame is drawn, against its goal (kGoalMs), where that time
// goes, and the frame in which the title builds its screen after its one-second wait.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ApplicationMain.h"
#include "BenchGame.h"
#include "Goal.h"
#include "Main.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "lime/ui/Window.h"
#include "runtime/ClassInfo.h"
#include "states/TitleState.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::frame;
using bench::median;
using bench::prepareEnvironment;

constexpr double kGoalMs = 100;
constexpr int kStarts = 7;
constexpr int kReportFd = 3;

// Moments of one start on the machine's steady clock, which the parent shares.
struct Marks {
    Clock::rep mainEntered = 0;
    Clock::rep windowOpen = 0;
    Clock::rep gameCreated = 0;
    Clock::rep firstFramePresented = 0;
    double windowCpuMs = 0;  // the main thread's own CPU time while the window was made
    // Times the main thread blocked (a wait for another thread, a lock, the disk), whatever
    // the machine's load, while the window was made and in the first frame.
    double windowWaits = 0, firstFrameWaits = 0;
    bench::FrameParts firstFrame;
    double buildFrameMs = 0;
};

double msBetween(Clock::rep from, Clock::rep to) {
    return std::chrono::duration<double, std::milli>(Clock::duration(to - from)).count();
}

long blockedTimes() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// The child's side: runs in a fresh process started by exec.
int startOnce(const fs::path& folder) {
    Marks m;
    m.mainEntered = Clock::now().time_since_epoch().count();
    prepareEnvironment(folder);
    const double cpuBefore = bench::cpuSeconds();
    const long waitsBefore = blockedTimes();
    auto window = ApplicationMain::create(bench::hiddenWindow());
    m.windowOpen = Clock::now().time_since_epoch().count();
    m.windowCpuMs = (bench::cpuSeconds() - cpuBefore) * 1e3;
    m.windowWaits = static_cast<double>(blockedTimes() - waitsBefore);
    ApplicationMain::start();
    m.gameCreated = Clock::now().time_since_epoch().count();
    flixel::FlxGame& game = *Main::instance->gameObject;
    const long frameWaitsBefore = blockedTimes();
    frame(*window, game, 1.0 / 60, &m.firstFrame);
    m.firstFrameWaits = static_cast<double>(blockedTimes() - frameWaitsBefore);
    m.firstFramePresented = Clock::now().time_since_epoch().count();
    const runtime::Ref<flixel::FlxState> state = flixel::FlxG::state();
    if (!state || state->classInfo()->name != "states.TitleState") return 2;
    for (int i = 0; i < 120 && !states::TitleState::initialized; ++i) {
        Clock::time_point before = Clock::now();
        frame(*window, game);
        m.buildFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
    }
    if (!states::TitleState::initialized) return 2;
    if (write(kReportFd, &m, sizeof m) != sizeof m) return 3;
    return 0;
}

struct Start {
    double firstFrameMs = 0;
    Marks marks;
    Clock::rep launched = 0;
};

// The parent's side: one start in a new process, timed from before it is created.
bool measure(const char* self, const fs::path& folder, Start& out) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    out.launched = Clock::now().time_since_epoch().count();
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (dup2(channel[1], kReportFd) < 0) std::_Exit(4);
        execl(self, self, "--start", folder.c_str(), static_cast<char*>(nullptr));
        std::_Exit(5);
    }
    close(channel[1]);
    ssize_t n = read(channel[0], &out.marks, sizeof out.marks);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    out.firstFrameMs = msBetween(out.launched, out.marks.firstFramePresented);
    return n == sizeof out.marks && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0) return startOnce(argv[2]);

    bench::GameFolder gameFolder("lumen-bench-title");
    const fs::path& folder = gameFolder.path();
    if (!gameFolder.ready()) {
        std::fprintf(stderr, "could not prepare the save\n");
        return 1;
    }
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<double> first, toMain, window, windowCpu, game, frameMs, build;
    std::vector<double> parts[3][2], windowWaits, frameWaits;  // the first frame's update, draw and finish: wall, CPU
    for (int i = 0; i < kStarts; ++i) {
        Start s;
        if (!measure(self.c_str(), folder, s)) {
            std::fprintf(stderr, "start %d did not reach a built title screen\n", i + 1);
            return 1;
        }
        first.push_back(s.firstFrameMs);
        toMain.push_back(msBetween(s.launched, s.marks.mainEntered));
        window.push_back(msBetween(s.marks.mainEntered, s.marks.windowOpen));
        game.push_back(msBetween(s.marks.windowOpen, s.marks.gameCreated));
        frameMs.push_back(msBetween(s.marks.gameCreated, s.marks.firstFramePresented));
        windowCpu.push_back(s.marks.windowCpuMs);
        windowWaits.push_back(s.marks.windowWaits);
        frameWaits.push_back(s.marks.firstFrameWaits);
        const bench::FramePart* frameParts[] = {&s.marks.firstFrame.update, &s.marks.firstFrame.draw, &s.marks.firstFrame.finish};
        for (int p = 0; p < 3; ++p) {
            parts[p][0].push_back(frameParts[p]->wallMs);
            parts[p][1].push_back(frameParts[p]->cpuMs);
        }
        build.push_back(s.marks.buildFrameMs);
    }
    const double firstMs = median(first);
    std::printf("cold start to the title's first frame: median %.1f ms, best %.1f ms over %d starts\n", firstMs,
                *std::min_element(first.begin(), first.end()), kStarts);
    bench::Verdict verdict;
    verdict.figure("cold start to the title's first frame, median", firstMs, " ms", kGoalMs);
    std::printf("  medians: process start and static set-up %.1f ms, window and GL context %.1f ms, game and title created %.1f ms, first frame %.1f ms\n",
                median(toMain), median(window), median(game), median(frameMs));
    std::printf("  the window's main-thread CPU %.1f ms; the first frame's update %.1f ms (CPU %.1f), draw %.1f ms (CPU %.1f), swap and finish %.1f ms (CPU %.1f)\n",
                median(windowCpu), median(parts[0][0]), median(parts[0][1]), median(parts[1][0]), median(parts[1][1]), median(parts[2][0]),
                median(parts[2][1]));
    std::printf("  times the main thread blocked: %.0f while the window was made, %.0f in the first frame\n", median(windowWaits),
                median(frameWaits));
    std::printf("frame that builds the title screen after its one-second wait: median %.1f ms\n", median(build));
    return verdict.exitStatus();
}
