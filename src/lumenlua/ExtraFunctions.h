#pragma once
// The Lua functions for input (keys, gamepads, the game's named actions), a script's own
// save slots, plain file access, four text functions and the framework's random numbers.
// All are global and hold no script: they act on the framework's input managers, on the
// running play screen's `modchartSaves` and `controls`, and on the files of the game folder.
//
// File paths that are not marked absolute stay inside the game's trees by the one
// confinement rule (backend::SafePath): a path that climbs out of the mods folder is refused
// as the function's failure, never opened. A script's save folder is a part of the game's
// save path, which the save slot itself keeps inside the save root.
#include "runtime/ClassBuilder.h"

namespace lumenlua {

class ZestroLua;

class ExtraFunctions : public runtime::Object {
    LUMEN_OBJECT(ExtraFunctions)
    static void implement(ZestroLua& script);

private:
    ExtraFunctions() = default;
};

}  // namespace lumenlua
