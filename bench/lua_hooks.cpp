// The Lua script host against LuaJIT on its own, in one run, on the same Lua states:
// - "onUpdate" called on 20 scripts per frame through the play screen's hook distribution
//   (name lookup, argument and result conversion, the marker test, the time-limit watch),
//   against calling the same Lua function of the same 20 states directly through the Lua C
//   API, each side's calls counted by the scripts' totals, which must agree;
// - a property-path read of boyfriend.x from Lua (a library function reached through the
//   dispatcher, resolving the path by reflection) against the same read through the
//   registry from C++.
// Times are CPU time of the main thread; each side keeps its best of several rounds.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "llua/Convert.h"
#include "lumenlua/LuaUtils.h"
#include "objects/Character.h"
#include "runtime/FunctionObj.h"

#include "Goal.h"
#include "HookHost.h"
#include "ThreadCpuTime.h"

namespace {

using runtime::Dynamic;
using states::PlayState;

constexpr int kScripts = 20;
constexpr int kFrames = 20000;
constexpr int kReads = 200000;

using bench::best;

runtime::Ref<runtime::ArrayObj> pathOf(const char* a, const char* b) { return runtime::makeArray({a, b}); }

constexpr double kGoal = 1.2;  // dispatch / direct calls

struct Host : bench::HookHost {
    Host() {
        PlayState::instance->boyfriend = runtime::make<objects::Character>(770, 100, "bf", true);
        lumenlua::ZestroLua::customFunctions->set(Dynamic("getProperty"), Dynamic(runtime::makeFunction([](runtime::Args a) {
            const std::string path = runtime::toString(a[0]);
            const size_t dot = path.find('.');
            const std::string first = path.substr(0, dot), last = path.substr(dot + 1);
            return lumenlua::LuaUtils::getVarInArray(lumenlua::LuaUtils::getPropertyLoop(pathOf(first.c_str(), last.c_str())), last);
        })));
        for (int i = 0; i < kScripts; ++i)
            runtime::make<lumenlua::ZestroLua>(R"(
                total = 0
                function onUpdate(elapsed) total = total + elapsed end
                function readPath(n) local x = 0 for i = 1, n do x = getProperty('boyfriend.x') end return x end
                function readNothing(n) local x = 0 for i = 1, n do x = i end return x end
            )");
    }
    lumenlua::ZestroLua& script(int i) { return *PlayState::instance->luaArray->items[i].as<lumenlua::ZestroLua>(); }

    // The scripts' totals, summed as text, and set back to 0.
    std::string takeTotals() {
        double sum = 0;
        for (int i = 0; i < kScripts; ++i) {
            lua_State* L = script(i).state();
            lua_getfield(L, LUA_GLOBALSINDEX, "total");
            sum += lua_tonumber(L, -1);
            lua_pop(L, 1);
            lua_pushnumber(L, 0);
            lua_setfield(L, LUA_GLOBALSINDEX, "total");
        }
        return std::to_string(sum);
    }
};

void BM_OnUpdate(benchmark::State& state) {
    Host host;
    const Dynamic elapsed(1.0 / 60);
    double dispatched = 0, scriptCalls = 0, direct = 0;
    std::string dispatchedTotals, directTotals;
    for (auto _ : state) {
        host.takeTotals();
        dispatched = best([&] {
            for (int f = 0; f < kFrames; ++f) PlayState::instance->callOnLuas("onUpdate", Dynamic(runtime::makeArray({elapsed})));
        });
        dispatchedTotals = host.takeTotals();
        // The script objects alone, without the play screen's walk over them.
        const runtime::HookName& onUpdate = runtime::HookName::of("onUpdate");
        scriptCalls = best([&] {
            for (int f = 0; f < kFrames; ++f) {
                const auto args = runtime::makeArray({elapsed});
                for (int i = 0; i < kScripts; ++i) host.script(i).callHook(onUpdate, args);
            }
        });
        host.takeTotals();
        direct = best([&] {
            for (int f = 0; f < kFrames; ++f)
                for (int i = 0; i < kScripts; ++i) {
                    lua_State* L = host.script(i).state();
                    lua_getfield(L, LUA_GLOBALSINDEX, "onUpdate");
                    lua_pushnumber(L, 1.0 / 60);
                    lua_pcall(L, 1, 1, 0);
                    lua_pop(L, 1);
                }
        });
        directTotals = host.takeTotals();
    }
    const double perFrame = dispatched / kFrames * 1e6, perFrameDirect = direct / kFrames * 1e6;
    const double perFrameScripts = scriptCalls / kFrames * 1e6;
    state.counters["dispatch_us_per_frame"] = perFrame;
    state.counters["script_call_us_per_frame"] = perFrameScripts;
    state.counters["direct_us_per_frame"] = perFrameDirect;
    state.counters["ratio"] = perFrame / perFrameDirect;
    std::printf("onUpdate on %d scripts: %.2f us a frame through the dispatch, %.2f us calling LuaJIT directly: %.2fx\n",
                kScripts, perFrame, perFrameDirect, perFrame / perFrameDirect);
    if (bench::verdict().agree("Lua hook dispatch / direct calls", dispatchedTotals, directTotals))
        bench::verdict().ratio("Lua hook dispatch / direct calls", perFrame, perFrameDirect, kGoal);
    std::printf("  of which the script objects' own calls: %.2f us a frame: %.2fx\n", perFrameScripts, perFrameScripts / perFrameDirect);
}

void BM_PropertyPath(benchmark::State& state) {
    Host host;
    lua_State* L = host.script(0).state();
    const auto runLua = [&](const char* function) {
        lua_getfield(L, LUA_GLOBALSINDEX, function);
        lua_pushinteger(L, kReads);
        lua_pcall(L, 1, 1, 0);
        lua_pop(L, 1);
    };
    double fromLua = 0, fromCpp = 0, loop = 0;
    double sink = 0;
    for (auto _ : state) {
        fromLua = best([&] { runLua("readPath"); });
        loop = best([&] { runLua("readNothing"); });
        fromCpp = best([&] {
            for (int i = 0; i < kReads; ++i) {
                const auto parts = pathOf("boyfriend", "x");
                sink += runtime::toFloat(lumenlua::LuaUtils::getVarInArray(lumenlua::LuaUtils::getPropertyLoop(parts), "x"));
            }
        });
    }
    benchmark::DoNotOptimize(sink);
    const double luaNs = (fromLua - loop) / kReads * 1e9, cppNs = fromCpp / kReads * 1e9;
    state.counters["lua_ns"] = luaNs;
    state.counters["cpp_ns"] = cppNs;
    state.counters["ratio"] = luaNs / cppNs;
    std::printf("boyfriend.x: %.0f ns a read from Lua, %.0f ns through the registry from C++: %.2fx\n", luaNs, cppNs, luaNs / cppNs);
}

}  // namespace

BENCHMARK(BM_OnUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyPath)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::verdict().exitStatus();
}
