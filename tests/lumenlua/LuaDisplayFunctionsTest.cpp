// Cameras, blend modes, centring, overlaps, pixel colours, bar colours, dialogue and video
// asked for by a Lua script on the running play screen.
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "lumenlua/ModchartSprite.h"
#include "objects/Bar.h"
#include "openfl/display/BlendMode.h"
#include "LuaLibraryFixture.h"

using lumenlua::ModchartSprite;
using runtime::Dynamic;

namespace {

// Drives the display functions from Lua chunks and checks the result on the game objects
// themselves: cameras, blend modes, positions, bar colours and the state of the countdown. Sprites
// made by a chunk are fetched from the play screen's tag map and cast to their C++ type. Later
// tests use a fixture whose script holds back the first countdown, so they can see whether a video
// or dialogue call starts it again.
ModchartSprite* sprite(const Dynamic& d) { return d.as<ModchartSprite>(); }

}  // namespace

TEST_F(LuaLibrary, ObjectsGoOnTheCameraAndBlendModeTheirNamesSay) {
    lua("makeLuaSprite('box') makeLuaText('words', 'hi', 100, 0, 0)");
    ModchartSprite* box = sprite(tagged("modchartSprites", "box"));
    // Letter case does not matter and the "cam" prefix may be left out. Anything else falls back
    // to the game camera, including an empty name and " hud", whose leading space is not trimmed.
    const struct {
        const char* camera;
        flixel::FlxCamera* expected;
    } cameras[] = {{"HUD", play().camHUD.get()}, {"camOther", play().camOther.get()}, {"", play().camGame.get()}, {" hud", play().camGame.get()}};
    for (const auto& c : cameras) {
        SCOPED_TRACE(c.camera);
        EXPECT_TRUE(runtime::isTrue(lua(std::string("return setObjectCamera('box', '") + c.camera + "')")));
        ASSERT_EQ(box->getCameras().size(), 1u);
        EXPECT_EQ(box->getCameras()[0].get(), c.expected);
    }
    lua("setObjectCamera('box')");
    EXPECT_EQ(box->getCameras()[0].get(), play().camGame.get());
    // A script text counts; a path that ends at something that is no sprite does not.
    EXPECT_TRUE(runtime::isTrue(lua("return setObjectCamera('words', 'other')")));
    // camHUD does resolve to an object, but a camera is no sprite, so the call answers false and
    // reports it as nonexistent.
    EXPECT_FALSE(runtime::isTrue(lua("return setObjectCamera('camHUD', 'hud')")));
    EXPECT_TRUE(shown("setObjectCamera: Object camHUD doesn't exist!"));

    using openfl::display::BlendMode;
    // Unlike camera names, blend mode names are trimmed as well as matched without regard to case.
    lua("setBlendMode('box', ' Screen ')");
    EXPECT_EQ(box->blendMode(), BlendMode::SCREEN);
    lua("setBlendMode('boyfriend', 'add')");
    EXPECT_EQ(play().boyfriend->blendMode(), BlendMode::ADD);
    // An unknown mode still counts as success and resets the sprite, here from SCREEN to NORMAL.
    // Only a missing object makes the call answer false.
    EXPECT_TRUE(runtime::isTrue(lua("return setBlendMode('box', 'no such mode')")));
    EXPECT_EQ(box->blendMode(), BlendMode::NORMAL);
    EXPECT_FALSE(runtime::isTrue(lua("return setBlendMode('nobody', 'add')")));
    EXPECT_TRUE(shown("setBlendMode: Object nobody doesn't exist!"));
}

TEST_F(LuaLibrary, ScreenCenterCentresOnTheAxesItsTextNames) {
    // For a 100 by 50 sprite on a 1280 by 720 screen, the centred position is (1280 - 100) / 2 =
    // 590 and (720 - 50) / 2 = 335. Text that names no axis, or nil, centres on both.
    const struct {
        const char* axes;
        double x, y;
    } cases[] = {{"' X '", 590, 0}, {"'y'", 0, 335}, {"'xy'", 590, 335}, {"'sideways'", 590, 335}, {"nil", 590, 335}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axes);
        // The sprite is made anew at 0, 0 for each case, so an axis that was not centred reads 0
        // instead of the previous case's value.
        lua(std::string("makeLuaSprite('box') makeGraphic('box', 100, 50) screenCenter('box', ") + c.axes + ")");
        ModchartSprite* box = sprite(tagged("modchartSprites", "box"));
        EXPECT_EQ(box->x, c.x);
        EXPECT_EQ(box->y, c.y);
    }
    lua("screenCenter('nobody')");
    EXPECT_TRUE(shown("screenCenter: Object nobody doesn't exist!"));
}

TEST_F(LuaLibrary, OverlapsArePairsOfObjectsOrGroupsThatMeet) {
    // The cast to a reference throws if the first member is not a FlxObject, which ends the test
    // before a wrong position is used.
    const auto& receptor = dynamic_cast<flixel::FlxObject&>(*play().strumLineNotes->members[0]);
    lua("makeLuaSprite('a', nil, 0, 0) makeGraphic('a', 100, 100)"
        "makeLuaSprite('b', nil, 50, 50) makeGraphic('b', 100, 100)"
        "makeLuaSprite('far', nil, 2000, 2000) makeGraphic('far', 10, 10)"
        "makeLuaSprite('onReceptor', nil, " + std::to_string(receptor.x + 5) + ", " + std::to_string(receptor.y + 5) + ")"
        "makeGraphic('onReceptor', 10, 10)");
    // Sprite a covers 0 to 100 and b covers 50 to 150 on both axes, so they share a 50 by 50
    // square. A group overlaps when one of its members does: onReceptor starts 5 pixels inside the
    // first receptor. A path such as a.scale, which leads to no display object, gives false just
    // like an unknown name.
    const struct {
        const char* first;
        const char* second;
        bool overlap;
    } cases[] = {{"a", "b", true},          {"a", "far", false},         {"onReceptor", "strumLineNotes", true},
                 {"far", "strumLineNotes", false}, {"a", "nobody", false}, {"a.scale", "b", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        EXPECT_EQ(runtime::isTrue(lua(std::string("return objectsOverlap('") + c.first + "', '" + c.second + "')")), c.overlap);
    }
}

TEST_F(LuaLibrary, PixelColoursReadTheSpritesBitmap) {
    lua("makeLuaSprite('red') makeGraphic('red', 4, 4, 'FF0000') makeLuaSprite('empty')");
    // Colours come back as signed 32-bit numbers with alpha in the top byte: opaque red 0xFFFF0000
    // reads as -65536.
    EXPECT_EQ(runtime::toInt(lua("return getPixelColor('red', 1, 2)")), -65536);
    // With no sprite to read, the answer is opaque black, 0xFF000000 or -16777216.
    EXPECT_EQ(runtime::toInt(lua("return getPixelColor('nobody', 1, 2)")), -16777216);
    EXPECT_EQ(runtime::toInt(lua("return getPixelColor('red.scale', 0, 0)")), -16777216);
    // This sprite exists but was never given a graphic, so the call ends in an error line instead
    // of the black fallback.
    lua("getPixelColor('empty', 0, 0)");
    EXPECT_TRUE(shown("CALLBACK ERROR! Null Object Reference"));
}

TEST_F(LuaLibrary, BarColoursChangeOnlyThePartsAText) {
    auto colours = [](const runtime::Ref<objects::Bar>& bar) {
        // The unsigned pair lets the bars' signed colours compare with plain hex literals.
        return std::pair<uint32_t, uint32_t>(bar->leftBar->get_color(), bar->rightBar->get_color());
    };
    lua("setHealthBarColors('00FF00', '#0000FF') setTimeBarColors('102030', '405060')");
    EXPECT_EQ(colours(play().healthBar), std::make_pair(0xFF00FF00u, 0xFF0000FFu));
    EXPECT_EQ(colours(play().timeBar), std::make_pair(0xFF102030u, 0xFF405060u));
    // Empty text leaves that side alone, so the left stays green, while text that cannot be read
    // as a colour turns the right side white.
    lua("setHealthBarColors('', 'not a colour') setTimeBarColors('', '')");
    EXPECT_EQ(colours(play().healthBar), std::make_pair(0xFF00FF00u, 0xFFFFFFFFu));
    EXPECT_EQ(colours(play().timeBar), std::make_pair(0xFF102030u, 0xFF405060u));
}

namespace {

// The song held before its countdown, as a script that wants a cutscene first holds it.
class LuaLibraryBeforeCountdown : public LuaLibrary {
protected:
    // The base fixture calls this while writing the script, before the play screen is made, so the
    // dialogue files are in place when the song starts.
    std::string moreSource() override {
        write("mods/data/tollgate/talk.json", R"({"dialogue": [{"portrait": "bf", "expression": "happy", "text": "Beep!", "boxState": "normal", "speed": 0.05}]})");
        write("mods/data/tollgate/empty.json", R"({"dialogue": []})");
        // The first countdown is stopped and sets held; the next attempt finds held true, returns
        // nothing and goes through. That is how a later call can release the song.
        return "held = false\nfunction onStartCountdown() if not held then held = true return Function_Stop end end\n";
    }
};

}  // namespace

TEST_F(LuaLibraryBeforeCountdown, StartVideoPlaysNothingAndLetsTheCountdownStart) {
    // Shows that the hook really held the song; without this the check after the call could pass
    // for the wrong reason.
    ASSERT_FALSE(play().startedCountdown);
    // A missing video still answers true, and the countdown starts at once because nothing plays.
    EXPECT_TRUE(runtime::isTrue(lua("return startVideo('no-such-video')")));
    EXPECT_TRUE(play().startedCountdown);
}

TEST_F(LuaLibraryBeforeCountdown, StartDialogueOpensTheSongsDialogueFile) {
    EXPECT_TRUE(runtime::isTrue(lua("return startDialogue('talk')")));
    EXPECT_TRUE(shown("startDialogue: Trying to load dialogue: mods/data/tollgate/talk.json"));
    EXPECT_TRUE(shown("startDialogue: Successfully loaded dialogue"));
    EXPECT_FALSE(play().lumenDialogue.isNull());
    EXPECT_FALSE(play().startedCountdown);  // the dialogue holds it until it closes
}

TEST_F(LuaLibraryBeforeCountdown, ADialogueWithoutLinesKeepsTheSongWaitingAndAMissingOneStartsIt) {
    // Both failures answer false but leave the song in different states: a file that exists
    // without lines keeps it waiting, while a file that is not found starts the countdown. The
    // order matters, since the second call ends the held state that the first one is checked
    // against.
    EXPECT_FALSE(runtime::isTrue(lua("return startDialogue('empty')")));
    EXPECT_TRUE(shown("startDialogue: Your dialogue file is badly formatted!"));
    EXPECT_TRUE(play().lumenDialogue.isNull());
    EXPECT_FALSE(play().startedCountdown);

    EXPECT_FALSE(runtime::isTrue(lua("return startDialogue('../../../etc/passwd')")));
    EXPECT_TRUE(shown("startDialogue: Dialogue file not found"));
    EXPECT_TRUE(play().startedCountdown);
}
