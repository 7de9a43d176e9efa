/*
 * Finds a chart file, cuts it down to its JSON text, takes the "song" object and brings old
 * layouts up to the current one. chartName and chartPlaces give the lookup and the loader the same
 * candidates in the same order. loadFromJson also lets StageData choose the stage folder before it
 * converts the chart. The conversion edits the chart object it is handed and returns nothing.
 */
#include "backend/Song.h"

#include <array>

#include "backend/CoolUtil.h"
#include "backend/DataField.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "backend/StageData.h"
#include "runtime/JsonReader.h"
#include "runtime/ScriptException.h"

namespace backend {

using runtime::Dynamic;

// Unlike the default constructor, this one turns needsVoices on, sets speed to 1 and names the
// three characters; events, stage and the skins stay empty.
Song::Song(std::string s, runtime::Ref<runtime::ArrayObj> n, double b)
    : song(std::move(s)),
      notes(std::move(n)),
      bpm(b),
      needsVoices(true),
      speed(1),
      player1("bf"),
      player2("dad"),
      gfVersion("gf") {}

namespace {

std::string chartName(const std::string& jsonInput, const std::string& folder) {
    return "data/" + Paths::formatToSongPath(folder) + "/" + Paths::formatToSongPath(jsonInput) + ".json";
}

// Where a chart is looked for: the mod folders first, then the game's own data.
std::array<std::string, 2> chartPlaces(const std::string& name) { return {Paths::modFolders(name), Paths::libraryFile(Paths::getPath(name, "TEXT"))}; }

}  // namespace

std::optional<std::string> Song::chartFile(const std::string& jsonInput, const std::string& folder) {
    for (const std::string& place : chartPlaces(chartName(jsonInput, folder)))
        if (SafePath::exists(place)) return place;
    return std::nullopt;
}

Dynamic Song::loadFromJson(const std::string& jsonInput, const std::string& folder) {
    const std::string name = chartName(jsonInput, folder);
    std::string path;
    std::optional<std::string> text;
    // path is assigned inside the call, so after the break it names the file whose text was read,
    // and the parser below gets that name.
    for (const std::string& place : chartPlaces(name))
        if ((text = SafePath::readText(path = place))) break;
    if (!text) runtime::throwError("Missing chart file " + name);

    // Whatever follows the last "}" (a stray line, a NUL, a second fragment) is dropped.
    std::string raw = CoolUtil::trim(*text);
    // For the text {"song":{}} x the last brace is at index 10, so 11 characters are kept and the
    // stray x goes.
    size_t close = raw.rfind('}');
    if (close == std::string::npos) runtime::throwError("The chart file " + name + " holds no JSON object");
    raw.resize(close + 1);

    Dynamic chart = dataField(runtime::parseJson(raw, path), "song");
    if (!chart.isAnon() && !chart.isObject()) runtime::throwError("The chart file " + name + " has no \"song\" object");
    // Loading an "events" chart leaves forceNextDirectory alone, so the folder chosen by a song's
    // own chart survives it.
    if (jsonInput != "events") StageData::loadDirectory(chart);
    onLoadJson(chart);
    return chart;
}

// Unlike loadFromJson, this keeps text after the last brace and sets no stage folder; onLoadJson
// is a separate call.
Dynamic Song::parseJSONshit(const std::string& rawJson) { return dataField(runtime::parseJson(rawJson), "song"); }

void Song::onLoadJson(const Dynamic& songJson) {
    // player3 is cleared only when gfVersion was null; a chart that has both keeps both.
    if (dataField(songJson, "gfVersion").isNull()) {
        runtime::setField(songJson, "gfVersion", dataField(songJson, "player3"));
        runtime::setField(songJson, "player3", Dynamic());
    }
    // Any events value that is not null marks the chart as converted. The list set below therefore
    // makes a second call stop here.
    if (!dataField(songJson, "events").isNull()) return;

    Dynamic notes = dataField(songJson, "notes");
    if (notes.isNull()) runtime::throwError("The chart has neither \"events\" nor \"notes\"");
    auto events = runtime::makeArray();
    runtime::setField(songJson, "events", Dynamic(events));
    runtime::ArrayObj* sections = notes.arrayPtr();
    if (!sections) return;
    for (const Dynamic& section : sections->items) {
        runtime::ArrayObj* entries = dataField(section, "sectionNotes").arrayPtr();
        if (!entries) continue;
        // Old events have a lane below 0; they move out in order, the notes stay in order.
        size_t kept = 0;
        for (size_t i = 0; i < entries->items.size(); ++i) {
            Dynamic& entry = entries->items[i];
            runtime::ArrayObj* e = entry.arrayPtr();
            Dynamic lane = e ? e->get(1) : Dynamic();
            if (lane.isNumber() && lane.number() < 0) {
                // The entry [500, -1, "Hey", "a", "b"] becomes [500, [["Hey", "a", "b"]]]: the
                // time, then a list holding one event.
                auto event = runtime::makeArray({e->get(2), e->get(3), e->get(4)});
                events->items.emplace_back(runtime::makeArray({e->get(0), Dynamic(runtime::makeArray({Dynamic(event)}))}));
            } else {
                // With lanes 0, -1, 2 the third entry moves into slot 1 and kept ends at 2, so the
                // resize drops the leftover slot. Entries that are not arrays or have no numeric
                // lane stay too.
                if (kept != i) entries->items[kept] = std::move(entry);
                ++kept;
            }
        }
        entries->items.resize(kept);
    }
}

}  // namespace backend

LUMEN_CLASS(backend::Song, "backend.Song", void) {
    using backend::Song;
    b.constructor<std::string, runtime::Ref<runtime::ArrayObj>, double>();
    b.var<&Song::song>("song");
    b.var<&Song::notes>("notes");
    b.var<&Song::events>("events");
    b.var<&Song::bpm>("bpm");
    b.var<&Song::needsVoices>("needsVoices");
    b.var<&Song::arrowSkin>("arrowSkin");
    b.var<&Song::splashSkin>("splashSkin");
    b.var<&Song::gameOverChar>("gameOverChar");
    b.var<&Song::gameOverSound>("gameOverSound");
    b.var<&Song::gameOverLoop>("gameOverLoop");
    b.var<&Song::gameOverEnd>("gameOverEnd");
    b.var<&Song::disableNoteRGB>("disableNoteRGB");
    b.var<&Song::speed>("speed");
    b.var<&Song::stage>("stage");
    b.var<&Song::player1>("player1");
    b.var<&Song::player2>("player2");
    b.var<&Song::gfVersion>("gfVersion");
    b.staticMethod<&Song::loadFromJson>("loadFromJson");
    b.staticMethod<&Song::parseJSONshit>("parseJSONshit");
    b.staticMethod<&Song::onLoadJson>("onLoadJson");
}
