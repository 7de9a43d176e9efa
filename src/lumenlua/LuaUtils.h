#pragma once
// Statics shared by the script hosts and the play screen: the five hook answer markers that
// let a script cut a hook's distribution short or veto the game's action, and the walk of a
// dotted property path ("boyfriend.scale.x", "notes[0].alpha") over the running play screen.
//
// Markers are plain texts compared by content, so a script may return the literal text.
// Property paths go through reflection only: a field is read and written by its registered
// accessors, which convert or refuse a value of the wrong kind.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"
#include "runtime/ClassBuilder.h"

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

private:
    LuaUtils() = default;
};

}  // namespace lumenlua
