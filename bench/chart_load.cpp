// Loading a generated 50,000-note chart, against strict reference parsers in the same run:
// our chart load (file read, strict parse into our values, stage lookup, conversion) against
// nlohmann::json parsing the same text, and the lenient reader's throughput on that strict
// text against simdjson's DOM parser.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <simdjson.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "FastestTimes.h"
#include "Goal.h"
#include "backend/Song.h"
#include "lenientjson/LenientJson.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonReader.h"

namespace {

constexpr int kNotes = 50000;
constexpr int kRepetitions = 5;  // each benchmark's fastest run counts

// A chart as the chart editor writes it: tab-indented, sections of 16 notes, a few events.
std::string makeChart() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> lane(0, 7);
    std::uniform_int_distribution<int> chance(0, 9);
    std::string out = "{\n\t\"song\": {\n\t\t\"song\": \"Bench Song\",\n\t\t\"bpm\": 150,\n\t\t\"speed\": 2.4,\n"
                      "\t\t\"needsVoices\": true,\n\t\t\"player1\": \"bf\",\n\t\t\"player2\": \"dad\",\n"
                      "\t\t\"gfVersion\": \"gf\",\n\t\t\"stage\": \"stage\",\n\t\t\"events\": [\n";
    for (int e = 0; e < 200; ++e) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "\t\t\t[%.3f, [[\"Hey!\", \"%d\", \"0.6\"]]]%s\n", e * 1600.0 + 0.25, e % 3, e + 1 < 200 ? "," : "");
        out += buf;
    }
    out += "\t\t],\n\t\t\"notes\": [\n";
    double t = 0;
    for (int n = 0; n < kNotes;) {
        out += "\t\t\t{\n\t\t\t\t\"sectionBeats\": 4,\n\t\t\t\t\"bpm\": 150,\n\t\t\t\t\"changeBPM\": false,\n"
               "\t\t\t\t\"mustHitSection\": ";
        out += (n / 16) % 2 ? "true" : "false";
        out += ",\n\t\t\t\t\"gfSection\": false,\n\t\t\t\t\"altAnim\": false,\n\t\t\t\t\"sectionNotes\": [\n";
        for (int k = 0; k < 16 && n < kNotes; ++k, ++n) {
            t += 100.0 + (rng() % 1000) / 7.0;
            double sustain = chance(rng) == 0 ? (rng() % 4000) / 3.0 : 0;
            const char* type = chance(rng) == 0 ? "Hurt Note" : "";
            char buf[128];
            std::snprintf(buf, sizeof buf, "\t\t\t\t\t[%.6g, %d, %.6g, \"%s\"]%s\n", t, lane(rng), sustain, type, k < 15 && n + 1 < kNotes ? "," : "");
            out += buf;
        }
        out += "\t\t\t\t]\n\t\t\t}";
        out += n < kNotes ? ",\n" : "\n";
    }
    out += "\t\t]\n\t}\n}\n";
    return out;
}

const std::string& chartText() {
    static const std::string text = makeChart();
    return text;
}

// The chart and a stage file in a private working directory, as the loader finds them;
// removed when the run ends.
std::filesystem::path gTree;

void setUpTree() {
    if (!gTree.empty()) return;
    char pattern[] = "/tmp/lumen-bench-chart-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no private folder for the chart");
    gTree = pattern;
    std::filesystem::current_path(gTree);
    std::filesystem::create_directories("assets/shared/data/bench-song");
    std::filesystem::create_directories("assets/shared/stages");
    std::ofstream("assets/shared/data/bench-song/bench-song-hard.json", std::ios::binary) << chartText();
    std::ofstream("assets/shared/stages/stage.json") << "{directory: \"\", defaultZoom: 0.9}";
}

void ChartLoad(benchmark::State& state) {
    setUpTree();
    for (auto _ : state) benchmark::DoNotOptimize(backend::Song::loadFromJson("Bench Song-Hard", "Bench Song"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chartText().size()));
}

void StrictParseOurValues(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(runtime::parseJson(chartText()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chartText().size()));
}

void NlohmannParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(chartText()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chartText().size()));
}

void LenientRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lenientjson::LenientJson::parse(chartText()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chartText().size()));
}

void SimdjsonParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    simdjson::padded_string padded(chartText());
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        if (doc.error()) state.SkipWithError("simdjson rejected the chart");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chartText().size()));
}

BENCHMARK(ChartLoad)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(StrictParseOurValues)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(NlohmannParse)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(LenientRead)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(SimdjsonParse)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The same reading with the freeing of the values left out of the time.
void LenientReadOnly(benchmark::State& state) {
    for (auto _ : state) {
        runtime::Dynamic v = lenientjson::LenientJson::parse(chartText());
        state.PauseTiming();
        v = runtime::Dynamic();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chartText().size()));
}
BENCHMARK(LenientReadOnly)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The sections each side found in the chart, as text for the comparison.
std::string sections(const runtime::Dynamic& song) {
    const auto notes = runtime::getField(song, runtime::Symbol("notes")).as<runtime::ArrayObj>();
    return std::to_string(notes ? notes->length() : -1) + " sections";
}

std::string sectionsOfNlohmann() { return std::to_string(nlohmann::json::parse(chartText())["song"]["notes"].size()) + " sections"; }

std::string sectionsOfSimdjson() {
    simdjson::dom::parser parser;
    simdjson::dom::array notes;
    if (parser.parse(simdjson::padded_string(chartText()))["song"]["notes"].get_array().get(notes)) return "refused";
    return std::to_string(notes.size()) + " sections";
}

}  // namespace

int main(int argc, char** argv) {
    // The runs of the benchmarks are shuffled together (flags given on the command line still
    // win), so a drift of the machine's speed falls on all of them alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    constexpr double kLoadGoal = 0.3;        // chart load / nlohmann parse, a ceiling
    constexpr double kThroughputGoal = 0.5;  // lenient reader throughput / simdjson's, a floor
    bench::FastestTimes t;
    benchmark::RunSpecifiedBenchmarks(&t);
    bench::Verdict verdict;
    std::printf("\nchart: %d notes, %zu bytes\n", kNotes, chartText().size());
    setUpTree();
    if (verdict.agree("chart load / nlohmann parse", sections(backend::Song::loadFromJson("Bench Song-Hard", "Bench Song")), sectionsOfNlohmann()))
        verdict.ratio("chart load / nlohmann parse", t["ChartLoad"], t["NlohmannParse"], kLoadGoal);
    if (t["StrictParseOurValues"] > 0 && t["NlohmannParse"] > 0)
        std::printf("strict parse into our values / nlohmann parse: %.2fx\n", t["StrictParseOurValues"] / t["NlohmannParse"]);
    const runtime::Dynamic lenient = lenientjson::LenientJson::parse(chartText());
    if (verdict.agree("lenient reader throughput / simdjson", sections(runtime::getField(lenient, runtime::Symbol("song"))), sectionsOfSimdjson()))
        verdict.ratio("lenient reader throughput / simdjson", t["SimdjsonParse"], t["LenientRead"], kThroughputGoal, false);
    if (t["LenientReadOnly"] > 0 && t["SimdjsonParse"] > 0)
        std::printf("lenient reader throughput, freeing not timed / simdjson: %.2fx\n", t["SimdjsonParse"] / t["LenientReadOnly"]);
    benchmark::Shutdown();
    if (!gTree.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(gTree, ec);
    }
    return verdict.exitStatus();
}
