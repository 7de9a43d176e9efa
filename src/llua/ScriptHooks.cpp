#include "llua/ScriptHooks.h"

#include <cstring>
#include <unordered_set>

#include "llua/LuaState.h"
#include "llua/UnhookedCall.h"
#include "llua/Watchdog.h"

namespace llua {

namespace {

// The registry key of the script's hook function, the script's own value.
const char kHookKey = 0;

// The states (by their allocator's argument) whose script hook is running.
std::unordered_set<void*>& inScriptHook() {
    static std::unordered_set<void*> states;
    return states;
}

// Instructions between looks at the watch while a script's hook runs.
constexpr int kInstructionsBetweenLooks = 1000;

void hook(lua_State* L, lua_Debug* event) {
    UnhookedCall::stopIfPastDeadline(L);
    void* state = LuaState::identityOf(L);
    if (inScriptHook().count(state)) {  // the script's hook's own events only count its time
        Watchdog::stopIfTimeUp(L);
        return;
    }
    lua_pushlightuserdata(L, const_cast<char*>(&kHookKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    static const char* const kNames[] = {"call", "return", "line", "count", "tail return"};
    lua_pushstring(L, kNames[event->event]);
    if (event->currentline >= 0)
        lua_pushinteger(L, event->currentline);
    else
        lua_pushnil(L);
    // While it runs, this hook also counts instructions, so the watch is looked at however
    // the script's hook loops; the script's events and count come back after.
    struct Running {
        lua_State* L;
        void* state;
        int mask, count;
        Running(lua_State* L, void* s) : L(L), state(s), mask(lua_gethookmask(L)), count(lua_gethookcount(L)) {
            inScriptHook().insert(s);
            lua_sethook(L, hook, mask | LUA_MASKCOUNT, kInstructionsBetweenLooks);
        }
        ~Running() {
            inScriptHook().erase(state);
            if (lua_gethook(L) == hook) lua_sethook(L, hook, mask, count);
        }
    } running(L, state);
    UnhookedCall::call(L, 2, 0);
}

// The thread argument, if any, comes first; hooks are the state's, whatever thread is named.
int firstArgument(lua_State* L) { return lua_type(L, 1) == LUA_TTHREAD ? 1 : 0; }

int setHook(lua_State* L) {
    Watchdog::stopIfTimeUp(L);
    if (UnhookedCall::limitedCallRuns()) return luaL_error(L, "a finalizer cannot set a hook");
    const int arg = firstArgument(L);
    lua_Hook with = nullptr;
    int mask = 0, count = 0;
    if (lua_isnoneornil(L, arg + 1)) {
        lua_settop(L, arg + 1);
    } else {
        const char* events = luaL_checkstring(L, arg + 2);
        luaL_checktype(L, arg + 1, LUA_TFUNCTION);
        count = luaL_optint(L, arg + 3, 0);
        with = hook;
        mask = (std::strchr(events, 'c') ? LUA_MASKCALL : 0) | (std::strchr(events, 'r') ? LUA_MASKRET : 0) |
               (std::strchr(events, 'l') ? LUA_MASKLINE : 0) | (count > 0 ? LUA_MASKCOUNT : 0);
    }
    lua_pushlightuserdata(L, const_cast<char*>(&kHookKey));
    lua_pushvalue(L, arg + 1);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_sethook(L, with, mask, count);
    return 0;
}

int getHook(lua_State* L) {
    const int mask = lua_gethookmask(L);
    const lua_Hook current = lua_gethook(L);
    if (current && current != hook) {
        lua_pushliteral(L, "external hook");
    } else {
        lua_pushlightuserdata(L, const_cast<char*>(&kHookKey));
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
    char events[4];
    char* end = events;
    if (mask & LUA_MASKCALL) *end++ = 'c';
    if (mask & LUA_MASKRET) *end++ = 'r';
    if (mask & LUA_MASKLINE) *end++ = 'l';
    lua_pushlstring(L, events, static_cast<size_t>(end - events));
    lua_pushinteger(L, lua_gethookcount(L));
    return 3;
}

}  // namespace

void ScriptHooks::open(lua_State* L) {
    lua_getglobal(L, LUA_DBLIBNAME);
    const luaL_Reg functions[] = {{"sethook", setHook}, {"gethook", getHook}, {nullptr, nullptr}};
    luaL_register(L, nullptr, functions);
    lua_pop(L, 1);
}

}  // namespace llua
