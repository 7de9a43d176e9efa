// The whole Lua function library as every script registers it: each name once, in one
// fixed order, global (one function for all scripts) or local to the registering script.
#include <algorithm>
#include <set>
#include <sstream>

#include "llua/Lua_helper.h"
#include "lumenlua/ScriptedSong.h"

using runtime::Dynamic;

namespace {

// Compares the Lua functions a script really gets with a hand-kept list of names, arranged in
// groups whose order is the expected registration order. The groups are flattened into one list,
// which is written into a Lua script as a table; the script reports which of those names are
// functions in its globals. That report is compared with the list and with the keys of the static
// callback map, which keeps insertion order. The map therefore has to be emptied before the play
// screen is made. A key with a null value marks a name local to its script.
struct Group {
    const char* what;
    const char* names;
};

// Registration order, group by group.
const Group kLibrary[] = {
        {"script management",
         "getRunningScripts setOnScripts setOnHScript setOnLuas callOnScripts callOnLuas callOnHScript "
         "callScript getGlobalFromScript setGlobalFromScript isRunning setVar getVar addLuaScript "
         "addHScript removeLuaScript removeHScript "},
        {"song loading, graphics loading and draw order",
         "loadSong loadGraphic loadFrames getObjectOrder setObjectOrder "},
        {"tweens, timers and mouse buttons",
         "startTween doTweenX doTweenY doTweenAngle doTweenAlpha doTweenZoom doTweenColor noteTweenX "
         "noteTweenY noteTweenAngle noteTweenDirection mouseClicked mousePressed mouseReleased "
         "noteTweenAlpha cancelTween runTimer cancelTimer "},
        {"score, health, colour, precache, game flow, characters and cameras",
         "addScore addMisses addHits setScore setMisses setHits getScore getMisses getHits setHealth "
         "addHealth getHealth FlxColor getColorFromName getColorFromString getColorFromHex "
         "addCharacterToList precacheImage precacheSound precacheMusic triggerEvent startCountdown "
         "endSong restartSong exitSong getSongPosition getCharacterX setCharacterX getCharacterY "
         "setCharacterY cameraSetTarget cameraShake cameraFlash cameraFade setRatingPercent setRatingName "
         "setRatingFC getMouseX getMouseY getMidpointX getMidpointY getGraphicMidpointX "
         "getGraphicMidpointY getScreenPositionX getScreenPositionY characterDance "},
        {"sprite creation and animation",
         "makeLuaSprite makeAnimatedLuaSprite makeGraphic addAnimationByPrefix addAnimation "
         "addAnimationByIndices playAnim addOffset setScrollFactor addLuaSprite setGraphicSize "
         "scaleObject updateHitbox updateHitboxFromGroup removeLuaSprite luaSpriteExists luaTextExists "
         "luaSoundExists "},
        {"object display, overlap, bar colours, dialogue and video",
         "setHealthBarColors setTimeBarColors setObjectCamera setBlendMode screenCenter objectsOverlap "
         "getPixelColor startDialogue startVideo "},
        {"sounds",
         "playMusic playSound stopSound pauseSound resumeSound soundFadeIn soundFadeOut soundFadeCancel "
         "getSoundVolume setSoundVolume getSoundTime setSoundTime getSoundPitch setSoundPitch "},
        {"mod settings, messages and closing",
         "getModSetting debugPrint close "},
        {"presence",
         "changeDiscordPresence changeDiscordClientID "},
        {"HScript bridge",
         "runHaxeCode runHaxeFunction addHaxeLibrary "},
        {"texture-atlas sprites",
         "makeAtlasSprite loadAnimateAtlas addAnimationBySymbol addAnimationBySymbolIndices "},
        {"reflection",
         "getProperty setProperty getPropertyFromClass setPropertyFromClass getPropertyFromGroup "
         "setPropertyFromGroup removeFromGroup callMethod callMethodFromClass createInstance addInstance "
         "instanceArg "},
        {"text objects",
         "makeLuaText setTextString setTextSize setTextWidth setTextHeight setTextAutoSize setTextBorder "
         "setTextColor setTextFont setTextItalic setTextAlignment getTextString getTextSize getTextFont "
         "getTextWidth addLuaText removeLuaText "},
        {"input, save data, files, strings and random numbers",
         "keyboardJustPressed keyboardPressed keyboardReleased anyGamepadJustPressed anyGamepadPressed "
         "anyGamepadReleased gamepadAnalogX gamepadAnalogY gamepadJustPressed gamepadPressed "
         "gamepadReleased keyJustPressed keyPressed keyReleased initSaveData flushSaveData "
         "getDataFromSave setDataFromSave eraseSaveData checkFileExists saveFile deleteFile "
         "getTextFromFile directoryFileList stringStartsWith stringEndsWith stringSplit stringTrim "
         "getRandomInt getRandomFloat getRandomBool "},
        {"custom substates",
         "openCustomSubstate closeCustomSubstate insertToCustomSubstate "},
        {"shaders",
         "initLuaShader setSpriteShader removeSpriteShader getShaderBool getShaderBoolArray getShaderInt "
         "getShaderIntArray getShaderFloat getShaderFloatArray setShaderBool setShaderBoolArray "
         "setShaderInt setShaderIntArray setShaderFloat setShaderFloatArray setShaderSampler2D "},
        {"deprecated names",
         "addAnimationByIndicesLoop objectPlayAnimation characterPlayAnim luaSpriteMakeGraphic "
         "luaSpriteAddAnimationByPrefix luaSpriteAddAnimationByIndices luaSpritePlayAnimation "
         "setLuaSpriteCamera setLuaSpriteScrollFactor scaleLuaSprite getPropertyLuaSprite "
         "setPropertyLuaSprite musicFadeIn musicFadeOut "},
};

// Registered for the one script only.
const std::set<std::string> kLocal = {"setOnScripts", "setOnHScript", "setOnLuas", "callOnScripts", "callOnLuas",
                                      "callOnHScript", "getModSetting", "close", "runHaxeCode", "runHaxeFunction",
                                      "addHaxeLibrary", "initLuaShader", "setSpriteShader"};

// Splits on runs of whitespace, so leading, trailing or doubled spaces give no empty words and an
// empty text gives an empty list. The name lists rely on this: each string piece ends in a space,
// since C++ joins neighbouring literals directly and "getVar addLuaScript" followed by
// "addHScript" would otherwise fuse into one name.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Flattens the groups in table order, so moving a group or a name within one changes the expected
// registration order. The temporary list from words lives until its loop ends, which lets the
// strings be moved out of it.
std::vector<std::string> library() {
    std::vector<std::string> all;
    for (const Group& group : kLibrary)
        for (std::string& name : words(group.names)) all.push_back(std::move(name));
    return all;
}

// Starts a scripted song with an empty callback map, so that the key order seen by the test comes
// from this song's script alone.
class LibraryOrder : public ScriptedSong {
protected:
    runtime::Ref<states::PlayState> makePlayScreen() override {
        // A fresh map keeps its names in the order of their first registration: this song's one script.
        llua::Lua_helper::callbacks->clear();
        // The base call comes after the clearing. The other way round, the names registered while
        // the play screen is made would be wiped before the test could read them.
        return ScriptedSong::makePlayScreen();
    }
};

}  // namespace

TEST_F(LibraryOrder, EveryNameIsRegisteredOnceInItsOrderGlobalOrLocal) {
    const std::vector<std::string> all = library();
    // Guards the list itself: adding or dropping a library function means changing this number
    // along with the group it belongs to. It is an assertion because the comparisons below mean
    // nothing with a wrong list.
    ASSERT_EQ(all.size(), 232u);
    // A set drops repeats, so a name listed twice makes it smaller than the list; 232 entries with
    // one repeat would give 231.
    ASSERT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());

    // The script lists the names it can call.
    std::string table;
    // Builds the inside of a Lua table, such as 'getRunningScripts', 'setOnScripts', and so on.
    // The comma left after the last name is legal in a Lua table constructor.
    for (const std::string& name : all) table += "'" + name + "', ";
    // The script looks each name up in _G, where global and local functions alike appear as plain
    // functions. It collects the hits in list order and leaves them in the global bound, joined by
    // spaces. A name that is not bound is skipped without an error.
    start({{"mods/scripts/names.lua", "local names = {" + table + R"(}
        local found = {}
        for _, name in ipairs(names) do if type(_G[name]) == 'function' then found[#found + 1] = name end end
        bound = table.concat(found, ' ')
    )"}});
    // Splitting at spaces undoes the script's table.concat, as no function name contains a space.
    const std::vector<std::string> bound = words(globalText("bound"));

    // The registration order: the global map's names as first registered.
    std::vector<std::string> registered;
    for (const Dynamic& key : llua::Lua_helper::callbacks->keys()) registered.push_back(key.stringValue());
    // This loop names each stray registration on its own, which is easier to read than the
    // mismatch of two long lists below.
    for (const std::string& name : registered)
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name << " is registered but not part of the library";
    // The script's report follows the list's order while the map's keys follow registration, so
    // their being equal shows that registration keeps to that order.
    EXPECT_EQ(registered, bound) << "registered out of order, or registered without being bound in the script";

    // Together with the check above this ties all three lists to each other: expected, callable
    // from the script, and registered.
    EXPECT_EQ(bound, all) << "a name is missing, or the names are bound out of the library's order";
    for (const std::string& name : registered) {
        const bool local = kLocal.count(name) > 0;
        // A local name is a key in the map but holds null, while a global one holds its function.
        // For example, close must give null here and getVar must not. Since the loop runs over the
        // map's own keys, a null cannot come from an absent key.
        EXPECT_EQ(llua::Lua_helper::callbacks->get(Dynamic(name)).isNull(), local) << name << (local ? " should be local" : " should be global");
    }
}
