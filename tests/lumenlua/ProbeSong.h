#pragma once
// The real play screen on the game's own song with one Lua script of the test's own,
// mods/scripts/probe.lua, in debug mode. Its function `run` runs a chunk of Lua inside that
// script, so a test calls the function library the way a script does, between frames, and
// reads the answer in its text form ("nil" for no answer).
//
//   start({{"mods/data/a.txt", "text"}});
//   EXPECT_EQ(run("return checkFileExists('data/a.txt')"), "true");
#include <map>
#include <string>

#include "lumenlua/CallbackHandler.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "support/PlayScreenFixture.h"

class ProbeSong : public PlayScreenTest {
protected:
    void SetUp() override {}
    // Writes the files (path in the game folder -> text) and the probe, then starts the song.
    void start(const std::map<std::string, std::string>& files = {}, const std::string& probeExtra = "") {
        support::PlayHarness::SetUp();
        for (const auto& [path, text] : files) write(path, text);
        write("mods/scripts/probe.lua", "luaDebugMode = true\n"
                                        "function run(code) return assert(loadstring(code))() end\n" + probeExtra);
        runtime::make<lumenlua::CallbackHandler>();
        backend::Difficulty::list = runtime::makeArray({"Easy", "Hard"});
        useSong("tollgate-hard", "tollgate");
        launch();
        step(2);
    }

    lumenlua::ZestroLua& probe() {
        for (const runtime::Dynamic& d : runtime::ArrayItems(play().luaArray->items))
            if (auto* s = d.as<lumenlua::ZestroLua>(); s && s->scriptName.ends_with("probe.lua")) return *s;
        throw std::runtime_error("the probe script is not running");
    }
    // The answer of a chunk run in the probe, as text.
    std::string run(const std::string& code) {
        const runtime::Dynamic answer = probe().call("run", runtime::makeArray({runtime::Dynamic(code)}));
        if (answer.isString() && answer.stringValue() == lumenlua::LuaUtils::Function_Continue) return "nil";
        return runtime::toString(answer);
    }
    bool shown(const std::string& part) {
        for (const std::string& line : debugLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// One call and the answer it gives.
struct LuaCase {
    std::string code;
    std::string answer;
};

inline std::ostream& operator<<(std::ostream& out, const LuaCase& c) { return out << c.code; }
