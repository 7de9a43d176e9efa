#pragma once
// The play screen on the game's own song with scripts of a test's own (Lua or HScript),
// written into the game folder before the screen is made: the one fixture of the script
// tests that play a song. A test then runs Lua on demand, calls the scripts' functions and
// reads what they left in their globals, in the screen's variables and on its debug list.
//
//   start({{"mods/scripts/a.lua", "function onCreatePost() setVar('seen', true) end"}});
//   EXPECT_EQ(text("seen"), "true");
//
// Lua code runs on demand two ways: `run` as the body of a hook of a new script each time
// (its red lines show: `luaDebugMode` is on there), `runInProbe` as a chunk inside one script
// that the song loaded (mods/scripts/probe.lua, after startWithProbe), answered in text form.
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "llua/Convert.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/DebugLuaText.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "support/PlayScreenFixture.h"

class ScriptedSong : public PlayScreenTest {
protected:
    void SetUp() override {}
    // Writes the files (path in the game folder -> text) and starts the song.
    void start(const std::map<std::string, std::string>& files = {}) {
        written = files;
        PlayScreenTest::SetUp();
    }
    // As start, with the probe script beside the files (`probeExtra` is Lua of its own).
    void startWithProbe(std::map<std::string, std::string> files = {}, const std::string& probeExtra = "") {
        files["mods/scripts/probe.lua"] = "luaDebugMode = true\nfunction run(code) return assert(loadstring(code))() end\n" + probeExtra;
        start(files);
    }
    runtime::Ref<states::PlayState> makePlayScreen() override {
        for (const auto& [path, text] : written) folder->write(path, text);
        runtime::make<lumenlua::CallbackHandler>();
        beforeScripts();
        return PlayScreenTest::makePlayScreen();
    }
    // What a test hands every script before the song loads them (ZestroLua.customFunctions).
    virtual void beforeScripts() {}

    // ---- Lua run on demand ----
    // Runs the code as a hook of a new script and answers the hook's first result, null for none.
    runtime::Dynamic run(const std::string& body) {
        auto script = runtime::make<lumenlua::ZestroLua>("luaDebugMode = true\nfunction test()\n" + body + "\nend");
        runtime::Dynamic result = script->call("test", runtime::makeArray());
        return runtime::toString(result) == lumenlua::LuaUtils::Function_Continue ? runtime::Dynamic() : result;
    }
    lumenlua::ZestroLua& probe() {
        for (const runtime::Dynamic& d : runtime::ArrayItems(play().luaArray->items))
            if (auto* s = d.as<lumenlua::ZestroLua>(); s && s->scriptName.ends_with("probe.lua")) return *s;
        throw std::runtime_error("the probe script is not running");
    }
    // The answer of a chunk run in the probe, as text ("nil" for no answer).
    std::string runInProbe(const std::string& code) {
        const runtime::Dynamic answer = probe().call("run", runtime::makeArray({runtime::Dynamic(code)}));
        if (answer.isString() && answer.stringValue() == lumenlua::LuaUtils::Function_Continue) return "nil";
        return runtime::toString(answer);
    }

    // ---- the song's scripts ----
    // The i-th Lua script the song loaded.
    lumenlua::ZestroLua& script(size_t i = 0) { return *play().luaArray->items.at(i).as<lumenlua::ZestroLua>(); }
    // Calls a function of the first script as the play screen calls hooks.
    runtime::Dynamic call(const std::string& function, std::vector<runtime::Dynamic> args = {}) {
        return script().call(function, runtime::makeArray(std::move(args)));
    }
    // A global of a script's state, read back through the conversion.
    runtime::Dynamic global(const char* name, size_t i = 0) {
        lua_State* L = script(i).state();
        lua_getfield(L, LUA_GLOBALSINDEX, name);
        runtime::Dynamic v = llua::Convert::fromLua(L, -1);
        lua_pop(L, 1);
        return v;
    }
    std::string globalText(const char* name, size_t i = 0) { return runtime::toString(global(name, i)); }

    // ---- what the scripts left ----
    // A variable of the play screen (setVar).
    runtime::Dynamic variable(const char* name) { return play().variables->get(runtime::Dynamic(name)); }
    std::string text(const char* name) { return runtime::toString(variable(name)); }
    double number(const char* name) { return runtime::toFloat(variable(name)); }
    // Whether a line of the debug list holds the text.
    bool shown(const std::string& part) {
        for (const std::string& line : debugLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The colour of a line that holds the text, 0 when none does.
    int32_t colorOf(const std::string& part) {
        for (const auto& m : play().luaDebugGroup->members)
            if (auto* line = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); line && line->alive && line->get_text().find(part) != std::string::npos)
                return line->get_color();
        return 0;
    }

    std::map<std::string, std::string> written;
};

// One call and the answer it gives.
struct LuaCase {
    std::string code;
    std::string answer;
};

inline std::ostream& operator<<(std::ostream& out, const LuaCase& c) { return out << c.code; }
