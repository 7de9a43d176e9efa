// A Lua script reaching the runtime's classes through the game's reflection functions is
// held to the same time limit as HScript: a sleep longer than the call has left fails the
// hook with an error line at once, and the script answers its next hook. So are the shell
// commands it runs and their pipes.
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

// A command's pipe: reading it, closing it and letting go of it each end within the limit,
// where the library's read and close wait for the command, and its collection too.
TEST_F(LuaNativeCall, APipeFromACommandIsReadAndClosedWithinTheLimit) {
    runtime::ScriptWatch::timeLimit = 0.5;
    auto s = script(R"(
        function onRead() return io.popen('sleep 1000'):read('*a') end
        function onLines() for line in io.popen('echo first; sleep 1000'):lines() do end end
        function onClose() io.popen('sleep 1000'):close() end
        function onClosedByIo() io.close(io.popen('sleep 1000')) end
        function onLetGo() io.popen('sleep 1000') collectgarbage() collectgarbage() return 'let go' end
        function onOutput()
          local f = io.popen('printf "a\\nb"; exit 3')
          local lines = {} for line in f:lines() do lines[#lines + 1] = line end
          return table.concat(lines, ',') .. ' ' .. tostring(f:close())
        end
        function onInput()
          local f = io.popen('read line; test "$line" = sent', 'w')
          f:write('sent\n')
          return tostring(f:close()) .. ' ' .. tostring(io.type(f))
        end
        function onMode() return select('#', io.popen('true', 'rw')) .. ' ' .. select(3, io.popen('true', 'x')) end
    )");
    s->set("luaDebugMode", true);
    for (const char* hook : {"onRead", "onLines", "onClose", "onClosedByIo"}) {
        testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        s->call(hook, runtime::makeArray());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(std::string("ERROR (") + hook + "): "), std::string::npos) << printed;
        EXPECT_NE(printed.find("script ran longer than 0.5 seconds"), std::string::npos) << printed;
        EXPECT_LT(seconds, 30) << hook;  // unstopped, each waits for 1000
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runtime::toString(s->call("onLetGo", runtime::makeArray())), "let go");
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30);
    runtime::ScriptWatch::timeLimit = runtime::ScriptWatch::TimeLimit::kLongest;
    EXPECT_EQ(runtime::toString(s->call("onOutput", runtime::makeArray())), "a,b true");
    EXPECT_EQ(runtime::toString(s->call("onInput", runtime::makeArray())), "true closed file");
    EXPECT_EQ(runtime::toString(s->call("onMode", runtime::makeArray())), "3 22");
}
