#pragma once
// Lua's os.execute, held to the script time limit (ShellProcess): the script's call waits for
// the command only while its time lasts; then the command and what it started are killed and
// the call fails with the time-up error. Otherwise it answers as the standard library does
// (the shell's wait status; non-zero without a command).
struct lua_State;

namespace lumenlua {

class ShellCommand {
public:
    // Puts `execute` in place of os.execute in the state's os table, when it has one.
    static void replaceExecute(lua_State* L);
    static int execute(lua_State* L);
};

}  // namespace lumenlua
