#pragma once
// Script code that LuaJIT runs where it runs no hooks: a finalizer (`__gc`), and a script's
// own hook (debug.sethook). LuaJIT marks itself inside a hook for both, and the watchdog's
// count hook (Watchdog), which alone stops Lua code, never fires there: a loop in either would
// freeze the game. Our C functions in their place (the file objects' `__gc`, the hook that
// debug.sethook installs) call the script's function through here:
//
// - first LuaJIT's in-hook mark is cleared: an error caught by a coroutine's resume clears it
//   (LuaJIT assumes no coroutine runs inside a hook), so a coroutine that only fails is
//   resumed once; LuaJIT puts the mark back itself when the finalizer or the hook returns;
// - then the function runs, hooks on again. A finalizer also runs under a time limit of its
//   own (`limited`): one can run where no call from the game is in progress (inside the game's
//   own pushes, or when the state closes, where the watch thread cannot set hooks), so a
//   count hook of ours stops it with the time-limit error once it has run `timeLimit`, or at
//   once when the call in progress is out of time.
#include <lua.hpp>

namespace llua {

class UnhookedCall {
public:
    // lua_call of the function under the `arguments` on top, with hooks on. Errors go on.
    static void call(lua_State* L, int arguments, int results);
    // lua_pcall of the function under the `arguments` on top, no result, with hooks on and
    // stopped once it has run the time limit; answers the status, the error on top.
    static int limited(lua_State* L, int arguments);
    // Raises the time-limit error when a limited call in progress has run out of time.
    static void stopIfPastDeadline(lua_State* L);
    // Whether a limited call is in progress.
    static bool limitedCallRuns();
};

}  // namespace llua
