// The HScript host against the Lua host, in one run: "onUpdate" called on 20 HScript
// scripts per frame through the play screen's hook distribution (existence test, call
// record, the marker test), against the same hook on 20 Lua scripts through the same
// distribution. Both scripts add the frame's time to a total of their own, and the totals of
// both sides must agree for the ratio to count.
// Times are CPU time of the main thread; each side keeps its best of several rounds.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "lumenlua/HScript.h"
#include "runtime/Access.h"

#include "Goal.h"
#include "HookHost.h"
#include "ThreadCpuTime.h"

namespace {

using runtime::Dynamic;
using states::PlayState;

constexpr int kScripts = 20;
constexpr int kFrames = 5000;

using bench::best;

constexpr double kGoal = 1.5;  // HScript / Lua

// The scripts' totals of one side, summed, as text for the comparison.
std::string totalsOfLua() {
    double sum = 0;
    for (const Dynamic& d : runtime::ArrayItems(PlayState::instance->luaArray->items)) {
        lua_State* L = d.as<lumenlua::ZestroLua>()->state();
        lua_getfield(L, LUA_GLOBALSINDEX, "total");
        sum += lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    return std::to_string(sum);
}

std::string totalsOfHScript() {
    double sum = 0;
    for (const Dynamic& d : runtime::ArrayItems(PlayState::instance->hscriptArray->items))
        sum += runtime::toFloat(runtime::getField(d.as<tea::ScriptHost>()->call("getTotal", runtime::makeArray({})), runtime::Symbol("returnValue")));
    return std::to_string(sum);
}

struct Host : bench::HookHost {
    Host() {
        for (int i = 0; i < kScripts; ++i) {
            runtime::make<lumenlua::ZestroLua>("total = 0\nfunction onUpdate(elapsed) total = total + elapsed end\n");
            PlayState::instance->hscriptArray->items.emplace_back(runtime::make<lumenlua::HScript>(
                Dynamic(), "var total = 0.0;\nfunction onUpdate(elapsed) { total = total + elapsed; }\nfunction getTotal() return total;\n", Dynamic()));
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
    if (bench::verdict().agree("HScript hooks / Lua hooks", totalsOfHScript(), totalsOfLua()))
        bench::verdict().ratio("HScript hooks / Lua hooks", hsFrame, luaFrame, kGoal);
}

}  // namespace

BENCHMARK(BM_OnUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::verdict().exitStatus();
}
