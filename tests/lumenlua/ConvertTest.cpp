// Values crossing between Lua and the game, both ways, with the bounds on what scripts build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "llua/Convert.h"
#include "llua/LuaCallback.h"
#include "llua/LuaState.h"
#include "runtime/FunctionObj.h"
#include "runtime/UncaughtErrorReporter.h"
#include "runtime/Values.h"

using llua::Convert;
using runtime::Dynamic;

namespace {

// Lua code that shows a value with its table keys sorted, so a pushed value can be compared as text.
const char kShow[] = R"(
function show(v)
  if type(v) ~= "table" then return type(v) == "string" and ('"' .. v .. '"') or tostring(v) end
  local keys = {}
  for k in pairs(v) do keys[#keys + 1] = k end
  table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
  local parts = {}
  for _, k in ipairs(keys) do parts[#parts + 1] = tostring(k) .. "=" .. show(v[k]) end
  return "{" .. table.concat(parts, ",") .. "}"
end
)";

class Conversion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(L(), kShow), 0);
    }
    lua_State* L() { return state->get(); }
    // The game value of a Lua expression.
    Dynamic fromLua(const std::string& expression) {
        EXPECT_EQ(luaL_loadstring(L(), ("return " + expression).c_str()), 0) << expression;
        EXPECT_EQ(lua_pcall(L(), 0, 1, 0), 0) << lua_tostring(L(), -1);
        const int top = lua_gettop(L());
        Dynamic v = Convert::fromLua(L(), -1);
        EXPECT_EQ(lua_gettop(L()), top);
        lua_pop(L(), 1);
        return v;
    }
    // How Lua sees a pushed game value.
    std::string shownInLua(const Dynamic& value) {
        lua_getglobal(L(), "show");
        Convert::toLua(L(), value);
        EXPECT_EQ(lua_pcall(L(), 1, 1, 0), 0);
        std::string out = lua_tostring(L(), -1);
        lua_pop(L(), 1);
        return out;
    }
    runtime::Ref<llua::LuaState> state = runtime::make<llua::LuaState>();
};

}  // namespace

TEST_F(Conversion, TablesBecomeArraysOrObjectsByTheirKeys) {
    const struct {
        const char* lua;
        const char* text;
        bool array;
    } cases[] = {
        {"{}", "{}", false},
        {"{10, 20, 30}", "[10,20,30]", true},
        {"{[1] = 'a', [3] = 'c'}", "[a,null,c]", true},
        {"{[0] = 'z', [1] = 'a'}", "[a]", true},
        {"{[0] = 'z'}", "[]", true},
        {"{{1}, {x = 2}}", "[[1],{ x : 2 }]", true},
        {"{[-1] = 1}", "{ -1 : 1 }", false},
        {"{[1.5] = 1}", "{ 1.5 : 1 }", false},
        {"{[true] = 1}", "{}", false},
        {"{[2^31] = 1}", "{ 2147483648 : 1 }", false},
        // one key far past the table's size is not an array of two billion nulls
        {"{[2147483647] = 1}", "{ 2147483647 : 1 }", false},
    };
    for (const auto& c : cases) {
        const Dynamic v = fromLua(c.lua);
        EXPECT_EQ(runtime::toString(v), c.text) << c.lua;
        EXPECT_EQ(v.isArray(), c.array) << c.lua;
    }
    const Dynamic mixed = fromLua("{1, 2, x = 3}");
    ASSERT_TRUE(mixed.isAnon());
    EXPECT_EQ(mixed.anonPtr()->fields().size(), 3u);
}

TEST_F(Conversion, NumbersKeepTheirValueAndTakeTheSmallIntegerKind) {
    const struct {
        const char* lua;
        bool isInt;
        double value;
    } cases[] = {{"3", true, 3}, {"-1", true, -1}, {"255", true, 255}, {"300", false, 300}, {"-2", false, -2}, {"2.5", false, 2.5}};
    for (const auto& c : cases) {
        const Dynamic v = fromLua(c.lua);
        EXPECT_EQ(v.isInt(), c.isInt) << c.lua;
        EXPECT_EQ(v.number(), c.value) << c.lua;
    }
    EXPECT_EQ(fromLua("'a\\0b'").stringValue(), "a");
    EXPECT_EQ(fromLua("'\\255\\254'").stringValue(), "\xff\xfe");
}

TEST_F(Conversion, ATableThatHoldsItselfReadsNullWhereItRepeats) {
    const Dynamic v = fromLua("(function() local t = {1} t[2] = t t[3] = {t} return t end)()");
    EXPECT_EQ(runtime::toString(v), "[1,null,[null]]");
}

TEST_F(Conversion, DeepOrHugeTablesAreAnErrorAndLeaveTheStackAsItWas) {
    for (const char* lua : {"(function() local t = {} for i = 1, 500 do t = {t} end return t end)()",
                            // shared twice at every level: 2^40 values if walked naively
                            "(function() local t = {} for i = 1, 40 do t = {t, t} end return t end)()"}) {
        ASSERT_EQ(luaL_loadstring(L(), (std::string("return ") + lua).c_str()), 0);
        ASSERT_EQ(lua_pcall(L(), 0, 1, 0), 0);
        const int top = lua_gettop(L());
        EXPECT_THROW(Convert::fromLua(L(), -1), std::exception) << lua;
        EXPECT_EQ(lua_gettop(L()), top);
        lua_settop(L(), 0);
    }
}

TEST_F(Conversion, GameValuesPushOneLuaValueEach) {
    auto strings = runtime::makeMap(runtime::MapObj::Flavor::String);
    strings->set(Dynamic("a"), Dynamic(1));
    auto objects = runtime::makeMap(runtime::MapObj::Flavor::Object);
    objects->set(Dynamic(runtime::makeArray({1})), Dynamic("k"));
    auto ints = runtime::makeMap(runtime::MapObj::Flavor::Int);
    ints->set(Dynamic(1), Dynamic(2));
    auto record = runtime::makeAnon();
    record->set(runtime::Symbol("x"), Dynamic(1.5));
    record->set(runtime::Symbol("name"), Dynamic("bf"));
    auto looped = runtime::makeArray({1});
    looped->items.emplace_back(looped);
    const struct {
        Dynamic value;
        const char* lua;
    } cases[] = {
        {Dynamic(), "nil"},
        {Dynamic(true), "true"},
        {Dynamic(-7), "-7"},
        {Dynamic(2.5), "2.5"},
        {Dynamic("text"), "\"text\""},
        {Dynamic(runtime::makeArray({1, Dynamic(), 3})), "{1=1,3=3}"},
        {Dynamic(runtime::makeArray()), "{}"},
        {Dynamic(strings), "{a=1}"},
        {Dynamic(objects), "{[1]=\"k\"}"},
        {Dynamic(record), "{name=\"bf\",x=1.5}"},
        {Dynamic(ints), "nil"},
        {Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(); })), "nil"},
        {Dynamic(looped), "{1=1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(shownInLua(c.value), c.lua) << runtime::toString(c.value);
    looped->items.clear();  // the cycle would keep it alive
}

// A hook's arguments: plain values take a shorter way than the rest, and all must arrive in
// order, nils in the middle and at the end counted.
TEST_F(Conversion, ArgumentsPushOneLuaValueEachInOrder) {
    ASSERT_EQ(luaL_dostring(L(), R"(
        function showAll(...)
          local parts = {}
          for i = 1, select('#', ...) do parts[i] = show((select(i, ...))) end
          return select('#', ...) .. ':' .. table.concat(parts, ' ')
        end)"), 0);
    const Dynamic args[] = {Dynamic(1), Dynamic(), Dynamic("two"), Dynamic(2.5), Dynamic(runtime::makeArray({3})), Dynamic(false),
                            Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(); })), Dynamic()};
    lua_getglobal(L(), "showAll");
    const int top = lua_gettop(L());
    EXPECT_EQ(Convert::argumentsToLua(L(), args), 8);
    EXPECT_EQ(lua_gettop(L()), top + 8);
    ASSERT_EQ(lua_pcall(L(), 8, 1, 0), 0) << lua_tostring(L(), -1);
    EXPECT_STREQ(lua_tostring(L(), -1), "8:1 nil \"two\" 2.5 {1=3} false nil nil");
    lua_pop(L(), 1);
}

TEST_F(Conversion, ALuaFunctionIsKeptByReferenceAndCalledLater) {
    ASSERT_EQ(luaL_dostring(L(), "calls = 0 function bump(by, tag) calls = calls + by last = tag end"), 0);
    lua_getglobal(L(), "bump");
    lua_pushinteger(L(), 5);
    const Dynamic callback = Convert::fromLua(L(), -2);
    EXPECT_EQ(lua_tonumber(L(), -1), 5);  // the second argument is untouched
    lua_settop(L(), 0);
    auto* kept = callback.as<llua::LuaCallback>();
    ASSERT_NE(kept, nullptr);
    kept->call(runtime::makeArray({2, "x"}));
    kept->call(runtime::makeArray({3}));
    EXPECT_EQ(fromLua("calls").number(), 5);
    EXPECT_TRUE(fromLua("last").isNull());
    EXPECT_EQ(lua_gettop(L()), 0);

    testing::internal::CaptureStdout();
    ASSERT_EQ(luaL_dostring(L(), "function fail() error() end"), 0);
    lua_getglobal(L(), "fail");
    const Dynamic failing = Convert::fromLua(L(), -1);
    lua_settop(L(), 0);
    failing.as<llua::LuaCallback>()->call();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error on callback: Runtime Error"), std::string::npos);
    EXPECT_EQ(lua_gettop(L()), 0);

    state->close();
    kept->call(runtime::makeArray({1}));  // the state is gone: nothing to call, nothing touched
    kept->dispose();
    EXPECT_EQ(kept->l(), nullptr);
}

// An error in a kept function goes to the reporter its script named (a function value has no
// name: the reporter gets an empty one), the Lua message or the game's own error alike; once
// the state is closed the function does not run and no one is told.
TEST_F(Conversion, AnErrorInAKeptFunctionGoesToTheReporterOfItsState) {
    struct Told : runtime::UncaughtErrorReporter {
        std::vector<std::string> lines;
        void reportUncaught(const std::string& function, const std::exception& error) override {
            lines.push_back("(" + function + ") " + error.what());
        }
    } told;
    state->reportTo(&told);
    ASSERT_EQ(luaL_dostring(L(), "runs = 0 function fail(why) runs = runs + 1 error(why, 0) end"), 0);
    lua_getglobal(L(), "fail");
    const Dynamic failing = Convert::fromLua(L(), -1);
    lua_settop(L(), 0);
    auto* kept = failing.as<llua::LuaCallback>();
    kept->call(runtime::makeArray({"the timer broke"}));
    auto deep = runtime::makeArray();
    for (int i = 0; i < Convert::kMaxDepth + 1; ++i) deep = runtime::makeArray({Dynamic(deep)});
    kept->call(runtime::makeArray({Dynamic(deep)}));  // an argument Lua cannot take
    EXPECT_EQ(lua_gettop(L()), 0);
    EXPECT_EQ(fromLua("runs").number(), 1);

    state->close();
    kept->call(runtime::makeArray({"after the end"}));
    ASSERT_EQ(told.lines.size(), 2u);
    EXPECT_EQ(told.lines[0], "() the timer broke");
    EXPECT_EQ(told.lines[1], "() Lua value nested deeper than 100 tables");
}

TEST_F(Conversion, DroppedCallbacksGiveTheirReferencesBack) {
    ASSERT_EQ(luaL_dostring(L(), "function f() end"), 0);
    lua_getglobal(L(), "f");
    int first;
    {
        const Dynamic a = Convert::fromLua(L(), -1);
        first = a.as<llua::LuaCallback>()->ref;
    }
    const Dynamic b = Convert::fromLua(L(), -1);
    EXPECT_EQ(b.as<llua::LuaCallback>()->ref, first);
    lua_settop(L(), 0);
}
