#pragma once
// The play screen on the game's own song with Lua scripts of a test's own, written into the
// game folder before the screen is made; the test reads what the scripts left in their
// globals and the lines of the screen's debug list.
#include <map>
#include <string>
#include <vector>

#include "llua/Convert.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/DebugLuaText.h"
#include "lumenlua/ZestroLua.h"
#include "support/PlayScreenFixture.h"

class LuaPlayTest : public PlayScreenTest {
protected:
    void SetUp() override {}
    // Writes the scripts (path in the game folder -> source) and starts the song.
    void start(const std::map<std::string, std::string>& files) {
        scripts = files;
        PlayScreenTest::SetUp();
    }
    runtime::Ref<states::PlayState> makePlayScreen() override {
        for (const auto& [path, source] : scripts) folder->write(path, source);
        runtime::make<lumenlua::CallbackHandler>();
        return PlayScreenTest::makePlayScreen();
    }

    lumenlua::ZestroLua& script(size_t i = 0) { return *play().luaArray->items.at(i).as<lumenlua::ZestroLua>(); }
    // A global of the first script's state, read back through the conversion.
    runtime::Dynamic global(const char* name, size_t i = 0) {
        lua_State* L = script(i).state();
        lua_getfield(L, LUA_GLOBALSINDEX, name);
        runtime::Dynamic v = llua::Convert::fromLua(L, -1);
        lua_pop(L, 1);
        return v;
    }
    std::string text(const char* name, size_t i = 0) { return runtime::toString(global(name, i)); }
    // Calls a function of the first script as the play screen calls hooks.
    runtime::Dynamic run(const std::string& function, std::vector<runtime::Dynamic> args = {}) {
        return script().call(function, runtime::makeArray(std::move(args)));
    }
    bool shown(const std::string& part) {
        for (const std::string& line : debugLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::map<std::string, std::string> scripts;
};
