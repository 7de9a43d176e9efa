// Scripts that never end their hook: loops, recursion within a script and scripts calling
// each other without end all come back as error lines, and the script still answers later.
#include <chrono>

#include "ScriptFixture.h"
#include "lumenlua/HScript.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "support/SmallStack.h"

using lumenlua::LuaUtils;
using runtime::Dynamic;

namespace {

class EndlessScripts : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        runtime::ScriptWatch::timeLimit = 0.2;
    }
    // What a hook answers and prints, and how long it took.
    struct Outcome {
        std::string answer, printed;
        double seconds;
    };
    Outcome run(lumenlua::ZestroLua& s, const char* hook) {
        s.set("luaDebugMode", true);
        testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        const Dynamic answer = s.call(hook, runtime::makeArray());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return {runtime::toString(answer), testing::internal::GetCapturedStdout(), seconds};
    }
};

}  // namespace

TEST_F(EndlessScripts, ALoopIsStoppedAfterTheTimeLimitEvenWhenTheScriptCatchesErrors) {
    auto s = script(R"(
        function onLoop() local i = 0 while true do i = i + 1 end end
        function onStubborn() while true do pcall(function() while true do end end) end end
        function onFine() return 'fine' end
    )");
    for (const char* hook : {"onLoop", "onStubborn"}) {
        const Outcome o = run(*s, hook);
        EXPECT_EQ(o.answer, LuaUtils::Function_Continue) << hook;
        EXPECT_NE(o.printed.find(std::string("ERROR (") + hook + "): "), std::string::npos) << o.printed;
        EXPECT_NE(o.printed.find("script ran longer than"), std::string::npos) << o.printed;
        EXPECT_LT(o.seconds, 2.0) << hook;
    }
    EXPECT_EQ(run(*s, "onFine").answer, "fine");
}

TEST_F(EndlessScripts, RecursionWithoutEndIsAStackOverflowLine) {
    auto s = script("function onRecurse() local function f(n) return f(n + 1) + 1 end return f(0) end");
    const Outcome o = run(*s, "onRecurse");
    EXPECT_EQ(o.answer, LuaUtils::Function_Continue);
    EXPECT_NE(o.printed.find("stack overflow"), std::string::npos) << o.printed;
}

TEST_F(EndlessScripts, ScriptsCallingEachOtherWithoutEndRunOutOfDepth) {
    addFunction("pingAll", [this](runtime::Args) { return play().callOnLuas("onPing"); });
    auto a = script("function onPing() return pingAll() end");
    auto b = script("function onPing() return pingAll() end");
    const Outcome o = run(*a, "onPing");
    EXPECT_NE(o.printed.find("stack overflow"), std::string::npos);
    EXPECT_EQ(run(*b, "onPing").answer, LuaUtils::Function_Continue);
}

TEST_F(EndlessScripts, TheTopLevelIsBoundToo) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto s = script("while true do end");
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("script ran longer than"), std::string::npos);
    EXPECT_EQ(s->state(), nullptr);
}

// An HScript that has spent the stack down to its nesting limit calls the Lua scripts: the
// chain of hooks they start from there stops with an error line, as the same chain started
// by the game does, and the script answers its next hook.
TEST_F(EndlessScripts, AChainOfHooksBegunAtTheEndOfTheStackStopsWithAnErrorLine) {
    runtime::ScriptWatch::timeLimit = runtime::ScriptWatch::TimeLimit::kLongest;  // the chain ends at the stack, not the clock
    auto s = script("function onChain() callOnLuas('onChain') end function onFine() return 'fine' end");
    support::onSmallStack([&] {
        EXPECT_NE(run(*s, "onChain").printed.find("stack overflow"), std::string::npos);
        testing::internal::CaptureStdout();
        runtime::make<lumenlua::HScript>(Dynamic(), R"(
            function down(n) {
                try { return down(n + 1); } catch (e) { return PlayState.instance.callOnLuas('onChain'); }
            }
            down(0);
        )", Dynamic());
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find("ERROR (onChain): "), std::string::npos) << printed;
        EXPECT_NE(printed.find("stack overflow"), std::string::npos) << printed;
    });
    EXPECT_EQ(run(*s, "onFine").answer, "fine");
}
