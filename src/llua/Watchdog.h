#pragma once
// Stops Lua code that runs too long inside one call from the game (a hook, a script's top
// level, a kept function), so a loop without end costs the song a few seconds, not the game.
//
// A thread of its own, running while any Lua state is open, looks at the call in progress a
// few times a second. Once the outermost call has run longer than `timeLimit`, it sets a
// count hook on every state the call runs through; the hook raises the error "script ran
// longer than N seconds" as soon as control is back in that state's Lua code, and again at
// every later instruction while the call goes on, so the script's own pcall cannot swallow
// it. Calls into Lua that start after that point are refused (Scope::expired), so scripts
// that call each other in a tree cannot keep the call going either. The states run interpreted (LuaState), where the hook
// sees every instruction; a single long C function (a huge string.rep, a pattern match that
// backtracks) and the game's own functions finish before the hook can act.
#include <lua.hpp>

#include <cstddef>

#include "runtime/ClassBuilder.h"

namespace llua {

class LuaState;

class Watchdog : public runtime::Object {
    LUMEN_OBJECT(Watchdog)
    // Seconds the outermost call may run (5 by default; reachable by name as
    // llua.Watchdog.timeLimit).
    static double timeLimit;

    // Calls into Lua nested deeper than this (script to game to script ...) are refused, so
    // scripts calling each other without end run out of this count, not of the C stack.
    static constexpr size_t kMaxNestedCalls = 200;

    // Marks Lua code running in a state for the time of a call from the game; the state
    // stays open until the scope ends, even when its script is stopped inside the call.
    class Scope {
    public:
        explicit Scope(LuaState& state);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // True when the call this one is nested in has run out of time: don't run Lua code.
        bool expired() const { return expired_; }
        // The number of calls into Lua in progress, this one included.
        size_t depth() const { return depth_; }

    private:
        LuaState& state_;
        bool expired_ = false;
        size_t depth_ = 0;
    };

    // Kept by LuaState: the thread runs while at least one state is open; a state is closed
    // here, where the watchdog cannot be setting a hook on it.
    static void stateOpened();
    static void closeState(lua_State* L);

private:
    Watchdog() = default;
};

}  // namespace llua
