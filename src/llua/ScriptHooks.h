#pragma once
// debug.sethook and debug.gethook in place of the library's. LuaJIT runs a hook with its hooks
// off, so a script's hook that loops would never meet the watchdog's count hook (Watchdog) and
// would freeze the game. The hook debug.sethook installs is ours: it calls the script's function
// through UnhookedCall, hooks on, so the watchdog stops it as any other Lua code; the script's
// function does not see its own events (it would call itself without end). Answers, errors and
// what debug.gethook tells are the library's.
//
// The watchdog's hook, once a call is out of time, cannot be taken off by a script: setting a
// hook then is the time-limit error. A finalizer (FileMetatable) runs under a count hook of
// its own and cannot set a hook.
#include <lua.hpp>

namespace llua {

class ScriptHooks {
public:
    // Puts the functions in place in the state's debug library.
    static void open(lua_State* L);
};

}  // namespace llua
