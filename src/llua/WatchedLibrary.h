#pragma once
// The library functions a script can keep busy in C for long, in place of LuaJIT's: the
// pattern functions (string.find, match, gmatch, gsub) run our own matcher (LuaPattern), a
// plain-text find a linear search, table.concat and table.sort (TableSort) are our own too,
// and string.rep first measures what it would build. Each
// looks at the script watch as it goes (StepBudget), so one call stops at the time limit
// with the usual error, and refuses a text past the game's text limit instead of taking the
// memory. table.insert is our own so that no position makes it loop longer than the table
// is. Answers and error texts are the library's, numbers read as the library reads them
// (to 32 bits); only a table.insert position past 32 bits is refused.
#include <lua.hpp>

#include <cstdint>

namespace llua {

class WatchedLibrary {
public:
    // Replaces the functions in the state's string and table libraries.
    static void open(lua_State* L);
    // A whole-number argument as the library's functions read it: truncated to 32 bits, and a
    // number outside them (or NaN) is the lowest one, as the processor's conversion gives.
    static int32_t integerArgument(lua_State* L, int arg);
};

}  // namespace llua
