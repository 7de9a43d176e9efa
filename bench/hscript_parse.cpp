// Parsing speed of HScript against the system Lua's compiler (`load` in lua5.4, which parses
// and compiles a chunk without running it) on equivalent generated programs: a 10,000-line
// script and one 10,000-term operator chain. Both sides are timed in their own process on its
// CPU clock, each keeping its fastest run; both must accept their program.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FastestTimes.h"
#include "Goal.h"
#include "LuaReference.h"
#include "hscriptBase/Parser.h"

namespace {

struct Programs {
    std::string hscript;
    std::string lua;
};

// Functions with locals, conditions, loops, calls, fields, strings and arithmetic.
Programs script(int lines) {
    Programs p;
    int n = 0;
    for (int i = 0; n < lines; ++i) {
        std::string s = std::to_string(i);
        p.hscript += "function f" + s + "(a, b) {\n"
                     "    var x = a * 2 + b - " + s + ";\n"
                     "    if (x > 10 && b != null) {\n"
                     "        trace(\"value \" + x);\n"
                     "    } else {\n"
                     "        x = obj.field.sub[1] + Math.max(a, b);\n"
                     "    }\n"
                     "    for (k in 0...x) total += k * 0.5;\n"
                     "    return x;\n"
                     "}\n"
                     "r" + s + " = f" + s + "(" + s + ", " + s + " + 1);\n";
        p.lua += "function f" + s + "(a, b)\n"
                 "    local x = a * 2 + b - " + s + "\n"
                 "    if x > 10 and b ~= nil then\n"
                 "        print(\"value \" .. x)\n"
                 "    else\n"
                 "        x = obj.field.sub[1] + math.max(a, b)\n"
                 "    end\n"
                 "    for k = 0, x - 1 do total = total + k * 0.5 end\n"
                 "    return x\n"
                 "end\n"
                 "r" + s + " = f" + s + "(" + s + ", " + s + " + 1)\n";
        n += 11;
    }
    return p;
}

Programs chain(int terms) {
    static const char* ops[] = {" + ", " * ", " - ", " / "};
    Programs p;
    std::string expr = "a0";
    for (int i = 1; i < terms; ++i) expr += std::string(ops[i % 4]) + "a" + std::to_string(i % 97);
    p.hscript = "x = " + expr + ";\n";
    p.lua = "x = " + expr + "\n";
    return p;
}

// lua5.4's fastest `load` of the program's Lua text in seconds, or 0 when it did not run or
// refused the text.
double luaLoad(const Programs& p) {
    std::string quoted;
    for (char c : p.lua) quoted += c == '\n' ? std::string("\\n") : c == '"' ? std::string("\\\"") : std::string(1, c);
    const std::string program = "local text = \"" + quoted + "\"\nlocal best = math.huge\n"
                                "for r = 1, 20 do local t0 = os.clock() local f = load(text) local t = os.clock() - t0\n"
                                "  if not f then os.exit(1) end if t < best then best = t end end\n"
                                "print(string.format('%.9f', best))\n";
    const std::optional<std::string> out = bench::runLua(program);
    return out ? std::atof(out->c_str()) : 0;
}

const Programs& bigScript() {
    static const Programs p = script(10000);
    return p;
}
const Programs& longChain() {
    static const Programs p = chain(10000);
    return p;
}

void parse(benchmark::State& state, const Programs& p) {
    hscriptBase::Parser parser;
    try {
        for (auto _ : state) {
            hscriptBase::Tree t = parser.parseString(p.hscript);
            benchmark::DoNotOptimize(t.root);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_HScriptScript(benchmark::State& s) { parse(s, bigScript()); }
void BM_HScriptChain(benchmark::State& s) { parse(s, longChain()); }

BENCHMARK(BM_HScriptScript)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HScriptChain)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    constexpr double kGoal = 0.25;  // our parse / lua5.4's load
    benchmark::Initialize(&argc, argv);
    bench::FastestTimes ours(bench::FastestTimes::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&ours);
    bench::Verdict verdict;
    auto ratio = [&](const char* benchmarkName, const Programs& p, const char* what) {
        const double lua = luaLoad(p);
        std::printf("%s: parser %.3f ms, lua5.4 load %.3f ms\n", what, ours[benchmarkName] * 1e3, lua * 1e3);
        verdict.ratio(std::string(what) + ": parse / lua5.4 load", ours[benchmarkName], lua, kGoal);
    };
    ratio("BM_HScriptScript", bigScript(), "10,000-line script");
    ratio("BM_HScriptChain", longChain(), "10,000-term operator chain");
    benchmark::Shutdown();
    return verdict.exitStatus();
}
