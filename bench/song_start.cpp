// From choosing "play" on the main menu to the first frame of the song's countdown, in the
// running game: the menu's confirm key goes in as a player's does, and every frame is run
// with its real elapsed time, as the main loop runs it, so the menu's fade-out takes its
// real length. Printed: the whole time against its goal (kGoalMs), the frame that builds the
// play screen against its own (kBuildFrameGoalMs), and the parts: the frame of the choice (the
// chart is read there), the fade-out until the switch, that frame, and the frames until the
// countdown has started. The build frame is then broken down: each part of building the play
// screen (as the screen times them), the rest of that frame's update, its draw and the wait
// for the GPU, in wall time and the main thread's own CPU time (on a loaded machine the CPU
// time is the steadier figure). The first visit runs with cold caches, as after a start; the
// next ones come back from the song to the menu.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Goal.h"
#include "BenchGame.h"
#include "Main.h"
#include "ThreadCpuTime.h"
#include "backend/BuildPhases.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "lime/ui/KeyCode.h"
#include "lime/ui/Window.h"
#include "lime/ui/WindowEvent.h"
#include "runtime/Object.h"
#include "states/MainMenuState.h"
#include "states/PlayState.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 750;
// The frame that builds the play screen: what the menu's fade-out could not do ahead.
constexpr double kBuildFrameGoalMs = 100;
constexpr int kVisits = 5;

double msSince(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

struct Visit {
    double choiceFrameMs = 0;
    double fadeOutMs = 0;
    double buildFrameMs = 0;
    double toCountdownMs = 0;
    double totalMs = 0;
    double buildFrameCpuMs = 0;
    // The build frame's parts: the screen's own, then the frame's.
    std::vector<backend::BuildPhases::Phase> buildParts;
};

class Game {
public:
    Game() : window_(ApplicationMain::create(bench::hiddenWindow())) { ApplicationMain::start(); }
    ~Game() { Main::shutdown(); }

    // One frame with the real time since the last, capped as the loop caps a stall; its parts
    // go to `parts` when given.
    double frame(bench::FrameParts* parts = nullptr) {
        const Clock::time_point now = Clock::now();
        const double elapsed = std::min(0.1, std::chrono::duration<double>(now - last_).count());
        last_ = now;
        bench::frame(*window_, *Main::instance->gameObject, elapsed, parts);
        return msSince(now);
    }

    void toMainMenu() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::FlxG::switchState(runtime::make<states::MainMenuState>());
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = false;
        last_ = Clock::now();
        for (int i = 0; i < 90; ++i) frame();
    }

    bool visit(Visit& v) {
        toMainMenu();
        const Clock::time_point chose = Clock::now();
        lime::ui::Window::inject(lime::ui::WindowEvent::keyPress(lime::ui::KeyCode::RETURN, true));
        v.choiceFrameMs = frame();
        lime::ui::Window::inject(lime::ui::WindowEvent::keyPress(lime::ui::KeyCode::RETURN, false));
        const Clock::time_point fadeStart = Clock::now();
        for (int i = 0; i < 600; ++i) {
            const Clock::time_point before = Clock::now();
            bench::FrameParts parts;
            const double ms = frame(&parts);
            auto* play = dynamic_cast<states::PlayState*>(flixel::FlxG::state().get());
            if (play && v.buildFrameMs == 0) {
                v.fadeOutMs = std::chrono::duration<double, std::milli>(before - fadeStart).count();
                v.buildFrameMs = ms;
                v.buildFrameCpuMs = parts.update.cpuMs + parts.draw.cpuMs + parts.finish.cpuMs;
                v.buildParts = backend::BuildPhases::last();
                backend::BuildPhases::Phase rest{"rest of the frame's update", parts.update.wallMs, parts.update.cpuMs};
                for (const auto& p : v.buildParts) {
                    rest.wallMs -= p.wallMs;
                    rest.cpuMs -= p.cpuMs;
                }
                v.buildParts.push_back(rest);
                v.buildParts.push_back({"first draw", parts.draw.wallMs, parts.draw.cpuMs});
                v.buildParts.push_back({"swap and the wait for the GPU", parts.finish.wallMs, parts.finish.cpuMs});
            }
            if (play && play->startedCountdown) {
                v.totalMs = msSince(chose);
                v.toCountdownMs = v.totalMs - v.choiceFrameMs - v.fadeOutMs - v.buildFrameMs;
                return true;
            }
        }
        return false;
    }

private:
    runtime::Ref<lime::ui::Window> window_;
    Clock::time_point last_ = Clock::now();
};

}  // namespace

int main() {
    bench::GameFolder folder("lumen-bench-song-start");
    if (!folder.ready()) {
        std::fprintf(stderr, "could not prepare the save\n");
        return 1;
    }
    bench::prepareEnvironment(folder.path());
    Game game;
    std::vector<Visit> visits(kVisits);
    for (int i = 0; i < kVisits; ++i)
        if (!game.visit(visits[i])) {
            std::fprintf(stderr, "visit %d did not reach the countdown\n", i + 1);
            return 1;
        }
    auto column = [&](double Visit::*part, bool warm) {
        std::vector<double> v;
        for (int i = warm ? 1 : 0; i < (warm ? kVisits : 1); ++i) v.push_back(visits[i].*part);
        return bench::median(v);
    };
    bench::Verdict verdict;
    for (bool warm : {false, true}) {
        const double total = column(&Visit::totalMs, warm);
        verdict.figure(warm ? "song start (choosing play to the countdown's first frame), back from the song, median"
                               : "song start (choosing play to the countdown's first frame), first visit",
                          total, " ms", kGoalMs);
        std::printf("  choice frame %.0f ms, fade-out %.0f ms, frame that builds the play screen %.0f ms, then to the countdown %.0f ms\n",
                    column(&Visit::choiceFrameMs, warm), column(&Visit::fadeOutMs, warm), column(&Visit::buildFrameMs, warm),
                    column(&Visit::toCountdownMs, warm));
        verdict.figure(warm ? "the frame that builds the play screen, back from the song, median" : "the frame that builds the play screen, first visit",
                       column(&Visit::buildFrameMs, warm), " ms", kBuildFrameGoalMs);
        std::printf("  its parts (wall / main thread's CPU), %s; main thread's CPU for the whole frame %.1f ms:\n",
                    warm ? "medians" : "first visit", column(&Visit::buildFrameCpuMs, warm));
        const size_t partCount = visits[0].buildParts.size();
        for (size_t part = 0; part < partCount; ++part) {
            std::vector<double> wall, cpu;
            for (int i = warm ? 1 : 0; i < (warm ? kVisits : 1); ++i)
                if (part < visits[i].buildParts.size()) {
                    wall.push_back(visits[i].buildParts[part].wallMs);
                    cpu.push_back(visits[i].buildParts[part].cpuMs);
                }
            std::printf("    %-45s %7.1f / %7.1f ms\n", visits[0].buildParts[part].name, bench::median(wall), bench::median(cpu));
        }
    }
    return verdict.exitStatus();
}
