// A Lua script reaching the runtime's classes through the game's reflection functions is
// held to the same time limit as HScript: a sleep longer than the call has left fails the
// hook with an error line at once, and the script answers its next hook.
#include <chrono>

#include "ScriptFixture.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"

using lumenlua::LuaUtils;
using runtime::Dynamic;

class LuaNativeCall : public ScriptFixture {};

TEST_F(LuaNativeCall, ASleepPastTheLimitFailsItsHookAtOnce) {
    runtime::ScriptWatch::timeLimit = 0.5;
    auto s = script(R"(
        function onSleep() callMethodFromClass('Sys', 'sleep', {1000}) return 'slept' end
        function onFine() return 'fine' end
    )");
    s->set("luaDebugMode", true);
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    const Dynamic answer = s->call("onSleep", runtime::makeArray());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(runtime::toString(answer), "slept");
    EXPECT_NE(printed.find("script would run longer than 0.5 seconds"), std::string::npos) << printed;
    EXPECT_LT(seconds, 30);  // unstopped, it sleeps for 1000
    EXPECT_EQ(runtime::toString(s->call("onFine", runtime::makeArray())), "fine");
}

TEST_F(LuaNativeCall, AShellCommandIsStoppedAtTheLimitAndOtherwiseAnswersItsStatus) {
    runtime::ScriptWatch::timeLimit = 0.5;
    auto s = script(R"(
        function onWait() os.execute('sleep 1000') return 'waited' end
        function onStatus() return os.execute('exit 3') end
        function onShell() return os.execute() end
    )");
    s->set("luaDebugMode", true);
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    const Dynamic answer = s->call("onWait", runtime::makeArray());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(runtime::toString(answer), "waited");
    EXPECT_NE(printed.find("ERROR (onWait): "), std::string::npos) << printed;
    EXPECT_NE(printed.find("script ran longer than 0.5 seconds"), std::string::npos) << printed;
    EXPECT_LT(seconds, 30);  // unstopped, it waits for 1000
    // The wait status, as the standard library's system() gives it.
    EXPECT_EQ(runtime::toInt(s->call("onStatus", runtime::makeArray())), 3 << 8);
    EXPECT_NE(runtime::toInt(s->call("onShell", runtime::makeArray())), 0);
}
