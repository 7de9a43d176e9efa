// Lua scripts from a mod's scripts/ folder and the song's data folder, run by the real play
// screen on the game's own song: what they change, what they veto, what they draw, and that
// their errors never stop the song.
//
// The scripts reach the game through four functions handed to every script the way HScript
// code hands them (ZestroLua.customFunctions), built on the property paths.
#include <algorithm>
#include <chrono>

#include "flixel/FlxCamera.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ModchartSprite.h"
#include "lumenlua/ScriptedSong.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "substates/GameOverSubstate.h"

using lumenlua::LuaUtils;
using runtime::Dynamic;

namespace {

// Splits a path at its dots: 'boyfriend.x' gives 'boyfriend' and 'x'. Brackets stay with their
// name, so 'unspawnNotes[0].alpha' gives 'unspawnNotes[0]' and 'alpha', and the index is left to
// LuaUtils. A path without a dot, even an empty one, gives one part, so callers may take back()
// without a check.
Dynamic pathParts(const std::string& path) {
    auto parts = runtime::makeArray();
    size_t start = 0;
    // Adds the pieces that end at a dot; the piece after the last dot is added below the loop.
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) parts->items.emplace_back(path.substr(start, dot - start));
    parts->items.emplace_back(path.substr(start));
    return Dynamic(parts);
}

// Finds the owner of the last part, then reads that part from it. getPropertyLoop gets the whole
// list, last part included, and its result is used as the owner.
Dynamic getProperty(const std::string& path) {
    const Dynamic parts = pathParts(path);
    const std::string last = runtime::toString(parts.arrayPtr()->items.back());
    // A single name has no owner in the path, so it is read from the target instance, which is the
    // game over overlay while the player is dead.
    if (parts.arrayPtr()->items.size() == 1) return LuaUtils::getVarInArray(LuaUtils::getTargetInstance(), last);
    return LuaUtils::getVarInArray(LuaUtils::getPropertyLoop(runtime::Ref<runtime::ArrayObj>(parts.arrayPtr())), last);
}

// Resolves the owner as getProperty does, then writes the last part. That part may carry an index
// of its own, as in 'singAnimations[1]'.
void setProperty(const std::string& path, const Dynamic& value) {
    const Dynamic parts = pathParts(path);
    const std::string last = runtime::toString(parts.arrayPtr()->items.back());
    const Dynamic owner = parts.arrayPtr()->items.size() == 1
                              ? LuaUtils::getTargetInstance()
                              : LuaUtils::getPropertyLoop(runtime::Ref<runtime::ArrayObj>(parts.arrayPtr()));
    LuaUtils::setVarInArray(owner, last, value);
}

// customFunctions is shared by the scripts rather than owned by one, so a function has to be in it
// before the scripts are loaded.
void give(const char* name, runtime::NativeFunction::Body body) {
    lumenlua::ZestroLua::customFunctions->set(Dynamic(name), Dynamic(runtime::makeFunction(std::move(body))));
}

class LuaSong : public ScriptedSong {
protected:
    void beforeScripts() override {
        give("getProperty", [](runtime::Args a) { return getProperty(runtime::toString(a[0])); });
        // A call without a second argument writes null.
        give("setProperty", [](runtime::Args a) {
            setProperty(runtime::toString(a[0]), a.size() > 1 ? a[1] : Dynamic());
            return Dynamic(true);
        });
        // Stores into the play screen's variables, which is how a script's results come back to
        // the tests.
        give("setVar", [](runtime::Args a) {
            states::PlayState::instance->variables->set(a[0], a.size() > 1 ? a[1] : Dynamic());
            return Dynamic();
        });
        // Arguments are tag, x, y, side, colour and camera name. They are read without a size
        // check, so a script has to pass all six. The side serves as both width and height.
        give("makeBox", [](runtime::Args a) {
            // Clears what the tag held before, so a second makeBox with one tag does not leave the
            // earlier sprite behind.
            LuaUtils::resetSpriteTag(runtime::toString(a[0]));
            auto box = runtime::make<lumenlua::ModchartSprite>(runtime::toFloat(a[1]), runtime::toFloat(a[2]));
            box->makeGraphic(runtime::toInt(a[3]), runtime::toInt(a[3]), runtime::toInt(a[4]), false, "");
            box->setCameras({runtime::Ref<flixel::FlxCamera>(LuaUtils::cameraFromString(runtime::toString(a[5])).as<flixel::FlxCamera>())});
            // The map lets property paths find the sprite by its tag; add() is what puts it on the
            // screen.
            states::PlayState::instance->modchartSprites->set(a[0], Dynamic(box));
            states::PlayState::instance->add(box);
            return Dynamic();
        });
    }
};

}  // namespace

TEST_F(LuaSong, ModScriptsWritePathsIntoThePlayScreenCharactersNotesAndArrays) {
    start({{"mods/scripts/paths.lua", R"(
        function onCreatePost()
          setProperty('boyfriend.x', 123)
          setProperty('dad.alpha', 0.5)
          setProperty('unspawnNotes[0].alpha', 0.25)
          setProperty('singAnimations[1]', 'singDOWN-alt')
          setProperty('camGame.zoom', getProperty('defaultCamZoom'))
          setVar('seen', songName .. '|' .. boyfriendName .. '|' .. tostring(isStoryMode) .. '|' .. scriptName)
          setVar('health', nil)
          setVar('readHealth', getProperty('health'))
        end
        function onUpdate(elapsed) updates = (updates or 0) + 1 setVar('updates', updates) end
    )"}});
    driver->step(10);
    EXPECT_EQ(play().boyfriend->x, 123);
    EXPECT_DOUBLE_EQ(play().dad->get_alpha(), 0.5);
    // Here the index sits in the middle of the path; singAnimations[1] covers an index in its last
    // part.
    EXPECT_DOUBLE_EQ(play().unspawnNotes->items[0].as<objects::Note>()->get_alpha(), 0.25);
    EXPECT_EQ(runtime::toString(play().singAnimations->items[1]), "singDOWN-alt");
    EXPECT_EQ(runtime::toString(variable("seen")),
              runtime::toString(runtime::getField(states::PlayState::SONG, "song")) + "|" +
                  runtime::toString(runtime::getField(states::PlayState::SONG, "player1")) + "|false|mods/scripts/paths.lua");
    EXPECT_EQ(runtime::toFloat(variable("readHealth")), play().get_health());  // a null custom variable hides nothing on reading
    // Ten steps should give about ten updates; one is allowed to be missing.
    EXPECT_GE(runtime::toInt(variable("updates")), 9);
}

TEST_F(LuaSong, AStopMarkerFromTheSongsDataFolderVetoesTheDeath) {
    start({{"mods/data/tollgate/veto.lua", "function onGameOver() vetoes = (vetoes or 0) + 1 setVar('vetoes', vetoes) return Function_Stop end"}});
    driver->step(3);
    play().set_health(-1);
    driver->step(5);
    EXPECT_FALSE(play().isDead);
    EXPECT_FALSE(substates::GameOverSubstate::instance);
    // Shows that the death was really asked for and refused, not merely that it never came up. The
    // count may be higher, since health stays below zero for several steps.
    EXPECT_GE(runtime::toInt(variable("vetoes")), 1);
}

TEST_F(LuaSong, WhileThePlayerIsDeadPathsReachTheGameOverOverlay) {
    start({{"mods/scripts/over.lua", "function onGameOverStart() setVar('over', inGameOver) setProperty('boyfriend.alpha', 0.3) end"}});
    driver->step(3);
    const double before = play().boyfriend->get_alpha();
    play().set_health(-1);
    // The overlay need not open on the step in which health runs out, so it gets up to 30 steps.
    for (int i = 0; i < 30 && !substates::GameOverSubstate::instance; ++i) driver->step();
    ASSERT_TRUE(substates::GameOverSubstate::instance);
    EXPECT_TRUE(runtime::isTrue(variable("over")));
    EXPECT_NEAR(substates::GameOverSubstate::instance->boyfriend->get_alpha(), 0.3, 1e-9);
    // The same path would have changed the play screen's boyfriend had it still been resolved
    // there.
    EXPECT_EQ(play().boyfriend->get_alpha(), before);
}

// The song opens on a black game camera, so the sprite goes on the play screen's top camera.
TEST_F(LuaSong, AScriptsSpriteIsDrawnWhereItsPathsPutIt) {
    // The box is made at 0, 0 and moved by paths alone. With a side of 240 at 520, 240 it covers
    // 520 to 760 across and 240 to 480 down, so its middle is the pixel 640, 360. Scroll factors
    // of 0 keep camera scrolling from shifting it. The colour -16711936 is 0xFF00FF00 as a signed
    // number.
    start({{"mods/scripts/box.lua", R"(
        function onCreatePost()
          makeBox('box', 0, 0, 240, -16711936, 'other')   -- opaque green
          setProperty('box.scrollFactor.x', 0)
          setProperty('box.scrollFactor.y', 0)
          setProperty('box.x', 520)
          setProperty('box.y', 240)
        end
    )"}});
    driver->step(10);
    const uint32_t centre = driver->pixel(640, 360);
    EXPECT_EQ(centre & 0x00FFFFFF, 0x0000FF00u) << std::hex << centre;
    EXPECT_NE(driver->pixel(20, 700) & 0x00FFFFFF, 0x0000FF00u);
}

// Songs whose scripts get a short time limit (the game's start values are set again before
// the song, so it is set as the scripts are handed out).
class LuaSongShortLimit : public LuaSong {
protected:
    void beforeScripts() override {
        LuaSong::beforeScripts();
        runtime::ScriptWatch::timeLimit = 0.2;
    }
};

TEST_F(LuaSongShortLimit, ErrorsAndEndlessHooksShowInTheDebugListWhileTheSongPlays) {
    // The flag failed is set before error() is called, so onUpdate raises its error once and then
    // runs quietly.
    start({{"mods/scripts/broken.lua", R"(
        luaDebugMode = true
        function onStartCountdown() while true do end end
        function onUpdate() if not failed then failed = true error('oops, broken') end end
    )"}});
    driver->step(3);
    EXPECT_TRUE(shown("ERROR (onStartCountdown): mods/scripts/broken.lua: onStartCountdown is switched off for the rest of the song: "
                      "script ran longer than"))
        << ::testing::PrintToString(debugLines());
    EXPECT_TRUE(shown("ERROR (onUpdate): mods/scripts/broken.lua:4: oops, broken")) << ::testing::PrintToString(debugLines());
    // A hook cut off in onStartCountdown does not count as a veto of the countdown.
    EXPECT_TRUE(play().startedCountdown);
    const double position = backend::Conductor::songPosition;
    driver->step(30);
    EXPECT_GT(backend::Conductor::songPosition, position + 300);
}

// Without debug mode, in either language: the first stop says which hook of which script is
// off and why, once; the hook is not called again.
TEST_F(LuaSongShortLimit, AHookStoppedForItsTimeIsSwitchedOffWithOneLineInEitherLanguage) {
    // Both scripts store their call count before entering the endless loop, so the number survives
    // the stop.
    start({{"mods/scripts/slow.lua", "function onUpdate() setVar('luaCalls', (getVar('luaCalls') or 0) + 1) while true do end end"},
           {"mods/scripts/slow.hx", "var calls = 0;\nfunction onUpdate(elapsed) { calls++; setVar('hxCalls', calls); while (true) {} }"}});
    driver->step(10);
    for (const auto& [file, calls] : {std::pair{"slow.lua", "luaCalls"}, std::pair{"slow.hx", "hxCalls"}}) {
        const std::string line = std::string("mods/scripts/") + file + ": onUpdate is switched off for the rest of the song: script ran longer than 0.2 seconds";
        const std::vector<std::string> lines = debugLines();
        // Ten steps have passed, so a hook that was still being called would show as a count above
        // 1 here or in the call counter.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }), 1)
            << ::testing::PrintToString(lines);
        EXPECT_EQ(number(calls), 1) << file;
    }
}

// One pattern match that would run for minutes in C: the song loses the limit, shows why, plays on.
TEST_F(LuaSongShortLimit, ALongPatternMatchInOnCreatePostCostsTheLimitAndTheSongPlaysOn) {
    const auto begin = std::chrono::steady_clock::now();
    // There is no b among the 3000 letters, so the four lazy runs try a huge number of splits
    // before giving up. The pcall would swallow an ordinary error; the stop has to reach the debug
    // list in spite of it.
    start({{"mods/scripts/match.lua", "function onCreatePost() pcall(string.find, string.rep('a', 3000), '.-.-.-.-b') end"}});
    // The clock starts before start() because onCreatePost runs inside it. The bound is far above
    // the 0.2 second limit to leave room for loading the song.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 60);
    EXPECT_TRUE(shown("ERROR (onCreatePost): mods/scripts/match.lua: onCreatePost is switched off for the rest of the song: "
                      "script ran longer than 0.2 seconds"))
        << ::testing::PrintToString(debugLines());
    const double position = backend::Conductor::songPosition;
    driver->step(30);
    EXPECT_GT(backend::Conductor::songPosition, position + 300);
}

TEST_F(LuaSong, AScriptThatFailsToLoadAlertsOnceAndTheSongGoesOn) {
    // Capturing begins before start(), since the alert is printed while the scripts load.
    testing::internal::CaptureStderr();
    start({{"mods/data/tollgate/bad.lua", "this is not lua"}, {"mods/data/tollgate/good.lua", "function onUpdate() setVar('ran', true) end"}});
    driver->step(20);
    const std::string alerts = testing::internal::GetCapturedStderr();
    size_t count = 0;
    for (size_t at = alerts.find("Error on lua script!"); at != std::string::npos; at = alerts.find("Error on lua script!", at + 1)) ++count;
    // One alert for the bad script and none for the good one.
    EXPECT_EQ(count, 1u) << alerts;
    const double position = backend::Conductor::songPosition;
    driver->step(20);
    EXPECT_GT(backend::Conductor::songPosition, position + 200);
    EXPECT_TRUE(runtime::isTrue(variable("ran")));
    // The script that failed to load keeps its place in luaArray, so indexes into the list count
    // it too.
    EXPECT_EQ(play().luaArray->items.size(), 2u);
}
