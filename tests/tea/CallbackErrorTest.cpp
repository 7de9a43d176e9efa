// Errors from script functions the game calls: a callback's error names the script and the
// line it was raised on, as a hook's does, and an error about a call's arguments names the
// line of the function that was called, not the last line the interpreter ran elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStatics.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "tea/ScriptHost.h"
#include "tea/backend/ScriptHostException.h"

using runtime::Dynamic;
using tea::backend::ScriptHostException;

namespace {

// A host that keeps the lines it would report for functions the game called back.
class RecordingHost : public tea::ScriptHost {
public:
    using ScriptHost::ScriptHost;
    void reportUncaught(const std::string& function, const std::exception& error) override {
        reported.push_back((function.empty() ? "callback" : function) + " - " + ScriptHostException::messageOf(ScriptHostException::fromCaught(error)));
    }
    std::vector<std::string> reported;
};

class CallbackError : public ::testing::Test {
protected:
    void SetUp() override { GameStatics::reset(); }
    void TearDown() override { GameStatics::reset(); }
    static Dynamic field(const Dynamic& record, const char* name) { return runtime::getField(record, runtime::Symbol(name)); }
};

}  // namespace

TEST_F(CallbackError, ACallbacksErrorNamesItsScriptAndLine) {
    runtime::ScriptWatch::timeLimit = 5;  // the sleep is refused against it
    struct Case {
        const char* source;  // `make()` gives the function the game keeps and calls with one argument
        const char* reported;
    };
    const Case cases[] = {
        {"function make() {\n  return function(x) {\n    throw 'broke ' + x;\n  };\n}", "callback - ScriptHost:3: broke 1"},
        {"function make() {\n  return function(x) {\n\n    Sys.sleep(1000);\n  };\n}", "callback - ScriptHost:4: script would run longer than"},
        {"function later(x) {\n  var o = null;\n  return o.f;\n}\nfunction make() return later;", "later - ScriptHost:3: "},
        {"var n = 0;\nfunction make() {\n  var f = function(a, b) {};\n  n++;\n  return f;\n}",
         "callback - ScriptHost:3: Invalid number of parameters. Got 1, required 2"},
    };
    for (const Case& c : cases) {
        auto host = runtime::make<RecordingHost>("", true, false);
        host->doString(c.source);
        ASSERT_TRUE(host->parsingException.isNull()) << c.source;
        const Dynamic kept = field(host->callFunction(Dynamic("make"), Dynamic()), "returnValue");
        ASSERT_TRUE(kept.isFunction()) << c.source;
        const Dynamic one(1);
        runtime::call(kept, runtime::Args(&one, 1));
        ASSERT_EQ(host->reported.size(), 1u) << c.source;
        EXPECT_EQ(host->reported[0].rfind(c.reported, 0), 0u) << c.source << "\n  reported: " << host->reported[0];
    }
}

TEST_F(CallbackError, AnArityErrorNamesTheLineOfTheFunctionCalled) {
    auto host = runtime::make<tea::ScriptHost>("", true, false);
    host->doString("function elsewhere() {\n  var a = 1;\n  var b = 2;\n  return a + b;\n}\n\nfunction onBeatHit(beat) {}");
    ASSERT_TRUE(host->parsingException.isNull());
    host->callFunction(Dynamic("elsewhere"), Dynamic());
    const Dynamic record = host->callFunction(Dynamic("onBeatHit"), Dynamic(runtime::makeArray()));
    const runtime::ArrayObj* errors = field(record, "exceptions").arrayPtr();
    ASSERT_TRUE(errors && !errors->items.empty());
    EXPECT_EQ(ScriptHostException::messageOf(errors->items[0]),
              "ScriptHost:7: Invalid number of parameters. Got 0, required 1 for function 'onBeatHit'");
}
