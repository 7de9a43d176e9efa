// Field access by name through the registry against a hash map of the same names, and
// Dynamic arithmetic against plain doubles. Prints the ratios at the end of the run; both
// sides of the field access must read the same values.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "FastestTimes.h"
#include "Goal.h"
#include "runtime/Access.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Values.h"

namespace benchfixture {

// A class with twenty plain fields, like a sprite's numbers.
class Fields : public runtime::Object {
    LUMEN_OBJECT(Fields)
    double f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9;
    double f10 = 10, f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19;
};

}  // namespace benchfixture

LUMEN_CLASS(benchfixture::Fields, "bench.Fields", void) {
    using benchfixture::Fields;
    b.var<&Fields::f0>("x").var<&Fields::f1>("y").var<&Fields::f2>("width").var<&Fields::f3>("height");
    b.var<&Fields::f4>("alpha").var<&Fields::f5>("angle").var<&Fields::f6>("scaleX").var<&Fields::f7>("scaleY");
    b.var<&Fields::f8>("offsetX").var<&Fields::f9>("offsetY").var<&Fields::f10>("originX").var<&Fields::f11>("originY");
    b.var<&Fields::f12>("velocityX").var<&Fields::f13>("velocityY").var<&Fields::f14>("dragX").var<&Fields::f15>("dragY");
    b.var<&Fields::f16>("scrollX").var<&Fields::f17>("scrollY").var<&Fields::f18>("zoom").var<&Fields::f19>("health");
}

namespace {

const std::vector<std::string> kNames = {"x",       "y",       "width",     "height",    "alpha", "angle",   "scaleX",
                                         "scaleY",  "offsetX", "offsetY",   "originX",   "originY", "velocityX",
                                         "velocityY", "dragX", "dragY",     "scrollX",   "scrollY", "zoom", "health"};

std::vector<runtime::Symbol> symbols() {
    std::vector<runtime::Symbol> out;
    for (const std::string& n : kNames) out.emplace_back(n);
    return out;
}

runtime::Dynamic target() { return runtime::Dynamic(runtime::make<benchfixture::Fields>()); }

std::unordered_map<std::string, double> table() {
    std::unordered_map<std::string, double> m;
    for (size_t i = 0; i < kNames.size(); ++i) m[kNames[i]] = static_cast<double>(i);
    return m;
}

void RegistryRead(benchmark::State& state) {
    runtime::Dynamic t = target();
    std::vector<runtime::Symbol> names = symbols();
    double sum = 0;
    for (auto _ : state)
        for (runtime::Symbol s : names) sum += runtime::getField(t, s).number();
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}

void MapRead(benchmark::State& state) {
    auto m = table();
    double sum = 0;
    for (auto _ : state)
        for (const std::string& n : kNames) sum += m.find(n)->second;
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNames.size()));
}

// The values to write are made beforehand: a script hands the registry a Dynamic it holds.
void RegistryWrite(benchmark::State& state) {
    runtime::Dynamic t = target();
    std::vector<runtime::Symbol> names = symbols();
    std::vector<runtime::Dynamic> values;
    for (size_t i = 0; i < names.size(); ++i) values.emplace_back(i * 0.5);
    for (auto _ : state)
        for (size_t i = 0; i < names.size(); ++i) runtime::setField(t, names[i], values[i]);
    benchmark::DoNotOptimize(t.as<benchfixture::Fields>()->f19);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}

void MapWrite(benchmark::State& state) {
    auto m = table();
    std::vector<double> values;
    for (size_t i = 0; i < kNames.size(); ++i) values.push_back(i * 0.5);
    for (auto _ : state)
        for (size_t i = 0; i < kNames.size(); ++i) m.find(kNames[i])->second = values[i];
    benchmark::DoNotOptimize(m);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNames.size()));
}

// A running sum of mixed Int and Float values, as a script loop adds them.
void DynamicAdd(benchmark::State& state) {
    std::vector<runtime::Dynamic> values;
    for (int i = 0; i < 64; ++i) values.push_back(i % 2 ? runtime::Dynamic(i * 0.25) : runtime::Dynamic(i));
    for (auto _ : state) {
        runtime::Dynamic sum(0);
        for (const runtime::Dynamic& v : values) sum = runtime::add(sum, v);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 64);
}

void DoubleAdd(benchmark::State& state) {
    std::vector<double> values;
    for (int i = 0; i < 64; ++i) values.push_back(i % 2 ? i * 0.25 : i);
    for (auto _ : state) {
        double sum = 0;
        for (double v : values) {
            sum += v;
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * 64);
}

// One pass of reads on each side, as text: both must read the same values.
std::string registrySum() {
    runtime::Dynamic t = target();
    double sum = 0;
    for (runtime::Symbol s : symbols()) sum += runtime::getField(t, s).number();
    return std::to_string(sum);
}

std::string mapSum() {
    auto m = table();
    double sum = 0;
    for (const std::string& n : kNames) sum += m.find(n)->second;
    return std::to_string(sum);
}

}  // namespace

BENCHMARK(RegistryRead);
BENCHMARK(MapRead);
BENCHMARK(RegistryWrite);
BENCHMARK(MapWrite);
BENCHMARK(DynamicAdd);
BENCHMARK(DoubleAdd);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    constexpr double kGoal = 0.5;  // the registry / unordered_map, for reads and for writes
    // CPU time is steadier than wall time on a busy machine.
    bench::FastestTimes t(bench::FastestTimes::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&t);
    bench::Verdict verdict;
    if (verdict.agree("field read and write, registry / unordered_map", registrySum(), mapSum())) {
        verdict.ratio("field read, registry / unordered_map", t["RegistryRead"], t["MapRead"], kGoal);
        verdict.ratio("field write, registry / unordered_map", t["RegistryWrite"], t["MapWrite"], kGoal);
    }
    if (t["DynamicAdd"] > 0 && t["DoubleAdd"] > 0) std::printf("addition, Dynamic / double: %.2fx\n", t["DynamicAdd"] / t["DoubleAdd"]);
    benchmark::Shutdown();
    return verdict.exitStatus();
}
