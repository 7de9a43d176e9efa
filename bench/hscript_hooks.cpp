// The HScript host against the Lua host, in one run: "onUpdate" called on 20 HScript
// scripts per frame through the play screen's hook distribution (existence test, call
// record, the marker test), against the same hook on 20 Lua scripts through the same
// distribution. Both scripts add the frame's time to a total of their own.
// Times are CPU time of the main thread; each side keeps its best of several rounds.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>

#include "lumenlua/HScript.h"

#include "Goal.h"
#include "HookHost.h"
#include "ThreadCpuTime.h"

namespace {

using runtime::Dynamic;
using states::PlayState;

constexpr int kScripts = 20;
constexpr int kFrames = 5000;

using bench::best;

struct Host : bench::HookHost {
    Host() {
        for (int i = 0; i < kScripts; ++i) {
            runtime::make<lumenlua::ZestroLua>("total = 0\nfunction onUpdate(elapsed) total = total + elapsed end\n");
            PlayState::instance->hscriptArray->items.emplace_back(runtime::make<lumenlua::HScript>(
                Dynamic(), "var total = 0.0;\nfunction onUpdate(elapsed) { total = total + elapsed; }\n", Dynamic()));
        }
    }
};

void BM_OnUpdate(benchmark::State& state) {
    Host host;
    const Dynamic elapsed(1.0 / 60);
    double hscript = 0, lua = 0;
    for (auto _ : state) {
        hscript = best([&] {
            for (int f = 0; f < kFrames; ++f) PlayState::instance->callOnHScript("onUpdate", Dynamic(runtime::makeArray({elapsed})));
        });
        lua = best([&] {
            for (int f = 0; f < kFrames; ++f) PlayState::instance->callOnLuas("onUpdate", Dynamic(runtime::makeArray({elapsed})));
        });
    }
    const double hsFrame = hscript / kFrames * 1e6, luaFrame = lua / kFrames * 1e6;
    state.counters["hscript_us_per_frame"] = hsFrame;
    state.counters["lua_us_per_frame"] = luaFrame;
    state.counters["ratio"] = hsFrame / luaFrame;
    std::printf("onUpdate on %d scripts: %.2f us a frame in HScript, %.2f us in Lua: %.2fx\n", kScripts, hsFrame, luaFrame, hsFrame / luaFrame);
    bench::reportGoal("HScript hooks / Lua hooks", hsFrame / luaFrame, "x", 2);
}

}  // namespace

BENCHMARK(BM_OnUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
