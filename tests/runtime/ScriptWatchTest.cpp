// The one time limit of script calls, as native code sees it: the limit refuses values the
// watch cannot keep, a wait longer than the call has left fails at once, and long native
// work stops once the call's time is up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <thread>

#include "ScriptCall.h"
#include "runtime/ArrayObj.h"
#include "runtime/File.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "support/LinearTime.h"

using namespace testing_support;
using runtime::Dynamic;
using runtime::ScriptWatch;

namespace {

// A watched call with the limit set for the test, and the watch thread running.
class WatchedCall : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptWatch::hostOpened();
        saved_ = ScriptWatch::timeLimit;
    }
    void TearDown() override {
        ScriptWatch::timeLimit = saved_;
        ScriptWatch::closeHost(nullptr, nullptr);
    }
    // Waits for the watch to mark the call in progress out of time (the event, not a time).
    static void waitUntilTimeIsUp() {
        while (!ScriptWatch::timeIsUp()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    double saved_ = 5;
};

Dynamic regex(const char* pattern, const char* options) {
    return st("Type", "createInstance", {cls("EReg"), Dynamic(runtime::makeArray({pattern, options}))});
}

std::string thrownBy(const std::function<void()>& f) { return errorOf(f); }

const std::string kTimeUp = "script ran longer than 0.05 seconds";

}  // namespace

TEST_F(WatchedCall, TheLimitTakesSecondsInItsRangeAndRefusesTheRest) {
    struct Case {
        double seconds;
        bool taken;
    };
    const Case cases[] = {
        {0.001, true},
        {5, true},
        {3600, true},
        {0, false},
        {-1, false},
        {3600.5, false},
        {1e11, false},
        {1e300, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        ScriptWatch::timeLimit = 2;
        const std::string error = thrownBy([&] { ScriptWatch::timeLimit = c.seconds; });
        if (c.taken) {
            EXPECT_EQ(error, "(no error)") << c.seconds;
            EXPECT_EQ(static_cast<double>(ScriptWatch::timeLimit), c.seconds);
        } else {
            EXPECT_NE(error.find("timeLimit must be more than 0 and at most 3600 seconds"), std::string::npos) << c.seconds << ": " << error;
            EXPECT_EQ(static_cast<double>(ScriptWatch::timeLimit), 2) << c.seconds;
        }
    }
}

// The longest limit still stops a call: the watch's arithmetic holds at the top of the range.
TEST_F(WatchedCall, TheLongestLimitLetsAShortCallRunToItsEnd) {
    ScriptWatch::timeLimit = ScriptWatch::TimeLimit::kLongest;
    const ScriptWatch::Call call;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // several looks of the watch
    EXPECT_FALSE(ScriptWatch::timeIsUp());
    EXPECT_GT(ScriptWatch::secondsLeft(), 3000);
}

TEST_F(WatchedCall, ASleepLongerThanWhatIsLeftFailsAtOnce) {
    ScriptWatch::timeLimit = 30;
    const ScriptWatch::Call call;
    const auto start = std::chrono::steady_clock::now();
    for (double seconds : {1000.0, 31.0, 1e300, std::numeric_limits<double>::infinity()})
        EXPECT_NE(thrownBy([&] { st("Sys", "sleep", {seconds}); }).find("script would run longer than 30 seconds"), std::string::npos)
            << seconds;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10);
    EXPECT_EQ(thrownBy([] { st("Sys", "sleep", {0.01}); }), "(no error)");
}

// Each piece of native work that can run long looks at the watch as it goes: in a call whose
// time is up it stops with the time-up error; with time left it does its work.
TEST_F(WatchedCall, LongNativeWorkStopsOnceTheTimeIsUp) {
    const std::string dir = ::testing::TempDir() + "watched-call";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/text.txt";
    runtime::File::saveContent(file, "some text");
    Dynamic shared = Dynamic(runtime::makeArray({1, 2}));
    for (int i = 0; i < 3; ++i) shared = Dynamic(runtime::makeArray({shared, shared}));
    struct Case {
        const char* what;
        std::function<Dynamic()> work;
    };
    const Case cases[] = {
        {"EReg.replace", [] { return on(regex("a", "g"), "replace", {"banana", "o"}); }},
        {"EReg.split", [] { return on(regex(",", "g"), "split", {"a,b,c"}); }},
        {"EReg.match", [] { return on(regex("n+", ""), "match", {"banana"}); }},
        {"StringTools.replace", [] { return st("StringTools", "replace", {"banana", "a", "o"}); }},
        {"StringTools.replace of ''", [] { return st("StringTools", "replace", {"banana", "", "-"}); }},
        {"StringTools.contains", [] { return st("StringTools", "contains", {"banana", "nan"}); }},
        {"String.indexOf", [] { return on(Dynamic("banana"), "indexOf", {"nan"}); }},
        {"String.lastIndexOf", [] { return on(Dynamic("banana"), "lastIndexOf", {"an"}); }},
        {"String.split", [] { return on(Dynamic("a,b,c"), "split", {","}); }},
        {"StringTools.lpad", [] { return st("StringTools", "lpad", {"1", "0", 8}); }},
        {"StringTools.rpad", [] { return st("StringTools", "rpad", {"1", "0", 8}); }},
        {"Array.join", [] { return on(Dynamic(runtime::makeArray({1, 2, 3})), "join", {","}); }},
        {"haxe.Json.stringify", [&] { return st("haxe.Json", "stringify", {shared}); }},
        {"haxe.Json.parse", [] { return st("haxe.Json", "parse", {"[1, {\"a\": 2}]"}); }},
        {"lenientjson.LenientJson.parse", [] { return st("lenientjson.LenientJson", "parse", {"[1, {a: 2}]"}); }},
        {"sys.io.File.getContent", [&] { return st("sys.io.File", "getContent", {file}); }},
    };
    ScriptWatch::timeLimit = 5;
    {
        const ScriptWatch::Call withTimeLeft;
        for (const Case& c : cases) EXPECT_EQ(thrownBy([&] { c.work(); }), "(no error)") << c.what;
    }
    ScriptWatch::timeLimit = 0.05;
    const ScriptWatch::Call outOfTime;
    waitUntilTimeIsUp();
    for (const Case& c : cases) EXPECT_EQ(thrownBy([&] { c.work(); }), kTimeUp) << c.what;
}

// One search that tries every start of a long text, each start costing the rest of the text,
// stops at the time limit: at 100 times the text it costs the limit, not 10,000 times as much.
TEST_F(WatchedCall, OneSearchThatTriesEveryStartStopsAtTheTimeLimit) {
    ScriptWatch::timeLimit = 0.2;
    const struct {
        const char* what;
        std::function<void(const std::string&)> search;
    } cases[] = {
        {"match", [](const std::string& text) { on(regex("a*$|b", ""), "match", {text}); }},
        {"matchSub", [](const std::string& text) { on(regex("a*$|b", ""), "matchSub", {text, 0}); }},
        {"replace", [](const std::string& text) { on(regex("a*$|b", "g"), "replace", {text, "x"}); }},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(support::growsLinearly(
            [&](size_t n) {
                const std::string text = std::string(n, 'a') + "c";
                const ScriptWatch::Call call;
                error = thrownBy([&] { c.search(text); });
            },
            2000))
            << c.what;
        EXPECT_EQ(error, "script ran longer than 0.2 seconds") << c.what;  // the last, longest text
    }
}

TEST_F(WatchedCall, WorkOutsideACallIsNotStoppedByAFlagLeftUp) {
    ScriptWatch::timeLimit = 0.05;
    {
        const ScriptWatch::Call outOfTime;
        waitUntilTimeIsUp();
    }
    EXPECT_EQ(toString(st("StringTools", "replace", {"banana", "a", "o"})), "bonono");
    EXPECT_EQ(thrownBy([] { st("Sys", "sleep", {0.01}); }), "(no error)");
}

// A pipe, a terminal or a device could block a read for ever or never end: only regular
// files are read, and opening a pipe with no writer does not wait for one.
TEST(FileReading, OnlyRegularFilesAreRead) {
    const std::string fifo = ::testing::TempDir() + "watched-call-fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), ::testing::TempDir()})
        EXPECT_EQ(thrownBy([&] { st("sys.io.File", "getContent", {path}); }), "Could not read file " + path + ": not a regular file") << path;
    ::unlink(fifo.c_str());
}

// A write waits on nothing: a FIFO, with a reader or without, a device or a folder is refused at
// once (a FIFO's reader sees nothing written), and a regular file, new or old, is written whole.
TEST(FileWriting, OnlyRegularFilesAreWrittenAndNothingWaits) {
    const std::string fifo = ::testing::TempDir() + "written-fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/null"), ::testing::TempDir()})
        EXPECT_EQ(thrownBy([&] { st("sys.io.File", "saveContent", {path, "x"}); }), "Could not write file " + path + ": not a regular file") << path;
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(thrownBy([&] { st("sys.io.File", "saveContent", {fifo, std::string(1 << 20, 'x')}); }),
              "Could not write file " + fifo + ": not a regular file");
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    ::unlink(fifo.c_str());
    const std::string file = ::testing::TempDir() + "written-file.txt";
    ::unlink(file.c_str());
    for (const std::string text : {std::string(3 << 20, 'l'), std::string("short")}) {
        EXPECT_EQ(thrownBy([&] { st("sys.io.File", "saveContent", {file, text}); }), "(no error)");
        EXPECT_EQ(runtime::File::getContent(file), text);
    }
    ::unlink(file.c_str());
}
