// The values every script starts with, published in a fixed order before its top level runs.
// The play screen republishes the ones that change while the song runs.
#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Difficulty.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;

namespace {

Dynamic staticOf(const char* className, const char* name) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(className);
    return c ? runtime::getField(Dynamic(c), name) : Dynamic();
}

Dynamic callStatic(const char* className, const char* name) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(className);
    return c ? runtime::callField(Dynamic(c), name, {}) : Dynamic();
}

Dynamic inPathForm(const Dynamic& name) {
    return name.isNull() ? Dynamic() : Dynamic(backend::Paths::formatToSongPath(runtime::toString(name)));
}

}  // namespace

void ZestroLua::publishGlobals(const std::string& asPassed) {
    const auto songField = &backend::PlaySession::chartField;
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    const auto screen = [&](const char* field) { return runtime::getField(game, field); };
    const backend::SaveVariables& prefs = *backend::ClientPrefs::data;

    set("Function_StopLua", LuaUtils::Function_StopLua);
    set("Function_StopHScript", LuaUtils::Function_StopHScript);
    set("Function_StopAll", LuaUtils::Function_StopAll);
    set("Function_Stop", LuaUtils::Function_Stop);
    set("Function_Continue", LuaUtils::Function_Continue);
    set("luaDebugMode", false);
    set("luaDeprecatedWarnings", true);
    set("inChartEditor", false);

    set("curBpm", backend::Conductor::bpm);
    set("bpm", songField("bpm"));
    set("scrollSpeed", songField("speed"));
    set("crochet", backend::Conductor::crochet);
    set("stepCrochet", backend::Conductor::stepCrochet);
    const auto& music = flixel::FlxG::sound()->music;
    set("songLength", music ? music->get_length() : 0.0);
    set("songName", songField("song"));
    set("songPath", inPathForm(songField("song")));
    set("startedCountdown", false);
    set("curStage", songField("stage"));

    set("isStoryMode", backend::PlaySession::isStoryMode);
    const int32_t difficulty = backend::PlaySession::storyDifficulty;
    set("difficulty", difficulty);
    const Dynamic difficultyName = backend::Difficulty::list ? backend::Difficulty::list->get(difficulty) : Dynamic();
    set("difficultyName", difficultyName);
    set("difficultyPath", inPathForm(difficultyName));
    const int32_t week = backend::PlaySession::storyWeek;
    set("weekRaw", week);
    set("week", backend::WeekData::weeksList ? backend::WeekData::weeksList->get(week) : Dynamic());
    set("seenCutscene", backend::PlaySession::seenCutscene);
    set("hasVocals", songField("needsVoices"));

    set("cameraX", 0);
    set("cameraY", 0);
    set("screenWidth", flixel::FlxG::width);
    set("screenHeight", flixel::FlxG::height);

    for (const char* counter : {"curSection", "curBeat", "curStep", "curDecBeat", "curDecStep"}) set(counter, 0);
    for (const char* counter : {"score", "misses", "hits", "combo", "rating"}) set(counter, 0);
    set("ratingName", "");
    set("ratingFC", "");
    set("version", runtime::StringTools::trim(runtime::toString(staticOf("states.MainMenuState", "lumenEngineVersion"))));

    for (const char* flag : {"inGameOver", "mustHitSection", "altAnim", "gfSection"}) set(flag, false);

    set("healthGainMult", screen("healthGain"));
    set("healthLossMult", screen("healthLoss"));
    set("playbackRate", screen("playbackRate"));
    set("sustainsAsOneNote", screen("sustainsAsOneNote"));
    set("instakillOnMiss", screen("instakillOnMiss"));
    set("botPlay", screen("cpuControlled"));
    set("practice", screen("practiceMode"));

    for (int lane = 0; lane < 4; ++lane)
        for (const char* base : {"defaultPlayerStrumX", "defaultPlayerStrumY", "defaultOpponentStrumX", "defaultOpponentStrumY"})
            set(base + std::to_string(lane), 0);

    set("defaultBoyfriendX", screen("BF_X"));
    set("defaultBoyfriendY", screen("BF_Y"));
    set("defaultOpponentX", screen("DAD_X"));
    set("defaultOpponentY", screen("DAD_Y"));
    set("defaultGirlfriendX", screen("GF_X"));
    set("defaultGirlfriendY", screen("GF_Y"));

    set("boyfriendName", songField("player1"));
    set("dadName", songField("player2"));
    set("gfName", songField("gfVersion"));

    set("downscroll", prefs.downScroll);
    set("middlescroll", prefs.middleScroll);
    set("framerate", prefs.framerate);
    set("ghostTapping", prefs.ghostTapping);
    set("hideHud", prefs.hideHud);
    set("timeBarType", prefs.timeBarType);
    set("scoreZoom", prefs.scoreZoom);
    set("cameraZoomOnBeat", prefs.camZooms);
    set("flashingLights", prefs.flashing);
    set("noteOffset", prefs.noteOffset);
    set("healthBarAlpha", prefs.healthBarAlpha);
    set("noResetButton", prefs.noReset);
    set("lowQuality", prefs.lowQuality);
    set("shadersEnabled", prefs.shaders);
    set("scriptName", asPassed);
    set("currentModDirectory", backend::Mods::currentModDirectory);
    set("noteSkin", prefs.noteSkin);
    set("noteSkinPostfix", callStatic("objects.Note", "getNoteSkinPostfix"));
    set("splashSkin", prefs.splashSkin);
    set("splashSkinPostfix", callStatic("objects.NoteSplash", "getSplashSkinPostfix"));
    set("splashAlpha", prefs.splashAlpha);
    set("buildTarget", LuaUtils::getBuildTarget());
}

}  // namespace lumenlua
