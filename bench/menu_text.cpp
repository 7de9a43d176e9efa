// Laying out a menu's texts: twenty bold entries of about a dozen letters each get a new text,
// as a menu does when it opens or changes page. The ratio printed is that time against a 60 Hz
// frame budget (16.67 ms) on the CPU clock; a menu that rebuilds its page in one frame needs
// it below 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "FrameBudget.h"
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
    bench::FrameBudget budget("BM_MenuPage");
    benchmark::RunSpecifiedBenchmarks(&budget);
    budget.print("menu page");
    benchmark::Shutdown();
}
