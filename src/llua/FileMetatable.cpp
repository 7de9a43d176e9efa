#include "llua/FileMetatable.h"

#include <stdexcept>
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "llua/LuaState.h"
#include "llua/StackGuard.h"
#include "llua/UnhookedCall.h"
#include "runtime/Log.h"

namespace llua {

namespace {

// The library's debug.setmetatable, a plain C function, taken when the first state opens.
lua_CFunction librarySetMetatable = nullptr;

int collect(lua_State* L);

// Pushes field `name` of the view of the userdata at index 1 (nil when it has none).
void pushViewField(lua_State* L, const char* name) {
    if (!lua_getmetatable(L, 1)) {
        lua_pushnil(L);
        return;
    }
    lua_pushliteral(L, "__metatable");
    lua_rawget(L, -2);
    lua_replace(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_pushstring(L, name);
    lua_rawget(L, -2);
    lua_replace(L, -2);
}

int index(lua_State* L) {
    lua_settop(L, 2);
    pushViewField(L, "__index");
    if (lua_isfunction(L, -1)) {
        StackGuard::check(L);
        lua_insert(L, 1);
        lua_call(L, 2, 1);
        return 1;
    }
    if (lua_isnil(L, -1)) return luaL_error(L, "attempt to index a %s value", luaL_typename(L, 1));
    lua_insert(L, 2);
    StackGuard::check(L);  // an `__index` of the view's `__index` runs from here
    lua_gettable(L, 2);
    return 1;
}

int tostring(lua_State* L) {
    lua_settop(L, 1);
    pushViewField(L, "__tostring");
    if (lua_isnil(L, -1)) {
        lua_pushfstring(L, "%s: %p", luaL_typename(L, 1), lua_topointer(L, 1));
        return 1;
    }
    StackGuard::check(L);
    lua_insert(L, 1);
    lua_call(L, 1, LUA_MULTRET);
    return lua_gettop(L);
}

void report(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    const std::string message = text ? text : "(an error that is not a text)";
    const LuaState* owner = LuaState::ownerOf(L);
    if (runtime::UncaughtErrorReporter* reporter = owner ? owner->reporter() : nullptr)
        reporter->reportUncaught("__gc", std::runtime_error(message));
    else
        LUMEN_LOG("Error in a finalizer: " + message);
}

// The states (by their allocator's argument) one of whose finalizers failed or ran out of
// time: the rest of theirs do not run, so one time limit and one error line are all they
// cost, as a hook stopped for its time is not called again.
std::unordered_set<void*>& stoppedStates() {
    static std::unordered_set<void*> states;
    return states;
}

// The finalizers of the library's and the game's own, which run no script code.
std::vector<lua_CFunction>& trusted() {
    static std::vector<lua_CFunction> functions;
    return functions;
}

// Runs the view's finalizer, which may be the script's own; nothing of it goes on past here.
int collect(lua_State* L) {
    lua_settop(L, 1);
    pushViewField(L, "__gc");
    if (lua_isnil(L, -1)) return 0;
    lua_pushvalue(L, 1);
    const lua_CFunction finalizer = lua_tocfunction(L, -2);
    if (finalizer && std::find(trusted().begin(), trusted().end(), finalizer) != trusted().end()) {
        if (lua_pcall(L, 1, 0, 0) != 0) report(L);
        return 0;
    }
    if (stoppedStates().count(LuaState::identityOf(L))) return 0;
    if (UnhookedCall::limited(L, 1) == 0) return 0;
    stoppedStates().insert(LuaState::identityOf(L));
    report(L);
    return 0;
}

bool isHidden(lua_State* L, int metatable) {
    lua_pushliteral(L, "__gc");
    lua_rawget(L, metatable);
    const bool hidden = lua_tocfunction(L, -1) == collect;
    lua_pop(L, 1);
    return hidden;
}

// Pushes a hidden metatable whose view is the value on top, which it replaces.
void pushHidden(lua_State* L) {
    lua_createtable(L, 0, 4);
    lua_insert(L, -2);
    lua_setfield(L, -2, "__metatable");
    const luaL_Reg events[] = {{"__index", index}, {"__tostring", tostring}, {"__gc", collect}, {nullptr, nullptr}};
    luaL_register(L, nullptr, events);
}

int getMetatable(lua_State* L) {
    luaL_checkany(L, 1);
    if (!lua_getmetatable(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    if (lua_type(L, 1) == LUA_TUSERDATA && isHidden(L, lua_gettop(L))) {
        lua_pushliteral(L, "__metatable");
        lua_rawget(L, -2);
    }
    return 1;
}

int setMetatable(lua_State* L) {
    if (lua_type(L, 1) == LUA_TUSERDATA && lua_istable(L, 2)) {
        lua_settop(L, 2);
        pushHidden(L);
    }
    return StackGuard::callLibrary(L, librarySetMetatable);
}

}  // namespace

void FileMetatable::give(lua_State* L, int index) {
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    lua_getfield(L, LUA_REGISTRYINDEX, LUA_FILEHANDLE);
    if (!lua_istable(L, -1)) {  // a script took it away: a view of nothing, so getmetatable never answers the hidden one
        lua_pop(L, 1);
        lua_newtable(L);
    }
    pushHidden(L);
    lua_setmetatable(L, index);
}

void FileMetatable::trustFinalizer(lua_CFunction finalizer) {
    if (std::find(trusted().begin(), trusted().end(), finalizer) == trusted().end()) trusted().push_back(finalizer);
}

void FileMetatable::open(lua_State* L) {
    stoppedStates().erase(LuaState::identityOf(L));  // a state opened where a closed one was
    lua_getfield(L, LUA_REGISTRYINDEX, LUA_FILEHANDLE);
    lua_getfield(L, -1, "__gc");
    if (lua_tocfunction(L, -1)) trustFinalizer(lua_tocfunction(L, -1));  // the library's, which closes the file
    lua_pop(L, 2);
    lua_getglobal(L, LUA_IOLIBNAME);
    for (const char* name : {"stdin", "stdout", "stderr"}) {
        lua_getfield(L, -1, name);
        if (lua_type(L, -1) == LUA_TUSERDATA) give(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    lua_getglobal(L, LUA_DBLIBNAME);
    lua_getfield(L, -1, "setmetatable");
    if (!librarySetMetatable) librarySetMetatable = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    const luaL_Reg functions[] = {{"getmetatable", getMetatable}, {"setmetatable", setMetatable}, {nullptr, nullptr}};
    luaL_register(L, nullptr, functions);
    lua_pop(L, 1);
}

}  // namespace llua
