// LuaJIT runs finalizers and a script's own hooks with its hooks off, where the watchdog's
// count hook never fires: each of them, looping or failing, ends inside the time limit with an
// error that goes where the game sees it, during a call, outside one and when the state
// closes, and the state goes on; and what debug.sethook, debug.gethook and the file objects'
// metatables answer is the library's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "llua/LuaState.h"
#include "llua/Watchdog.h"
#include "runtime/ScriptWatch.h"
#include "runtime/UncaughtErrorReporter.h"

namespace {

// Keeps each reported error as one text line, "function: message", so a test can look for "__gc:
// case:1: x" in a single piece.
class Reports : public runtime::UncaughtErrorReporter {
public:
    void reportUncaught(const std::string& function, const std::exception& error) override {
        lines.push_back(function + ": " + error.what());
    }
    // Matches a part of a line, so a caller can leave out what surrounds the words it wants; with
    // nothing reported it answers false.
    bool any(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

using Clock = std::chrono::steady_clock;

// The steady clock does not follow changes of the system time, so a clock set during a run cannot
// upset a time bound.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class UnhookedCode : public testing::Test {
protected:
    // The limit is shared, not the state's own, hence the restore in TearDown. The expected
    // messages spell out "0.2 seconds", so a new value here has to be carried into them.
    void SetUp() override {
        runtime::ScriptWatch::timeLimit = 0.2;
        state->reportTo(&reports);
    }
    // The state closes while the short limit still holds, because finalizers left in it may loop
    // as they run here. Two of the tests have closed it by then, so close() is called on a closed
    // state too.
    void TearDown() override {
        state->close();
        runtime::ScriptWatch::timeLimit = kept;
    }
    // Runs the chunk as the game runs a hook, and answers its error ("" for none).
    std::string run(const std::string& code) {
        lua_State* L = state->get();
        // Lives until the return, so loading, running and reading the error all happen inside one
        // watched call.
        llua::Watchdog::Scope watched(*state);
        // A failed load and a failed call both leave their message on top of the stack, so one
        // branch serves both.
        if (luaL_loadbuffer(L, code.data(), code.size(), "=case") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            const char* message = lua_tostring(L, -1);
            // An error value that is neither text nor number gives a null pointer here. The text
            // is copied before the pop, since Lua may collect the string once it has left the
            // stack.
            std::string error = message ? message : "(not a text)";
            lua_pop(L, 1);
            return error;
        }
        return "";
    }

    // Initialized while the fixture is built, before SetUp runs, so it holds the limit from before
    // the test.
    const double kept = runtime::ScriptWatch::timeLimit;
    // Declared before the state, so destroyed after it: the state holds a pointer to it from
    // reportTo.
    Reports reports;
    runtime::Ref<llua::LuaState> state = runtime::make<llua::LuaState>();
};

// Needs a new coroutine, a switch into it and a library call inside it, so an empty answer from
// run() shows that the state still works after an error.
const char kAfter[] = "assert(coroutine.wrap(function() return tostring(1) end)() == '1')";

// Each way a script gives a file object a finalizer of its own.
const char* const kFinalizers[] = {
    "getmetatable(io.stdout).__gc = %s",
    "debug.getmetatable(io.stdout).__gc = %s",
    "debug.getregistry()['FILE*'].__gc = %s",
    "local mt = {__gc = %s} for i = 1, 20 do debug.setmetatable(io.open('/dev/null'), mt) end",
    "debug.getregistry()['FILE*'] = nil for i = 1, 20 do getmetatable(io.open('/dev/null')).__gc = %s end",
};

// Replaces the first %s, and each way has exactly one. The first way with kFails becomes
// "getmetatable(io.stdout).__gc = function() error('finalizer failed') end". A way without %s
// would make replace() throw.
std::string withFinalizer(const char* way, const char* finalizer) {
    std::string code = way;
    code.replace(code.find("%s"), 2, finalizer);
    return code;
}

const char kLoops[] = "function() while true do end end";
const char kFails[] = "function() error('finalizer failed') end";
// No variable keeps these files, so they are garbage at once and their finalizers are due at the
// next full collection.
const char kDropFiles[] = "for i = 1, 20 do io.open('/dev/null') end";

TEST_F(UnhookedCode, AFinalizerThatLoopsOrFailsInACallEndsInsideTheLimit) {
    for (const char* way : kFinalizers) {
        for (const char* finalizer : {kLoops, kFails}) {
            reports.lines.clear();
            state->close();
            state = runtime::make<llua::LuaState>();  // one that ran out of time runs no more finalizers
            state->reportTo(&reports);
            const auto start = Clock::now();
            // In Lua 5.1 a collection calls the finalizer of a dead userdata but frees its memory
            // in a later one; the second call takes the collector through that step as well.
            const std::string error = run(withFinalizer(way, finalizer) + " " + kDropFiles + " collectgarbage() collectgarbage()");
            // Twenty files that each looped for a full 0.2 seconds would take 4 seconds, so this
            // bound also fails if every finalizer gets a time limit of its own.
            EXPECT_LT(secondsSince(start), 3.0) << way << finalizer;
            // The call may end well or run out of time itself, but a finalizer's own failure must
            // not come out as the error of the call that happened to collect.
            EXPECT_TRUE(error.empty() || error.find("script ran longer than 0.2 seconds") != std::string::npos) << error;
            // Compares addresses, not text, which works because the loop's list holds the arrays
            // kLoops and kFails themselves.
            const char* expected = finalizer == kLoops ? "__gc: script ran longer than 0.2 seconds" : "__gc: case:1: finalizer failed";
            EXPECT_TRUE(reports.any(expected)) << way << finalizer << ": " << testing::PrintToString(reports.lines);
            EXPECT_EQ(run(kAfter), "");
        }
    }
}

// Counts this process's descriptors as Linux lists them. The one opened to read the folder is in
// the list too, but in both counts alike, so it cancels out when they are compared.
size_t openFiles() {
    const std::filesystem::directory_iterator files("/proc/self/fd");
    return static_cast<size_t>(std::distance(begin(files), end(files)));
}

// The library's own finalizer, which closes the file, runs still once a script's has failed.
TEST_F(UnhookedCode, FilesCloseWhenCollectedAfterAScriptsFinalizerFailed) {
    // The library's finalizer is kept in a local and put back after the collection, so just the
    // five files here meet the failing one.
    ASSERT_EQ(run("local library = getmetatable(io.stdout).__gc getmetatable(io.stdout).__gc = function() error('x') end\n"
                  "for i = 1, 5 do io.open('/dev/null') end collectgarbage() getmetatable(io.stdout).__gc = library"),
              "");
    ASSERT_TRUE(reports.any("__gc: case:1: x"));
    const size_t before = openFiles();
    EXPECT_EQ(run("for i = 1, 500 do io.open('/dev/null') end collectgarbage() collectgarbage()"), "");
    // Without the finalizer the 500 dropped files would stay open and raise the count by about
    // 500; the margin of 50 leaves room for a few not yet collected.
    EXPECT_LT(openFiles(), before + 50);
}

// Outside any call: the game's own pushes collect garbage too, and closing runs every finalizer.
TEST_F(UnhookedCode, AFinalizerThatLoopsOutsideACallOrAtCloseEndsInsideTheLimit) {
    // Two groups of files: twenty are dropped for the collections below, and five stay reachable
    // through the global "files" until the state closes.
    ASSERT_EQ(run(withFinalizer(kFinalizers[0], kLoops) + " " + kDropFiles + " files = {} for i = 1, 5 do files[i] = io.open('/dev/null') end"), "");
    lua_State* L = state->get();
    auto start = Clock::now();
    for (int i = 0; i < 3; ++i) lua_gc(L, LUA_GCCOLLECT, 0);
    // Each table is garbage as soon as it is popped, so the allocations drive the collector step
    // by step with no watched call open, and the stack stays level.
    for (int i = 0; i < 100000; ++i) {
        lua_newtable(L);
        lua_pop(L, 1);
    }
    EXPECT_LT(secondsSince(start), 1.5);
    EXPECT_TRUE(reports.any("__gc: script ran longer than 0.2 seconds"));
    EXPECT_EQ(run(kAfter), "");
    start = Clock::now();
    state->close();
    EXPECT_LT(secondsSince(start), 1.5);
}

TEST_F(UnhookedCode, AFinalizerThatLoopsWhenTheStateClosesEndsInsideTheLimit) {
    // All twenty files stay reachable, so their finalizers first come due in close(). At 0.2
    // seconds each they would need 4 seconds, well past the bound.
    ASSERT_EQ(run(withFinalizer(kFinalizers[0], kLoops) + " files = {} for i = 1, 20 do files[i] = io.open('/dev/null') end"), "");
    const auto start = Clock::now();
    state->close();
    EXPECT_LT(secondsSince(start), 1.5);
}

TEST_F(UnhookedCode, AScriptHookThatLoopsOrFailsEndsInsideTheLimit) {
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"debug.sethook(function() while true do end end, '', 1000) for i = 1, 1e7 do end", "script ran longer than 0.2 seconds"},
        {"debug.sethook(function() while true do end end, 'l')\nlocal x = 1", "script ran longer than 0.2 seconds"},
        {"debug.sethook(function() while true do end end, 'c') print()", "script ran longer than 0.2 seconds"},
        {"debug.sethook(function() error('hook failed') end, '', 1) local x = 1", "case:1: hook failed"},
        {"debug.sethook(function() local t = {} for i = 1, 10 do t = {t} end end, 'c') while true do print() end", "script ran longer than 0.2 seconds"},
        {"debug.sethook(function() debug.sethook() end, '', 1000) while true do end", "script ran longer than 0.2 seconds"},
    };
    for (const auto& c : cases) {
        const auto start = Clock::now();
        const std::string error = run(c.code);
        EXPECT_LT(secondsSince(start), 3.0) << c.code;
        // Looks for a part, since an error raised in Lua code can carry a position in front of the
        // message.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.code << ": " << error;
        // The cases share one state, and a hook left by one would fire in the check below and in
        // the next case.
        lua_sethook(state->get(), nullptr, 0, 0);
        EXPECT_EQ(run(kAfter), "") << c.code;
    }
}

// As the library answers, run in a state of the game and a plain one.
TEST_F(UnhookedCode, HooksAndFileMetatablesAnswerAsTheLibrarys) {
    const char* const cases[] = {
        "local f = function() end debug.sethook(f, 'crl', 5) local a, b, c = debug.gethook() debug.sethook() return a == f, b, c",
        "local f = function() end debug.sethook(coroutine.create(f), f, 'r') local a, b, c = debug.gethook() debug.sethook() return a == f, b, c",
        "return debug.gethook()",
        "local n = 0 debug.sethook(function(e, l) n = n + 1 end, 'l') local x = 1\nx = 2\ndebug.sethook() return n",
        "local seen debug.sethook(function(e, l) seen = seen or (e .. ':' .. tostring(l)) end, 'l') local x = 1\ndebug.sethook() return seen",
        "return pcall(debug.sethook, print)",
        "return getmetatable(io.stdout) == debug.getmetatable(io.stdout), getmetatable(io.stdout) == debug.getregistry()['FILE*']",
        "return tostring(io.stdout):match('^file %(0x') ~= nil, io.type(io.stdout)",
        "getmetatable(io.stdout).hello = function(f) return io.type(f) end return io.stdout:hello(), io.open('/dev/null'):hello()",
        "local mt = getmetatable(io.stdout) local keep = mt.__tostring mt.__tostring = function() return 'mine' end local t = tostring(io.stdout) mt.__tostring = keep return t",
        "local mt = {__index = {size = function() return 3 end}} local f = io.open('/dev/null') debug.setmetatable(f, mt) return debug.getmetatable(f) == mt, getmetatable(f) == mt, f:size(), io.type(f)",
        "local f = io.open('/dev/null') debug.setmetatable(f, nil) return debug.getmetatable(f), io.type(f)",
        "return pcall(debug.setmetatable, io.stdout, 1)",
        "return io.write(''), io.stdout:write(''), select('#', io.open('/dev/null'):write(1, 2.5))",
        "return pcall(io.write, {})",
        "local f = io.open('/dev/null') f:close() return pcall(f.write, f, 'x')",
    };
    // Has the standard libraries and nothing of the game's. It serves all the cases, as the other
    // state does, so a metatable changed by one case is changed on both sides for the next.
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    for (const char* code : cases) {
        std::string answers[2];
        lua_State* states[2] = {state->get(), plain};
        for (int i = 0; i < 2; ++i) {
            lua_State* L = states[i];
            if (luaL_loadstring(L, code) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
                answers[i] = std::string("error: ") + lua_tostring(L, -1);
            } else {
                // Values without a text form, such as tables, add just their type, since their
                // addresses differ between the two states.
                for (int k = 1; k <= lua_gettop(L); ++k) answers[i] += std::string(luaL_typename(L, k)) + ":" + (lua_isstring(L, k) ? lua_tostring(L, k) : "") + " ";
            }
            lua_settop(L, 0);
        }
        EXPECT_EQ(answers[0], answers[1]) << code;
    }
    lua_close(plain);
}

// The library's functions that our guards call are kept where no script reaches them: nothing
// in a guard's upvalues, and what a wrapped coroutine keeps is the script's own coroutine.
TEST_F(UnhookedCode, GuardsKeepNothingOfTheLibraryInTheirUpvalues) {
    // A C function without upvalues gives nothing for index 1, which reads as nil here. getupvalue
    // answers a name and then the value, so select(2, ...) takes the coroutine itself. The
    // registry loop looks at the values held directly in it, not inside its tables.
    EXPECT_EQ(run(R"(
      local guarded = {coroutine.resume, coroutine.wrap, table.sort, table.concat, table.insert, string.format, string.rep,
        string.find, string.match, string.gmatch, string.gsub, print, tostring, load, loadstring, loadfile, dofile, require,
        os.time, io.open, io.lines, io.read, io.write, io.input, io.output, io.popen, io.tmpfile, package.loaders[2],
        debug.sethook, debug.gethook, debug.getmetatable, debug.setmetatable,
        debug.getregistry()['FILE*'].read, debug.getregistry()['FILE*'].write, debug.getregistry()['FILE*'].lines}
      for i, f in ipairs(guarded) do
        assert(debug.getupvalue(f, 1) == nil, 'upvalue of guard ' .. i)
      end
      local co = select(2, debug.getupvalue(coroutine.wrap(function() end), 1))
      assert(type(co) == 'thread' and coroutine.status(co) == 'suspended')
      for k, v in pairs(debug.getregistry()) do
        assert(type(v) ~= 'function', 'a function in the registry')
        assert(type(v) ~= 'thread', 'a thread in the registry')
      end
    )"),
              "");
}

}  // namespace
