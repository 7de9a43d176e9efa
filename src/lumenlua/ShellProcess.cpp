/*
 * Starts shell commands with posix_spawn and polls for their end. start makes each child the
 * leader of its own process group, and kill depends on that to reach the whole group. A started
 * child must end up in wait or kill, which reap it; otherwise it remains as a zombie.
 */
#include "lumenlua/ShellProcess.h"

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

pid_t ShellProcess::start(const char* command, int redirected, int fd) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered after the child: child 4321 leads group 4321, which kill
    // signals as -4321.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (redirected >= 0) posix_spawn_file_actions_adddup2(&actions, fd, redirected);
    const char* argv[] = {"sh", "-c", command, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? child : 0;
}

int ShellProcess::wait(lua_State* L, pid_t child) {
    int status = -1;
    for (;;) {
        // WNOHANG returns 0 at once while the child runs, which lets the loop check the time limit
        // between polls.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return status;
        if (done < 0 && errno != EINTR) return -1;
        if (runtime::ScriptWatch::timeIsUp() && !runtime::ScriptWatch::idle()) {
            kill(child);
            // luaL_error does not return, so the child has to be killed and reaped before it.
            return luaL_error(L, "%s", runtime::ScriptWatch::timeUpMessage().c_str());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ShellProcess::kill(pid_t child) {
    ::kill(-child, SIGKILL);
    int status;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace lumenlua
