#pragma once
// Every loader a script can reach takes text only: a crafted bytecode chunk can read and write
// any address, text cannot. load, loadstring, loadfile, dofile and require's file searcher are
// C functions of ours with no upvalue, so no script can take the library's loaders (which
// take bytecode) back out of them; package.loadlib and the native searchers are gone, and so
// is newproxy, the way to a userdata of a script's own (and so to a finalizer of its own).
// Answers and errors are the library's.
#include <lua.hpp>

namespace llua {

class TextOnlyLoaders {
public:
    // Puts the loaders in place in the state's base and package libraries.
    static void open(lua_State* L);
};

}  // namespace llua
