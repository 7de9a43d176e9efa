// Scripts that make new names or fill maps every frame, in both languages, on the real play
// screen: the names cost nothing that lasts, a script past its memory limit is switched off
// with one line and lets go of what it held, and the song plays on.
#include <algorithm>

#include "backend/Conductor.h"
#include "lumenlua/ScriptedSong.h"
#include "runtime/ScriptMemory.h"
#include "support/HeapBytes.h"

namespace {

class ScriptMemorySong : public ScriptedSong {};

// A limit small enough to reach in a few frames (the statics go back after the test).
class ScriptMemorySongSmallLimit : public ScriptMemorySong {
protected:
    void beforeScripts() override { runtime::ScriptMemory::limit = static_cast<double>(size_t{64} << 20); }
};

}  // namespace

// Every frame, 2,000 names never seen before in each language: looked up on the screen and on
// a character, written into a throw-away record, read as a JSON key and handed to the game as
// a Lua table's key. Kept for good, the 100 frames measured would hold some 35 MB.
TEST_F(ScriptMemorySong, NewNamesEveryFrameHoldNoMemory) {
    start({{"mods/scripts/names.lua", R"(
               n = 0
               function onUpdate()
                 for i = 1, 2000 do
                   n = n + 1
                   local name = 'luaName' .. n
                   getProperty('boyfriend.' .. name)
                   getProperty(name)
                   setVar('record', {[name] = n})
                 end
                 setVar('luaNames', n)
               end)"},
           {"mods/scripts/names.hx", R"(
               import haxe.Json;
               var n = 0;
               function onUpdate(elapsed) {
                 for (i in 0...2000) {
                   n++;
                   var name = 'hxName' + n;
                   Reflect.field(game, name);
                   Reflect.hasField(game.boyfriend, name);
                   var record = {};
                   Reflect.setField(record, name, n);
                   Json.parse('{"' + name + '": 1}');
                 }
                 setVar('hxNames', n);
               })"}});
    step(20);  // the song's own first allocations
    const size_t before = support::heapBytes();
    const double position = backend::Conductor::songPosition;
    step(100);
    EXPECT_GE(number("luaNames"), 2000.0 * 120);
    EXPECT_GE(number("hxNames"), 2000.0 * 120);
    EXPECT_LT(support::heapBytes(), before + 8'000'000);
    EXPECT_FALSE(runtime::Symbol::interned("luaName5000"));
    EXPECT_FALSE(runtime::Symbol::interned("hxName5000"));
    EXPECT_EQ(debugLines(), std::vector<std::string>{});
    EXPECT_GT(backend::Conductor::songPosition, position + 1000);
}

// 100,000 entries a frame into a map (and a Lua table) that the script keeps: at the limit one
// line names the hook, the script is stopped, what it filled goes, and the song plays on.
TEST_F(ScriptMemorySongSmallLimit, AScriptFillingAMapEveryFrameIsStoppedAtItsLimitAndTheSongPlaysOn) {
    start({{"mods/scripts/fill.lua", R"(
               t = {}
               function onUpdate()
                 for i = 1, 100000 do t[#t + 1] = {i} end
                 setVar('luaFrames', (getVar('luaFrames') or 0) + 1)
               end)"},
           {"mods/scripts/fill.hx", R"(
               var m = new haxe.ds.IntMap();
               var i = 0;
               var frames = 0;
               function onUpdate(elapsed) {
                 for (k in 0...100000) { m.set(i, i); i++; }
                 setVar('hxFrames', ++frames);
               })"}});
    const size_t before = support::heapBytes();  // the song's screen, and one frame's filling of each
    const double position = backend::Conductor::songPosition;
    step(60);
    for (const char* file : {"fill.lua", "fill.hx"}) {
        const std::string line = std::string("mods/scripts/") + file +
                                 ": onUpdate is switched off for the rest of the song, and the script is stopped: not enough memory: "
                                 "the script would hold more than 64 MiB (its memory limit)";
        const std::vector<std::string> lines = debugLines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }), 1)
            << ::testing::PrintToString(lines);
    }
    // Their 128 MiB went with them.
    EXPECT_LT(support::heapBytes(), before + 20'000'000);
    const double luaFrames = number("luaFrames"), hxFrames = number("hxFrames");
    step(10);
    EXPECT_EQ(number("luaFrames"), luaFrames);
    EXPECT_EQ(number("hxFrames"), hxFrames);
    EXPECT_GT(backend::Conductor::songPosition, position + 800);
}
