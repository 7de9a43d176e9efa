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
    // a number written with an exponent included.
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
    EXPECT_DOUBLE_EQ(p.camHUD->get_zoom(), 1 / kMaxMagnification);
    clockTo(400);
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), backend::ChartCheck::kMaxPlayingScrollSpeed);
    step();
    const std::vector<std::string> lines = debugLines();
    for (const char* line : {R"(the "Camera Follow Pos" event: its "value 1" 1e+20 cannot be shown, 1e+15 is used)",
                             R"(the "Add Camera Zoom" event: its "value 1" 1000000000 cannot be shown, 999 is used)",
                             R"(the "Add Camera Zoom" event: its "value 2" -1000000000 cannot be shown, -0.999 is used)",
                             R"(the "Change Scroll Speed" event: its "speed" 500 cannot be shown, 96 is used)"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("ERROR ON LOADING ") + line), 1) << line << "\n"
                                                                                                    << ::testing::PrintToString(lines);
    EXPECT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
}

// Each camera event of a chart at nothing, below nothing, NaN and a billion: a value that
// would blank or mirror the view is held where the view still shows, and named once; a
// value the event takes as it is stays. NaN is no number: the event's default, as for an
// empty value. A chart is data, so its zoom never reaches nothing (a script's may).
TEST_F(DrawingLimits, CameraEventsKeepTheViewShowingAndNameWhatTheyHold) {
    struct Case {
        const char* event;
        const char* value1;
        const char* value2;
        double zoom;       // of the game camera after it (from 1)
        double shake;      // the game camera's shake intensity after it
        double followX;    // the camera target's x after it (NaN: as before)
        const char* line;  // "" when nothing is held
    };
    const double kSame = NAN;
    const Case cases[] = {
        {"Screen Shake", "0, 0.05", "", 1, 0, kSame, ""},
        {"Screen Shake", "-2, 0.05", "", 1, 0, kSame, R"(its "length in value 1" -2 cannot be shown, 0 is used)"},
        {"Screen Shake", "NaN, 0.05", "", 1, 0, kSame, ""},
        {"Screen Shake", "1e9, 0.05", "", 1, 0.05, kSame, ""},
        {"Screen Shake", "40, 0", "", 1, 0, kSame, ""},
        {"Screen Shake", "40, -0.05", "", 1, -0.05, kSame, ""},
        {"Screen Shake", "40, NaN", "", 1, 0, kSame, ""},
        {"Screen Shake", "40, 1e9", "40, -1e9", 1, 1, kSame, R"(its "intensity in value 1" 1000000000 cannot be shown, 1 is used)"},
        {"Add Camera Zoom", "0", "0", 1, 0, kSame, ""},
        {"Add Camera Zoom", "-1", "0", 1 / kMaxMagnification, 0, kSame, R"(its "value 1" -1 cannot be shown, -0.999 is used)"},
        {"Add Camera Zoom", "-2", "0", 1 / kMaxMagnification, 0, kSame, R"(its "value 1" -2 cannot be shown, -0.999 is used)"},
        {"Add Camera Zoom", "NaN", "0", 1.015, 0, kSame, ""},
        {"Add Camera Zoom", "1e9", "0", kMaxMagnification, 0, kSame, R"(its "value 1" 1000000000 cannot be shown, 999 is used)"},
        {"Set Property", "camGame.zoom", "0", 1 / kMaxMagnification, 0, kSame, R"(its "camGame.zoom" 0 cannot be shown, 0.001 is used)"},
        {"Set Property", "camGame.zoom", "-2", 1 / kMaxMagnification, 0, kSame, R"(its "camGame.zoom" -2 cannot be shown, 0.001 is used)"},
        {"Set Property", "camGame.zoom", "NaN", 1, 0, kSame, R"(its "camGame.zoom" "NaN" is no number, it is not set)"},
        {"Set Property", "camGame.zoom", "1e9", kMaxMagnification, 0, kSame, R"(its "camGame.zoom" 1000000000 cannot be shown, 1000 is used)"},
        {"Set Property", "camGame.zoom", "0.7", 0.7, 0, kSame, ""},
        {"Set Property", "camFollow.x", "1e20", 1, 0, kMaxCoordinate, R"(its "camFollow.x" 1e+20 cannot be shown, 1e+15 is used)"},
        {"Set Property", "dad.scale.x", "-1e9", 1, 0, kSame, R"(its "dad.scale.x" -1000000000 cannot be shown, -1000 is used)"},
        {"Camera Follow Pos", "0", "0", 1, 0, 0, ""},
        {"Camera Follow Pos", "-2", "0", 1, 0, -2, ""},
        {"Camera Follow Pos", "1e9", "0", 1, 0, 1e9, ""},
    };
    std::string events;
    for (size_t i = 0; i < std::size(cases); ++i)
        events += std::string(i ? ", " : "") + "[" + std::to_string(100 * (i + 1)) + R"(, [[")" + cases[i].event + R"(", ")" + cases[i].value1 +
                  R"(", ")" + cases[i].value2 + R"("]]])";
    PlayState& p = startWith("[" + events + "]");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.event) + " " + c.value1 + " / " + c.value2);
        p.camGame->set_zoom(1);
        p.camHUD->set_zoom(1);
        p.camGame->stopFX();
        p.camHUD->stopFX();
        const double followX = p.camFollow->x;
        clockTo(100.0 * (i + 1));
        EXPECT_DOUBLE_EQ(p.camGame->get_zoom(), c.zoom);
        EXPECT_DOUBLE_EQ(p.camGame->shakeTimeLeft() > 0 ? p.camGame->shakeStrength() : 0, c.shake);
        EXPECT_GE(p.camHUD->get_zoom(), 1 / kMaxMagnification);
        EXPECT_LE(std::fabs(p.camHUD->shakeStrength()), 1);
        EXPECT_DOUBLE_EQ(p.camFollow->x, std::isnan(c.followX) ? followX : c.followX);
    }
    EXPECT_DOUBLE_EQ(std::fabs(p.dad->scale().x), kMaxMagnification);
    step();
    const std::vector<std::string> lines = debugLines();
    size_t held = 0;
    for (const Case& c : cases) {
        if (!*c.line) continue;
        ++held;
        const std::string line = std::string("ERROR ON LOADING the \"") + c.event + "\" event: " + c.line;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line << "\n" << ::testing::PrintToString(lines);
    }
    EXPECT_EQ(lines.size(), held + 1) << ::testing::PrintToString(lines);  // and the HUD's shake, named once
}

// A camera offset is a place, drawn in doubles relative to the camera as places are: a
// player a million pixels (or a hundred thousand billion) away whose offset brings the camera
// back over the stage shows the stage as sharp as a player on it. A black view with a far
// offset is the camera looking at nothing there, the mod's choice, and is kept.
TEST_F(DrawingLimits, AFarCameraOffsetShowsWhatIsThereAndIsKept) {
    struct Case {
        double place, offset;
    };
    const Case cases[] = {{770, 0}, {1e6 + 770, -1e6}, {-30000 + 770, 30000}, {1e14, 770 - 1e14}};
    double onTheStage = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(runtime::toString(runtime::Dynamic(c.offset)));
        resetGame();
        write("mods/stages/stage.json", "{\"boyfriend\": [" + runtime::toString(runtime::Dynamic(c.place)) + ", 100], \"camera_boyfriend\": [" +
                                            runtime::toString(runtime::Dynamic(c.offset)) + ", 0]}");
        PlayState& p = startWith("[]");
        EXPECT_EQ(states::play::element(runtime::Dynamic(p.boyfriendCameraOffset), 0), c.offset);
        p.camHUD->visible = false;  // the stage alone
        step(180);
        const double lit = litShare();
        if (c.offset == 0)
            onTheStage = lit;
        else
            EXPECT_GT(lit, 0.9 * onTheStage) << "the stage is drawn";
        EXPECT_TRUE(debugLines().empty()) << ::testing::PrintToString(debugLines());
    }
    EXPECT_GT(onTheStage, 0.3);
}
