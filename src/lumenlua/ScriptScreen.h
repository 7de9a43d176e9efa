#pragma once
// What the Lua library functions reach of the running play screen: the screen itself, its
// tagged maps of script-made objects (modchartSprites, modchartTexts, modchartSounds, ...),
// and the state they add to and remove from (the game-over overlay while the player is
// dead). The screen is reached by its registered name, never through its header, and a
// missing one is the null-object error the dispatcher turns into a Lua error.
#include <string>

#include "runtime/Dynamic.h"
#include "runtime/MapObj.h"

namespace flixel {
class FlxState;
}

namespace lumenlua {

class ScriptScreen {
public:
    // The object under the tag in that map, or null.
    static runtime::Dynamic tagged(const char* mapName, const std::string& tag);
    // The state script objects are added to (LuaUtils::getTargetInstance).
    static flixel::FlxState& target();
    // A field of the screen (or of the game-over overlay) by name, null when there is none.
    static runtime::Dynamic field(const runtime::Dynamic& owner, const std::string& name);
    // The screen's getLuaObject: a script sprite, text (when asked) or sprite variable.
    static runtime::Dynamic luaObject(const std::string& tag, bool withTexts = true);
    // A tag as the making functions store it: every "." removed.
    static std::string withoutDots(std::string tag);
    // Takes the object under the tag off the target state (spliced out of its list); with
    // destroy it is also killed, destroyed and dropped from the map, else it stays for
    // showing again. A tag the map does not hold does nothing.
    static void removeTagged(const char* mapName, const std::string& tag, bool destroy);
};

}  // namespace lumenlua
