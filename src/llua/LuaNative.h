#pragma once
// The thin native layer between the Lua C API and the game: every library name in a Lua
// state is a C closure of one dispatcher, with the name as its only upvalue, and the
// dispatcher hands the call to one process-wide handler (the game's CallbackHandler).
//
// Errors cross here in one direction only. The handler runs the game's C++ code and returns
// before any Lua error is raised: it reports a failure by leaving the message on the stack
// and answering kRaiseError, and the dispatcher, which holds nothing that needs destroying,
// raises it. So no C++ exception ever unwinds through a Lua frame.
#include <lua.hpp>

namespace llua {

class LuaNative {
public:
    // Answers the number of results it left on the stack, or kRaiseError with the message on top.
    using Handler = int (*)(lua_State* L, const char* name);
    static constexpr int kRaiseError = -1;

    static void setCallbacksFunction(Handler handler);
    static Handler callbacksFunction();
    // Binds `name` in the state's globals to a dispatcher closure.
    static void addCallbackFunction(lua_State* L, const char* name);
    static void removeCallbackFunction(lua_State* L, const char* name);
    static int callbackDispatcher(lua_State* L);

private:
    static Handler handler_;
};

}  // namespace llua
