/*
 * Binds global names to closures over one shared dispatcher, which passes each call, with its
 * bound name, to the process-wide handler.
 */
#include "llua/LuaNative.h"

namespace llua {

LuaNative::Handler LuaNative::handler_ = nullptr;

void LuaNative::setCallbacksFunction(Handler handler) { handler_ = handler; }

LuaNative::Handler LuaNative::callbacksFunction() { return handler_; }

void LuaNative::addCallbackFunction(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_pushcclosure(L, &LuaNative::callbackDispatcher, 1);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
}

void LuaNative::removeCallbackFunction(lua_State* L, const char* name) {
    // Assigning nil removes only the global; a closure the script stored elsewhere still
    // dispatches.
    lua_pushnil(L);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
}

int LuaNative::callbackDispatcher(lua_State* L) {
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    // Without a handler the call gives Lua no results, not an error.
    if (!handler_ || !name) return 0;
    const int results = handler_(L, name);
    if (results != kRaiseError) return results;
    // The message is data, never a format.
    return luaL_error(L, "%s", lua_tostring(L, -1));
}

}  // namespace llua
