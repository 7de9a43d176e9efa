// Parsing speed of HScript against the system Lua compiler's parse-only mode (`luac5.4 -p`)
// on equivalent generated programs: a 10,000-line script and one 10,000-term operator chain.
// The Lua side runs as a child process, so its time includes process start; the start of an
// empty file is measured too and printed alongside.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "Goal.h"
#include "hscriptBase/Parser.h"

extern char** environ;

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

std::string writeTemp(const std::string& text, const char* name) {
    std::string path = std::string(P_tmpdir) + "/lumen_bench_" + std::to_string(getpid()) + "_" + name + ".lua";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Runs `luac5.4 -p file` (no shell) and returns its wall time in seconds.
double luac(const std::string& file) {
    char prog[] = "luac5.4";
    char flag[] = "-p";
    std::string f = file;
    char* argv[] = {prog, flag, f.data(), nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return t;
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
    for (auto _ : state) {
        hscriptBase::Tree t = parser.parseString(p.hscript);
        benchmark::DoNotOptimize(t.root);
    }
}

void lua(benchmark::State& state, const Programs& p, const char* name) {
    std::string file = writeTemp(p.lua, name);
    for (auto _ : state) {
        double t = luac(file);
        if (t < 0) {
            state.SkipWithError("luac5.4 -p failed");
            break;
        }
        state.SetIterationTime(t);
    }
    std::remove(file.c_str());
}

void BM_HScriptScript(benchmark::State& s) { parse(s, bigScript()); }
void BM_HScriptChain(benchmark::State& s) { parse(s, longChain()); }
void BM_LuacScript(benchmark::State& s) { lua(s, bigScript(), "script"); }
void BM_LuacChain(benchmark::State& s) { lua(s, longChain(), "chain"); }
void BM_LuacEmpty(benchmark::State& s) { lua(s, Programs{"", ""}, "empty"); }

BENCHMARK(BM_HScriptScript)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HScriptChain)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LuacScript)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_LuacChain)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_LuacEmpty)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

// Keeps each benchmark's time per iteration (ms) for the ratios.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) {
                std::string name = r.benchmark_name();
                ms[name.substr(0, name.find('/'))] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector c;
    benchmark::RunSpecifiedBenchmarks(&c);
    auto ratio = [&](const char* ours, const char* theirs, const char* what) {
        if (!c.ms.count(ours) || !c.ms.count(theirs)) return;
        double empty = c.ms.count("BM_LuacEmpty") ? c.ms["BM_LuacEmpty"] : 0;
        double net = c.ms[theirs] - empty;
        std::printf("%s: parser %.3f ms, luac5.4 -p %.3f ms, %.3f ms of it its process start\n", what, c.ms[ours], c.ms[theirs], empty);
        if (net > 0)
            bench::reportGoal((std::string(what) + ": parse / luac5.4 without its process start").c_str(), c.ms[ours] / net, "x", 0.25);
        else
            std::printf("  luac5.4's parse did not outlast its process start: no ratio\n");
    };
    ratio("BM_HScriptScript", "BM_LuacScript", "10,000-line script");
    ratio("BM_HScriptChain", "BM_LuacChain", "10,000-term operator chain");
    benchmark::Shutdown();
    return 0;
}
