// The chart editor against the frame budget, on an offscreen 1280 x 720 game with the silent
// sound output: the editor plays the build's song while it scrolls through a chart of
// 10,000 notes (about 100 to a section, one in six held), and every 15th frame it moves on
// a section as the D key does, which rebuilds the grid's sprites for the shown and the next
// section. The frame (update and draw submission, the section change included) is timed on
// the main thread's CPU clock, as the mean and as the worst frame; the worst is held against
// the goal. Frames are finished (glFinish) before the next; the wait is not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchGame.h"
#include "Goal.h"
#include "ThreadCpuTime.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace {

using runtime::Dynamic;
using states::editors::ChartingState;
namespace play = states::play;

constexpr int kNotes = 10000;
constexpr int kFrames = 1200;
constexpr int kSectionEvery = 15;

// The build's chart with its sections refilled: `count` notes 24 ms apart over the eight
// lanes, 100 to a 2,400 ms section.
Dynamic tenThousandNotes() {
    Dynamic chart = backend::Song::loadFromJson("tollgate-hard", "tollgate");
    auto sections = play::list();
    constexpr double gap = 24, sectionLength = 2400;
    for (int i = 0; i < kNotes;) {
        auto notes = play::list();
        const double end = (static_cast<double>(sections->items.size()) + 1) * sectionLength;
        for (; i < kNotes && i * gap < end; ++i) notes->items.emplace_back(play::list({i * gap, i % 8, i % 6 == 0 ? 300.0 : 0.0}));
        sections->items.emplace_back(play::record({{"sectionNotes", Dynamic(notes)}, {"mustHitSection", sections->items.size() % 2 == 0},
                                                   {"sectionBeats", 4}, {"bpm", 100}, {"changeBPM", false}}));
    }
    runtime::setField(chart, runtime::Symbol("notes"), Dynamic(sections));
    runtime::setField(chart, runtime::Symbol("bpm"), Dynamic(100));
    return chart;
}

double gMean = 0, gWorst = 0, gSprites = 0;

void BM_ChartEditorScroll(benchmark::State& state) {
    states::PlayState::SONG = tenThousandNotes();
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    bench::ScreenGame g([] { return runtime::Ref<flixel::FlxState>(runtime::make<ChartingState>()); });
    for (int i = 0; i < 30; ++i) g.frame();
    auto* editor = dynamic_cast<ChartingState*>(flixel::FlxG::state().get());
    if (!editor) {
        state.SkipWithError("the chart editor did not open");
        return;
    }
    flixel::FlxG::sound()->music->play(false, 0, std::nullopt);

    double total = 0, worst = 0, sprites = 0;
    int frame = 0;
    for (auto _ : state) {
        const double t0 = bench::cpuSeconds();
        if (++frame % kSectionEvery == 0) {
            editor->changeSection(ChartingState::curSec + 1);  // as D does: the music moves there, paused
            flixel::FlxG::sound()->music->play(false, 0, std::nullopt);
        }
        g.game->step(1.0 / 60);
        g.game->draw();
        const double cpu = bench::cpuSeconds() - t0;
        ::glFinish();
        total += cpu;
        worst = std::max(worst, cpu);
        sprites += editor->curRenderedNotes->get_length() + editor->nextRenderedNotes->get_length();
    }
    gMean = total / static_cast<double>(state.iterations());
    gWorst = worst;
    gSprites = sprites / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = gMean * 1e3;
    state.counters["worst_ms"] = gWorst * 1e3;
    state.counters["notes_shown"] = gSprites;
    state.counters["sections_passed"] = ChartingState::curSec;
}
BENCHMARK(BM_ChartEditorScroll)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::InProcessGames process;
    benchmark::Initialize(&argc, argv);
    constexpr double kGoalMs = 2;  // the worst frame
    benchmark::RunSpecifiedBenchmarks();
    bench::Verdict verdict;
    {
        std::printf("chart editor frame while scrolling %d notes (%.0f note sprites shown, a section change every %d frames): "
                    "%.3f ms CPU on average, %.3f ms at worst\n",
                    kNotes, gSprites, kSectionEvery, gMean * 1e3, gWorst * 1e3);
        verdict.figure("chart editor frame at its worst", gWorst * 1e3, " ms", kGoalMs);
    }
    benchmark::Shutdown();
    return verdict.exitStatus();
}
