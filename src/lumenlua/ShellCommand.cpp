#include "lumenlua/ShellCommand.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <lua.hpp>
#include <thread>

#include "runtime/ScriptWatch.h"

extern char** environ;

namespace lumenlua {

void ShellCommand::replaceExecute(lua_State* L) {
    lua_getglobal(L, LUA_OSLIBNAME);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, execute);
        lua_setfield(L, -2, "execute");
    }
    lua_pop(L, 1);
}

int ShellCommand::execute(lua_State* L) {
    const char* command = luaL_optstring(L, 1, nullptr);
    if (!command) {
        lua_pushinteger(L, 1);  // a shell is there
        return 1;
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const char* argv[] = {"sh", "-c", command, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/bin/sh", nullptr, &attributes, const_cast<char**>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        lua_pushinteger(L, -1);
        return 1;
    }
    int status = -1;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            status = -1;
            break;
        }
        if (runtime::ScriptWatch::timeIsUp() && !runtime::ScriptWatch::idle()) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return luaL_error(L, "%s", runtime::ScriptWatch::timeUpMessage().c_str());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    lua_pushinteger(L, status);
    return 1;
}

}  // namespace lumenlua
