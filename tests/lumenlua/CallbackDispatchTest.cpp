// Lua function names reaching game functions through the one dispatcher, and game errors
// reaching scripts as Lua errors.
#include "ScriptFixture.h"
#include "llua/Lua_helper.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using lumenlua::ZestroLua;
using runtime::Dynamic;

namespace {

class Dispatch : public ScriptFixture {};

// Notes when it is destroyed, so a test can tell whether the game's frames were unwound
// before the script saw the error.
bool guardDestroyed = false;
struct Guard {
    ~Guard() { guardDestroyed = true; }
};

}  // namespace

TEST_F(Dispatch, ArgumentsAndResultsCrossConverted) {
    addFunction("describe", [](runtime::Args a) {
        std::string out = std::to_string(a.size()) + ":";
        for (const Dynamic& v : a) out += runtime::typeName(v) + "=" + runtime::toString(v) + ";";
        return Dynamic(out);
    });
    addFunction("nothing", [](runtime::Args) { return Dynamic(); });
    auto s = script("a = describe(3, 'x', {1, 2}, nil, true) b = nothing() c = select('#', nothing())");
    EXPECT_EQ(runtime::toString(global(*s, "a")), "5:Int=3;String=x;Array=[1,2];Null=null;Bool=true;");
    EXPECT_TRUE(global(*s, "b").isNull());
    EXPECT_EQ(global(*s, "c").number(), 0);
}

TEST_F(Dispatch, ALocalNameRunsTheCallingScriptsOwnFunction) {
    auto first = script("function onTest() return whoami() end");
    auto second = script("function onTest() return whoami() end");
    first->addLocalCallback("whoami", Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic("first"); })));
    second->addLocalCallback("whoami", Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic("second"); })));
    EXPECT_TRUE(llua::Lua_helper::callbacks->get(Dynamic("whoami")).isNull());
    ZestroLua::lastCalledScript = second.get();
    // The first script is found by walking the play screen's scripts.
    lua_getglobal(first->state(), "whoami");
    ASSERT_EQ(lua_pcall(first->state(), 0, 1, 0), 0);
    EXPECT_STREQ(lua_tostring(first->state(), -1), "first");
    lua_pop(first->state(), 1);
    EXPECT_EQ(runtime::toString(second->call("onTest", runtime::makeArray())), "second");
    EXPECT_EQ(runtime::toString(first->call("onTest", runtime::makeArray())), "first");
}

TEST_F(Dispatch, TheNewestRegistrationOfAGlobalNameIsTheOneEveryScriptReaches) {
    addFunction("which", [](runtime::Args) { return Dynamic("old"); });
    auto first = script("function onTest() return which() end");
    addFunction("which", [](runtime::Args) { return Dynamic("new"); });
    auto second = script("");
    EXPECT_EQ(runtime::toString(first->call("onTest", runtime::makeArray())), "new");
}

TEST_F(Dispatch, AGameErrorBecomesACallbackErrorAfterTheGameFramesAreGone) {
    guardDestroyed = false;
    addFunction("fail", [](runtime::Args) -> Dynamic {
        Guard guard;
        auto error = runtime::makeAnon();
        error->set(runtime::Symbol("message"), Dynamic("100% broken"));
        throw runtime::ScriptException(Dynamic(error));
    });
    addFunction("failText", [](runtime::Args) -> Dynamic { runtime::throwError("plain text"); });
    addFunction("destroyedYet", [](runtime::Args) { return Dynamic(guardDestroyed); });
    auto s = script(R"(
        ok, message = pcall(fail)
        sawDestroyed = destroyedYet()
        ok2, message2 = pcall(failText)
        function onUpdate() fail() end
    )");
    EXPECT_FALSE(runtime::isTrue(global(*s, "ok")));
    EXPECT_NE(runtime::toString(global(*s, "message")).find("CALLBACK ERROR! 100% broken"), std::string::npos);
    EXPECT_TRUE(runtime::isTrue(global(*s, "sawDestroyed")));
    EXPECT_NE(runtime::toString(global(*s, "message2")).find("CALLBACK ERROR! plain text"), std::string::npos);
    s->set("luaDebugMode", true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(runtime::toString(s->call("onUpdate", runtime::makeArray())), lumenlua::LuaUtils::Function_Continue);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR (onUpdate): "), std::string::npos);
}

TEST_F(Dispatch, WithErrorsKeptFromLuaTheHookStillEndsAndTheScriptCannotCatchIt) {
    addFunction("fail", [](runtime::Args) -> Dynamic { runtime::throwError("kept from lua"); });
    auto s = script("function onUpdate() pcall(fail) reached = true return 'finished' end");
    llua::Lua_helper::sendErrorsToLua = false;
    s->set("luaDebugMode", true);
    testing::internal::CaptureStdout();
    const Dynamic answer = s->call("onUpdate", runtime::makeArray());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(runtime::toString(answer), lumenlua::LuaUtils::Function_Continue);
    EXPECT_NE(out.find("kept from lua"), std::string::npos);
    EXPECT_EQ(out.find("CALLBACK ERROR!"), std::string::npos);
}

TEST_F(Dispatch, AnUnknownNameReturnsNothing) {
    auto s = script("");
    llua::Lua_helper::add_callback(s->state(), "ghost", Dynamic());
    ASSERT_EQ(luaL_dostring(s->state(), "g = select('#', ghost(1, 2))"), 0);
    EXPECT_EQ(global(*s, "g").number(), 0);
    llua::Lua_helper::remove_callback(s->state(), "ghost");
    EXPECT_TRUE(global(*s, "ghost").isNull());
}
