// Every way Lua code is entered from C nests on the native stack; each one checks the stack
// left first, so a recursion through any of them ends with a Lua error the script can catch,
// on a thread with a small stack as on any other, and the state goes on.
#include <gtest/gtest.h>

#include <string>

#include "llua/LuaState.h"
#include "llua/StackGuard.h"
#include "llua/Watchdog.h"
#include "runtime/StackRoom.h"
#include "support/SmallStack.h"

namespace {

class StackEntries : public testing::Test {
protected:
    // Runs the chunk as the game runs a hook, and answers its error ("" for none).
    std::string run(const std::string& code) {
        lua_State* L = state->get();
        llua::Watchdog::Scope watched(*state);
        if (luaL_loadbuffer(L, code.data(), code.size(), "=case") != 0 || llua::StackGuard::pcall(L, 0, 0) != 0) {
            const char* message = lua_tostring(L, -1);
            std::string error = message ? message : "(not a text)";
            lua_pop(L, 1);
            return error;
        }
        return "";
    }
    runtime::Ref<llua::LuaState> state = runtime::make<llua::LuaState>();
};

TEST_F(StackEntries, ARecursionThroughEachEntryEndsWithAnErrorTheScriptCatches) {
    const char* const cases[] = {
        "local function f() coroutine.wrap(f)() end f()",
        "local function f() assert(coroutine.resume(coroutine.create(f))) end f()",
        "local function f() string.gsub('x', 'x', f) end f()",
        "local t t = setmetatable({}, {__index = function() return string.gsub('x', 'x', t) end}) string.gsub('x', 'x', t)",
        "local function f() table.sort({2, 1}, function(a, b) f() return a < b end) end f()",
        "local mt = {} mt.__lt = function() table.sort({setmetatable({}, mt), setmetatable({}, mt)}) end mt.__lt()",
        "local t = setmetatable({}, {__tostring = function(s) print(s) return '' end}) print(t)",
        "local t = setmetatable({}, {__tostring = function(s) return string.format('%s', s) end}) string.format('%s', t)",
        "local t = setmetatable({}, {__tostring = function(s) return tostring(s) end}) tostring(t)",
        "local function f() assert(load(function() f() end)) end f()",
        "package.preload.m = function() package.loaded.m = nil require('m') end require('m')",
        "local t t = setmetatable({}, {__index = function() return os.time(t) end}) os.time(t)",
    };
    support::onSmallStack([&] {
        for (const char* code : cases) {
            const std::string caught = run(std::string("local ok, e = pcall(function() ") + code + " end) error(ok and 'no error' or e, 0)");
            EXPECT_NE(caught.find("stack overflow"), std::string::npos) << code << ": " << caught;
            EXPECT_EQ(run("assert(coroutine.wrap(function() return tostring(1) end)() == '1')"), "") << code;
        }
    });
}

// A coroutine resuming the next costs a Lua stack of its own besides the native stack, so a
// chain of them is held to 200 links, as Lua 5.1 holds its nested C calls; only the chain
// counts, not how often one coroutine is resumed.
TEST_F(StackEntries, AChainOfResumesIsHeldTo200Deep) {
    EXPECT_EQ(run(R"(
        local links = 0
        local function f() links = links + 1 coroutine.wrap(f)() end
        local ok, e = pcall(f)
        assert(not ok and e:find('case:3: C stack overflow', 1, true) and not e:find('guards', 1, true) and links == 201, links)
        links = 0
        local function g() links = links + 1 assert(coroutine.resume(coroutine.create(g))) end
        ok, e = pcall(g)
        assert(not ok and e:find('case:7: C stack overflow', 1, true) and not e:find('guards', 1, true) and links == 201, links)
        local function chain(n) if n > 1 then return coroutine.wrap(chain)(n - 1) end return 'end' end
        assert(chain(200) == 'end')
        local count = coroutine.wrap(function() for i = 1, 1e9 do coroutine.yield(i) end end)
        for i = 1, 10000 do assert(count() == i) end
    )"), "");
}

// The rule is the same as the game's nesting limit: a call made with too little stack left
// runs no Lua code, and says why.
TEST_F(StackEntries, ACallFromTheGameWithTooLittleStackRunsNoLuaCode) {
    support::onSmallStack([&] {
        lua_State* L = state->get();
        ASSERT_EQ(luaL_dostring(L, "ran = 0 function hook() ran = ran + 1 end"), 0);
        // Uses the stack down to the reserve, then calls in as the game does.
        struct Deep {
            static int call(lua_State* L) {
                volatile char frame[4096];
                frame[0] = 0;
                int status;
                if (runtime::StackRoom::low()) {
                    lua_getglobal(L, "hook");
                    status = llua::StackGuard::pcall(L, 0, 0);
                } else {
                    status = call(L);
                }
                return status + frame[0];  // the frame is read after the call: no tail call
            }
        };
        EXPECT_EQ(Deep::call(L), LUA_ERRRUN);
        EXPECT_STREQ(lua_tostring(L, -1), llua::StackGuard::kMessage);
        lua_pop(L, 1);
        EXPECT_EQ(run("assert(ran == 0) hook() assert(ran == 1)"), "");
    });
}

// The guards are the library's functions to a script: same answers and errors, named as called.
TEST_F(StackEntries, GuardedFunctionsAnswerAsTheLibrarys) {
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"assert(select('#', tostring(setmetatable({}, {__tostring = function() return 1, 2 end}))) == 2)", ""},
        {"assert(tostring(nil) == 'nil' and tostring(12) == '12')", ""},
        {"tostring()", "case:1: bad argument #1 to 'tostring' (value expected)"},
        {"string.format('%d', 'x')", "case:1: bad argument #2 to 'format' (number expected, got string)"},
        {"string.format('%y', 1)", "case:1: invalid option '%y' to 'format'"},
        {"string.format('%s', setmetatable({}, {__tostring = function() error('inner', 0) end}))", "inner"},
        {"os.time({})", "case:1: field 'day' missing in date table"},
        {"string.rep()", "case:1: bad argument #1 to 'rep' (string expected, got no value)"},
        {"print(setmetatable({}, {__tostring = function() return {} end}))", "case:1: 'tostring' must return a string to 'print'"},
        {"coroutine.resume(1)", "case:1: bad argument #1 to 'resume' (coroutine expected)"},
        {"table.sort(1)", "case:1: bad argument #1 to 'sort' (table expected, got number)"},
        {"coroutine.wrap(1)", "case:1: bad argument #1 to 'wrap' (function expected, got number)"},
        {"local f = coroutine.wrap(function() end) f() f()", "case:1: cannot resume dead coroutine"},
        {"local f = coroutine.wrap(function()\n coroutine.yield(1)\nend)\nf()\nf()\nf()", "case:6: cannot resume dead coroutine"},
        {"local f f = coroutine.wrap(function() f() end) f()", "case:1: case:1: cannot resume running coroutine"},
        {"coroutine.wrap(function() error('x') end)()", "case:1: case:1: x"},
        {"coroutine.wrap(function() error(5, 0) end)()", "5"},
        {"coroutine.wrap(function() error() end)()", "(not a text)"},
        {"local function w()\n return coroutine.wrap(function() error('y', 0) end)()\nend\nw()", "case:4: y"},
        {"local function w()\n local r = coroutine.wrap(function() error('y', 0) end)()\n return r\nend\nw()", "case:2: y"},
        {"local f = coroutine.wrap(function(...) return select('#', ...), ... end) assert(select('#', f(nil, nil)) == 3)", ""},
        {"assert(select(2, coroutine.resume(coroutine.create(function() coroutine.yield(7) end))) == 7)", ""},
        {"local f = coroutine.wrap(function(a) local b = coroutine.yield(a + 1) return b * 2 end) assert(f(1) == 2 and f(5) == 10)", ""},
        {"coroutine.wrap(function() local t = setmetatable({}, {__tostring = function() return tostring(coroutine.yield()) end}) end)()", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.code), c.error) << c.code;
}

}  // namespace
