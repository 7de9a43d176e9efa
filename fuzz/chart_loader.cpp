// The chart loader on an arbitrary chart file: finding it, cutting trailing text, strict
// parsing, the stage lookup by the chart's own stage name and the old-chart conversion.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "backend/Song.h"
#include "backend/StageData.h"
#include "runtime/ScriptException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One song folder and one lenient stage file.
    static const ScratchFolder folder("chart", [] {
        std::filesystem::create_directories("assets/shared/data/song");
        std::filesystem::create_directories("assets/shared/stages");
        std::ofstream("assets/shared/stages/stage.json") << "// default\n{directory: week1, defaultZoom: 0.9}";
    });
    ScratchFolder::Inside inside(folder);
    for (const char* file : {"assets/shared/data/song/song.json", "assets/shared/data/song/events.json"}) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        backend::Song::loadFromJson("song", "song");
    } catch (const runtime::ScriptException&) {
    }
    try {
        backend::Song::loadFromJson("events", "song");
    } catch (const runtime::ScriptException&) {
    }
    return 0;
}
