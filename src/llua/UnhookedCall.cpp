#include "llua/UnhookedCall.h"

#include <chrono>

#include "llua/Watchdog.h"
#include "runtime/ScriptWatch.h"

namespace llua {

namespace {

using Clock = std::chrono::steady_clock;

// Instructions between looks at the clock in a limited call.
constexpr int kInstructionsBetweenLooks = 1000;

// When the innermost limited call in progress ends, if any (they run on the main thread).
bool limitedRuns = false;
Clock::time_point deadline;

int fail(lua_State* L) { return lua_error(L); }

void clearInHookMark(lua_State* L) {
    lua_State* co = lua_newthread(L);
    lua_pushcfunction(co, fail);
    lua_pushnil(co);
    lua_resume(co, 1);
    lua_pop(L, 1);
}

void deadlineHook(lua_State* L, lua_Debug*) {
    Watchdog::stopIfTimeUp(L);  // the call in progress ran out of time
    UnhookedCall::stopIfPastDeadline(L);
}

// Arguments: the function and its arguments. Runs it with the hook above in place of the state's.
int runLimited(lua_State* L) {
    Watchdog::stopIfTimeUp(L);
    clearInHookMark(L);
    lua_Hook hook = lua_gethook(L);
    const int mask = lua_gethookmask(L), count = lua_gethookcount(L);
    struct Restore {
        lua_State* L;
        lua_Hook hook;
        int mask, count;
        bool running;
        Clock::time_point until;
        ~Restore() {
            lua_sethook(L, hook, mask, count);
            limitedRuns = running;
            deadline = until;
        }
    } restore{L, hook, mask, count, limitedRuns, deadline};
    const auto limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(runtime::ScriptWatch::timeLimit)));
    const Clock::time_point ends = Clock::now() + limit;
    deadline = limitedRuns && deadline < ends ? deadline : ends;
    limitedRuns = true;
    lua_sethook(L, deadlineHook, LUA_MASKCOUNT, kInstructionsBetweenLooks);
    lua_call(L, lua_gettop(L) - 1, 0);
    return 0;
}

}  // namespace

void UnhookedCall::call(lua_State* L, int arguments, int results) {
    clearInHookMark(L);
    lua_call(L, arguments, results);
}

int UnhookedCall::limited(lua_State* L, int arguments) {
    lua_pushcfunction(L, runLimited);
    lua_insert(L, -arguments - 2);
    return lua_pcall(L, arguments + 1, 0, 0);
}

bool UnhookedCall::limitedCallRuns() { return limitedRuns; }

void UnhookedCall::stopIfPastDeadline(lua_State* L) {
    if (limitedRuns && Clock::now() >= deadline) {
        const std::string message = runtime::ScriptWatch::timeUpMessage();
        luaL_error(L, "%s", message.c_str());
    }
}

}  // namespace llua
