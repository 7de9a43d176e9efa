// A mod's stage file (stages/<name>.json) read as the game reads it: the lenient reader,
// the asset folder the chart's stage asks for, then every field the play screen takes, each
// through the play screen's own readers and fallbacks.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "backend/StageData.h"
#include "runtime/AnonObj.h"
#include "runtime/ScriptException.h"
#include "runtime/ValueRings.h"
#include "states/PlaySupport.h"

namespace play = states::play;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("stage", [] { std::filesystem::create_directories("mods/stages"); });
    ScratchFolder::Inside inside(folder);
    std::ofstream("mods/stages/fuzz.json", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto chart = runtime::makeAnon();
    chart->set("stage", runtime::Dynamic("fuzz"));
    backend::StageData::loadDirectory(runtime::Dynamic(chart));
    runtime::Dynamic stage;
    try {
        stage = backend::StageData::getStageFile("fuzz");
    } catch (const runtime::ScriptException&) {
        return 0;
    }
    play::positiveOr(play::number(play::field(stage, "defaultZoom")), 0.9);
    play::text(play::field(stage, "stageUI"));
    play::text(play::field(stage, "directory"));
    for (const char* flag : {"isPixelStage", "hide_girlfriend"}) play::flag(stage, flag);
    play::number(play::field(stage, "camera_speed"), 1);
    for (const char* pair : {"boyfriend", "girlfriend", "opponent", "camera_boyfriend", "camera_opponent", "camera_girlfriend"}) {
        const runtime::Dynamic v = play::field(stage, pair);
        play::element(v, 0);
        play::element(v, 1);
    }
    // References can tie the file to itself: a ring the reader hands its caller to cut.
    runtime::emptyReachable(stage);
    return 0;
}
