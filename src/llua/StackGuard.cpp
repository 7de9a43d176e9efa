#include "llua/StackGuard.h"

#include <cstdio>
#include <string_view>

#include "runtime/StackRoom.h"

namespace llua {

namespace {

// The library's functions behind guards that call them by their C pointer: plain C functions
// of LuaJIT's without upvalues, taken once when the first state opens (the same in every
// state). Kept here, not in the state, so no script can take them back out.
lua_CFunction libraryFormat = nullptr;
lua_CFunction libraryRequire = nullptr;
lua_CFunction libraryTime = nullptr;

// A chain of coroutines resuming each other is held to this many links.
constexpr int kMostResumesNested = 200;
int resumesNested = 0;

[[noreturn]] void raiseAtCaller(lua_State* L) {
    luaL_where(L, 1);
    lua_pushstring(L, StackGuard::kMessage);
    lua_concat(L, 2);
    lua_error(L);
    __builtin_unreachable();
}

// The library function callLibrary runs, and whether the error being raised came from it.
lua_CFunction libraryRunning = nullptr;
bool raisedByLibrary = false;

// The handler of callLibrary's pcall, run where the error is raised: level 1 is what raised it.
int noteWhereRaised(lua_State* L) {
    lua_Debug raiser;
    raisedByLibrary = false;
    if (lua_getstack(L, 1, &raiser) && lua_getinfo(L, "f", &raiser)) {
        raisedByLibrary = lua_tocfunction(L, -1) == libraryRunning;
        lua_pop(L, 1);
    }
    return 1;
}

}  // namespace

int StackGuard::callLibrary(lua_State* L, lua_CFunction f) {
    StackGuard::check(L);
    lua_pushcfunction(L, noteWhereRaised);
    lua_pushcfunction(L, f);  // its environment is this function's
    lua_insert(L, 1);
    lua_insert(L, 1);
    const lua_CFunction outer = libraryRunning;
    libraryRunning = f;
    const int status = lua_pcall(L, lua_gettop(L) - 2, LUA_MULTRET, 1);
    libraryRunning = outer;
    lua_remove(L, 1);
    if (status == 0) return lua_gettop(L);
    // Called from C, the library's function gives its own errors no position and names itself
    // "?" in its argument errors: they get ours, as the script called it.
    if (!raisedByLibrary || lua_type(L, -1) != LUA_TSTRING) return lua_error(L);
    constexpr std::string_view kUnnamed = " to '?' ";
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    const std::string_view message(text, length);
    const size_t unnamed = message.find(kUnnamed);
    lua_Debug self;
    luaL_where(L, 1);
    if (unnamed != std::string_view::npos && lua_getstack(L, 0, &self) && lua_getinfo(L, "n", &self) && self.name) {
        const std::string_view before = message.substr(0, unnamed), after = message.substr(unnamed + kUnnamed.size());
        lua_pushlstring(L, before.data(), before.size());
        lua_pushfstring(L, " to '%s' ", self.name);
        lua_pushlstring(L, after.data(), after.size());
        lua_concat(L, 4);
    } else {
        lua_insert(L, -2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

namespace {

int format(lua_State* L) { return StackGuard::callLibrary(L, libraryFormat); }
int time(lua_State* L) { return StackGuard::callLibrary(L, libraryTime); }
int require(lua_State* L) { return StackGuard::callLibrary(L, libraryRequire); }

// Calls `__tostring` itself, so a `__tostring` that calls tostring on itself nests and ends at
// the rule instead of looping; other values as the library writes them (its fast functions,
// which it names "builtin#N", as any other function: by address).
int tostring(lua_State* L) {
    luaL_checkany(L, 1);
    lua_settop(L, 1);
    StackGuard::check(L);
    if (luaL_getmetafield(L, 1, "__tostring")) {
        lua_insert(L, 1);
        lua_call(L, 1, LUA_MULTRET);
        return lua_gettop(L);
    }
    switch (lua_type(L, 1)) {
    case LUA_TNUMBER: lua_pushvalue(L, 1); lua_tostring(L, -1); break;  // turns the copy into text
    case LUA_TSTRING: break;
    case LUA_TBOOLEAN: lua_pushstring(L, lua_toboolean(L, 1) ? "true" : "false"); break;
    case LUA_TNIL: lua_pushliteral(L, "nil"); break;
    default: lua_pushfstring(L, "%s: %p", luaL_typename(L, 1), lua_topointer(L, 1)); break;
    }
    return 1;
}

// As the library's print: each value through the global tostring, tab-separated.
int print(lua_State* L) {
    const int count = lua_gettop(L);
    StackGuard::check(L);
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        size_t length;
        const char* text = lua_tolstring(L, -1, &length);
        if (!text) return luaL_error(L, "'tostring' must return a string to 'print'");
        if (i > 1) std::fputc('\t', stdout);
        std::fwrite(text, 1, length, stdout);
        lua_pop(L, 1);
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

// Whether `co` can be resumed; otherwise pushes the library's reason.
bool resumable(lua_State* L, lua_State* co) {
    lua_Debug frame;
    const int status = lua_status(co);
    const bool dead = status > LUA_YIELD || (status == 0 && !lua_getstack(co, 0, &frame) && lua_gettop(co) == 0);
    if (status == LUA_YIELD || (status == 0 && !dead && !lua_getstack(co, 0, &frame))) return true;
    lua_pushstring(L, dead ? "cannot resume dead coroutine" : "cannot resume running coroutine");
    return false;
}

// Resumes `co` with the `arguments` on top of L; answers how many values it gave (moved onto
// L), or -1 with the error value (or the reason it could not run) on top.
int resume(lua_State* L, lua_State* co, int arguments) {
    if (!resumable(L, co)) return -1;
    if (resumesNested >= kMostResumesNested || runtime::StackRoom::low()) raiseAtCaller(L);
    if (!lua_checkstack(co, arguments)) luaL_error(L, "too many arguments to resume");
    lua_xmove(L, co, arguments);
    struct Link {
        Link() { ++resumesNested; }
        ~Link() { --resumesNested; }
    } link;
    const int status = lua_resume(co, arguments);
    if (status != 0 && status != LUA_YIELD) {
        lua_xmove(co, L, 1);
        return -1;
    }
    const int results = lua_gettop(co);
    if (!lua_checkstack(L, results + 1)) luaL_error(L, "too many results to resume");
    lua_xmove(co, L, results);
    return results;
}

int coroutineResume(lua_State* L) {
    lua_State* co = lua_tothread(L, 1);
    luaL_argcheck(L, co, 1, "coroutine expected");
    const int results = resume(L, co, lua_gettop(L) - 1);
    lua_pushboolean(L, results >= 0);
    lua_insert(L, results >= 0 ? -results - 1 : -2);
    return results >= 0 ? results + 1 : 2;
}

// Upvalue 1: the wrapped coroutine. Its errors go on; a text gets the caller's position.
int resumeWrapped(lua_State* L) {
    const int results = resume(L, lua_tothread(L, lua_upvalueindex(1)), lua_gettop(L));
    if (results >= 0) return results;
    if (lua_type(L, -1) == LUA_TSTRING) {
        luaL_where(L, 1);
        lua_insert(L, -2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

int coroutineWrap(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_State* co = lua_newthread(L);
    lua_pushvalue(L, 1);
    lua_xmove(L, co, 1);
    lua_pushcclosure(L, resumeWrapped, 1);
    return 1;
}

void setField(lua_State* L, const char* table, const char* name, lua_CFunction with, lua_CFunction* library) {
    lua_getglobal(L, table);
    lua_getfield(L, -1, name);
    if (library && !*library) *library = lua_tocfunction(L, -1);
    lua_getfenv(L, -1);
    lua_pushcfunction(L, with);
    lua_insert(L, -2);
    lua_setfenv(L, -2);  // the library's environment: require finds its loaders through it
    lua_setfield(L, -3, name);
    lua_pop(L, 2);
}

}  // namespace

int StackGuard::pcall(lua_State* L, int arguments, int results) {
    if (!runtime::StackRoom::low()) return lua_pcall(L, arguments, results, 0);
    lua_pop(L, arguments + 1);
    lua_pushstring(L, kMessage);
    return LUA_ERRRUN;
}

void StackGuard::check(lua_State* L) {
    if (runtime::StackRoom::low()) luaL_error(L, "%s", kMessage);
}

void StackGuard::open(lua_State* L) {
    setField(L, LUA_COLIBNAME, "resume", coroutineResume, nullptr);
    setField(L, LUA_COLIBNAME, "wrap", coroutineWrap, nullptr);
    setField(L, LUA_STRLIBNAME, "format", format, &libraryFormat);
    setField(L, LUA_OSLIBNAME, "time", time, &libraryTime);
    setField(L, "_G", "tostring", tostring, nullptr);
    setField(L, "_G", "print", print, nullptr);
    setField(L, "_G", "require", require, &libraryRequire);
}

}  // namespace llua
