/*
 * Checks the script classes that reach the operating system: dates, the process environment, files
 * and folders. Date tests run under a fixture that fixes the time zone, so expected local times
 * don't depend on the machine, and file tests under one that gives each test its own folder and
 * removes it afterwards. Calls go through the class and method names a script uses, and failures
 * are checked by the text of the error they throw.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "runtime/ScriptCall.h"

using namespace runtime;
using namespace testing_support;

namespace {

// Runs a test in a fixed time zone: two hours east of UTC, no daylight saving.
class InZone : public ::testing::Test {
protected:
    // In a POSIX TZ string the offset is what is added to local time to reach UTC, so the sign is
    // reversed: "-2" means two hours ahead of UTC. tzset makes the C library take up the new
    // value.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copies the text, because the pointer from getenv may no longer be valid after setenv
        // changes the variable. An empty optional records that TZ was not set at all, which
        // differs from set but empty.
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "XYZ-2", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        // Needed after either branch, or later tests in this process could keep using the fixed
        // zone.
        tzset();
    }
    std::optional<std::string> saved_;
};

class InTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal. dir_ is copied from it only after the call.
        char pattern[] = "/tmp/lumen-runtime-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dir_;
};

}  // namespace

TEST_F(InZone, DatesReadInLocalTime) {
    Dynamic d = st("Date", "fromString", {"2024-03-05 10:20:30"});
    EXPECT_EQ(toString(on(d, "getTime")), "1709626830000");  // 08:20:30 UTC
    struct Getter {
        const char* name;
        int value;
    };
    // Months count from 0, so March is 2, while days of the month count from 1. Weekdays count
    // from Sunday as 0, which makes this Tuesday 2.
    const Getter getters[] = {{"getFullYear", 2024}, {"getMonth", 2}, {"getDate", 5},   {"getDay", 2},
                              {"getHours", 10},      {"getMinutes", 20}, {"getSeconds", 30}};
    for (const Getter& g : getters) EXPECT_EQ(on(d, g.name).intValue(), g.value) << g.name;
    EXPECT_EQ(toString(d), "2024-03-05 10:20:30");
    EXPECT_EQ(toString(st("Date", "fromString", {"2024-03-05"})), "2024-03-05 00:00:00");
    // A time without a date is counted from the epoch in UTC, with no zone shift: 3600 + 5 seconds
    // is 3605000 ms. Read as local time it would be two hours less.
    EXPECT_EQ(toString(on(st("Date", "fromString", {"01:00:05"}), "getTime")), "3605000");
    EXPECT_EQ(toString(st("Date", "fromTime", {0.0})), "1970-01-01 02:00:00");

    // Month 11 is December, and second 60 carries through minute, hour, day and month into the
    // next year.
    Dynamic made = Dynamic(Registry::findClass("Date")->create(std::vector<Dynamic>{2023, 11, 31, 23, 59, 60}));
    EXPECT_EQ(toString(made), "2024-01-01 00:00:00") << "parts carry over";

    // The format is strict: two-digit fields, a space between date and time, seconds required, and
    // digits to the very end. The error repeats the rejected text.
    for (const char* bad : {"2024-3-05", "2024-03-05T10:20:30", "10:20", "", "abcd-ef-gh", "2024-03-05 10:20:3x"})
        EXPECT_EQ(errorOf([&] { st("Date", "fromString", {bad}); }), std::string("Invalid date format : ") + bad);
}

// Dates reach 100,000,000 days either side of 1970 (two hours east here): parts that carry
// over that far are read exactly, and a date beyond, however its parts overflow, is an error.
TEST_F(InZone, DatesReachAHundredMillionDaysEitherSideOf1970) {
    // NaN is not equal to itself, so the loop must test for this marker with isnan, not with ==.
    constexpr double kBeyond = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<Dynamic> parts;
        double time;  // kBeyond: out of range
    };
    // The limit of 8.64e15 ms is 100,000,000 days of 86,400,000 ms. Local 02:00 is midnight UTC,
    // so the first case lies exactly on the limit and one second more is out. In the sixth case
    // 946684800 is the start of 2000 in UTC seconds, 3661 is one hour, one minute and one second
    // together, and 7200 takes off the zone. Those sums exceed 32 bits, so the parts must be
    // combined in a wider type.
    const Case cases[] = {
        {{275760, 8, 13, 2, 0, 0}, 8.64e15},
        {{275760, 8, 13, 2, 0, 1}, kBeyond},
        {{-271821, 3, 20, 2, 0, 0}, -8.64e15},
        {{-271821, 3, 20, 1, 59, 59}, kBeyond},
        {{1970, 0, 1, INT32_MAX, 0, 0}, (INT32_MAX * 3600.0 - 7200) * 1000},
        {{2000, 0, 1, INT32_MIN, INT32_MIN, INT32_MIN}, (946684800 + INT32_MIN * 3661.0 - 7200) * 1000},
        {{INT32_MIN, 0, 1, 0, 0, 0}, kBeyond},
        {{INT32_MAX, 11, 31, 23, 59, 59}, kBeyond},
        {{2024, INT32_MAX, 1, 0, 0, 0}, kBeyond},
        {{1970, INT32_MIN, 1, 0, 0, 0}, kBeyond},
        {{1970, 0, INT32_MIN, 0, 0, 0}, kBeyond},
    };
    const ClassInfo& date = *Registry::findClass("Date");
    for (const Case& c : cases) {
        const std::string parts = toString(Dynamic(makeArray(c.parts)));
        if (std::isnan(c.time)) {
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins with the text.
            EXPECT_EQ(errorOf([&] { date.create(c.parts); }).rfind("Date out of range: new Date(", 0), 0u) << parts;
        } else {
            Dynamic d(date.create(c.parts));
            EXPECT_EQ(on(d, "getTime").number(), c.time) << parts;
        }
    }
    // The message shows the parts as they were passed in, before any carrying over.
    EXPECT_EQ(errorOf([&] { date.create(std::vector<Dynamic>{INT32_MIN, 0, 1, 0, 0, 0}); }),
              "Date out of range: new Date(-2147483648, 0, 1, 0, 0, 0) (dates reach 100,000,000 days either side of 1970)");
    EXPECT_EQ(toString(Dynamic(date.create(std::vector<Dynamic>{-271821, 3, 20, 2, 0, 0}))), "-271821-04-20 02:00:00");
    EXPECT_EQ(toString(Dynamic(date.create(std::vector<Dynamic>{275760, 8, 13, 2, 0, 0}))), "275760-09-13 02:00:00");

    for (double ms : {8.64e15, -8.64e15}) EXPECT_EQ(on(st("Date", "fromTime", {ms}), "getTime").number(), ms);
    // Whole numbers of this size are still exact in a double, so a single millisecond past the
    // limit can be told apart.
    for (double ms : {8.64e15 + 1, -8.64e15 - 1, 1e300, std::numeric_limits<double>::infinity(), kBeyond})
        EXPECT_EQ(errorOf([&] { st("Date", "fromTime", {ms}); }).rfind("Date out of range: ", 0), 0u) << ms;
    // Date arithmetic keeps the same limit: one millisecond added to the last valid date throws.
    EXPECT_EQ(errorOf([] { st("DateTools", "delta", {st("Date", "fromTime", {8.64e15}), 1}); }).rfind("Date out of range: ", 0), 0u);
}

TEST_F(InZone, DateToolsFormat) {
    Dynamic d = st("Date", "fromString", {"2024-03-05 09:07:03"});
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"%Y-%m-%d %H:%M:%S", "2024-03-05 09:07:03"},
        {"%a %A %b %B", "Tue Tuesday Mar March"},
        {"%e|%k|%l|%I %p", " 5| 9| 9|09 AM"},
        {"%D %F %T %R", "03/05/24 2024-03-05 09:07:03 09:07"},
        {"%y %C %j %u %w", "24 20 065 2 2"},
        {"%s", "1709622423"},
        {"100%% %n%t.", "100% \n\t."},
        {"no codes", "no codes"},
    };
    for (const Case& c : cases) EXPECT_EQ(toString(st("DateTools", "format", {d, c.format})), c.text) << c.format;
    EXPECT_EQ(errorOf([&] { st("DateTools", "format", {d, "%Q"}); }), "DateTools.format: %Q is not supported");
    EXPECT_EQ(errorOf([&] { st("DateTools", "format", {d, "50%"}); }), "DateTools.format: the format ends with %");
    EXPECT_EQ(errorOf([&] { st("DateTools", "format", {Dynamic(), "%Y"}); }), "Null Object Reference");

    // days gives a length in milliseconds, which is the unit delta adds.
    EXPECT_EQ(toString(st("DateTools", "delta", {d, st("DateTools", "days", {1})})), "2024-03-06 09:07:03");
    EXPECT_EQ(st("DateTools", "getMonthDays", {st("Date", "fromString", {"2024-02-10"})}).intValue(), 29);
    // 1900 divides by 100 but not by 400, so it is no leap year, though it divides by 4.
    EXPECT_EQ(st("DateTools", "getMonthDays", {st("Date", "fromString", {"1900-02-10"})}).intValue(), 28);
    EXPECT_EQ(toString(st("DateTools", "minutes", {2})), "120000");
}

TEST(Date, NowAgreesWithSysTime) {
    double sys = st("Sys", "time").number();
    double now = on(st("Date", "now"), "getTime").number() / 1000.0;
    // Sys.time counts seconds and getTime milliseconds, hence the division. The two clocks are
    // read one after the other, so some difference is allowed.
    EXPECT_NEAR(now, sys, 2.0);
    // Shows that the count starts at the 1970 epoch and not at, say, the start of the process.
    EXPECT_GT(sys, 1.7e9);
}

TEST(Sys, EnvironmentAndProcess) {
    setenv("LUMEN_TEST_VALUE", "abc", 1);
    EXPECT_EQ(toString(st("Sys", "getEnv", {"LUMEN_TEST_VALUE"})), "abc");
    EXPECT_TRUE(st("Sys", "getEnv", {"LUMEN_TEST_NOT_SET_ANYWHERE"}).isNull());
    EXPECT_EQ(toString(st("Sys", "systemName")), "Linux");
    std::string cwd = toString(st("Sys", "getCwd"));
    // The script's working directory ends with a slash, which current_path leaves out.
    EXPECT_EQ(cwd, std::filesystem::current_path().string() + "/");
    Dynamic args = st("Sys", "args");
    ASSERT_TRUE(args.isArray());
    EXPECT_EQ(toString(args).find("test_runtime"), std::string::npos) << "the program name is not an argument";
    EXPECT_GE(st("Sys", "cpuTime").number(), 0.0);
    EXPECT_FALSE(hasField(cls("Sys"), "command"));

    testing::internal::CaptureStdout();
    st("Sys", "print", {1.5});
    st("Sys", "println", {Dynamic(makeArray({1, "a"}))});
    st("Sys", "println", {Dynamic()});
    // print adds no line break and println adds one, so the first two outputs share a line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.5[1,a]\nnull\n");

    double before = st("Sys", "time").number();
    st("Sys", "sleep", {0.05});
    // Only a lower bound is checked, a little under the 0.05 asked for; a busy machine may sleep
    // much longer.
    EXPECT_GE(st("Sys", "time").number() - before, 0.04);
    // A negative time must return without an error.
    st("Sys", "sleep", {-1});
}

TEST_F(InTempDir, FileReadAndWrite) {
    std::string f = path("song.txt");
    // The length is given because the text holds a zero byte, where a plain C string would end: 5
    // + 1 + 3 + 1 + 4 + 1 = 15. The zero and the 0xFF, which is never valid in UTF-8, must both
    // survive the round trip.
    std::string bytes("line1\nnul\0byte\xFF", 15);
    st("sys.io.File", "saveContent", {f, bytes});
    EXPECT_EQ(st("sys.io.File", "getContent", {f}).stringValue(), bytes);
    EXPECT_EQ(st("sys.io.File", "getBytes", {f}).stringValue(), bytes);
    st("sys.io.File", "saveContent", {f, "short"});
    EXPECT_EQ(toString(st("sys.io.File", "getContent", {f})), "short") << "a save replaces the whole file";
    EXPECT_EQ(errorOf([&] { st("sys.io.File", "getContent", {path("missing.txt")}); }), "Could not read file " + path("missing.txt"));
    // Saving doesn't create missing parent folders.
    EXPECT_EQ(errorOf([&] { st("sys.io.File", "saveContent", {path("no/such/dir/x"), "a"}); }), "Could not write file " + path("no/such/dir/x"));
}

TEST_F(InTempDir, FileSystemQueriesAndChanges) {
    const char* fsys = "sys.FileSystem";
    std::string nested = path("a/b/c");
    st(fsys, "createDirectory", {nested});
    st(fsys, "createDirectory", {nested});  // existing: fine
    EXPECT_TRUE(isTrue(st(fsys, "isDirectory", {nested})));
    std::ofstream(path("a/z.json")) << "{}";
    std::ofstream(path("a/m.txt")) << "hello";
    // Entries are bare names in sorted order, folders included; z.json was made before m.txt but
    // is listed after it.
    EXPECT_EQ(toString(st(fsys, "readDirectory", {path("a")})), "[b,m.txt,z.json]");
    EXPECT_TRUE(isTrue(st(fsys, "exists", {path("a/m.txt")})));
    EXPECT_FALSE(isTrue(st(fsys, "isDirectory", {path("a/m.txt")})));
    EXPECT_FALSE(isTrue(st(fsys, "exists", {path("nope")})));
    EXPECT_FALSE(isTrue(st(fsys, "exists", {""})));
    // Asking about a missing path gives false, while stat below throws for one.
    EXPECT_FALSE(isTrue(st(fsys, "isDirectory", {path("nope")})));

    Dynamic info = st(fsys, "stat", {path("a/m.txt")});
    EXPECT_EQ(toString(getField(info, "size")), "5");
    EXPECT_NEAR(on(getField(info, "mtime"), "getTime").number() / 1000.0, st("Sys", "time").number(), 60.0);
    EXPECT_EQ(errorOf([&] { st(fsys, "stat", {path("nope")}); }), "Could not stat " + path("nope"));

    // canonical also resolves symbolic links, so the check still holds if the temporary folder is
    // reached through one.
    EXPECT_EQ(toString(st(fsys, "fullPath", {path("a/b/../m.txt")})), std::filesystem::canonical(path("a/m.txt")).string());
    EXPECT_TRUE(st(fsys, "fullPath", {path("nope")}).isNull());
    // absolutePath works on the text alone: x/y need not exist for "x/./y/../z" to become x/z.
    // fullPath, by contrast, gives null for a missing path.
    EXPECT_EQ(toString(st(fsys, "absolutePath", {"x/./y/../z"})), (std::filesystem::current_path() / "x/z").string());
    EXPECT_EQ(toString(st(fsys, "absolutePath", {"/abs/p"})), "/abs/p");

    // Deleting a folder is not recursive, and the two delete calls don't stand in for each other:
    // deleteFile refuses a folder.
    EXPECT_EQ(errorOf([&] { st(fsys, "deleteDirectory", {path("a")}); }), "Could not delete directory " + path("a")) << "not empty";
    EXPECT_EQ(errorOf([&] { st(fsys, "deleteFile", {path("a/b")}); }), "Could not delete file " + path("a/b")) << "a directory";
    st(fsys, "deleteFile", {path("a/m.txt")});
    EXPECT_FALSE(isTrue(st(fsys, "exists", {path("a/m.txt")})));
    EXPECT_EQ(errorOf([&] { st(fsys, "deleteFile", {path("a/m.txt")}); }), "Could not delete file " + path("a/m.txt"));
    // Works because c is empty; its parents a and a/b stay.
    st(fsys, "deleteDirectory", {nested});
    EXPECT_FALSE(isTrue(st(fsys, "exists", {nested})));
    EXPECT_EQ(errorOf([&] { st(fsys, "readDirectory", {path("nope")}); }), "Could not read directory " + path("nope"));
    std::ofstream(path("file")) << "x";
    // A regular file can't be a parent folder, so creation fails here even though missing parents
    // are normally made.
    EXPECT_EQ(errorOf([&] { st(fsys, "createDirectory", {path("file/sub")}); }), "Could not create directory " + path("file/sub"));
}

// Looks up each class by its full script name, package included; findClass gives null for a name
// that isn't registered.
TEST(Preset, EveryStandardClassIsRegistered) {
    for (const char* name : {"Std", "Math", "StringTools", "Reflect", "Type", "Date", "DateTools", "EReg", "Sys", "sys.io.File",
                             "sys.FileSystem", "haxe.Json", "String", "Array"})
        EXPECT_NE(Registry::findClass(name), nullptr) << name;
}
