// Everything a song script's Lua state lets a script reach, walked with every means the language
// gives it (the fields of tables, metatables through debug.getmetatable, the upvalues and
// environments of functions, the registry, the stacks of coroutines, over and over until
// nothing new appears), holds no C function but the ones a script is meant to call: those the
// game and the library install by name, and the library's own helpers that a plain LuaJIT
// state also has. A library function the game put a guard in place of, or a function of the
// game's own that no name leads to, fails the test with the way to it; so does any Lua
// function of the game's own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lumenlua/ScriptFixture.h"

namespace {

class Walk {
public:
    // byName: follow only the fields of tables and the metatables, from the globals and the
    // basic types' metatables; otherwise every means.
    Walk(lua_State* L, bool byName) : L_(L), byName_(byName) {
        lua_newtable(L_);  // the values waiting, so the collector keeps them
        queue_ = lua_gettop(L_);
        lua_pushvalue(L_, LUA_GLOBALSINDEX);
        add("_G");
        if (!byName_) {
            lua_pushvalue(L_, LUA_REGISTRYINDEX);
            add("registry");
        }
        const char* samples = "return '', 0, true, function() end, coroutine.create(function() end)";
        luaL_loadstring(L_, samples);
        lua_call(L_, 0, 5);
        for (int i = 0; i < 5; ++i) {
            metatableOf(lua_gettop(L_) - i, "basic type");
        }
        lua_pop(L_, 5);
        lua_pushnil(L_);
        metatableOf(lua_gettop(L_), "nil");
        lua_pop(L_, 1);
        lua_pushlightuserdata(L_, nullptr);
        metatableOf(lua_gettop(L_), "light userdata");
        lua_pop(L_, 1);
        while (next_ <= last_) visitNext();
        lua_settop(L_, queue_ - 1);
    }
    // The ways to Lua functions of chunks the game named ("=name"): the game's own Lua code.
    const std::vector<std::string>& gameLuaFunctions() const { return gameLua_; }
    // Each C function found, with the first way to it.
    const std::map<lua_CFunction, std::string>& cFunctions() const { return cFunctions_; }
    // The first way to each value found by a path.
    const std::map<std::string, lua_CFunction>& cFunctionsByPath() const { return byPath_; }

private:
    // Queues the value on top (popped) if it is new.
    void add(const std::string& path) {
        const int type = lua_type(L_, -1);
        if (type == LUA_TFUNCTION && lua_iscfunction(L_, -1)) {
            lua_CFunction f = lua_tocfunction(L_, -1);
            cFunctions_.emplace(f, path);
            byPath_.emplace(path, f);
        } else if (type == LUA_TFUNCTION) {
            lua_Debug about;
            lua_pushvalue(L_, -1);
            lua_getinfo(L_, ">S", &about);
            if (about.source[0] == '=') gameLua_.push_back(path + " (" + about.source + ")");
        }
        const bool walked = type == LUA_TTABLE || type == LUA_TFUNCTION || type == LUA_TUSERDATA || type == LUA_TTHREAD;
        if (!walked || !seen_.insert(lua_topointer(L_, -1)).second) {
            lua_pop(L_, 1);
            return;
        }
        paths_[++last_] = path;
        lua_rawseti(L_, queue_, last_);
    }
    // Queues the metatable of the value at `index` as debug.getmetatable answers it.
    void metatableOf(int index, const std::string& path) {
        lua_getglobal(L_, "debug");
        lua_getfield(L_, -1, "getmetatable");
        lua_pushvalue(L_, index);
        lua_call(L_, 1, 1);
        lua_replace(L_, -2);
        add(path + " metatable");
    }
    void visitNext() {
        const int n = next_++;
        const std::string path = paths_[n];
        lua_rawgeti(L_, queue_, n);
        const int at = lua_gettop(L_);
        switch (lua_type(L_, at)) {
        case LUA_TTABLE:
            lua_pushnil(L_);
            while (lua_next(L_, at)) {
                std::string key = lua_type(L_, -2) == LUA_TSTRING ? lua_tostring(L_, -2) : std::string("[") + luaL_typename(L_, -2) + "]";
                if (!byName_) {
                    lua_pushvalue(L_, -2);
                    add(path + " key");
                }
                add(path + "." + key);
            }
            metatableOf(at, path);
            break;
        case LUA_TFUNCTION:
            if (!byName_) {
                for (int i = 1; lua_getupvalue(L_, at, i); ++i) add(path + " upvalue " + std::to_string(i));
                lua_getfenv(L_, at);
                add(path + " environment");
            }
            break;
        case LUA_TUSERDATA:
            metatableOf(at, path);
            if (!byName_) {
                lua_getfenv(L_, at);
                add(path + " environment");
            }
            break;
        case LUA_TTHREAD:
            if (!byName_) {
                lua_State* co = lua_tothread(L_, at);
                lua_Debug frame;
                for (int level = 0; lua_getstack(co, level, &frame); ++level) {
                    lua_getinfo(co, "f", &frame);
                    lua_xmove(co, L_, 1);
                    add(path + " level " + std::to_string(level));
                    for (int i = 1; lua_getlocal(co, &frame, i); ++i) {
                        lua_xmove(co, L_, 1);
                        add(path + " level " + std::to_string(level) + " local " + std::to_string(i));
                    }
                }
                for (int i = 1; i <= lua_gettop(co); ++i) {  // what a coroutine not started holds
                    lua_pushvalue(co, i);
                    lua_xmove(co, L_, 1);
                    add(path + " stack " + std::to_string(i));
                }
                lua_getfenv(L_, at);
                add(path + " environment");
            }
            break;
        }
        lua_settop(L_, at - 1);
    }

    lua_State* L_;
    bool byName_;
    int queue_ = 0, next_ = 1, last_ = 0;
    std::set<const void*> seen_;
    std::map<int, std::string> paths_;
    std::map<lua_CFunction, std::string> cFunctions_;
    std::map<std::string, lua_CFunction> byPath_;
    std::vector<std::string> gameLua_;
};

class ScriptReach : public ScriptFixture {};

TEST_F(ScriptReach, NothingButWhatAScriptIsMeantToCallIsWithinReach) {
    // A song script as the game makes one, with file objects and coroutines of its own about.
    auto song = script(R"(
        keep = {io.open('/dev/null'), io.popen('true'), io.tmpfile(), coroutine.wrap(function() end), coroutine.create(print)}
        function onCreate() end)");
    lua_State* L = song->state();
    ASSERT_NE(L, nullptr);
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    const Walk plainByName(plain, true), plainAll(plain, false);
    const Walk gameByName(L, true), gameAll(L, false);
    lua_close(plain);

    // The library's functions that a guard stands in place of.
    std::set<lua_CFunction> replaced;
    for (const auto& [path, f] : plainByName.cFunctionsByPath()) {
        const auto ours = gameByName.cFunctionsByPath().find(path);
        if (ours != gameByName.cFunctionsByPath().end() && ours->second != f) replaced.insert(f);
    }
    EXPECT_GE(replaced.size(), 20u);  // the walk sees what the guards did
    for (const auto& [f, path] : gameAll.cFunctions()) {
        if (gameByName.cFunctions().count(f)) continue;
        if (replaced.count(f)) {
            ADD_FAILURE() << "the library's function behind a guard, at " << path;
            continue;
        }
        if (!plainAll.cFunctions().count(f)) ADD_FAILURE() << "a C function of the game's own that no name leads to, at " << path;
    }
    // The game's guards are C functions: no Lua function of its own keeps anything.
    EXPECT_EQ(gameAll.gameLuaFunctions(), std::vector<std::string>());
}

}  // namespace
