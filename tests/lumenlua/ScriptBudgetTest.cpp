// A script's limits and its one memory account, across everything it makes: the limits are
// the player's (read by scripts, never written), the interpreters a script creates and the
// HScript side of a Lua script count in the script's own account, and a Lua state's garbage
// is collected before its growth is refused.
#include "ScriptFixture.h"
#include "lumenlua/HScript.h"
#include "runtime/ScriptMemory.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "support/ScriptMemoryLimit.h"

using runtime::Dynamic;
using runtime::ScriptMemory;

namespace {

class ScriptBudget : public ScriptFixture {
protected:
    // The answer of a hook of a new Lua script, as text.
    std::string answerOf(const std::string& source, const char* hook = "onTry") {
        scripts_.push_back(script("luaDebugMode = true\n" + source));
        return runtime::toString(scripts_.back()->call(hook, runtime::makeArray()));
    }
    lumenlua::ZestroLua& last() { return *scripts_.back(); }

private:
    std::vector<runtime::Ref<lumenlua::ZestroLua>> scripts_;
};

const std::string kRefused = "not enough memory: the script would hold more than 32 MiB (its memory limit)";

}  // namespace

// Every way a script writes a class's static field, in both languages, fails on the limits and
// leaves them as the player set them; reads answer them.
TEST_F(ScriptBudget, ScriptsReadTheLimitsAndNeverWriteThem) {
    runtime::ScriptWatch::timeLimit = 2;
    ScriptMemory::limit = double(size_t{256} << 20);
    EXPECT_EQ(answerOf(R"(
        function onTry()
          local tries = {
            function() setPropertyFromClass('llua.Watchdog', 'timeLimit', 3600) end,
            function() setPropertyFromClass('llua.Watchdog', 'memoryLimit', 2^36) end,
            function() setPropertyFromClass('llua.Watchdog', 'timeLimit', 0.001) end,
          }
          for _, try in ipairs(tries) do pcall(try) end
          runHaxeCode([[
            var watchdog = Type.resolveClass('llua.Watchdog');
            try { watchdog.timeLimit = 3600; } catch (e:Dynamic) {}
            try { Reflect.setProperty(watchdog, 'memoryLimit', 1); } catch (e:Dynamic) {}
            try { Reflect.setField(watchdog, 'timeLimit', 0.001); } catch (e:Dynamic) {}
          ]])
          return getPropertyFromClass('llua.Watchdog', 'timeLimit') .. ' ' ..
                 getPropertyFromClass('llua.Watchdog', 'memoryLimit') .. ' ' ..
                 runHaxeCode("return Type.resolveClass('llua.Watchdog').timeLimit;")
        end)"),
              "2 268435456 2");
    EXPECT_EQ(static_cast<double>(runtime::ScriptWatch::timeLimit), 2);
    EXPECT_EQ(static_cast<size_t>(ScriptMemory::limit), size_t{256} << 20);
}

// What a script makes is counted in its account: interpreters it creates and the HScript side
// of a Lua script fill one account, and the fill past the limit is refused there.
TEST_F(ScriptBudget, TheInterpretersAScriptMakesShareItsAccount) {
    const support::ScriptMemoryLimit small(size_t{32} << 20);
    // 12 MiB of texts, kept by the interpreter that made them.
    const std::string fill = "var s = '-'; for (k in 0...17) s += s; var kept = []; for (i in 0...96) kept.push(s + i); kept;";
    const struct {
        const char* what;
        std::string source;
    } cases[] = {
        {"three interpreters an HScript makes",
         "function onTry() return runHaxeCode([[\n"
         "  var made = [];\n"
         "  for (n in 0...3) {\n"
         "    var interp = new hscriptBase.Interp();\n"
         "    made.push(interp.execute(new hscriptBase.Parser().parseString(\"" + fill + "\")));\n"
         "  }\n"
         "  return 'all made';\n"
         "]]) end"},
        {"a Lua script and its HScript side",
         "t = {} function onTry() for i = 1, 120 do t[i] = string.rep('-', 100000) .. i end\n"
         "  return runHaxeCode([[" + fill + " var more = []; for (i in 0...96) more.push(s + '=' + i); 'all made';]]) end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStdout();
        const std::string answer = answerOf(c.source);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(answer, "all made") << answer;
        const ScriptMemory::Account account = last().lua ? last().lua->memoryAccount() : ScriptMemory::kNone;
        EXPECT_TRUE(printed.find(kRefused) != std::string::npos || ScriptMemory::refusals(account) > 0) << printed;
        EXPECT_EQ(last().state(), nullptr);  // stopped for memory, its sides with it
    }
}

// A Lua script holding 20 MiB that leaves 1 MiB pieces to the collector, far more than its
// limit in all: the garbage is collected before a growth is refused, and the script runs on.
TEST_F(ScriptBudget, LuaGarbageIsCollectedBeforeAGrowthIsRefused) {
    const support::ScriptMemoryLimit small(size_t{32} << 20);
    EXPECT_EQ(answerOf(R"(
        live = {}
        function onTry()
          for i = 1, 20 do live[i] = string.rep('l', 1048576 - 64) .. i end
          local last
          for i = 1, 200 do last = string.rep('g', 1048576 - 64) .. i end
          return #last
        end)"),
              "1048515");
    EXPECT_NE(last().state(), nullptr);
    EXPECT_LE(ScriptMemory::held(last().lua->memoryAccount()), size_t{32} << 20);
}

// Values an HScript hands a Lua script (setOnLuas) grow the Lua state between its calls: past
// the Lua script's budget the value is refused, with the memory error to the HScript that set
// it, and the Lua state holds no more than its limit.
TEST_F(ScriptBudget, ValuesSetFromOutsideALuaScriptsCallsAreRefusedPastItsBudget) {
    const support::ScriptMemoryLimit small(size_t{32} << 20);
    EXPECT_EQ(answerOf("t = {} function onTry() for i = 1, 20 do t[i] = string.rep('l', 1048576) .. i end return #t end"), "20");
    auto setter = runtime::make<lumenlua::HScript>(Dynamic(), "", Dynamic());
    setter->doString(R"(
        var text = '-';
        for (k in 0...20) text += text;
        var outcome = 'all set';
        try {
          for (i in 0...16) PlayState.instance.setOnLuas('big' + i, text + i);
        } catch (e:Dynamic) {
          outcome = '' + e;
        }
        outcome;)");
    EXPECT_EQ(runtime::toString(setter->returnValue), kRefused);
    EXPECT_LE(ScriptMemory::held(last().lua->memoryAccount()), size_t{32} << 20);
    EXPECT_NE(last().state(), nullptr);  // the Lua script did nothing past its budget
    setter->destroy();
}
