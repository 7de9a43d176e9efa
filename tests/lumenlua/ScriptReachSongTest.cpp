// On the real play screen, scripts that go around the guards through what Lua's own library
// lets them reach (finalizers, their own hooks, the registry, the guards' upvalues, the sort,
// plain-text finds, numeral reads, writes that wait): each ends with its error line on screen
// inside the time limit, the other scripts go on running and the song plays on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/Conductor.h"
#include "lumenlua/ScriptedSong.h"
#include "runtime/ScriptWatch.h"

namespace {

class ScriptReachSong : public ScriptedSong {
protected:
    // A FIFO in the game folder with a reader that takes nothing.
    void beforeScripts() override {
        runtime::ScriptWatch::timeLimit = 0.5;
        ASSERT_EQ(mkfifo("reach.fifo", 0600), 0);
        reader = open("reach.fifo", O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
    }
    void TearDown() override {
        ScriptedSong::TearDown();
        if (reader >= 0) close(reader);
    }
    int reader = -1;
};

// Each runs once, in its first onUpdate.
std::string once(const std::string& body) { return "luaDebugMode = true\nfunction onUpdate()\nif done then return end done = true\n" + body + "\nend"; }

}  // namespace

TEST_F(ScriptReachSong, EachWayAroundTheGuardsEndsWithItsErrorLineAndTheSongPlaysOn) {
    const struct {
        const char* file;
        std::string code;
        const char* line;
    } cases[] = {
        {"finalizerLoops.lua", "getmetatable(io.stdout).__gc = function() while true do end end\n"
                               "for i = 1, 50 do io.open('/dev/null') end collectgarbage()",
         "ERROR (__gc) - script ran longer than 0.5 seconds"},
        {"finalizerFails.lua", "getmetatable(io.stdout).__gc = function() error('finalizer failed') end\n"
                               "for i = 1, 50 do io.open('/dev/null') end collectgarbage()",
         "ERROR (__gc) - mods/scripts/finalizerFails.lua:4: finalizer failed"},
        {"hookLoops.lua", "debug.sethook(function() while true do end end, '', 1000) for i = 1, 1e9 do end",
         "hookLoops.lua: onUpdate is switched off for the rest of the song"},
        {"hidesItsState.lua", "for k, v in pairs(debug.getregistry()) do if type(v) == 'thread' then debug.getregistry()[k] = coroutine.create(print) end end\n"
                              "while true do end",
         "hidesItsState.lua: onUpdate is switched off for the rest of the song"},
        {"takesTheResume.lua", "local resume = debug.getupvalue(coroutine.resume, 1) resume(coroutine.create(print))",
         "attempt to call local 'resume' (a nil value)"},
        {"sortsLong.lua", "local t = {} for i = 1, 2e6 do t[i] = (i * 7919) % 2000003 end while true do table.sort(t) end",
         "sortsLong.lua: onUpdate is switched off for the rest of the song"},
        {"findsLong.lua", "local s, p = string.rep('a', 2^24), string.rep('a', 2^16) .. 'b' while true do string.find(s, p, 1, true) end",
         "findsLong.lua: onUpdate is switched off for the rest of the song"},
        {"writesToAFifo.lua", "io.open('reach.fifo', 'w'):write(string.rep('x', 2^20))",
         "writesToAFifo.lua: onUpdate is switched off for the rest of the song"},
        {"writesToAPipe.lua", "io.popen('exec sleep 90', 'w'):write(string.rep('x', 2^20))",
         "writesToAPipe.lua: onUpdate is switched off for the rest of the song"},
    };
    std::map<std::string, std::string> files = {{"mods/scripts/canary.lua", "function onUpdate() setVar('canary', (getVar('canary') or 0) + 1) end"}};
    for (const auto& c : cases) files[std::string("mods/scripts/") + c.file] = once(c.code);
    start(files);
    step(3);
    const double position = backend::Conductor::songPosition, canary = number("canary");
    step(30);
    for (const auto& c : cases) EXPECT_TRUE(shown(c.line)) << c.file << ": " << testing::PrintToString(debugLines());
    EXPECT_GT(number("canary"), canary + 25);
    EXPECT_GT(backend::Conductor::songPosition, position + 400);
}
