#include "llua/TextOnlyLoaders.h"

#include <string>

#include "llua/StackGuard.h"

namespace llua {

namespace {

// The library's load, a plain C function, taken when the first state opens.
lua_CFunction libraryLoad = nullptr;

// A reader function is an entry into Lua, which StackGuard::callLibrary checks for.
int load(lua_State* L) {
    lua_settop(L, 2);
    lua_pushliteral(L, "t");
    return StackGuard::callLibrary(L, libraryLoad);
}

// Answers the loaded chunk, or nil and the message, as the library's loaders do.
int loaded(lua_State* L, int status) {
    if (status == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int loadString(lua_State* L) {
    size_t length;
    const char* text = luaL_checklstring(L, 1, &length);
    return loaded(L, luaL_loadbufferx(L, text, length, luaL_optstring(L, 2, text), "t"));
}

int loadFile(lua_State* L) { return loaded(L, luaL_loadfilex(L, luaL_optstring(L, 1, nullptr), "t")); }

int doFile(lua_State* L) {
    const char* name = luaL_optstring(L, 1, nullptr);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, name, "t") != 0) return lua_error(L);
    StackGuard::check(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// require's searcher of Lua files on package.path: the loaded chunk, or the places it tried.
int searchPath(lua_State* L) {
    std::string path = luaL_checkstring(L, 1);
    for (char& c : path)
        if (c == '.') c = '/';
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "path");
    const char* patterns = lua_tostring(L, -1);
    if (!patterns) return luaL_error(L, "'package.path' must be a string");
    std::string tried;
    for (const char* at = patterns; *at;) {
        const char* end = at;
        while (*end && *end != ';') ++end;
        std::string file(at, end);
        at = *end ? end + 1 : end;
        if (file.empty()) continue;
        for (size_t mark; (mark = file.find('?')) != std::string::npos;) file.replace(mark, 1, path);
        if (luaL_loadfilex(L, file.c_str(), "t") == 0) return 1;
        lua_pop(L, 1);
        tried += "\n\tno file '" + file + "'";
    }
    lua_pushlstring(L, tried.data(), tried.size());
    return 1;
}

void setGlobal(lua_State* L, const char* name, lua_CFunction with) {
    lua_pushcfunction(L, with);
    lua_setglobal(L, name);
}

}  // namespace

void TextOnlyLoaders::open(lua_State* L) {
    lua_getglobal(L, "load");
    if (!libraryLoad) libraryLoad = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    setGlobal(L, "load", load);
    setGlobal(L, "loadstring", loadString);
    setGlobal(L, "loadfile", loadFile);
    setGlobal(L, "dofile", doFile);
    lua_pushnil(L);
    lua_setglobal(L, "newproxy");  // the one way to a finalizer, which would run Lua inside any allocation the game makes

    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    lua_createtable(L, 2, 0);
    lua_getfield(L, -2, "loaders");
    lua_rawgeti(L, -1, 1);  // the preload searcher
    lua_rawseti(L, -3, 1);
    lua_pop(L, 1);
    lua_pushcfunction(L, searchPath);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -2, "loaders");
    lua_pop(L, 1);
}

}  // namespace llua
