#pragma once
// A shell command a script starts (os.execute, io.popen): `sh -c` in a process group of its
// own, so the command and all it starts end together, waited for only while the script call's
// time lasts.
#include <sys/types.h>

struct lua_State;

namespace lumenlua {

class ShellProcess {
public:
    // Starts the command, its standard input or output (`redirected`: 0 or 1; -1 for neither)
    // replaced by `fd`; 0 when it cannot start.
    static pid_t start(const char* command, int redirected = -1, int fd = -1);
    // The command's wait status once it has ended; when the call's time is up first, the
    // command and what it started are killed and the call fails with the time-up error.
    static int wait(lua_State* L, pid_t child);
    // Kills the command and what it started, and reaps it.
    static void kill(pid_t child);
};

}  // namespace lumenlua
