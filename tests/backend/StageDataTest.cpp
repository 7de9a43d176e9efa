/*
 * Checks the song-to-stage table, the default stage record, and the lookup of stage files in the
 * asset and mod trees. The file tests run in TempTree's fresh working directory, so a relative
 * path such as assets/shared/stages/city.json reaches only what the test itself wrote. They share
 * the static forceNextDirectory, which loadDirectory sets from the chart it is given, and they
 * compare whole records through their printed text.
 */
#include "backend/StageData.h"

#include "backend/TempTree.h"
#include "runtime/AnonObj.h"
#include "runtime/Values.h"

using backend::StageData;
using runtime::Dynamic;

namespace {

// An empty list gives an object without fields, which serves as the chart that names neither song
// nor stage.
Dynamic chart(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    auto o = runtime::makeAnon();
    for (const auto& [k, v] : fields) o->set(k, v);
    return Dynamic(o);
}

TEST(StageDataTable, BaseSongsHaveTheirStages) {
    // Matching is exact and case-sensitive: "cinnamon" gives "plaza", but "Cinnamon" falls through
    // to "stage" just as the unknown "duel" does.
    const std::pair<const char*, const char*> cases[] = {
        {"cinnamon", "plaza"},      {"nutmeg", "plaza"},       {"overdrive", "highway"}, {"freeway", "highway"},
        {"velvet-road", "highway"}, {"lantern", "manor"},      {"hollow", "manor"},      {"creaks", "manor"},
        {"nightfall", "city"},      {"city", "city"},          {"city-lights", "city"},  {"gunner", "city"},
        {"petals", "academy"},      {"mentor", "academy"},     {"barrage", "outpost"},   {"pressure", "outpost"},
        {"grumble", "outpost"},     {"brambles", "academyEvil"}, {"frost-nightmare", "plazaEvil"},
        {"Cinnamon", "stage"},      {"duel", "stage"},         {"", "stage"},
    };
    for (const auto& [song, stage] : cases) EXPECT_EQ(StageData::vanillaSongStage(song), stage) << song;
}

TEST(StageDataTable, TheDefaultRecord) {
    // Comparing the printed text pins the order of the fields as well as their values.
    EXPECT_EQ(runtime::toString(StageData::dummy()),
              "{ directory : , defaultZoom : 0.9, isPixelStage : false, stageUI : normal, boyfriend : [770,100], "
              "girlfriend : [400,130], opponent : [100,100], hide_girlfriend : false, camera_boyfriend : [0,0], "
              "camera_opponent : [0,0], camera_girlfriend : [0,0], camera_speed : 1 }");
}

class StageDataTest : public TempTree {};

TEST_F(StageDataTest, TheNextAssetFolderComesFromTheChartsStage) {
    // These files use a comment, bare keys and single quotes on purpose, so the lookup has to go
    // through the lenient parser.
    write("assets/shared/stages/city.json", "// lenient\n{directory: week3, defaultZoom: 1.05}");
    write("assets/shared/stages/plazaEvil.json", "{'directory': 'week5'}");
    write("assets/shared/stages/nodir.json", "{defaultZoom: 1}");

    // With no stage in the chart the song decides: "City Lights" must become "city-lights" to
    // match the table, which gives "city", whose file names week3.
    StageData::loadDirectory(chart({{"song", Dynamic("City Lights")}}));
    EXPECT_EQ(StageData::forceNextDirectory, "week3");
    StageData::loadDirectory(chart({{"song", Dynamic("Frost Nightmare")}}));
    EXPECT_EQ(StageData::forceNextDirectory, "week5");
    StageData::loadDirectory(chart({{"song", Dynamic("City Lights")}, {"stage", Dynamic("")}}));
    EXPECT_EQ(StageData::forceNextDirectory, "");
    // A stage file that exists but names no directory leaves the value unset, while a stage
    // without a file, as in the next call, leaves it set.
    StageData::loadDirectory(chart({{"stage", Dynamic("nodir")}}));
    EXPECT_EQ(StageData::forceNextDirectory, std::nullopt);
    StageData::loadDirectory(chart({}));  // no song: the stage "stage", which has no file here
    EXPECT_EQ(StageData::forceNextDirectory, "");
    StageData::loadDirectory(Dynamic(5));
    EXPECT_EQ(StageData::forceNextDirectory, "");
}

// A folder that is no text counts as none, quickly and without a leak, even when it holds
// itself (four times, it once printed 4^16 leaves).
TEST_F(StageDataTest, AFolderThatIsNoTextCountsAsNone) {
    write("assets/shared/stages/once.json", R"({"directory": {"a":"@~obRef#1"}})");
    write("assets/shared/stages/four.json", R"({"directory": {"a":"@~obRef#1","b":"@~obRef#1","c":"@~obRef#1","d":"@~obRef#1"}})");
    write("assets/shared/stages/number.json", R"({"directory": 5})");
    for (const char* stage : {"once", "four", "number"}) {
        // The marker shows that each call really writes the result; without it the second and
        // third stage would pass on the value left by the one before.
        StageData::forceNextDirectory = "before";
        StageData::loadDirectory(chart({{"stage", Dynamic(stage)}}));
        EXPECT_EQ(StageData::forceNextDirectory, std::nullopt) << stage;
    }
    // The references read as null once loaded, which keeps the printed text finite.
    EXPECT_EQ(runtime::toString(StageData::getStageFile("four")), "{ directory : { a : null, b : null, c : null, d : null } }");
}

TEST_F(StageDataTest, AStageInTheCurrentModWinsAndNamesStayInsideTheTrees) {
    // Both trees hold the same stage name with different contents, so the printed directory tells
    // which file was read.
    write("assets/shared/stages/s.json", "{directory: assets}");
    write("mods/m/stages/s.json", "{directory: mod}");
    EXPECT_EQ(runtime::toString(StageData::getStageFile("s")), "{ directory : assets }");
    backend::Mods::currentModDirectory = "m";
    EXPECT_EQ(runtime::toString(StageData::getStageFile("s")), "{ directory : mod }");
    write("outside.json", "{directory: escaped}");
    EXPECT_TRUE(StageData::getStageFile("../../outside").isNull());
    // A stage without a file gives null and throws nothing.
    EXPECT_TRUE(StageData::getStageFile("missing").isNull());
}

}  // namespace
