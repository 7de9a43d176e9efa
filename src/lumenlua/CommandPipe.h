#pragma once
// Lua's io.popen, held to the script time limit as os.execute is (ShellProcess). The command's
// output (or input) is a file of the io library over a pipe, so reading it waits only while the
// call's time lasts (llua::WatchedFiles). Closing it waits for the command only as long, as
// the library's close waits for it to end, and a pipe the script lets go of without closing
// kills its command when it is collected, where the library's would wait for it. Otherwise it
// answers as the library does (a close answers true; a mode other than "r" or "w" is nil, the
// message and the error number).
struct lua_State;

namespace lumenlua {

class CommandPipe {
public:
    // Puts io.popen in place, with the io library's close, io.close and collection of files
    // that know a pipe's command; when the state has an io library.
    static void replacePopen(lua_State* L);
};

}  // namespace lumenlua
