// The HScript interpreter against Debian's lua5.4 on the same programs, in one run.
//
// Each program runs in our interpreter (parsed once, executed several times, best time
// kept) and, as an equivalent Lua text, in a lua5.4 process that times itself with os.clock
// the same way (bench/LuaReference.h). Both sides count the process's CPU time and run with
// the game's heap policy. The ratio is ours / Lua's, on every program against one goal; a
// program whose two results differ has no figure. LuaJIT's interpreter (`luajit -joff`, when
// installed) is timed beside it as the next reference, without a goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Goal.h"
#include "LuaReference.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace {

// A small game-like object for the field-access program.
class BenchSprite : public runtime::Object {
    LUMEN_OBJECT(BenchSprite)
    double x = 0;
    double y = 0;
    bool visible = true;
    double get_alpha() const { return alpha_; }
    double set_alpha(double a) { return alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }

private:
    double alpha_ = 1;
};

struct Program {
    const char* name;
    const char* hscript;
    const char* lua;  // the workload; the harness wraps it in a timing loop
    bool needsSprites = false;
};

const Program kPrograms[] = {
    {"fib(25)",
     "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); } fib(25);",
     "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end\n"
     "local function run() return fib(25) end"},
    {"count 10M (for)",
     "var s = 0; for (i in 0...10000000) s += i; s;",
     "local function run() local s = 0 for i = 0, 9999999 do s = s + i end return s end"},
    {"count 10M (while)",
     "var s = 0; var i = 0; while (i < 10000000) { s += i; i++; } s;",
     "local function run() local s = 0 local i = 0 while i < 10000000 do s = s + i i = i + 1 end return s end"},
    {"string building",
     "var total = 0; for (j in 0...2000) { var s = ''; for (i in 0...100) s += i; total += s.length; } total;",
     "local function run() local total = 0 for j = 0, 1999 do local s = '' for i = 0, 99 do s = s .. i end "
     "total = total + #s end return total end"},
    {"map and array",
     "var a = []; for (i in 0...200000) a[i] = i * 2;"
     "var m = [0 => 0]; for (i in 0...200000) { var k = i % 1000; m[k] = (m[k] ?? 0) + a[i]; }"
     "var t = 0; for (v in a) t += v; t + m[7];",
     "local function run() local a = {} for i = 0, 199999 do a[i] = i * 2 end "
     "local m = {[0] = 0} for i = 0, 199999 do local k = i % 1000 m[k] = (m[k] or 0) + a[i] end "
     "local t = 0 for i = 0, #a do t = t + a[i] end return t + m[7] end"},
    {"fields of 1,000 objects",
     "var sum = 0; for (k in 0...200) for (s in sprites) { s.x = s.x + 1; s.y += s.x * 0.5; if (s.visible) sum += s.alpha; } sum;",
     "local sprites = {} for i = 1, 1000 do sprites[i] = {x = 0, y = 0, visible = true, alpha = 1} end\n"
     "local function run() local sum = 0 for k = 0, 199 do for _, s in ipairs(sprites) do s.x = s.x + 1 "
     "s.y = s.y + s.x * 0.5 if s.visible then sum = sum + s.alpha end end end return sum end",
     true},
    // Kinds of program the ones above do not cover, each with its twin in Lua.
    {"trees of objects",
     "function make(d) { if (d == 0) return {l: null, r: null, v: 1}; return {l: make(d - 1), r: make(d - 1), v: d}; }"
     "function check(t) { if (t.l == null) return t.v; return t.v + check(t.l) + check(t.r); }"
     "var total = 0; for (k in 0...4) total += check(make(15)); total;",
     "local function make(d) if d == 0 then return {l = nil, r = nil, v = 1} end return {l = make(d - 1), r = make(d - 1), v = d} end\n"
     "local function check(t) if t.l == nil then return t.v end return t.v + check(t.l) + check(t.r) end\n"
     "local function run() local total = 0 for k = 0, 3 do total = total + check(make(15)) end return total end"},
    {"floats over fields",
     "var ps = []; for (i in 0...500) ps.push({x: i * 0.5, y: 0.0, vx: 1.5 - i * 0.01, vy: 0.0});"
     "for (step in 0...400) for (p in ps) { p.vy += 0.25; p.x += p.vx * 0.1; p.y += p.vy * 0.1;"
     " if (p.y > 100) { p.y = 200 - p.y; p.vy = -p.vy * 0.9; } }"
     "var s = 0.0; for (p in ps) s += p.x + p.y; (s * 1000) | 0;",
     "local function run() local ps = {} for i = 0, 499 do ps[#ps + 1] = {x = i * 0.5, y = 0.0, vx = 1.5 - i * 0.01, vy = 0.0} end "
     "for step = 0, 399 do for _, p in ipairs(ps) do p.vy = p.vy + 0.25 p.x = p.x + p.vx * 0.1 p.y = p.y + p.vy * 0.1 "
     "if p.y > 100 then p.y = 200 - p.y p.vy = -p.vy * 0.9 end end end "
     "local s = 0.0 for _, p in ipairs(ps) do s = s + p.x + p.y end return math.floor(s * 1000) end"},
    {"closures made and called",
     "function adder(n) return function(x) return x + n; "
     "function counter() { var c = 0; return function() { c++; return c; }; }"
     "var total = 0; for (i in 0...200000) { var add = adder(i % 100); var next = counter(); next(); total += add(next()); } total;",
     "local function adder(n) return function(x) return x + n end end\n"
     "local function counter() local c = 0 return function() c = c + 1 return c end end\n"
     "local function run() local total = 0 for i = 0, 199999 do local add = adder(i % 100) local next = counter() next() "
     "total = total + add(next()) end return total end"},
    {"string-keyed counting",
     "var words = ['apple', 'pear', 'plum', 'fig', 'kiwi', 'lime', 'date', 'lemon']; var m = ['' => 0];"
     "for (i in 0...200000) { var w = words[i % 8] + (i % 50); m[w] = (m[w] ?? 0) + 1; }"
     "var n = 0; for (k in m.keys()) n += m[k] * k.length; n;",
     "local function run() local words = {'apple', 'pear', 'plum', 'fig', 'kiwi', 'lime', 'date', 'lemon'} local m = {[''] = 0} "
     "for i = 0, 199999 do local w = words[i % 8 + 1] .. (i % 50) m[w] = (m[w] or 0) + 1 end "
     "local n = 0 for k, v in pairs(m) do n = n + v * #k end return n end"},
};

constexpr int kRuns = 5;

// The process's CPU time in milliseconds, as lua5.4's os.clock measures it.
double cpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ourBest(const Program& p, std::string& result) {
    auto parser = runtime::make<hscriptBase::Parser>();
    hscriptBase::Tree tree = parser->parseString(p.hscript, "bench");
    auto interp = runtime::make<hscriptBase::Interp>();
    if (p.needsSprites) {
        std::vector<runtime::Dynamic> sprites;
        for (int i = 0; i < 1000; ++i) sprites.emplace_back(runtime::make<BenchSprite>());
        interp->variables->set("sprites", runtime::Dynamic(runtime::makeArray(std::move(sprites))));
    }
    double best = 1e30;
    for (int r = 0; r < kRuns; ++r) {
        double t0 = cpuMillis();
        runtime::Dynamic v = interp->execute(tree);
        double t1 = cpuMillis();
        benchmark::DoNotOptimize(v);
        result = runtime::toString(v);
        best = std::min(best, t1 - t0);
    }
    return best;
}

// Runs the Lua text in lua5.4 (or `command`) and reads back its best time in milliseconds, or -1.
double luaBest(const Program& p, std::string& result, std::vector<std::string> command = {"lua5.4"}) {
    std::string program = std::string(p.lua) + "\nlocal best, result = math.huge, nil\nfor r = 1, " + std::to_string(kRuns) +
                          " do local t0 = os.clock() result = run() local t = os.clock() - t0 if t < best then best = t end end\n"
                          "print(string.format('%.6f', best * 1000)) print(result)\n";
    std::optional<std::string> output = bench::runLua(program, std::move(command));
    if (!output) return -1;
    size_t nl = output->find('\n');
    result = nl == std::string::npos ? "" : output->substr(nl + 1);
    while (!result.empty() && result.back() == '\n') result.pop_back();
    return std::atof(output->c_str());
}

}  // namespace

LUMEN_CLASS(BenchSprite, "bench.BenchSprite", void) {
    b.var<&BenchSprite::x>("x");
    b.var<&BenchSprite::y>("y");
    b.var<&BenchSprite::visible>("visible");
    b.property<&BenchSprite::get_alpha, &BenchSprite::set_alpha>("alpha");
}

// An argument keeps only the programs whose names contain it (for profiling one of them).
int main(int argc, char** argv) {
    constexpr double kGoal = 1.0;  // ours / lua5.4, on every program
    std::string only = argc > 1 ? argv[1] : "";
    bench::Verdict verdict;
    std::printf("%-26s %12s %12s %8s %12s %8s   %s\n", "program", "hscript ms", "lua5.4 ms", "ratio", "-joff ms", "ratio",
                "results (ours / lua)");
    for (const Program& p : kPrograms) {
        if (std::string_view(p.name).find(only) == std::string_view::npos) continue;
        const std::string what = std::string(p.name) + ", hscript / lua5.4";
        std::string ours, theirs;
        double a = 0;
        try {
            a = ourBest(p, ours);
        } catch (const runtime::ScriptException& e) {
            verdict.noFigure(what, std::string("the script failed: ") + e.what());
            continue;
        }
        double b = luaBest(p, theirs);
        if (b <= 0) {
            std::printf("%-26s %12.2f %12s %8s %12s %8s   lua5.4 did not run\n", p.name, a, "-", "-", "-", "-");
            verdict.noFigure(what, "lua5.4 did not run");
            continue;
        }
        // LuaJIT prints its numbers as lua5.4 does in these programs, so its result must agree too.
        std::string jitResult;
        const double c = luaBest(p, jitResult, {"luajit", "-joff"});
        char jit[48];
        if (c > 0 && jitResult == ours)
            std::snprintf(jit, sizeof jit, "%12.2f %8.2f", c, a / c);
        else
            std::snprintf(jit, sizeof jit, "%21s", "no figure");
        std::printf("%-26s %12.2f %12.2f %8.2f %s   %s / %s\n", p.name, a, b, a / b, jit, ours.c_str(), theirs.c_str());
        if (verdict.agree(what, ours, theirs)) verdict.ratio(what, a, b, kGoal);
    }
    return verdict.exitStatus();
}
