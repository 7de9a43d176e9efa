// The script object: creation, hook calls, published values, errors and stopping.
#include <new>

#include "ScriptFixture.h"
#include "backend/ByClassName.h"
#include "backend/Mods.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/Access.h"
#include "runtime/ScriptMemory.h"
#include "runtime/Values.h"
#include "support/ScriptMemoryLimit.h"
#include "support/TextFiles.h"

using lumenlua::LuaUtils;
using lumenlua::ZestroLua;
using runtime::Dynamic;

namespace {

class ScriptObject : public ScriptFixture {
protected:
    std::string printedDuring(const std::function<void()>& body) {
        testing::internal::CaptureStdout();
        body();
        return testing::internal::GetCapturedStdout();
    }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(ScriptObject, RunsItsTopLevelThenOnCreateAndJoinsThePlayScreen) {
    std::string out = printedDuring([&] {
        auto s = script("order = 'top' function onCreate() order = order .. ',create' end");
        EXPECT_EQ(runtime::toString(global(*s, "order")), "top,create");
        EXPECT_EQ(s->creationName(), "unknown");
    });
    EXPECT_TRUE(contains(out, "lua file loaded succesfully:unknown"));
    ASSERT_EQ(play().luaArray->items.size(), 1u);
}

TEST_F(ScriptObject, AHookAnswersItsResultOrContinue) {
    auto s = script(R"(
        function onNumber(a, b) return a + b end
        function onNothing() end
        function onStop() return Function_Stop end
        function onTable(t) return t end
    )");
    EXPECT_EQ(s->call("onNumber", runtime::makeArray({2, 3})).number(), 5);
    EXPECT_EQ(runtime::toString(s->call("onNothing", runtime::makeArray())), LuaUtils::Function_Continue);
    EXPECT_EQ(runtime::toString(s->call("undefinedHook", runtime::makeArray())), LuaUtils::Function_Continue);
    EXPECT_EQ(runtime::toString(s->call("onStop", runtime::makeArray())), "##LUMENLUA_FUNCTIONSTOP");
    EXPECT_EQ(runtime::toString(s->call("onTable", runtime::makeArray({Dynamic(runtime::makeArray({1, 2}))}))), "[1,2]");
    EXPECT_EQ(s->lastCalledFunction(), "onTable");
    EXPECT_EQ(ZestroLua::lastCalledScript, s.get());
}

// A hook is looked up in the script's globals at every call, so nothing kept from an earlier
// call can hide a change: a hook the script (or the game) defines, replaces, spoils or removes
// after the first call is seen by the next one, on each state alone, and the stack is left as
// it was.
TEST_F(ScriptObject, AHookIsLookedUpAgainAtEveryCall) {
    auto s = script(R"(
        luaDebugMode = true
        function one() return 1 end
        function two() return 2 end
        function onRedefine(name, with) _G[name] = _G[with] end
        function onRemove(name) _G[name] = nil end
    )");
    auto other = script("function onChanging() return 'other' end");
    const auto callBoth = [&] { return play().callOnLuas("onChanging", Dynamic(runtime::makeArray()), true); };
    const auto answer = [&] { return runtime::toString(s->call("onChanging", runtime::makeArray())); };
    const struct {
        const char* step;
        std::function<void()> change;
        std::string answer;
        bool errorLine;
    } steps[] = {
        {"not defined yet", [] {}, LuaUtils::Function_Continue, false},
        {"defined by the script", [&] { s->call("onRedefine", runtime::makeArray({"onChanging", "one"})); }, "1", false},
        {"replaced by the script", [&] { s->call("onRedefine", runtime::makeArray({"onChanging", "two"})); }, "2", false},
        {"replaced by the game", [&] { s->set("onChanging", Dynamic(3)); }, LuaUtils::Function_Continue, true},
        {"removed", [&] { s->call("onRemove", runtime::makeArray({"onChanging"})); }, LuaUtils::Function_Continue, false},
        {"defined again", [&] { s->call("onRedefine", runtime::makeArray({"onChanging", "one"})); }, "1", false},
    };
    for (const auto& step : steps) {
        step.change();
        const std::string out = printedDuring([&] {
            EXPECT_EQ(answer(), step.answer) << step.step;
            // The walk reaches both scripts; the other one keeps its own function.
            EXPECT_EQ(runtime::toString(callBoth()), "other") << step.step;
        });
        EXPECT_EQ(contains(out, "ERROR (onChanging): attempt to call a number value"), step.errorLine) << step.step;
        EXPECT_EQ(lua_gettop(s->state()), 0) << step.step;
    }
}

// The first result is the answer, whatever follows it; a first result of nil is no answer.
TEST_F(ScriptObject, TheFirstOfAHooksResultsIsItsAnswer) {
    auto s = script(R"(
        function onMany() return 7, 8, 9 end
        function onNilFirst() return nil, 5 end
        function onFalse() return false end
    )");
    EXPECT_EQ(s->call("onMany", runtime::makeArray()).number(), 7);
    EXPECT_EQ(runtime::toString(s->call("onNilFirst", runtime::makeArray())), LuaUtils::Function_Continue);
    EXPECT_EQ(runtime::toString(play().callOnLuas("onFalse")), "false");
    EXPECT_EQ(lua_gettop(s->state()), 0);
}

// Calls store the last script and name without counting or copying; what scripts read by name
// is built from that, and a script that goes away without a stop of its own is not left there.
TEST_F(ScriptObject, TheLastCallReadsByNameAndNeverOutlivesItsScript) {
    auto first = script("function onHit() end");
    play().callOnLuas("onHit");
    auto second = script("function onMiss() end");  // after the walk, so only this test holds it
    second->call("onMiss", runtime::makeArray());
    const auto lastScript = [] { return backend::byname::staticOf("lumenlua.ZestroLua", "lastCalledScript"); };
    EXPECT_EQ(runtime::toString(runtime::getField(Dynamic(first), "lastCalledFunction")), "onHit");
    EXPECT_EQ(runtime::toString(runtime::getField(Dynamic(second), "lastCalledFunction")), "onMiss");
    EXPECT_EQ(lastScript().objectPtr(), second.get());
    runtime::setField(Dynamic(first), "lastCalledFunction", Dynamic("written"));
    EXPECT_EQ(first->lastCalledFunction(), "written");
    play().luaArray->items.pop_back();
    second = nullptr;
    EXPECT_TRUE(lastScript().isNull());
}

TEST_F(ScriptObject, HookErrorsShowOnlyInDebugModeAndAnswerContinue) {
    auto s = script("onNumber = 3 function onFail() error('broken %d', 0) end");
    std::string quiet = printedDuring([&] { s->call("onNumber", runtime::makeArray()); });
    EXPECT_FALSE(contains(quiet, "attempt to call"));
    s->set("luaDebugMode", true);
    std::string out = printedDuring([&] {
        EXPECT_EQ(runtime::toString(s->call("onNumber", runtime::makeArray())), LuaUtils::Function_Continue);
        EXPECT_EQ(runtime::toString(s->call("onFail", runtime::makeArray())), LuaUtils::Function_Continue);
    });
    EXPECT_TRUE(contains(out, "ERROR (onNumber): attempt to call a number value"));
    EXPECT_TRUE(contains(out, "ERROR (onFail): "));
    EXPECT_TRUE(contains(out, "broken %d"));
    EXPECT_EQ(lua_gettop(s->state()), 0);
}

// A value Lua cannot hold (too deep, too large) fails the hook it was sent to with the hook's
// error line, and the hook does not run.
TEST_F(ScriptObject, AnArgumentLuaCannotHoldFailsTheHookAsItsOwnErrorsDo) {
    auto s = script("luaDebugMode = true ran = false function onValue(v) ran = true end");
    Dynamic deep(runtime::makeArray());
    for (int i = 0; i < llua::Convert::kMaxDepth; ++i) deep = Dynamic(runtime::makeArray({deep}));
    std::vector<Dynamic> many(llua::Convert::kMaxValues + 1, Dynamic(1));
    for (const Dynamic& value : {deep, Dynamic(runtime::makeArray(std::move(many)))}) {
        const std::string out = printedDuring([&] {
            EXPECT_EQ(runtime::toString(play().callOnLuas("onValue", Dynamic(runtime::makeArray({value})))), LuaUtils::Function_Continue);
        });
        EXPECT_TRUE(contains(out, "ERROR (onValue): Lua value ")) << out;
        EXPECT_EQ(runtime::toString(global(*s, "ran")), "false");
        EXPECT_EQ(lua_gettop(s->state()), 0);
    }
}

// A strict mode on the script's globals: unknown names raise errors, and so does a write.
TEST_F(ScriptObject, FailingMetamethodsOnTheGlobalsAreTheScriptsErrorsNotTheGames) {
    auto s = script(R"(
        luaDebugMode = true
        function onKnown() return 'known' end
        setmetatable(_G, {__index = function(_, k) error('no global ' .. k) end,
                          __newindex = function(_, k) error('no new global ' .. k) end}))");
    std::string out = printedDuring([&] {
        EXPECT_EQ(runtime::toString(s->call("onMissing", runtime::makeArray())), LuaUtils::Function_Continue);
        s->set("published", 5);
        EXPECT_EQ(runtime::toString(s->call("onKnown", runtime::makeArray())), "known");
    });
    EXPECT_TRUE(contains(out, "ERROR (onMissing): ")) << out;
    EXPECT_TRUE(contains(out, "no global onMissing")) << out;
    EXPECT_TRUE(contains(out, "no new global published")) << out;
    EXPECT_EQ(lua_gettop(s->state()), 0);
}

TEST_F(ScriptObject, AScriptThatFailsToLoadAlertsOnceAndAnswersContinue) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto s = script("this is not lua");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string alert = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(contains(alert, "Error on lua script!"));
    EXPECT_FALSE(contains(out, "loaded succesfully"));
    EXPECT_EQ(s->state(), nullptr);
    EXPECT_FALSE(s->closed);
    ZestroLua::lastCalledScript = nullptr;
    EXPECT_EQ(runtime::toString(s->call("onUpdate", runtime::makeArray())), LuaUtils::Function_Continue);
    EXPECT_EQ(ZestroLua::lastCalledScript, s.get());
    s->set("x", 1);  // nothing to set it in
}

TEST_F(ScriptObject, APathWithSpacesIsTrimmedForItsNameButLoadedAsText) {
    support::writeText("spaced.lua", "x = 1");
    testing::internal::CaptureStderr();
    auto s = script("  spaced.lua");
    EXPECT_TRUE(contains(testing::internal::GetCapturedStderr(), "Error on lua script!"));
    EXPECT_EQ(s->scriptName, "spaced.lua");
    std::remove("spaced.lua");
}

TEST_F(ScriptObject, ModFolderIsTheCurrentOrAGlobalMod) {
    backend::Mods::currentModDirectory = "MyMod";
    const struct {
        const char* path;
        std::optional<std::string> folder;
    } cases[] = {{"mods/MyMod/scripts/a.lua", "MyMod"}, {"mods/Other/scripts/a.lua", std::nullopt}, {"assets/shared/a.lua", std::nullopt}};
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        auto s = script(c.path);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(s->modFolder, c.folder) << c.path;
    }
}

TEST_F(ScriptObject, PublishesTheSongAndTheMarkersBeforeItsTopLevel) {
    auto chart = runtime::makeAnon();
    chart->set(runtime::Symbol("song"), Dynamic("Big Song"));
    chart->set(runtime::Symbol("bpm"), Dynamic(150));
    chart->set(runtime::Symbol("player1"), Dynamic("bf"));
    states::PlayState::SONG = Dynamic(chart);
    states::PlayState::storyDifficulty = 99;
    auto s = script("seenName = songName");
    EXPECT_EQ(runtime::toString(global(*s, "seenName")), "Big Song");
    EXPECT_EQ(runtime::toString(global(*s, "songPath")), "big-song");
    EXPECT_EQ(global(*s, "bpm").number(), 150);
    EXPECT_EQ(runtime::toString(global(*s, "boyfriendName")), "bf");
    EXPECT_TRUE(global(*s, "difficultyName").isNull());
    EXPECT_TRUE(global(*s, "curStage").isNull());
    EXPECT_EQ(global(*s, "defaultOpponentStrumY3").number(), 0);
    EXPECT_EQ(runtime::toString(global(*s, "Function_StopAll")), "##LUMENLUA_FUNCTIONSTOPALL");
    EXPECT_EQ(runtime::toString(global(*s, "scriptName")), "seenName = songName");
    EXPECT_EQ(runtime::toString(global(*s, "version")), "0.7.3");
    EXPECT_EQ(runtime::toString(global(*s, "luaDeprecatedWarnings")), "true");
    EXPECT_EQ(global(*s, "defaultBoyfriendX").number(), 770);
}

TEST_F(ScriptObject, CloseInTheTopLevelSkipsOnCreateAndStopComesLater) {
    // As the library's close does for its own script: the one being created is the newest.
    addFunction("close", [this](runtime::Args) {
        play().luaArray->items.back().as<ZestroLua>()->closed = true;
        return Dynamic(true);
    });
    auto s = script("created = false close() function onCreate() created = true end");
    EXPECT_EQ(runtime::toString(s->call("onCreate", runtime::makeArray())), LuaUtils::Function_Continue);
    EXPECT_FALSE(runtime::isTrue(global(*s, "created")));
    EXPECT_NE(s->state(), nullptr);
    s->stop();
    s->stop();
    EXPECT_EQ(s->state(), nullptr);
}

TEST_F(ScriptObject, StoppedInsideItsOwnHookItClosesWhenTheHookReturns) {
    addFunction("stopMe", [](runtime::Args) {
        ZestroLua::lastCalledScript->stop();
        return Dynamic();
    });
    auto s = script("function onUpdate() stopMe() after = 1 return 'went on' end");
    EXPECT_EQ(runtime::toString(s->call("onUpdate", runtime::makeArray())), "went on");
    EXPECT_EQ(s->state(), nullptr);
    EXPECT_TRUE(s->closed);
}

// The state's heap and the game's values its calls make share the budget: past it, whether
// the script catches the error or not, and where the machine's memory fails first, one line
// names the hook and the limit, and the state is closed, letting go of its heap; the hook
// answers Continue from then on.
TEST_F(ScriptObject, AHookPastTheMemoryLimitIsSwitchedOffAndItsStateCloses) {
    const support::ScriptMemoryLimit small(size_t{32} << 20);
    std::vector<Dynamic> keptByTheGame;
    addFunction("keep", [&](runtime::Args a) {
        keptByTheGame.push_back(a[0]);
        return Dynamic();
    });
    addFunction("starve", [](runtime::Args) -> Dynamic { throw std::bad_alloc(); });
    const struct {
        const char* what;
        const char* source;
    } cases[] = {
        {"a table filled", "t = {} function onFill() local i = 0 while true do i = i + 1 t[i] = i end end"},
        {"the error caught", "function onFill() pcall(function() local t = {} while true do t[#t + 1] = {} end end) return 1 end"},
        {"texts joined", "s = 'x' function onFill() while true do s = s .. s end end"},
        {"game values kept", "function onFill() local i = 0 while true do i = i + 1 keep(string.rep('k', 100000) .. i) end end"},
        {"the machine's memory", "function onFill() starve() end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = script(c.source);
        const runtime::ScriptMemory::Account account = s->lua->memoryAccount();
        Dynamic answer;
        const std::string printed = printedDuring([&] { answer = s->call("onFill", runtime::makeArray()); });
        EXPECT_EQ(runtime::toString(answer), LuaUtils::Function_Continue);
        EXPECT_TRUE(contains(printed, "onFill is switched off for the rest of the song, and the script is stopped: "
                                      "not enough memory: the script would hold more than 32 MiB (its memory limit)"))
            << printed;
        EXPECT_EQ(s->state(), nullptr);
        keptByTheGame.clear();  // the game's values the script made go back to it when the game lets go
        EXPECT_LT(runtime::ScriptMemory::held(account), size_t{1} << 20);
        EXPECT_EQ(printedDuring([&] { s->call("onFill", runtime::makeArray()); }), "");
    }
}

// What the game hands a state (a global it sets) is refused past the budget, after a full
// collection: set by a script, the memory error goes to that script and the state is as it
// was; set by the game, the script is stopped with one line. Garbage is collected first, so a
// value that fits once it is gone is taken.
TEST_F(ScriptObject, WhatTheGameHandsAStateIsRefusedPastItsBudgetAfterACollection) {
    const support::ScriptMemoryLimit small(size_t{32} << 20);
    auto s = script("t = {} function onFill() for i = 1, 2097152 do t[i] = i end end function onDrop() t = nil end");
    const runtime::ScriptMemory::Account account = s->lua->memoryAccount();
    EXPECT_EQ(printedDuring([&] { s->call("onFill", runtime::makeArray()); }), "");
    EXPECT_LT(runtime::ScriptMemory::held(account), size_t{24} << 20);
    const auto texts = [](char c) {  // 20 MB, more than the script has left (Lua keeps one copy of equal texts)
        std::vector<Dynamic> list;
        for (int i = 0; i < 200; ++i) list.emplace_back(std::string(100000, c) + std::to_string(i));
        return Dynamic(runtime::makeArray(std::move(list)));
    };
    const Dynamic given = texts('g');

    std::string error = "(no error)";
    {
        const runtime::ScriptMemory::Account setter = runtime::ScriptMemory::open();
        const runtime::ScriptMemory::Charging bySetter(setter);
        try {
            s->set("given", given);
        } catch (const std::exception& e) {
            error = e.what();
        }
        runtime::ScriptMemory::close(setter);
    }
    EXPECT_EQ(error, "not enough memory: the script would hold more than 32 MiB (its memory limit)");
    EXPECT_LE(runtime::ScriptMemory::held(account), size_t{32} << 20);
    EXPECT_TRUE(global(*s, "given").isNull());

    EXPECT_EQ(printedDuring([&] { s->call("onDrop", runtime::makeArray()); }), "");
    EXPECT_GT(runtime::ScriptMemory::held(account), size_t{16} << 20);  // the table is garbage, not collected yet
    s->set("given", given);
    EXPECT_EQ(runtime::toString(global(*s, "given").arrayPtr()->items.at(199)).size(), 100003u);
    EXPECT_LE(runtime::ScriptMemory::held(account), size_t{32} << 20);

    const std::string printed = printedDuring([&] { s->set("more", texts('h')); });
    EXPECT_TRUE(contains(printed, "the game's value for more does not fit, and the script is stopped: not enough memory")) << printed;
    EXPECT_EQ(s->state(), nullptr);
}

TEST_F(ScriptObject, ErrorMessagesFallBackToTheStatusName) {
    auto s = script("");
    const struct {
        const char* message;
        int status;
        const char* text;
    } cases[] = {{"  ", 4, "Memory Allocation Error"}, {"", 3, "Unknown Error"}, {"", 2, "Runtime Error"}, {"", 5, "Critical Error"},
                 {" bad thing ", 2, "bad thing"}};
    for (const auto& c : cases) {
        lua_pushstring(s->state(), c.message);
        EXPECT_EQ(s->getErrorMessage(c.status), c.text);
        EXPECT_EQ(lua_gettop(s->state()), 0);
    }
    for (const auto& [code, name] : std::vector<std::pair<int, const char*>>{{-1, "nil"}, {0, "nil"}, {1, "boolean"}, {2, "unknown"}, {3, "number"},
                                                                              {4, "string"}, {5, "table"}, {6, "function"}, {7, "unknown"}})
        EXPECT_EQ(LuaUtils::typeToString(code), name);
}

TEST_F(ScriptObject, FindScriptAddsTheExtensionAndTriesTheModFolders) {
    support::writeText("mods/stages/stage.lua", "");
    auto s = script("");
    EXPECT_EQ(s->findScript("stages/stage"), std::optional<std::string>("mods/stages/stage.lua"));
    EXPECT_EQ(s->findScript("stages/stage.lua"), std::optional<std::string>("mods/stages/stage.lua"));
    EXPECT_EQ(s->findScript("stages/none"), std::nullopt);
    std::filesystem::remove_all("mods/stages");
}

TEST_F(ScriptObject, TheLibrariesAreLua51sWithoutRawMemoryOrNativeCode) {
    auto s = script(R"(
        probes = {
          type(string.format), type(table.concat), type(math.floor), type(os.time), type(io.open), type(debug.traceback),
          type(bit), tostring(jit), tostring(ffi), tostring(newproxy), tostring(package.loadlib),
          tostring(pcall(require, "ffi")), tostring(pcall(require, "jit")),
          tostring(loadstring(string.dump(function() return 1 end))),
          tostring(loadstring("return 2")()),
        }
    )");
    EXPECT_EQ(runtime::toString(global(*s, "probes")),
              "[function,function,function,function,function,function,table,nil,nil,nil,nil,false,false,nil,2]");
}
