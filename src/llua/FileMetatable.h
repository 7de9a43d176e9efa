#pragma once
// The file objects' metatables, the one place a script can put a finalizer. LuaJIT calls a
// userdata's `__gc` with its hooks off, and a script can write the `__gc` of the io library's
// metatable (or give a file object a metatable of its own), so a finalizer of its own would
// run with no time limit and fail where no pcall is (ending the game).
//
// So each file object has a metatable of its own that no script reaches: its `__index`,
// `__tostring` and `__gc` are C functions of ours that look the same field up in the
// metatable as a script sees it (the view: the library's metatable, or the one debug.setmetatable
// gave) when they run, so a script's changes there act as they would. The view is the
// metatable's `__metatable`, which getmetatable answers; debug.getmetatable answers it too, and
// debug.setmetatable on a userdata makes it the view of a new hidden metatable. The `__gc` runs
// the view's finalizer through UnhookedCall, under the time limit and in a protected call;
// its error goes to the state's reporter (LuaState::reportTo), or the log. Once one has failed
// or run out of time, the state's scripts' finalizers no longer run: one time limit and one
// error line are all they cost (the library's own, which closes the file, runs still). A file
// object answers to no other metamethod of its view.
#include <lua.hpp>

namespace llua {

class FileMetatable {
public:
    // Gives the std files theirs and puts debug.getmetatable and debug.setmetatable in place.
    static void open(lua_State* L);
    // A finalizer of the game's own for file objects, which runs no script code: it runs as
    // it is, whatever the state's scripts' finalizers did (the library's is one).
    static void trustFinalizer(lua_CFunction finalizer);
    // Gives the file object at `index` a hidden metatable whose view is the registry's
    // "FILE*" (the library's metatable, unless a script replaced it).
    static void give(lua_State* L, int index);
};

}  // namespace llua
