#pragma once
// Charts. A loaded chart is the parsed JSON object itself (member "song" of the file), read
// and written by field name, so keys this code does not know survive the chart editor.
// The typed record below describes the format for scripts; the loader never builds one.
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

class Song : public runtime::Object {
    LUMEN_OBJECT(Song)

    Song() = default;  // every field empty, as the class key of a data file creates it
    Song(std::string song, runtime::Ref<runtime::ArrayObj> notes, double bpm);

    // data/<folder>/<file>.json in path form, from the mod folders or the assets, converted.
    static runtime::Dynamic loadFromJson(const std::string& jsonInput, const std::string& folder);
    // The file loadFromJson reads for that chart, or nothing when there is none.
    static std::optional<std::string> chartFile(const std::string& jsonInput, const std::string& folder);
    // Strict JSON text to its member "song" (null when it has none), unconverted.
    static runtime::Dynamic parseJSONshit(const std::string& rawJson);
    // Old charts: "player3" becomes "gfVersion", events kept in sections move to "events".
    static void onLoadJson(const runtime::Dynamic& songJson);

    std::string song;
    runtime::Ref<runtime::ArrayObj> notes;
    runtime::Ref<runtime::ArrayObj> events;
    double bpm = 0;
    bool needsVoices = false;
    std::string arrowSkin;
    std::string splashSkin;
    std::string gameOverChar;
    std::string gameOverSound;
    std::string gameOverLoop;
    std::string gameOverEnd;
    bool disableNoteRGB = false;
    double speed = 0;
    std::string stage;
    std::string player1;
    std::string player2;
    std::string gfVersion;
};

}  // namespace backend
