// The play screen against its budgets, on an offscreen 1280 x 720 game with the silent
// sound output (every sound plays on the game's clock):
// - one frame (update, then draw submission) of a generated dense chart that keeps 2,000
//   notes in play, with the three characters, the HUD and the bot hitting every note, on
//   the main thread's CPU clock against its goal (kFrameGoalMs);
// - the generation of a 50,000-note song (notes and hold pieces made, sorted);
// - the game's resident memory while the bot plays the build's own song, its video included
//   (goal: kResidentGoalMB), by part at its highest, and the game's own part without the
//   software renderer's mappings and its copies of the textures (goal: kOwnResidentGoalMB).
// Frames are finished (glFinish) before the next, as presenting them would; the wait is not
// counted as CPU time. The GL driver's own dispatch thread, which takes the draw calls' work
// off the main thread, is timed beside it. The main thread's heap allocations (the driver's
// on that thread included) and the pages it faults in are counted per frame: a steady frame
// should take nothing new from the heap or the system.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "BenchGame.h"
#include "Goal.h"
#include "ResidentParts.h"
#include "ThreadAllocations.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "lime/graphics/GL.h"
#include "openfl/display/OpenGLRenderer.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace {

using runtime::Dynamic;
using states::PlayState;
namespace play = states::play;

constexpr double kDenseStart = 4000;  // ms: the first note of the dense chart
constexpr int kFrames = 600;          // measured frames
// 2,000 notes in play at once at a rate the bot hits as a player would: one note every
// 18 ms (55 a second over both sides) with a scroll speed of 0.1, which widens the 2 s
// spawn window to 20 s; one note in six is held for four steps.
constexpr double kDenseGap = 18;
constexpr double kDenseSpeed = 0.1;


// The CPU clock of the driver's dispatch thread (named "<program>:gl<n>"), which does the GL
// work the main thread queues; CLOCK_THREAD_CPUTIME_ID's own when there is none.
clockid_t dispatchClock() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        const size_t colon = comm.rfind(":gl");
        if (colon == std::string::npos) continue;
        const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        return static_cast<clockid_t>((~static_cast<unsigned>(tid) << 3) | 6);  // the kernel's per-thread scheduler clock
    }
    return CLOCK_THREAD_CPUTIME_ID;
}

double clockSeconds(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// A chart of `count` notes one `gap` ms apart from `start`, over the eight lanes of both
// sides, one in six held for four steps: every section is four beats at 100 bpm.
Dynamic denseChart(int count, double start, double gap, double speed = 1) {
    auto sections = play::list();
    const double sectionLength = 2400;
    for (int i = 0; i < count;) {
        auto notes = play::list();
        const double end = start + (static_cast<double>(sections->items.size()) + 1) * sectionLength;
        for (; i < count && start + i * gap < end; ++i)
            notes->items.emplace_back(play::list({start + i * gap, i % 8, i % 6 == 0 ? 600.0 : 0.0}));
        sections->items.emplace_back(play::record({{"sectionNotes", Dynamic(notes)}, {"mustHitSection", sections->items.size() % 2 == 0},
                                                   {"sectionBeats", 4}}));
    }
    return Dynamic(play::record({{"song", "Tollgate"}, {"notes", Dynamic(sections)}, {"events", Dynamic(play::list())}, {"bpm", 100},
                                 {"speed", speed}, {"needsVoices", true}, {"stage", "stage"}, {"player1", "bf"}, {"player2", "dad"},
                                 {"gfVersion", "gf"}}));
}

// The play screen on `chart`, entered without its transition.
struct Game : bench::ScreenGame {
    explicit Game(Dynamic chart)
        : bench::ScreenGame([chart] {
              PlayState::SONG = chart;
              flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
              return runtime::Ref<flixel::FlxState>(runtime::make<PlayState>());
          }) {}
    void runTo(double songTime) {
        while (backend::Conductor::songPosition < songTime) frame();
    }
};

double gFrame = 0, gDispatch = 0, gUpdate = 0, gNotes = 0, gDrawCalls = 0, gGenerate = 0, gResident = 0;
std::optional<bench::ResidentParts> gResidentPeak;  // by part, when the whole was highest
double gAllocations = 0, gNews = 0, gPageFaults = 0;
uint64_t gMostNews = 0;

// The build's own song with the bot: the highest resident size seen over its first 40 s, and
// over 20 s from just before the stage's video starts (its heaviest stretch), reached by
// moving the song's time as the pause menu's skip does.
// Registered first, so it runs in a process that has built nothing else yet.
void BM_ResidentWhilePlaying(benchmark::State& state) {
    constexpr double kVideoStep = 2299;  // where the stage starts its video
    for (auto _ : state) {
        Game g(backend::Song::loadFromJson("tollgate-hard", "tollgate"));
        const auto play = [&g](int seconds) {
            for (int i = 0; i < seconds * 60; ++i) {
                g.frame();
                if (i % 60 != 0) continue;
                if (bench::ResidentParts now; now.totalMB() > gResident) {
                    gResident = now.totalMB();
                    gResidentPeak = now;
                }
            }
        };
        play(40);
        PlayState::instance->setSongTime(backend::Conductor::stepToSeconds(kVideoStep) - 2000);
        play(20);
    }
    state.counters["resident_MB"] = gResident;
}
BENCHMARK(BM_ResidentWhilePlaying)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlayFrame(benchmark::State& state) {
    const double spawnWindow = 2000 / kDenseSpeed;
    Game g(denseChart(static_cast<int>((spawnWindow + (kFrames + 120) * 1000.0 / 60) / kDenseGap), kDenseStart, kDenseGap, kDenseSpeed));
    g.runTo(kDenseStart + 1000);
    PlayState& p = *PlayState::instance;
    double cpu = 0, update = 0, notes = 0;
    bench::ThreadAllocations taken;
    auto* renderer = openfl::display::OpenGLRenderer::get();
    renderer->drawCalls = 0;
    const clockid_t dispatch = dispatchClock();
    const double dispatch0 = dispatch == CLOCK_THREAD_CPUTIME_ID ? 0 : clockSeconds(dispatch);
    for (auto _ : state) {
        const auto before = bench::ThreadAllocations::now();
        const double t0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
        g.game->step(1.0 / 60);
        const double t1 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
        g.game->draw();
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
        ::glFinish();
        const auto frame = bench::ThreadAllocations::now() - before;
        taken += frame;
        gMostNews = std::max(gMostNews, frame.news);
        update += t1 - t0;
        notes += p.notes->get_length();
    }
    gFrame = cpu / static_cast<double>(state.iterations());
    if (dispatch != CLOCK_THREAD_CPUTIME_ID) gDispatch = (clockSeconds(dispatch) - dispatch0) / static_cast<double>(state.iterations());
    gUpdate = update / static_cast<double>(state.iterations());
    gNotes = notes / static_cast<double>(state.iterations());
    gAllocations = static_cast<double>(taken.allocations) / static_cast<double>(state.iterations());
    gNews = static_cast<double>(taken.news) / static_cast<double>(state.iterations());
    gPageFaults = static_cast<double>(taken.pageFaults) / static_cast<double>(state.iterations());
    state.counters["allocations"] = gAllocations;
    state.counters["news"] = gNews;
    state.counters["page_faults"] = gPageFaults;
    state.counters["notes_in_play"] = gNotes;
    gDrawCalls = renderer->drawCalls / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = gDrawCalls;
    state.counters["cpu_ms"] = gFrame * 1e3;
    if (p.songMisses != 0) state.SkipWithError("the bot missed notes");
}
BENCHMARK(BM_PlayFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_Generate50k(benchmark::State& state) {
    const Dynamic chart = denseChart(50000, 1000, 5.0);
    Game g(denseChart(1, kDenseStart, 1.0));  // a play screen whose groups the generation fills
    PlayState& host = *PlayState::instance;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayState::SONG = chart;
        host.KillNotes();  // frees the last run's notes
        host.generatedMusic = false;
        state.ResumeTiming();
        const double t0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
        host.generateSong(nullptr);
        total += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
        state.counters["notes"] = static_cast<double>(host.unspawnNotes->items.size());
    }
    gGenerate = total / static_cast<double>(state.iterations());
    host.KillNotes();
}
BENCHMARK(BM_Generate50k)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    constexpr double kFrameGoalMs = 1;
    constexpr double kResidentGoalMB = 250;
    constexpr double kOwnResidentGoalMB = 200;
    bench::InProcessGames process;
    backend::ClientPrefs::data->gameplaySettings->set("botplay", true);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    bench::Verdict verdict;
    std::printf("play screen frame (update + draw submission, %.0f notes in play, %.0f draw calls): %.3f ms CPU (update %.3f ms)\n",
                gNotes, gDrawCalls, gFrame * 1e3, gUpdate * 1e3);
    verdict.figure("play screen frame CPU", gFrame * 1e3, " ms", kFrameGoalMs);
    std::printf("the GL driver's dispatch thread beside it: %.3f ms CPU a frame\n", gDispatch * 1e3);
    std::printf("a frame on the main thread: %.2f heap allocations, the driver's included; %.2f pages faulted in\n", gAllocations,
                gPageFaults);
    std::printf("the game's own allocations (through new): %.2f a frame, most in one frame %llu\n", gNews,
                static_cast<unsigned long long>(gMostNews));
    // The counter is live once the game has started: starting it allocated.
    const bool counted = bench::ThreadAllocations::now().news > 0;
    verdict.count("the game's heap allocations in a steady play frame", gNews, "", 0, counted);
    if (gGenerate > 0) std::printf("generation of a 50,000-note song: %.1f ms\n", gGenerate * 1e3);
    verdict.figure("resident memory while playing tollgate", gResident, " MB", kResidentGoalMB);
    if (gResidentPeak) gResidentPeak->print();
    verdict.figure("resident memory while playing tollgate, the game's own (without the software renderer, its texture copies included)",
                   gResidentPeak ? gResidentPeak->gamesOwnMB() : 0, " MB", kOwnResidentGoalMB);
    benchmark::Shutdown();
    return verdict.exitStatus();
}
