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
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;

namespace {

// Globals that are a field of the play screen, of the chart or of the preferences under
// another name: {global, field}.
struct Alias {
    // The name scripts see. Renaming one breaks scripts that read the old global, while the
    // compiler notices nothing.
    const char* global;
    // The name handed to getField or chartField at run time. It is plain text, so renaming the
    // member it refers to means changing this entry by hand.
    const char* field;
};

// Read from the running play screen. The pairs are copied as they stand, with no conversion:
// botPlay takes whatever cpuControlled holds when the script is created.
constexpr Alias kFromScreen[] = {
    {"healthGainMult", "healthGain"}, {"healthLossMult", "healthLoss"}, {"playbackRate", "playbackRate"},
    {"sustainsAsOneNote", "sustainsAsOneNote"}, {"instakillOnMiss", "instakillOnMiss"}, {"botPlay", "cpuControlled"},
    {"practice", "practiceMode"},
};
constexpr Alias kCharacterPlaces[] = {
    {"defaultBoyfriendX", "BF_X"}, {"defaultBoyfriendY", "BF_Y"}, {"defaultOpponentX", "DAD_X"},
    {"defaultOpponentY", "DAD_Y"}, {"defaultGirlfriendX", "GF_X"}, {"defaultGirlfriendY", "GF_Y"},
};
// Unlike the two tables above, these are looked up in the chart, so gfName is the chart's
// gfVersion. Moving an entry between tables changes the object it is read from.
constexpr Alias kCharacterNames[] = {{"boyfriendName", "player1"}, {"dadName", "player2"}, {"gfName", "gfVersion"}};
// Read from the preferences object. Some pairs differ only in case (downscroll and downScroll),
// and Lua names are case-sensitive, so both spellings matter.
constexpr Alias kPrefs[] = {
    {"downscroll", "downScroll"}, {"middlescroll", "middleScroll"}, {"framerate", "framerate"},
    {"ghostTapping", "ghostTapping"}, {"hideHud", "hideHud"}, {"timeBarType", "timeBarType"},
    {"scoreZoom", "scoreZoom"}, {"cameraZoomOnBeat", "camZooms"}, {"flashingLights", "flashing"},
    {"noteOffset", "noteOffset"}, {"healthBarAlpha", "healthBarAlpha"}, {"noResetButton", "noReset"},
    {"lowQuality", "lowQuality"}, {"shadersEnabled", "shaders"},
};

// Null stays null instead of being turned into text and then into a path, so a missing song or
// difficulty name gives a null path global too.
Dynamic inPathForm(const Dynamic& name) {
    return name.isNull() ? Dynamic() : Dynamic(backend::Paths::formatToSongPath(runtime::toString(name)));
}

}  // namespace

// Takes the play screen and preferences once, then copies values out of them one by one. A script
// therefore holds snapshots: a later change to a field reaches it only through another set. The
// argument is used only for scriptName.
void ZestroLua::publishGlobals(const std::string& asPassed) {
    const auto songField = &backend::PlaySession::chartField;
    // Fetched by class and field name, so this file needs no play screen header.
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    // This and pref capture locals by reference, which holds because neither outlives this call.
    const auto screen = [&](const char* field) { return runtime::getField(game, field); };
    const Dynamic prefs(backend::ClientPrefs::data);
    const auto pref = [&](const char* field) { return runtime::getField(prefs, field); };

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
    // Without loaded music the length is 0.0, so scripts can do arithmetic on songLength either
    // way.
    const auto& music = flixel::FlxG::sound()->music;
    set("songLength", music ? music->get_length() : 0.0);
    set("songName", songField("song"));
    set("songPath", inPathForm(songField("song")));
    set("startedCountdown", false);
    set("curStage", songField("stage"));

    set("isStoryMode", backend::PlaySession::isStoryMode);
    // Kept in a local so the number published and the list entry looked up below come from the
    // same value.
    const int32_t difficulty = backend::PlaySession::storyDifficulty;
    set("difficulty", difficulty);
    // With no difficulty list the name is null, and difficultyPath then becomes null as well
    // through inPathForm.
    const Dynamic difficultyName = backend::Difficulty::list ? backend::Difficulty::list->get(difficulty) : Dynamic();
    set("difficultyName", difficultyName);
    set("difficultyPath", inPathForm(difficultyName));
    // weekRaw is the index itself and week is the entry of weeksList at that index, or null when
    // there is no list.
    const int32_t week = backend::PlaySession::storyWeek;
    set("weekRaw", week);
    set("week", backend::WeekData::weeksList ? backend::WeekData::weeksList->get(week) : Dynamic());
    set("seenCutscene", backend::PlaySession::seenCutscene);
    set("hasVocals", songField("needsVoices"));

    set("cameraX", 0);
    set("cameraY", 0);
    set("screenWidth", flixel::FlxG::width);
    set("screenHeight", flixel::FlxG::height);

    // Starting values, so that a script's top level can already compare or add these without
    // meeting nil.
    for (const char* counter : {"curSection", "curBeat", "curStep", "curDecBeat", "curDecStep"}) set(counter, 0);
    for (const char* counter : {"score", "misses", "hits", "combo", "rating"}) set(counter, 0);
    set("ratingName", "");
    set("ratingFC", "");
    set("version", runtime::StringTools::trim(runtime::toString(backend::byname::staticOf("states.MainMenuState", "lumenEngineVersion"))));

    for (const char* flag : {"inGameOver", "mustHitSection", "altAnim", "gfSection"}) set(flag, false);

    for (const Alias& alias : kFromScreen) set(alias.global, screen(alias.field));

    // Four lanes times four bases makes sixteen globals, from defaultPlayerStrumX0 to
    // defaultOpponentStrumY3. The to_string matters: adding the bare int to a const char* would
    // move the pointer instead of appending the digit.
    for (int lane = 0; lane < 4; ++lane)
        for (const char* base : {"defaultPlayerStrumX", "defaultPlayerStrumY", "defaultOpponentStrumX", "defaultOpponentStrumY"})
            set(base + std::to_string(lane), 0);

    // Each table has to be paired with the reader of its own source: screen here, songField and
    // pref in the next two loops.
    for (const Alias& alias : kCharacterPlaces) set(alias.global, screen(alias.field));
    for (const Alias& alias : kCharacterNames) set(alias.global, songField(alias.field));
    for (const Alias& alias : kPrefs) set(alias.global, pref(alias.field));

    set("scriptName", asPassed);
    set("currentModDirectory", backend::Mods::currentModDirectory);
    set("noteSkin", pref("noteSkin"));
    set("noteSkinPostfix", backend::byname::callStatic("objects.Note", "getNoteSkinPostfix"));
    set("splashSkin", pref("splashSkin"));
    set("splashSkinPostfix", backend::byname::callStatic("objects.NoteSplash", "getSplashSkinPostfix"));
    set("splashAlpha", pref("splashAlpha"));
    set("buildTarget", LuaUtils::getBuildTarget());
}

}  // namespace lumenlua
