#pragma once
// The stack rule (runtime::StackRoom) at every entry into Lua code. LuaJIT runs Lua calls on
// its own stack, but each entry from C (a call from the game, a library function calling back,
// a coroutine resume) nests on the thread's native stack, where nothing of LuaJIT's counts
// it. So every such entry asks first:
//
// - the game's calls into a state go through `pcall`, which refuses the call with the error
//   when the stack is low, as the game's own nesting limit refuses one (Watchdog);
// - the library functions that call back into Lua from C (a coroutine resume or a wrapped
//   coroutine, print, string.format with `__tostring`, require, os.time through `__index`,
//   tostring with `__tostring`) are put behind a guard of ours that raises the error, and the
//   game's own ones (table.sort, load with a reader, the pattern functions...) call `check`.
//
// The error is a plain Lua error, so a script's pcall catches it once its stack is unwound.
// A guard is a C function of ours with no upvalue: where it calls the library's function, it
// calls it by the C pointer taken when the state opened, so nothing a script can reach
// (upvalues, environments, the registry) leads to the library's function without the guard.
// Answers, errors and the names errors give are the library's. The resumes are our own (on
// lua_resume, with the library's answers); tostring and print too, since the library's are
// not plain C functions. tostring calls `__tostring` itself, so a `__tostring` that calls
// tostring on itself nests, and ends at the rule, instead of looping. A chain of coroutines
// resuming each other is also held to 200 links (each costs a Lua stack of its own, so the
// native stack alone would let it take gigabytes), with the same error.
#include <lua.hpp>

namespace llua {

class StackGuard {
public:
    static constexpr const char* kMessage = "C stack overflow";

    // lua_pcall, or, when the stack is low, the function and its arguments replaced by the
    // error message and LUA_ERRRUN.
    static int pcall(lua_State* L, int arguments, int results);
    // Raises the error, placed at the caller's line, when the stack is low: a C function
    // that is about to call Lua code.
    static void check(lua_State* L);
    // Checks, then calls the library's C function `f` with the arguments in place, answering
    // all it answers; `f` runs in the environment of the calling function.
    static int callLibrary(lua_State* L, lua_CFunction f);
    // Puts the guards in place of the library's functions in the state's tables.
    static void open(lua_State* L);
};

}  // namespace llua
