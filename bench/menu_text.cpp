// Laying out a menu's texts: twenty bold entries of about a dozen letters each get a new text,
// as a menu does when it opens or changes page. The figure is that time's share of a 60 Hz
// frame on the CPU clock: a menu that rebuilds its page in one frame needs it below 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "FastestTimes.h"
#include "Goal.h"
#include "backend/ClientPrefs.h"
#include "objects/Alphabet.h"

namespace {

void BM_MenuPage(benchmark::State& state) {
    std::filesystem::current_path(LUMEN_SOURCE_DIR);
    backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
    std::vector<runtime::Ref<objects::Alphabet>> entries;
    for (int i = 0; i < 20; ++i) entries.push_back(runtime::make<objects::Alphabet>(90, 320 + i * 156, "", true));
    const char* pages[2] = {"Story Mode %d!", "Freeplay song %d"};
    int page = 0;
    char text[64];
    for (auto _ : state) {
        for (size_t i = 0; i < entries.size(); ++i) {
            std::snprintf(text, sizeof text, pages[page], static_cast<int>(i));
            entries[i]->set_text(text);
        }
        page ^= 1;
    }
    for (auto& e : entries) e->destroy();
}
BENCHMARK(BM_MenuPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    constexpr double kGoal = 1;  // share of a 60 Hz frame
    bench::FastestTimes t(bench::FastestTimes::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&t);
    bench::Verdict verdict;
    verdict.figure("menu page, share of a 60 Hz frame", t["BM_MenuPage"] * 60, "", kGoal);
    benchmark::Shutdown();
    return verdict.exitStatus();
}
