// The notes' share of a play-screen frame: 2,000 notes of a dense chart (heads and sustain
// chains over four lanes of two sides) are updated, moved against their receptors and
// clipped, as the play screen does every frame. The figure is that time's share of a 60 Hz
// frame on the CPU clock; the whole play-screen frame has 1 ms of the frame's 16.67 ms, so
// the notes must stay below that share.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "FastestTimes.h"
#include "Goal.h"
#include "backend/Conductor.h"
#include "objects/Note.h"
#include "objects/StrumNote.h"

namespace {

struct Field {
    std::vector<runtime::Ref<objects::StrumNote>> strums;
    std::vector<runtime::Ref<objects::Note>> notes;
    Field() {
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        for (int side = 0; side < 2; ++side)
            for (int lane = 0; lane < 4; ++lane) {
                auto s = runtime::make<objects::StrumNote>(42, 50, lane, side);
                s->postAddedToGroup();
                strums.push_back(s);
            }
        for (int i = 0; notes.size() < 2000; ++i) {
            const int lane = i % 4;
            const bool player = (i / 4) % 2 == 0;
            auto head = runtime::make<objects::Note>(i * 60.0, lane);
            head->mustPress = player;
            notes.push_back(head);
            runtime::Ref<objects::Note> prev = head;
            for (int k = 1; i % 3 == 0 && k <= 4; ++k) {
                auto piece = runtime::make<objects::Note>(i * 60.0 + k * backend::Conductor::stepCrochet, lane, prev, true);
                piece->mustPress = player;
                notes.push_back(piece);
                prev = piece;
            }
        }
    }
    ~Field() {
        for (auto& n : notes) n->destroy();
        for (auto& s : strums) s->destroy();
    }
    void frame(double songPosition) {
        backend::Conductor::songPosition = songPosition;
        for (auto& n : notes) {
            n->update(1.0 / 60);
            auto& strum = strums[(n->mustPress ? 4 : 0) + n->noteData];
            n->followStrumNote(strum, 0, 2.2);
            if (strum->sustainReduce && n->isSustainNote) n->clipToStrumNote(strum);
        }
    }
};

void BM_NotesFrame(benchmark::State& state) {
    static Field field;
    double pos = 0;
    for (auto _ : state) {
        field.frame(pos);
        pos += 1000.0 / 60;
        if (pos > 120000) pos = 0;
    }
}
BENCHMARK(BM_NotesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    constexpr double kGoal = 0.06;  // share of a 60 Hz frame: the play screen's 1 ms of it
    bench::FastestTimes t(bench::FastestTimes::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&t);
    bench::Verdict verdict;
    verdict.figure("notes frame, share of a 60 Hz frame", t["BM_NotesFrame"] * 60, "", kGoal);
    benchmark::Shutdown();
    return verdict.exitStatus();
}
