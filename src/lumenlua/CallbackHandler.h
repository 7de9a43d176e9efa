#pragma once
// The one dispatch handler behind every Lua function name (installed into llua::LuaNative at
// start-up): finds the game function for the name and the calling state, converts the Lua
// arguments and the result, and turns a game error into the Lua error
// "CALLBACK ERROR! <message>", raised only after every C++ object of the call is gone.
#include <lua.hpp>

#include <exception>

#include "runtime/ClassBuilder.h"

namespace lumenlua {

class CallbackHandler : public runtime::Object {
    LUMEN_OBJECT(CallbackHandler)
    // Creating one installs the handler (the application frame does so once, by name).
    CallbackHandler();

    static int call(lua_State* L, const char* name);

    // With Lua_helper::sendErrorsToLua off, a game error still unwinds the Lua frames as a Lua
    // error, and the game code that called into Lua gets the original error back from here.
    static void rethrowPending();

private:
    static std::exception_ptr pending_;
};

}  // namespace lumenlua
