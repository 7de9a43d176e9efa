/*
 * Swaps os.execute for a version that starts the command through ShellProcess::start and leaves
 * the waiting to ShellProcess::wait.
 */
#include "lumenlua/ShellCommand.h"

#include <lua.hpp>

#include "lumenlua/ShellProcess.h"

namespace lumenlua {

void ShellCommand::replaceExecute(lua_State* L) {
    lua_getglobal(L, LUA_OSLIBNAME);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, execute);
        lua_setfield(L, -2, "execute");
    }
    // Pops what lua_getglobal pushed, table or not; lua_setfield has already taken the function.
    lua_pop(L, 1);
}

int ShellCommand::execute(lua_State* L) {
    const char* command = luaL_optstring(L, 1, nullptr);
    if (!command) {
        lua_pushinteger(L, 1);  // a shell is there
        return 1;
    }
    const pid_t child = ShellProcess::start(command);
    lua_pushinteger(L, child ? ShellProcess::wait(L, child) : -1);
    return 1;
}

}  // namespace lumenlua
