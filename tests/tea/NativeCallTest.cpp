// Calls a script makes into the runtime that could run long are held to the script's time
// limit like its own code: the hook fails with its error, the game gets its frame back, and
// the script answers the next call. A member a class lacks is named with its class.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "GameStatics.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "tea/ScriptHost.h"
#include "tea/backend/ScriptHostException.h"

using runtime::Dynamic;
using tea::ScriptHost;

namespace {

class NativeCall : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::reset();
        runtime::ScriptWatch::timeLimit = 0.5;
        ::unlink(fifo.c_str());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    void TearDown() override {
        ::unlink(fifo.c_str());
        GameStatics::reset();
    }
    // The hook's error (empty when it succeeded).
    static std::string errorOf(const Dynamic& record) {
        const runtime::ArrayObj* list = runtime::getField(record, runtime::Symbol("exceptions")).arrayPtr();
        return list && !list->items.empty() ? tea::backend::ScriptHostException::messageOf(list->items[0]) : "";
    }
    const std::string fifo = ::testing::TempDir() + "native-call-fifo";
};

}  // namespace

TEST_F(NativeCall, ALongCallIntoTheRuntimeFailsItsHookWithinTheLimitAndTheScriptGoesOn) {
    struct Case {
        const char* body;
        const char* error;  // a piece of the hook's error; "" when the text limit may come first
    };
    const Case cases[] = {
        {"Sys.sleep(1000);", "script would run longer than 0.5 seconds (a wait of 1000 seconds"},
        {"Sys.sleep(1 / 0);", "script would run longer than 0.5 seconds (a wait of inf seconds"},
        {"new EReg('a', 'g').replace(longText, 'b');", "script ran longer than 0.5 seconds"},
        {"new EReg('a', 'g').map(longText, function(r) return 'b');", "script ran longer than 0.5 seconds"},
        {"File.getContent(fifo);", "not a regular file"},
        {"var a:Dynamic = [1]; for (i in 0...40) a = [a, a]; Json.stringify(a);", ""},
        {"Sys.nothing(1);", "Sys has no field nothing"},
        {"'text'.nothing();", "String has no field nothing"},
    };
    auto host = runtime::make<ScriptHost>("", true, false);
    host->setVariable(Dynamic("longText"), Dynamic(std::string(size_t{64} << 20, 'a')));
    host->setVariable(Dynamic("fifo"), Dynamic(fifo));
    int n = 0;
    for (const Case& c : cases) {
        // A hook stopped for its time is not called again: each case has its own.
        const std::string hook = "onCreatePost" + std::to_string(n++);
        host->doString("import haxe.Json; function " + hook + "() { " + c.body + " } function onFine() { return 1; }");
        ASSERT_TRUE(host->parsingException.isNull()) << c.body;
        const auto start = std::chrono::steady_clock::now();
        const std::string error = errorOf(host->callFunction(Dynamic(hook), Dynamic()));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << c.body << ": " << error;
        else
            EXPECT_TRUE(error.find("script ran longer than 0.5 seconds") != std::string::npos || error.find("Text too long") != std::string::npos)
                << c.body << ": " << error;
        // Unstopped, each of these runs for minutes or for ever.
        EXPECT_LT(seconds, 30) << c.body;
        EXPECT_EQ(runtime::toInt(runtime::getField(host->callFunction(Dynamic("onFine"), Dynamic()), runtime::Symbol("returnValue"))), 1)
            << c.body;
    }
}
