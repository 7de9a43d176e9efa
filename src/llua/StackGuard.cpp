#include "llua/StackGuard.h"

#include "runtime/StackRoom.h"

namespace llua {

namespace {

// Called from the guards, which are Lua functions: level 2 is the script that called one.
// Raises the error when the stack is low, or when the guard says the call nests too deep.
int checkFromGuard(lua_State* L) {
    if (!lua_toboolean(L, 1) && !runtime::StackRoom::low()) return 0;
    luaL_where(L, 2);
    lua_pushstring(L, StackGuard::kMessage);
    lua_concat(L, 2);
    return lua_error(L);
}

// Upvalue 1: the library's tostring, for values without `__tostring`.
int tostring(lua_State* L) {
    luaL_checkany(L, 1);
    lua_settop(L, 1);
    StackGuard::check(L);
    if (luaL_getmetafield(L, 1, "__tostring")) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, LUA_MULTRET);
        return lua_gettop(L) - 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

// Each guard checks, then tail-calls the library's function, which thus answers and fails
// as if called directly.
//
// A coroutine resumed from another nests on the native stack too, and each costs its own Lua
// stack besides: the stack rule alone lets a chain of them grow to gigabytes. So a chain of
// resumes is held to 200 deep, as Lua 5.1 holds its C calls. Each coroutine's place in the
// chain is set anew each time it is resumed, from the place of the one resuming it, so an
// error anywhere leaves nothing to undo. A wrapped coroutine is resumed through the guarded
// resume, with the library's wrap errors: a text gets the caller's position, as wrap adds it.
const char kGuards[] = R"(
local check = ...
local type, error, running, create = type, error, coroutine.running, coroutine.create
local function guard(f)
  return function(...)
    check()
    return f(...)
  end
end
local resume, wrap = coroutine.resume, coroutine.wrap
local placeOf = setmetatable({}, {__mode = "k"})
local function tooDeep(co)
  local place = (placeOf[running()] or 0) + 1
  placeOf[co] = place
  return place > 200
end
coroutine.resume = function(co, ...)
  check(type(co) == "thread" and tooDeep(co))
  return resume(co, ...)
end
local function passOn(ok, ...)
  if ok then return ... end
  local e = ...
  error(e, type(e) == "string" and 2 or 0)
end
coroutine.wrap = function(f)
  if type(f) ~= "function" then return wrap(f) end
  local co = create(f)
  return function(...)
    check(tooDeep(co))
    return passOn(resume(co, ...))
  end
end
table.sort = guard(table.sort)
string.format = guard(string.format)
_G.print = guard(print)
_G.load = guard(load)
_G.require = guard(require)
os.time = guard(os.time)
)";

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
    lua_getglobal(L, "tostring");
    lua_pushcclosure(L, tostring, 1);
    lua_setglobal(L, "tostring");
    luaL_loadbuffer(L, kGuards, sizeof kGuards - 1, "=guards");
    lua_pushcfunction(L, checkFromGuard);
    lua_call(L, 1, 0);
}

}  // namespace llua
