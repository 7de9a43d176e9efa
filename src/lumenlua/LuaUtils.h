#pragma once
// Statics shared by the script hosts and the play screen: the five hook answer markers that
// let a script cut a hook's distribution short or veto the game's action, and the walk of a
// dotted property path ("boyfriend.scale.x", "notes[0].alpha") over the running play screen.
//
// Markers are plain texts compared by content, so a script may return the literal text.
// Property paths go through reflection only: a field is read and written by its registered
// accessors, which convert or refuse a value of the wrong kind.
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"
#include "runtime/ClassBuilder.h"
#include "lumenlua/ScriptTweenOptions.h"

namespace lumenlua {

// The marker texts themselves, for code that compares with them directly; the statics of
// LuaUtils start as these.
namespace markers {
inline constexpr char stop[] = "##LUMENLUA_FUNCTIONSTOP";
inline constexpr char resume[] = "##LUMENLUA_FUNCTIONCONTINUE";
inline constexpr char stopLua[] = "##LUMENLUA_FUNCTIONSTOPLUA";
inline constexpr char stopHScript[] = "##LUMENLUA_FUNCTIONSTOPHSCRIPT";
inline constexpr char stopAll[] = "##LUMENLUA_FUNCTIONSTOPALL";
}  // namespace markers

class LuaUtils : public runtime::Object {
    LUMEN_OBJECT(LuaUtils)
    static std::string Function_Stop;
    static std::string Function_Continue;
    static std::string Function_StopLua;
    static std::string Function_StopHScript;
    static std::string Function_StopAll;
    // Function_Continue as one value, made again only when a script has changed its text, so
    // hook answers can be told from it by identity.
    static const runtime::Dynamic& continueMarker();

    // The object a path's first part names: the play screen for "game", "instance" and
    // "this", else a script-made object under that tag, else a variable or field of the
    // screen that scripts act on.
    static runtime::Dynamic getObjectDirectly(const std::string& objectName, bool allowTexts = true, bool allowMaps = false);
    // The owner of the last part (getProperty false: the value of the whole path).
    static runtime::Dynamic getPropertyLoop(const runtime::Ref<runtime::ArrayObj>& split, bool checkForTextsToo = true,
                                            bool getProperty = true, bool allowMaps = false);
    static runtime::Dynamic getVarInArray(const runtime::Dynamic& instance, const std::string& variable, bool allowMaps = false);
    // Writes one part; answers the value, or for an indexed part the container written to.
    static runtime::Dynamic setVarInArray(const runtime::Dynamic& instance, const std::string& variable, const runtime::Dynamic& value,
                                          bool allowMaps = false);
    static bool isMap(const runtime::Dynamic& variable);
    // The game-over screen while the player is dead, else the play screen.
    static runtime::Dynamic getTargetInstance();

    // True when the value is an instance of one of the classes (subclasses included).
    static bool isOfTypes(const runtime::Dynamic& value, const runtime::Ref<runtime::ArrayObj>& types);
    // A script text by tag, else the play screen's field of that name; null unless a text.
    static runtime::Dynamic getTextObject(const std::string& name);
    // The character group drawn first (script sprites added behind the characters go there).
    static runtime::Dynamic getLowestCharacterGroup();
    // A dotted field path inside one object, plain fields only (no brackets, no variables).
    static runtime::Dynamic getGroupStuff(const runtime::Dynamic& leArray, const std::string& variable, bool allowMaps = false);
    static runtime::Dynamic setGroupStuff(const runtime::Dynamic& leArray, const std::string& variable, const runtime::Dynamic& value,
                                          bool allowMaps = false);

    // Script vocabulary: names matched after lower-casing (and trimming, but for cameras);
    // a name no table lists gives the table's default.
    static runtime::Dynamic getTweenEaseByString(const std::string& ease = "");
    static int32_t getTweenTypeByString(const std::string& type = "");
    static int32_t blendModeFromString(const std::string& blend);
    static runtime::Dynamic cameraFromString(const std::string& cam);
    static runtime::Ref<ScriptTweenOptions> getLuaTween(const runtime::Dynamic& options);

    // Cancels the tag's tween, then finds what a tween on the path moves.
    static runtime::Dynamic tweenPrepare(const std::string& tag, const std::string& vars);
    static void cancelTween(const std::string& tag);
    static void cancelTimer(const std::string& tag);
    // Kills, removes and destroys the script sprite (text) under the tag, if any.
    static void resetSpriteTag(const std::string& tag);
    static void resetTextTag(const std::string& tag);
    // Sparrow frames, or packer frames for "pac", "packer" and "packeratlas".
    static void loadFrames(const runtime::Dynamic& spr, const std::string& image, const std::string& spriteType);
    // Adds an animation of frame indices ("0, 2, 4" or a list); plays it when nothing plays yet.
    static bool addAnimByIndices(const std::string& obj, const std::string& name, const std::string& prefix,
                                 const runtime::Dynamic& indices = nullptr, int32_t framerate = 24, bool loop = false);
    // The frame list of an indices argument: none is [0], a text "0, 2, 4" is read piece by
    // piece (a piece without a number is 0), anything else is used as it is.
    static runtime::Dynamic frameIndices(const runtime::Dynamic& indices);

    // A mod's setting by its save key: the player's value, else the default its
    // data/settings.json declares (remembered in the save data for the rest of the run).
    static runtime::Dynamic getModSetting(const std::string& saveTag, const std::optional<std::string>& modName = std::nullopt);

    // The name of a Lua type code ("nil" for nil and no value, "unknown" for the kinds
    // scripts do not handle).
    static std::string typeToString(int32_t type);
    // The platform the game was built for.
    static std::string getBuildTarget();

private:
    LuaUtils() = default;
};

}  // namespace lumenlua
