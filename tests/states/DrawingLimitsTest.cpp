// Numbers of stage and character files and of chart events, held where drawing breaks, and
// the game camera following a place far from the stage's pictures.
#include <algorithm>
#include <cmath>
#include <regex>

#include "SmallSong.h"
#include "backend/ChartCheck.h"
#include "backend/DataField.h"
#include "backend/LumenCamera.h"
#include "flixel/FlxObject.h"
#include "objects/Character.h"
#include "states/PlaySupport.h"
#include "support/TextFiles.h"

using backend::kMaxCoordinate;
using backend::kMaxMagnification;
using states::PlayState;

namespace {

using DrawingLimits = SmallSong;

// The build's character `name` with another "scale" and, when given, "position".
std::string characterWith(const std::string& name, const std::string& scale, const std::string& position = "") {
    std::string json = support::readText("assets/shared/characters/" + name + ".json");
    json = std::regex_replace(json, std::regex(R"("scale": [0-9.]+)"), "\"scale\": " + scale);
    if (!position.empty()) json = std::regex_replace(json, std::regex(R"("position": \[[^\]]*\])"), "\"position\": " + position);
    return json;
}

}  // namespace

TEST_F(DrawingLimits, TheCameraReachesAFarPlayerAtOnceAndStillEasesOverTheStage) {
    // The first section is the player's: the camera turns from the stage to him.
    struct Case {
        double place;
        bool onTheStage;
    };
    const Case cases[] = {{770, true}, {19999, false}, {1e12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        resetGame();
        write("mods/stages/stage.json", "{\"boyfriend\": [" + runtime::toString(runtime::Dynamic(c.place)) + ", 100]}");
        PlayState& p = startWith("[]");
        p.camHUD->visible = false;  // the stage alone
        int blackFrames = 0;
        const double startX = p.camGame->scroll().x;
        step();
        const double firstStep = std::fabs(p.camGame->scroll().x - startX);
        for (int frame = 0; frame < 120; ++frame, step()) blackFrames += litShare() == 0;
        if (c.onTheStage) {
            // An ordinary turn still eases: a part of the way in the first frame, never black.
            EXPECT_GT(firstStep, 0);
            EXPECT_LT(firstStep, std::fabs(p.camFollow->x - p.camGame->get_width() / 2.0 - startX) / 2);
            EXPECT_EQ(blackFrames, 0);
        } else {
            // Out of the stage's pictures the view is black for a frame, then on him.
            EXPECT_LE(blackFrames, 2);
        }
        EXPECT_TRUE(p.boyfriend->isOnScreen(p.camGame));
        EXPECT_GT(litShare(), 0.02) << "the player is drawn";
    }
}

TEST_F(DrawingLimits, AStageFileIsPlayedAsFarAndAsLargeAsCanBeDrawn) {
    // A wide stage's places are kept; past the limits a value is held at them and named,
    // a number with an exponent (kept as text by the files' reader) included.
    write("mods/stages/stage.json", R"({"boyfriend": [24000, 20500], "girlfriend": [1e+308, -1e+308], "opponent": [-2e15, 100],
                                        "camera_boyfriend": [1e16, 0], "defaultZoom": 1e+9, "camera_speed": -3})");
    PlayState& p = startWith("[]");
    EXPECT_EQ(p.BF_X, 24000);
    EXPECT_EQ(p.BF_Y, 20500);
    EXPECT_EQ(p.GF_X, kMaxCoordinate);
    EXPECT_EQ(p.GF_Y, -kMaxCoordinate);
    EXPECT_EQ(p.DAD_X, -kMaxCoordinate);
    EXPECT_EQ(states::play::element(runtime::Dynamic(p.boyfriendCameraOffset), 0), kMaxCoordinate);
    EXPECT_EQ(p.defaultCamZoom, kMaxMagnification);
    EXPECT_EQ(p.cameraSpeed, 0);
    step();
    const std::vector<std::string> lines = debugLines();
    for (const char* line : {R"(stages/stage.json: its "girlfriend" 1e+308 cannot be shown, 1e+15 is used)",
                             R"(stages/stage.json: its "girlfriend" -1e+308 cannot be shown, -1e+15 is used)",
                             R"(stages/stage.json: its "opponent" -2e+15 cannot be shown, -1e+15 is used)",
                             R"(stages/stage.json: its "camera_boyfriend" 1e+16 cannot be shown, 1e+15 is used)",
                             R"(stages/stage.json: its "defaultZoom" 1000000000 cannot be shown, 1000 is used)",
                             R"(stages/stage.json: its "camera_speed" -3 cannot be shown, 0 is used)"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("ERROR ON LOADING ") + line), 1) << line << "\n"
                                                                                                    << ::testing::PrintToString(lines);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("\"boyfriend\"") != std::string::npos; }), 0);
}

TEST_F(DrawingLimits, ACharacterKeepsItsScaleWithinTheMagnificationTheDrawingTakes) {
    struct Case {
        const char* scale;
        double played;
        const char* line;  // "" when it is kept
    };
    const Case cases[] = {
        {"30", 30, ""},
        {"21", 21, ""},
        {"0.04", 0.04, ""},
        {"-3", -3, ""},  // mirrored
        {"5000", kMaxMagnification, R"(its "scale" 5000 cannot be shown, 1000 is used)"},
        {"-0.00001", -1 / kMaxMagnification, R"(its "scale" -1e-05 cannot be shown, -0.001 is used)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        resetGame();
        write("mods/characters/dad.json", characterWith("dad", c.scale, "[1e16, -120]"));
        PlayState& p = startWith("[]");
        EXPECT_DOUBLE_EQ(p.dad->scale().x, c.played);
        EXPECT_EQ(states::play::element(p.dad->positionArray, 0), kMaxCoordinate);
        step();
        const std::vector<std::string> lines = debugLines();
        const auto named = [&](const std::string& line) {
            return std::count(lines.begin(), lines.end(), "ERROR ON LOADING characters/dad.json: " + line);
        };
        EXPECT_EQ(named(R"(its "position" 1e+16 cannot be shown, 1e+15 is used)"), 1) << ::testing::PrintToString(lines);
        if (*c.line) EXPECT_EQ(named(c.line), 1) << ::testing::PrintToString(lines);
        else EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    }
}

TEST_F(DrawingLimits, ChartEventNumbersAreHeldAndNamedAsTheFilesAre) {
    PlayState& p = startWith(R"([[100, [["Camera Follow Pos", "90000", "-90000"]]], [200, [["Camera Follow Pos", "1e20", "5"]]],
                                [300, [["Add Camera Zoom", "1e9", "-1e9"]]], [400, [["Change Scroll Speed", "500", ""]]]])");
    clockTo(100);
    EXPECT_EQ(p.camFollow->x, 90000);  // an ordinary place, far as it is
    EXPECT_EQ(p.camFollow->y, -90000);
    clockTo(200);
    EXPECT_EQ(p.camFollow->x, kMaxCoordinate);
    EXPECT_EQ(p.camFollow->y, 5);
    p.camGame->set_zoom(1);
    p.camHUD->set_zoom(1);
    clockTo(300);
    EXPECT_DOUBLE_EQ(p.camGame->get_zoom(), kMaxMagnification);
    EXPECT_DOUBLE_EQ(p.camHUD->get_zoom(), -kMaxMagnification);
    clockTo(400);
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), backend::ChartCheck::kMaxPlayingScrollSpeed);
    step();
    const std::vector<std::string> lines = debugLines();
    for (const char* line : {R"(the "Camera Follow Pos" event: its "value 1" 1e+20 cannot be shown, 1e+15 is used)",
                             R"(the "Add Camera Zoom" event: its "value 1" 1000000000 cannot be shown, 999 is used)",
                             R"(the "Add Camera Zoom" event: its "value 2" -1000000000 cannot be shown, -1001 is used)",
                             R"(the "Change Scroll Speed" event: its "speed" 500 cannot be shown, 96 is used)"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("ERROR ON LOADING ") + line), 1) << line << "\n"
                                                                                                    << ::testing::PrintToString(lines);
    EXPECT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
}
