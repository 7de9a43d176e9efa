#pragma once
// Stops Lua code that runs too long inside one call from the game (a hook, a script's top
// level, a kept function), so a loop without end costs the song a few seconds, not the game.
//
// The time and the nesting are kept by runtime::ScriptWatch, shared with HScript. Once the
// outermost call has run longer than the limit, the watch thread sets a count hook on every
// state the call runs through; the hook raises the error "script ran longer than N seconds"
// as soon as control is back in that state's Lua code, and again at every later instruction
// while the call goes on, so the script's own pcall cannot swallow it. Calls into Lua that
// start after that point are refused (Scope::expired), so scripts that call each other in a
// tree cannot keep the call going either. The states run interpreted (LuaState), where the
// hook sees every instruction. The hook never fires inside a C function, so the library
// functions a script can make run long are our own (WatchedLibrary) and look at the watch
// as they go (stopIfTimeUp).
#include <lua.hpp>

#include <atomic>

#include "runtime/ClassBuilder.h"
#include "runtime/ScriptMemory.h"
#include "runtime/ScriptWatch.h"

namespace llua {

class LuaState;

class Watchdog : public runtime::Object {
    LUMEN_OBJECT(Watchdog)
    // Marks Lua code running in a state for the time of a call from the game; the state
    // stays open until the scope ends, even when its script is stopped inside the call.
    // Inline, in LuaState.h (which its users include): every hook call opens one.
    class Scope {
    public:
        explicit Scope(LuaState& state);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Why the call must run no Lua code (runtime::ScriptWatch::Call::refusal), or null.
        const char* refusal() const { return call_.refusal(); }
        // This outermost call ran out of time.
        bool ranOutOfTime() const { return call_.ranOutOfTime(); }
        // No script code was running when the call began, so the state has no call in progress.
        bool outermost() const { return call_.outermost(); }

    private:
        // Counts the scope among the state's calls in progress; the last one to end closes a
        // state whose close waited for it.
        struct InCall {
            explicit InCall(LuaState& state);
            ~InCall();
            LuaState& state;
        };
        runtime::ScriptMemory::Charging charging_;  // the game's values the call makes count for the script
        InCall inCall_;
        runtime::ScriptWatch::Call call_;  // ended before the state may close
    };

    // Kept by LuaState: the watch runs while at least one state is open; a state is closed
    // here, where the watch cannot be setting a hook on it.
    static void stateOpened();
    static void closeState(lua_State* L);

    // Raises the time-limit error when the call that `L` runs in is out of time.
    static void stopIfTimeUp(lua_State* L);

private:
    Watchdog() = default;
    // `L`, its stop hook taken off when it is left from a call that has ended, so it goes
    // before the state runs again (a hook the watch sets late still takes itself off when it
    // runs); nothing to look at until the watch has set one.
    static lua_State* withoutLeftHook(lua_State* L) { return stopHooksSet_.load(std::memory_order_relaxed) ? withoutStopHook(L) : L; }
    static lua_State* withoutStopHook(lua_State* L);
    // On the watch thread, for every state of a call whose time is up: each stops as soon as
    // control is back in its Lua code.
    static void setStopHook(void* host);
    static inline std::atomic<bool> stopHooksSet_{false};
};

}  // namespace llua
