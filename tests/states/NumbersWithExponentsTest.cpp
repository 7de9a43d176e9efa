// Every numeric field of the game's files written with exponents ("2.55e2", "0E0", "9e-1")
// reads as the number it spells, whichever file kind and reader: a pack, a week, the title
// layout, a character, a stage and a chart, through one table of fields and what the game
// then holds.
#include <cmath>
#include <functional>

#include "backend/Conductor.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/WeekData.h"
#include "lenientjson/LenientJson.h"
#include "objects/Character.h"
#include "objects/Note.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "states/ModItem.h"
#include "states/PlaySupport.h"
#include "support/PlayHarness.h"

using runtime::Dynamic;
using states::PlayState;
using states::play::element;

namespace {

// A field of a record by a dotted path whose parts are names or list places: "songs.0.2.1".
Dynamic at(Dynamic v, const std::string& path) {
    // Takes one part per turn and steps into it. For "songs.0.2.1" that is the songs list, its
    // first song, that song's third entry (the colour [1e1, 2e1, 3e1]) and the second number in
    // it, 20. A null on the way ends the walk and is the answer.
    size_t start = 0;
    while (start <= path.size() && !v.isNull()) {
        // With no dot left, find gives npos, which min turns into the length of the path: the last
        // part then runs to the end, and `start` becomes length + 1, which stops the loop.
        const size_t dot = std::min(path.find('.', start), path.size());
        const std::string part = path.substr(start, dot - start);
        // The value decides how a part is read: as a place in a list, where stoi throws if it is
        // not a number, or else as a field name.
        if (runtime::ArrayObj* list = v.arrayPtr())
            v = list->get(std::stoi(part));
        else
            v = states::play::field(v, part.c_str());
        start = dot + 1;
    }
    return v;
}

// A number as the record holds it: NaN when it is no number (a text, say).
double numberAt(const Dynamic& record, const std::string& path) {
    const Dynamic v = at(record, path);
    // NaN equals nothing, itself included, so a field that is missing or was kept as text fails
    // the comparison with any expected value.
    return v.isNumber() ? v.number() : NAN;
}

// Reads the file anew at each call, by a path relative to the game folder.
Dynamic weekFile() { return backend::WeekData::getWeekFile("mods/weeks/expo.json"); }
Dynamic titleLayout() {
    // The title layout is parsed here directly, since the title screen is not run; a file that is
    // not found is parsed as empty text.
    return lenientjson::LenientJson::parseData(backend::Paths::getTextFromFile("images/gfDanceTitle.json").value_or(""), Dynamic("title"));
}

// One row of the table. `read` gets the running play screen and may ignore it when the value comes
// from a file or a static; its result is compared exactly, without a tolerance.
struct Field {
    const char* kind;
    const char* name;
    double expected;
    std::function<double(PlayState&)> read;  // what the game holds of it
};

// Where a field is a list, one element stands for it: "position" is [1e1, -1.2e2] and element 1 is
// -120. The pack colour [0e0, 2.55e2, 0E0] is 0, 255, 0, so 0xFF00FF00; the cast to unsigned keeps
// it from comparing as a negative number.
const Field kFields[] = {
    {"pack", "color", 0xFF00FF00, [](PlayState&) { return static_cast<uint32_t>(runtime::make<states::ModItem>("expo")->bgColor); }},
    {"pack", "iconFramerate", 12, [](PlayState&) { return runtime::make<states::ModItem>("expo")->iconFps; }},
    {"week", "songs' colour", 20, [](PlayState&) { return numberAt(weekFile(), "songs.0.2.1"); }},
    {"week", "freeplayColor", 113, [](PlayState&) { return numberAt(weekFile(), "freeplayColor.1"); }},
    {"title", "titlex", -150, [](PlayState&) { return numberAt(titleLayout(), "titlex"); }},
    {"title", "starty", 576, [](PlayState&) { return numberAt(titleLayout(), "starty"); }},
    {"title", "bpm", 102, [](PlayState&) { return numberAt(titleLayout(), "bpm"); }},
    {"character", "scale", 1.5, [](PlayState& p) { return p.dad->scale().x; }},
    {"character", "position", -120, [](PlayState& p) { return element(p.dad->positionArray, 1); }},
    {"character", "camera_position", 30, [](PlayState& p) { return element(p.dad->cameraPosition, 1); }},
    {"character", "sing_duration", 4.5, [](PlayState& p) { return p.dad->singDuration; }},
    {"character", "healthbar_colors", 102, [](PlayState& p) { return element(p.dad->healthColorArray, 1); }},
    {"character", "offsets", 2, [](PlayState& p) { return element(p.dad->animOffsets->get(Dynamic("idle")), 1); }},
    {"stage", "defaultZoom", 0.9, [](PlayState& p) { return p.defaultCamZoom; }},
    {"stage", "camera_speed", 1.5, [](PlayState& p) { return p.cameraSpeed; }},
    {"stage", "boyfriend", 100, [](PlayState& p) { return p.BF_Y; }},
    {"stage", "opponent", 120, [](PlayState& p) { return p.DAD_Y; }},
    {"stage", "camera_boyfriend", 10, [](PlayState& p) { return element(Dynamic(p.boyfriendCameraOffset), 0); }},
    {"chart", "bpm", 120, [](PlayState&) { return backend::Conductor::bpm; }},
    {"chart", "speed", 1.5, [](PlayState& p) { return p.get_songSpeed(); }},
    {"chart", "note time", 4000, [](PlayState& p) { return p.unspawnNotes->items.at(0).as<objects::Note>()->strumTime; }},
    {"chart", "event time", 100, [](PlayState& p) { return states::play::number(states::play::field(p.eventNotes->items.at(0), "strumTime")); }},
};

using NumbersWithExponents = support::PlayHarness;

}  // namespace

// The files are all written before the song is chosen and started, because the play screen reads
// the character, stage and chart while it is built. Small and capital "e", zero mantissas and
// negative values are mixed on purpose among the fields.
TEST_F(NumbersWithExponents, ReadAsTheNumbersTheySpellInEveryFileKind) {
    write("mods/expo/pack.json", R"({"name": "Expo", "color": [0e0, 2.55e2, 0E0], "iconFramerate": 1.2e1})");
    write("mods/weeks/expo.json", R"({"songs": [["Evtest", "dad", [1e1, 2e1, 3e1]]], "freeplayColor": [1.46e2, 1.13e2, 2.53e2],
                                     "weekCharacters": ["", "bf", ""], "storyName": "Expo", "startUnlocked": true})");
    write("mods/images/gfDanceTitle.json", R"({"titlex": -1.5e2, "titley": -1E2, "startx": 1e2, "starty": 5.76e2, "gfx": 5.12e2, "gfy": 4e1,
                                              "backgroundSprite": "", "bpm": 1.02e2})");
    write("mods/characters/dad.json", R"({"image": "characters/OPPONENT", "healthicon": "dad", "flip_x": false, "scale": 1.5e0,
        "position": [1e1, -1.2e2], "camera_position": [2e1, 3e1], "sing_duration": 4.5e0, "healthbar_colors": [1.75e2, 1.02e2, 2.06e2],
        "animations": [{"anim": "idle", "name": "opponent idle dance", "fps": 2.4e1, "loop": true, "indices": [], "offsets": [1e0, 2e0]}]})");
    // 9e-1 is the negative exponent of the set: a reader that stopped at the "e" would give 9
    // rather than 0.9.
    write("mods/stages/stage.json", R"({"defaultZoom": 9e-1, "camera_speed": 1.5e0, "boyfriend": [7.7e2, 1e2], "opponent": [1e2, 1.2E2],
                                       "girlfriend": [4e2, 1.3e2], "camera_boyfriend": [1e1, 0E0]})");
    // The chart has one event, at 1e2 = 100 ms, and one note, at 4e3 = 4000 ms; the table reads
    // them back as the first entries of the lists waiting to be played.
    write("mods/data/expo/expo.json", R"({"song": {"song": "Expo", "bpm": 1.2e2, "speed": 1.5e0, "needsVoices": false, "player1": "bf",
        "player2": "dad", "gfVersion": "gf", "stage": "stage", "events": [[1e2, [["Hey!", "bf", "0.5"]]]],
        "notes": [{"sectionNotes": [[4e3, 0E0, 0e0]], "mustHitSection": true, "sectionBeats": 4e0}]}})");
    useSong("expo", "expo");
    PlayState& p = start();
    // Has to come before the frames below: as the song runs, the waiting notes and events are used
    // up, and at(0) on an emptied list would throw.
    for (const Field& f : kFields) EXPECT_EQ(f.read(p), f.expected) << f.kind << " " << f.name;
    step(240);
    EXPECT_GT(backend::Conductor::songPosition, 0) << "the song plays";
}
