/*
 * Checks how a chart is found, read, converted and turned into typed records. Song::loadFromJson
 * takes a file name and a folder name, looks in the current mod before the assets, and either
 * returns the inner "song" object or throws a ScriptException that says what went wrong. The
 * conversion tests skip the files and call the parser and then onLoadJson, which changes the
 * object it is given. The last test builds the records through the registry to see their defaults.
 */
#include "backend/Song.h"

#include "backend/Section.h"
#include "backend/StageData.h"
#include "backend/TempTree.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using backend::Song;
using runtime::Dynamic;

namespace {

Dynamic field(const Dynamic& o, const char* name) { return runtime::getField(o, name); }
// Nested values are compared by their text, which has no quotes around strings: "Hey!" shows as
// Hey!, and an empty string as nothing between two commas.
std::string shown(const Dynamic& v) { return runtime::toString(v); }

// Has an events array from the start, so loading it does not set off the conversion of old charts.
// The extra text goes straight behind that array and must begin with a comma.
std::string chart(const std::string& song, const std::string& extra = "") {
    return "{\"song\": {\"song\": \"" + song + "\", \"bpm\": 120, \"notes\": [], \"events\": []" + extra + "}}";
}

class SongTest : public TempTree {};

TEST_F(SongTest, ChartsAreFoundByThePathFormOfTheirNames) {
    write("assets/shared/data/duel/duel-hard.json", chart("Duel"));
    EXPECT_EQ(shown(field(Song::loadFromJson("Duel-Hard", "Duel"), "song")), "Duel");
    write("assets/shared/data/what-if/what-if?.json", chart("What If??"));
    EXPECT_EQ(shown(field(Song::loadFromJson("What If??", "What If"), "song")), "What If??");
}

TEST_F(SongTest, TextAfterTheLastBraceIsDropped) {
    write("assets/shared/data/s/s.json", chart("S") + "\n}garbage\n" + std::string(1, '\0') + "tail");
    // The last "}" is the stray one; what lies between is not JSON and fails.
    EXPECT_THROW(Song::loadFromJson("s", "s"), runtime::ScriptException);
    // Here the chart's own closing brace is the last one, so the stray line and the zero byte are
    // cut off and the leading spaces do no harm.
    write("assets/shared/data/s/s.json", "  " + chart("S") + "\nstray line\n" + std::string(1, '\0'));
    EXPECT_EQ(shown(field(Song::loadFromJson("s", "s"), "song")), "S");
}

TEST_F(SongTest, TheCurrentModsChartWinsOverTheAssets) {
    write("assets/shared/data/duel/duel.json", chart("from assets"));
    write("mods/mine/data/duel/duel.json", chart("from mod"));
    // The mod's chart exists already but its mod is not chosen, so it is not seen. The same call
    // below gives the other chart, which shows that the first result is not reused.
    EXPECT_EQ(shown(field(Song::loadFromJson("duel", "duel"), "song")), "from assets");
    backend::Mods::currentModDirectory = "mine";
    EXPECT_EQ(shown(field(Song::loadFromJson("duel", "duel"), "song")), "from mod");
}

TEST_F(SongTest, FailuresReachTheCaller) {
    auto error = [](const std::string& file, const std::string& folder) -> std::string {
        try {
            Song::loadFromJson(file, folder);
        } catch (const runtime::ScriptException& e) {
            return e.what();
        }
        // Returned when nothing was thrown, so a load that succeeds by mistake shows up as a
        // readable mismatch.
        return "(no error)";
    };
    EXPECT_EQ(error("none", "none"), "Missing chart file data/none/none.json");
    write("assets/shared/data/a/a.json", "no braces at all");
    EXPECT_EQ(error("a", "a"), "The chart file data/a/a.json holds no JSON object");
    write("assets/shared/data/b/b.json", "{\"notsong\": {}}");
    EXPECT_EQ(error("b", "b"), "The chart file data/b/b.json has no \"song\" object");
    write("assets/shared/data/c/c.json", "{\"song\": {\"bpm\": 100}}");
    EXPECT_EQ(error("c", "c"), "The chart has neither \"events\" nor \"notes\"");
    // The reader's errors name the file that was read, the mod's or the game's own.
    write("assets/shared/data/d/d.json", "{\"song\": {'notes': []}}");
    // The quote is the eleventh character: the text before it, from the first brace to the second,
    // takes up ten columns.
    EXPECT_EQ(error("d", "d"), "assets/shared/data/d/d.json: Invalid char ''' at line 1, column 11");
    // The brace matters: without one the load would stop at the "holds no JSON object" error seen
    // above. The first byte, 0xC6, is 198 in decimal, the code in the message.
    write("mods/mine/data/g/g.json", "\xC6\x17\x9B garbage } more");
    backend::Mods::currentModDirectory = "mine";
    EXPECT_EQ(error("g", "g"), "mods/mine/data/g/g.json: Invalid char code 198 at line 1, column 1");
    // Without confinement this folder would reach outside/f.json beside the trees.
    write("outside/f.json", chart("escaped"));
    // The folder goes through the path form first, which drops one dot, so four climbs become "./"
    // and three. From assets/shared/data three steps up are just enough to reach the root.
    EXPECT_EQ(error("f", "../../../../outside"), "Missing chart file data/./../../../outside/f.json");
}

TEST_F(SongTest, TheEventsFileLeavesTheNextAssetFolderAlone) {
    write("assets/shared/stages/city.json", "{directory: week3}");
    write("assets/shared/data/city/city.json", chart("City"));
    write("assets/shared/data/city/events.json", "{\"song\": {\"events\": [[0, [[\"Hey!\", \"\", \"\"]]]]}}");
    // The chart names no stage, yet the directory set is the one from the stage file city.json,
    // whose key and value are written without quotes.
    Song::loadFromJson("city", "city");
    EXPECT_EQ(backend::StageData::forceNextDirectory, "week3");
    // Cleared by hand so that a value found after the next load could only come from the events
    // file.
    backend::StageData::forceNextDirectory.reset();
    Dynamic events = Song::loadFromJson("events", "city");
    EXPECT_EQ(backend::StageData::forceNextDirectory, std::nullopt);
    EXPECT_EQ(shown(field(events, "events")), "[[0,[[Hey!,,]]]]");
}

TEST(SongConversion, OldChartsAreConvertedInPlace) {
    Dynamic old = Song::parseJSONshit(R"({"song": {
        "song": "Old", "player3": "gf",
        "notes": [
            {"sectionNotes": [[500, -1, "Hey!", "a", "b"], [600, 2, 0], [700, -1, "Flash", "1", "2"], [800, null, 0]]},
            {"sectionNotes": [[900, 0, 0], [1000, -2, "Last", "x", "y"]]},
            {"mustHitSection": true}
        ]}})");
    // The parser has already unwrapped the outer "song", so the fields are read straight from this
    // object after the call.
    Song::onLoadJson(old);
    EXPECT_EQ(shown(field(old, "gfVersion")), "gf");
    EXPECT_TRUE(field(old, "player3").isNull());
    // A note whose second value is below zero is an event and moves to this list:
    // [500,-1,Hey!,a,b] becomes [500,[[Hey!,a,b]]]. The -2 counts too, and the events keep the
    // order of their sections.
    EXPECT_EQ(shown(field(old, "events")), "[[500,[[Hey!,a,b]]],[700,[[Flash,1,2]]],[1000,[[Last,x,y]]]]");
    Dynamic notes = field(old, "notes");
    // A null in the second place is not below zero, so that note stays. Two events are taken out
    // around the note at 600, and neither removal may make the loop skip a neighbour.
    EXPECT_EQ(shown(field(notes.arrayPtr()->get(0), "sectionNotes")), "[[600,2,0],[800,null,0]]");
    EXPECT_EQ(shown(field(notes.arrayPtr()->get(1), "sectionNotes")), "[[900,0,0]]");
}

TEST(SongConversion, AChartWithEventsKeepsItsSectionsUntouched) {
    Dynamic c = Song::parseJSONshit(R"({"song": {"gfVersion": "gf-car", "player3": "x", "events": [],
        "notes": [{"sectionNotes": [[500, -1, "Hey!", "", ""]]}]}})");
    Song::onLoadJson(c);
    EXPECT_EQ(shown(field(c, "gfVersion")), "gf-car");
    EXPECT_EQ(shown(field(c, "player3")), "x");
    // The events array is empty but present, and that alone stops the conversion: the -1 note
    // stays in its section. In the same way a gfVersion that is already set leaves player3 where
    // it is.
    EXPECT_EQ(shown(field(c, "events")), "[]");
    EXPECT_EQ(shown(field(field(c, "notes").arrayPtr()->get(0), "sectionNotes")), "[[500,-1,Hey!,,]]");
}

TEST(SongConversion, WithoutPlayer3TheGirlfriendIsNull) {
    Dynamic c = Song::parseJSONshit(R"({"song": {"events": []}})");
    Song::onLoadJson(c);
    // A null value alone would not tell a field set to null from one that was never made, so its
    // presence is checked too.
    EXPECT_TRUE(runtime::hasField(c, "gfVersion"));
    EXPECT_TRUE(field(c, "gfVersion").isNull());
}

TEST(SongRecords, TheTypedRecordsCarryTheirDefaults) {
    const runtime::ClassInfo* song = runtime::Registry::findClass("backend.Song");
    ASSERT_NE(song, nullptr);
    // Only three arguments are given, so the fields checked below show the defaults of the record.
    Dynamic args[] = {Dynamic("Duel"), Dynamic(runtime::makeArray()), Dynamic(150)};
    Dynamic s(song->create(args));
    EXPECT_EQ(shown(field(s, "player1")), "bf");
    EXPECT_EQ(shown(field(s, "player2")), "dad");
    EXPECT_EQ(shown(field(s, "gfVersion")), "gf");
    EXPECT_TRUE(field(s, "needsVoices").boolValue());
    EXPECT_EQ(field(s, "speed").number(), 1);
    EXPECT_EQ(song->instanceFieldNames().front(), "song");

    testing::internal::CaptureStdout();
    // Creating a section prints its beat count, 4 when none is given, so the output is captured
    // around this one call.
    Dynamic sec(runtime::Registry::findClass("backend.Section")->create({}));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("test created section: 4\n"), std::string::npos) << log;
    EXPECT_TRUE(field(sec, "mustHitSection").boolValue());
    EXPECT_EQ(field(sec, "sectionBeats").number(), 4);
}

}  // namespace
