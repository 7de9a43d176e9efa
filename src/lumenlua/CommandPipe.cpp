#include "lumenlua/CommandPipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <lua.hpp>
#include <unordered_map>

#include "llua/FileMetatable.h"
#include "llua/StackGuard.h"
#include "llua/WatchedFiles.h"
#include "lumenlua/ShellProcess.h"

namespace lumenlua {

namespace {

// The command of each pipe not yet closed, by its file object.
std::unordered_map<const void*, pid_t>& commands() {
    static std::unordered_map<const void*, pid_t> map;
    return map;
}

// Takes the command of the file object at index 1 off the list: 0 for any other value.
pid_t takeCommand(lua_State* L) {
    const auto found = commands().find(lua_touserdata(L, 1));
    if (found == commands().end()) return 0;
    const pid_t child = found->second;
    commands().erase(found);
    return child;
}

int popen(lua_State* L) {
    const char* command = luaL_checkstring(L, 1);
    const char* mode = luaL_optstring(L, 2, "r");
    const bool reads = mode[0] == 'r';
    int ends[2];
    if ((!reads && mode[0] != 'w') || (mode[1] != '\0' && std::strcmp(mode + 1, "e") != 0)) {
        errno = EINVAL;
        return luaL_fileresult(L, 0, command);
    }
    if (pipe2(ends, O_CLOEXEC) != 0) return luaL_fileresult(L, 0, command);
    const int ours = reads ? ends[0] : ends[1], theirs = reads ? ends[1] : ends[0];
    const pid_t child = ShellProcess::start(command, reads ? 1 : 0, theirs);
    close(theirs);
    FILE* file = child ? fdopen(ours, reads ? "r" : "w") : nullptr;
    if (!file) {
        close(ours);
        if (child) ShellProcess::kill(child);
        return luaL_fileresult(L, 0, command);
    }
    llua::WatchedFiles::push(L, file, reads ? "r" : "w");
    commands()[lua_touserdata(L, -1)] = child;
    return 1;
}

// The library's functions ours call, plain C functions taken when the first state opens,
// where no script reaches them: io.close, the files' close and their collection.
lua_CFunction libraryClose = nullptr;
lua_CFunction libraryCloseMethod = nullptr;
lua_CFunction libraryCollect = nullptr;

// The command is waited for once its pipe is closed, so it sees the end of its input.
int closeWith(lua_State* L, lua_CFunction library) {
    const pid_t child = takeCommand(L);
    llua::StackGuard::callLibrary(L, library);
    if (child) ShellProcess::wait(L, child);
    return lua_gettop(L);
}

int closeFile(lua_State* L) { return closeWith(L, libraryClose); }
int closeFileMethod(lua_State* L) { return closeWith(L, libraryCloseMethod); }

int collectFile(lua_State* L) {
    const pid_t child = takeCommand(L);
    llua::StackGuard::callLibrary(L, libraryCollect);
    if (child) ShellProcess::kill(child);
    return 0;
}

void wrap(lua_State* L, const char* name, lua_CFunction with, lua_CFunction& library) {
    lua_getfield(L, -1, name);
    if (!library) library = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    lua_pushcfunction(L, with);
    lua_setfield(L, -2, name);
}

}  // namespace

void CommandPipe::replacePopen(lua_State* L) {
    lua_getglobal(L, LUA_IOLIBNAME);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, popen);
        lua_setfield(L, -2, "popen");
        wrap(L, "close", closeFile, libraryClose);
        luaL_getmetatable(L, LUA_FILEHANDLE);
        wrap(L, "close", closeFileMethod, libraryCloseMethod);
        wrap(L, "__gc", collectFile, libraryCollect);
        llua::FileMetatable::trustFinalizer(collectFile);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

}  // namespace lumenlua
