// The chart loader on an arbitrary chart file: finding it, cutting trailing text, strict
// parsing, the stage lookup by the chart's own stage name and the old-chart conversion.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "backend/Song.h"
#include "backend/StageData.h"
#include "runtime/ScriptException.h"

namespace {

// A private working directory holding one song folder and one lenient stage file.
bool setUp() {
    char pattern[] = "/tmp/lumen-fuzz-chart-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    std::filesystem::current_path(dir);
    std::filesystem::create_directories("assets/shared/data/song");
    std::filesystem::create_directories("assets/shared/stages");
    std::ofstream("assets/shared/stages/stage.json") << "// default\n{directory: week1, defaultZoom: 0.9}";
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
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
