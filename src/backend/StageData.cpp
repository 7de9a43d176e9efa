/*
 * Supplies stage records and works out which asset folder a chart's stage needs. loadDirectory
 * ties the parts together: it takes the stage from the chart or, failing that, from the song name
 * through vanillaSongStage, reads the file with getStageFile and leaves the folder in the shared
 * forceNextDirectory. A later call replaces that value.
 */
#include "backend/StageData.h"

#include <array>

#include "backend/DataField.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "lenientjson/LenientJson.h"
#include "runtime/AnonObj.h"

namespace backend {

using runtime::Dynamic;

// After loadDirectory this is empty text when no stage file could be used, the folder when the
// file gives one as text, and unset when its "directory" is anything else.
std::optional<std::string> StageData::forceNextDirectory;

namespace {

Dynamic pair(int x, int y) { return Dynamic(runtime::makeArray({x, y})); }

}  // namespace

// Builds a new record on each call, so a caller may edit the result without changing the defaults
// for others.
Dynamic StageData::dummy() {
    auto o = runtime::makeAnon();
    o->set("directory", Dynamic(""));
    o->set("defaultZoom", Dynamic(0.9));
    o->set("isPixelStage", Dynamic(false));
    o->set("stageUI", Dynamic("normal"));
    o->set("boyfriend", pair(770, 100));
    o->set("girlfriend", pair(400, 130));
    o->set("opponent", pair(100, 100));
    o->set("hide_girlfriend", Dynamic(false));
    o->set("camera_boyfriend", pair(0, 0));
    o->set("camera_opponent", pair(0, 0));
    o->set("camera_girlfriend", pair(0, 0));
    o->set("camera_speed", Dynamic(1));
    return Dynamic(o);
}

// Null means that neither place gave any text. A file that is found but rejected by the parser
// throws from here instead, which loadDirectory catches. The path is kept up to date for the
// parser.
Dynamic StageData::getStageFile(const std::string& stage) {
    const std::string file = "stages/" + stage + ".json";
    std::string path = Paths::modFolders(file);
    std::optional<std::string> text = SafePath::readText(path);
    if (!text) text = SafePath::readText(path = Paths::getSharedPath(file));
    if (!text) return Dynamic();
    return lenientjson::LenientJson::parseData(*text, Dynamic(path));
}

std::string StageData::vanillaSongStage(const std::string& songName) {
    struct Entry {
        std::string_view song, stage;
    };
    // The count must match the rows: too small does not compile, and too large leaves a blank
    // entry that an empty song name would match.
    static constexpr std::array<Entry, 19> kStages = {{
        {"cinnamon", "plaza"},      {"nutmeg", "plaza"},           {"overdrive", "highway"}, {"freeway", "highway"},
        {"velvet-road", "highway"}, {"lantern", "manor"},          {"hollow", "manor"},      {"creaks", "manor"},
        {"nightfall", "city"},      {"city", "city"},              {"city-lights", "city"},  {"gunner", "city"},
        {"petals", "academy"},      {"mentor", "academy"},         {"barrage", "outpost"},   {"pressure", "outpost"},
        {"grumble", "outpost"},     {"brambles", "academyEvil"},   {"frost-nightmare", "plazaEvil"},
    }};
    // The match is exact, so callers pass names in lower case with dashes, as loadDirectory
    // prepares them.
    for (const Entry& e : kStages)
        if (e.song == songName) return std::string(e.stage);
    return "stage";
}

void StageData::loadDirectory(const Dynamic& SONG) {
    std::string stage;
    Dynamic chartStage = dataField(SONG, "stage");
    Dynamic song = dataField(SONG, "song");
    if (!chartStage.isNull()) {
        stage = runtime::toString(chartStage);
    } else if (song.isNull()) {
        stage = "stage";
    } else {
        std::string name = runtime::toString(song);
        // "City Lights" becomes "city-lights", which the table maps to "city". Only spaces and the
        // letters A to Z change.
        for (char& c : name) {
            if (c == ' ') c = '-';
            else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        stage = vanillaSongStage(name);
    }
    // A stage file that does not read counts as none here; the play screen reports it.
    Dynamic file;
    try {
        file = getStageFile(stage);
    } catch (const std::exception&) {
    }
    if (file.isNull()) {
        forceNextDirectory = "";
        return;
    }
    // A folder is a text; anything else there counts as none (the play screen reports it).
    Dynamic directory = dataField(file, "directory");
    forceNextDirectory = directory.isString() ? std::optional<std::string>(directory.stringValue()) : std::nullopt;
}

}  // namespace backend

LUMEN_CLASS(backend::StageData, "backend.StageData", void) {
    using backend::StageData;
    b.staticVar<&StageData::forceNextDirectory>("forceNextDirectory");
    b.staticMethod<&StageData::dummy>("dummy");
    b.staticMethod<&StageData::getStageFile>("getStageFile");
    b.staticMethod<&StageData::vanillaSongStage>("vanillaSongStage");
    b.staticMethod<&StageData::loadDirectory>("loadDirectory");
}
