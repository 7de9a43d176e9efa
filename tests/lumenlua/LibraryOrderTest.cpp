// The whole Lua function library as every script registers it: each name once, in one
// fixed order, global (one function for all scripts) or local to the registering script.
//
// Families built elsewhere are marked `pending` below until they are in this build: their
// names may still be missing, and those that are there must keep their places. With no
// group pending, the test checks the whole library.
#include <algorithm>
#include <set>
#include <sstream>

#include "llua/Lua_helper.h"
#include "LuaPlayFixture.h"

using runtime::Dynamic;

namespace {

struct Group {
    const char* what;
    bool pending;  // built on another branch and not merged yet
    const char* names;
};

// Registration order, group by group.
const Group kLibrary[] = {
        {"script management", true,
         "getRunningScripts setOnScripts setOnHScript setOnLuas callOnScripts callOnLuas callOnHScript "
         "callScript getGlobalFromScript setGlobalFromScript isRunning setVar getVar addLuaScript "
         "addHScript removeLuaScript removeHScript "},
        {"song loading, graphics loading and draw order", true,
         "loadSong loadGraphic loadFrames getObjectOrder setObjectOrder "},
        {"tweens, timers and mouse buttons", true,
         "startTween doTweenX doTweenY doTweenAngle doTweenAlpha doTweenZoom doTweenColor noteTweenX "
         "noteTweenY noteTweenAngle noteTweenDirection mouseClicked mousePressed mouseReleased "
         "noteTweenAlpha cancelTween runTimer cancelTimer "},
        {"score, health, colour, precache, game flow, characters and cameras", true,
         "addScore addMisses addHits setScore setMisses setHits getScore getMisses getHits setHealth "
         "addHealth getHealth FlxColor getColorFromName getColorFromString getColorFromHex "
         "addCharacterToList precacheImage precacheSound precacheMusic triggerEvent startCountdown "
         "endSong restartSong exitSong getSongPosition getCharacterX setCharacterX getCharacterY "
         "setCharacterY cameraSetTarget cameraShake cameraFlash cameraFade setRatingPercent setRatingName "
         "setRatingFC getMouseX getMouseY getMidpointX getMidpointY getGraphicMidpointX "
         "getGraphicMidpointY getScreenPositionX getScreenPositionY characterDance "},
        {"sprite creation and animation", true,
         "makeLuaSprite makeAnimatedLuaSprite makeGraphic addAnimationByPrefix addAnimation "
         "addAnimationByIndices playAnim addOffset setScrollFactor addLuaSprite setGraphicSize "
         "scaleObject updateHitbox updateHitboxFromGroup removeLuaSprite luaSpriteExists luaTextExists "
         "luaSoundExists "},
        {"object display, overlap, bar colours, dialogue and video", true,
         "setHealthBarColors setTimeBarColors setObjectCamera setBlendMode screenCenter objectsOverlap "
         "getPixelColor startDialogue startVideo "},
        {"sounds", true,
         "playMusic playSound stopSound pauseSound resumeSound soundFadeIn soundFadeOut soundFadeCancel "
         "getSoundVolume setSoundVolume getSoundTime setSoundTime getSoundPitch setSoundPitch "},
        {"mod settings, messages and closing", true,
         "getModSetting debugPrint close "},
        {"presence", true,
         "changeDiscordPresence changeDiscordClientID "},
        {"HScript bridge", true,
         "runHaxeCode runHaxeFunction addHaxeLibrary "},
        {"texture-atlas sprites", false,
         "makeAtlasSprite loadAnimateAtlas addAnimationBySymbol addAnimationBySymbolIndices "},
        {"reflection", true,
         "getProperty setProperty getPropertyFromClass setPropertyFromClass getPropertyFromGroup "
         "setPropertyFromGroup removeFromGroup callMethod callMethodFromClass createInstance addInstance "
         "instanceArg "},
        {"text objects", true,
         "makeLuaText setTextString setTextSize setTextWidth setTextHeight setTextAutoSize setTextBorder "
         "setTextColor setTextFont setTextItalic setTextAlignment getTextString getTextSize getTextFont "
         "getTextWidth addLuaText removeLuaText "},
        {"input, save data, files, strings and random numbers", true,
         "keyboardJustPressed keyboardPressed keyboardReleased anyGamepadJustPressed anyGamepadPressed "
         "anyGamepadReleased gamepadAnalogX gamepadAnalogY gamepadJustPressed gamepadPressed "
         "gamepadReleased keyJustPressed keyPressed keyReleased initSaveData flushSaveData "
         "getDataFromSave setDataFromSave eraseSaveData checkFileExists saveFile deleteFile "
         "getTextFromFile directoryFileList stringStartsWith stringEndsWith stringSplit stringTrim "
         "getRandomInt getRandomFloat getRandomBool "},
        {"custom substates", false,
         "openCustomSubstate closeCustomSubstate insertToCustomSubstate "},
        {"shaders", true,
         "initLuaShader setSpriteShader removeSpriteShader getShaderBool getShaderBoolArray getShaderInt "
         "getShaderIntArray getShaderFloat getShaderFloatArray setShaderBool setShaderBoolArray "
         "setShaderInt setShaderIntArray setShaderFloat setShaderFloatArray setShaderSampler2D "},
        {"deprecated names", false,
         "addAnimationByIndicesLoop objectPlayAnimation characterPlayAnim luaSpriteMakeGraphic "
         "luaSpriteAddAnimationByPrefix luaSpriteAddAnimationByIndices luaSpritePlayAnimation "
         "setLuaSpriteCamera setLuaSpriteScrollFactor scaleLuaSprite getPropertyLuaSprite "
         "setPropertyLuaSprite musicFadeIn musicFadeOut "},
};

// Registered for the one script only.
const std::set<std::string> kLocal = {"setOnScripts", "setOnHScript", "setOnLuas", "callOnScripts", "callOnLuas",
                                      "callOnHScript", "getModSetting", "close", "runHaxeCode", "runHaxeFunction",
                                      "addHaxeLibrary", "initLuaShader", "setSpriteShader"};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::vector<std::string> library() {
    std::vector<std::string> all;
    for (const Group& group : kLibrary)
        for (std::string& name : words(group.names)) all.push_back(std::move(name));
    return all;
}

class LibraryOrder : public LuaPlayTest {
protected:
    runtime::Ref<states::PlayState> makePlayScreen() override {
        // A fresh map keeps its names in the order of their first registration: this song's one script.
        llua::Lua_helper::callbacks->clear();
        return LuaPlayTest::makePlayScreen();
    }
};

}  // namespace

TEST_F(LibraryOrder, EveryNameIsRegisteredOnceInItsOrderGlobalOrLocal) {
    const std::vector<std::string> all = library();
    ASSERT_EQ(all.size(), 232u);
    ASSERT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());

    // The script lists the names it can call.
    std::string table;
    for (const std::string& name : all) table += "'" + name + "', ";
    start({{"mods/scripts/names.lua", "local names = {" + table + R"(}
        local found = {}
        for _, name in ipairs(names) do if type(_G[name]) == 'function' then found[#found + 1] = name end end
        bound = table.concat(found, ' ')
    )"}});
    const std::vector<std::string> bound = words(text("bound"));

    // The registration order: the global map's names as first registered.
    std::vector<std::string> registered;
    for (const Dynamic& key : llua::Lua_helper::callbacks->keys()) registered.push_back(key.stringValue());
    for (const std::string& name : registered)
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name << " is registered but not part of the library";
    EXPECT_EQ(registered, bound) << "registered out of order, or registered without being bound in the script";

    std::vector<std::string> expected;
    std::vector<std::string> missing;
    for (const Group& group : kLibrary)
        for (const std::string& name : words(group.names)) {
            const bool there = std::find(bound.begin(), bound.end(), name) != bound.end();
            if (there) expected.push_back(name);
            if (!there && !group.pending) ADD_FAILURE() << name << " (" << group.what << ") is not registered";
            if (!there && group.pending) missing.push_back(name);
        }
    EXPECT_EQ(bound, expected) << "the names are bound, but not in the library's order";
    for (const std::string& name : registered) {
        const bool local = kLocal.count(name) > 0;
        EXPECT_EQ(llua::Lua_helper::callbacks->get(Dynamic(name)).isNull(), local) << name << (local ? " should be local" : " should be global");
    }

    // What the pending groups still lack, for whoever merges them in.
    for (const Group& group : kLibrary) {
        if (!group.pending) continue;
        size_t lacking = 0;
        for (const std::string& name : words(group.names)) lacking += std::count(missing.begin(), missing.end(), name);
        if (lacking == 0) std::cout << "[ note ] all of \"" << group.what << "\" is registered: it is no longer pending\n";
    }
    std::cout << "[ note ] " << missing.size() << " names of pending groups are not registered yet\n";
}
