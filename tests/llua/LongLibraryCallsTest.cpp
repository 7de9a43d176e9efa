// One library call that would keep a script in C for minutes, or build text past the
// game's limit, ends with its error inside the time limit, and the state goes on.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "llua/LuaState.h"
#include "llua/Watchdog.h"
#include "runtime/ScriptWatch.h"
#include "support/LinearTime.h"

namespace {

class LongLibraryCalls : public testing::Test {
protected:
    void SetUp() override { runtime::ScriptWatch::timeLimit = 0.2; }
    void TearDown() override { runtime::ScriptWatch::timeLimit = kept; }

    struct Outcome {
        std::string error;
        double seconds;
    };
    // Runs the chunk as the game runs a hook: inside a watched call.
    Outcome run(const std::string& code) {
        lua_State* L = state->get();
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        {
            llua::Watchdog::Scope watched(*state);
            if (luaL_loadbuffer(L, code.data(), code.size(), "=call") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
                const char* message = lua_tostring(L, -1);
                error = message ? message : "(not a text)";
                lua_pop(L, 1);
            }
        }
        return {error, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    }

    const double kept = runtime::ScriptWatch::timeLimit;
    runtime::Ref<llua::LuaState> state = runtime::make<llua::LuaState>();
};

// Each case again afterwards: the state still runs the library's functions.
const char kAfter[] = "assert(string.find('after', 't') == 3 and table.concat({1, 2}) == '12')";

TEST_F(LongLibraryCalls, StopWithinTheTimeLimitAndTheStateGoesOn) {
    const char* const cases[] = {
        "pcall(string.find, string.rep('a', 3000), '.-.-.-.-b')",
        "string.find(string.rep('a', 3000), '.-.-.-.-b')",
        "string.match(string.rep('a', 3000), '(.-)(.-)(.-)(.-)b')",
        "string.gsub(string.rep('a', 3000), '.-.-.-.-b', '')",
        "for w in string.gmatch(string.rep('a', 3000), '.-.-.-.-b') do end",
        "string.find(string.rep('(', 200000), '%b()')",
        "string.gsub(string.rep('a', 3000), 'a', function(a) return string.find(string.rep('a', 3000), '.-.-.-.-b') end)",
        "local t = {} for i = 1, 1e5 do t[i] = i end table.sort(t, function() while true do end end)",
    };
    for (const char* code : cases) {
        const Outcome o = run(code);
        EXPECT_NE(o.error.find("script ran longer than 0.2 seconds"), std::string::npos) << code << ": " << o.error;
        EXPECT_LT(o.seconds, 2.0) << code;
        EXPECT_EQ(run(kAfter).error, "") << code;
    }
}

// With the time limit out of the way: these end by the text limit, or by the library's own check.
TEST_F(LongLibraryCalls, TextPastTheLimitAndOrdersThatNeverSettleAreErrors) {
    runtime::ScriptWatch::timeLimit = 600;
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"string.gsub(string.rep('a', 2^20), '', string.rep('x', 200))", "Text too long"},
        {"string.gsub(string.rep('a', 2^12), 'a', function() return string.rep('x', 2^16) end)", "Text too long"},
        {"string.gsub(string.rep('a', 2^12), 'a', {a = string.rep('x', 2^16)})", "Text too long"},
        {"string.rep('x', 2^31 - 1)", "Text too long"},
        {"string.rep('ab', 2^26, 'c')", "Text too long"},
        {"local t = {} for i = 1, 2^16 do t[i] = string.rep('x', 4096) end table.concat(t)", "Text too long"},
        {"local t = {} for i = 1, 2^17 do t[i] = 'x' end table.concat(t, string.rep(',', 1024))", "Text too long"},
        {"local t = {} for i = 1, 1e5 do t[i] = i end table.sort(t, function() return true end)", "invalid order function"},
    };
    for (const auto& c : cases) {
        const std::string error = run(c.code).error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.code << ": " << error;
        EXPECT_EQ(run(kAfter).error, "") << c.code;
    }
}

// The library's table.insert moves every slot from the end of the table down to the position,
// in C where no limit stops it: a position far below the items took it 12 to 42 seconds.
TEST_F(LongLibraryCalls, AnInsertFarFromTheItemsEndsAtOnce) {
    runtime::ScriptWatch::timeLimit = 600;
    const char* const refused = "bad argument #2 to 'insert' (position out of bounds)";
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"table.insert({}, 2^31, 1)", refused},
        {"table.insert({1, 2, 3}, -2^31 - 1, 1)", refused},
        {"table.insert({}, 2^53, 1)", refused},
        {"table.insert({}, 0/0, 1)", refused},
        {"local t = {1, 2, 3} table.insert(t, -2^31, 'x')\n"
         "assert(t[-2^31] == 'x' and t[1] == nil and t[2] == 1 and t[4] == 3)", ""},
        {"local t = {[-2^31 + 1] = 'a', [7] = 'b', 1} table.insert(t, -2^31, 'x')\n"
         "assert(t[-2^31] == 'x' and t[-2^31 + 1] == nil and t[-2^31 + 2] == 'a' and t[1] == nil and t[2] == 1 and t[7] == 'b')", ""},
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.code);
        if (*c.error)
            EXPECT_NE(o.error.find(c.error), std::string::npos) << c.code << ": " << o.error;
        else
            EXPECT_EQ(o.error, "") << c.code;
        EXPECT_LT(o.seconds, 2.0) << c.code;
    }
    EXPECT_EQ(run(kAfter).error, "");
}

// Reads from a device without end stop at the text limit: the library's read of a line from
// /dev/zero never ends, and of the whole of it takes a gigabyte before it fails.
TEST_F(LongLibraryCalls, ReadsFromADeviceWithoutEndStopAtTheTextLimit) {
    runtime::ScriptWatch::timeLimit = 600;
    for (const char* code : {"io.lines('/dev/zero')()", "io.open('/dev/zero'):read('*a')", "io.open('/dev/zero'):read('*L')",
                             "io.open('/dev/zero'):read(-1)", "io.open('/dev/zero'):read(2^31 - 1)"}) {
        const std::string error = run(code).error;
        EXPECT_NE(error.find("Text too long"), std::string::npos) << code << ": " << error;
    }
    EXPECT_EQ(run("assert(#io.open('/dev/zero'):read(100000) == 100000)").error, "");
}

// A FIFO no one writes, or a pipe whose writer writes nothing: the library opens the one and
// reads the other for good. Ours stop at the time limit, opening and reading, and a FIFO that
// is written reads as the library reads it.
TEST_F(LongLibraryCalls, ReadsFromAFifoOrAPipeThatGivesNothingStopAtTheTimeLimit) {
    char pattern[] = "/tmp/lua-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern, fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);  // the test holds the writing end
    lua_State* L = state->get();
    lua_pushstring(L, fifo.c_str());
    lua_setglobal(L, "FIFO");
    lua_pushstring(L, ("/proc/self/fd/" + std::to_string(ends[0])).c_str());
    lua_setglobal(L, "PIPE");
    for (const char* code : {"io.open(FIFO):read('*a')", "for line in io.lines(FIFO) do end", "io.open(FIFO):read(0)",
                             "io.open(PIPE):read(1)", "io.open(PIPE):read('*n')", "io.open(PIPE):lines()()",
                             "io.input(PIPE) io.read()"}) {
        const Outcome o = run(code);
        EXPECT_NE(o.error.find("script ran longer than 0.2 seconds"), std::string::npos) << code << ": " << o.error;
        EXPECT_LT(o.seconds, 2.0) << code;
    }
    EXPECT_EQ(run("collectgarbage() local f, e = io.open(FIFO, 'w') assert(not f and e:find('No such device'))").error, "");
    runtime::ScriptWatch::timeLimit = 600;
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);  // waits for the script to open the reading end
        EXPECT_EQ(write(fd, "a\n\nb", 4), 4);
        close(fd);
    });
    EXPECT_EQ(run("local out = {} for line in io.lines(FIFO) do out[#out + 1] = line end\n"
                  "assert(table.concat(out, ',') == 'a,,b', table.concat(out, ','))").error, "");
    writer.join();
    close(ends[0]);
    close(ends[1]);
    std::filesystem::remove_all(folder);
}

// A FIFO whose reader takes nothing: once its buffer is full, the library's write waits for
// good. Ours stop at the time limit, and a FIFO that is read gets every byte written.
TEST_F(LongLibraryCalls, WritesToAFifoThatTakesNothingStopAtTheTimeLimit) {
    char pattern[] = "/tmp/lua-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern, fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // held, never read while the cases run
    ASSERT_GE(reader, 0);
    lua_State* L = state->get();
    lua_pushstring(L, fifo.c_str());
    lua_setglobal(L, "FIFO");
    auto drain = [&] {
        char buffer[65536];
        while (read(reader, buffer, sizeof buffer) > 0) {
        }
    };
    for (const char* code : {"io.open(FIFO, 'w'):write(string.rep('x', 2^20))",
                             "local f = io.open(FIFO, 'w') for i = 1, 2^10 do f:write(string.rep('x', 1000), 1) end",
                             "io.output(FIFO) io.write(string.rep('x', 2^20))", "io.open(FIFO, 'a'):write(string.rep('x', 2^20))"}) {
        const Outcome o = run(code);
        EXPECT_NE(o.error.find("script ran longer than 0.2 seconds"), std::string::npos) << code << ": " << o.error;
        EXPECT_LT(o.seconds, 2.0) << code;
        drain();
        EXPECT_EQ(run("io.output(io.stdout) collectgarbage()").error, "") << code;
    }
    runtime::ScriptWatch::timeLimit = 600;
    size_t received = 0;
    std::thread taker([&] {
        pollfd ready{reader, POLLIN, 0};
        char buffer[65536];
        for (ssize_t got = 0; received < 3 * 500000 + 1 && poll(&ready, 1, 5000) > 0 && (got = read(reader, buffer, sizeof buffer)) != 0;)
            if (got > 0) received += static_cast<size_t>(got);
    });
    EXPECT_EQ(run("local f = io.open(FIFO, 'w') assert(f:write(string.rep('x', 500000), string.rep('y', 500000)) == true)\n"
                  "assert(f:write(string.rep('z', 500000), 1) == true) f:close()").error, "");
    taker.join();
    EXPECT_EQ(received, 3 * 500000 + 1);
    close(reader);
    // A FIFO whose reader has gone: the write fails as the library's does, and the signal the
    // system sends with it ends nothing.
    const int leaving = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_EQ(run("gone = io.open(FIFO, 'w')").error, "");
    close(leaving);
    EXPECT_EQ(run("local ok, message, code = gone:write('x') assert(ok == nil and code == 32, message) gone = nil").error, "");
    std::filesystem::remove_all(folder);
}

// An order that settles each item's rank only when a comparison needs it (McIlroy's adversary)
// lays any quicksort's array out against its pivots as it runs: the library's took n²/4
// comparisons on it. Ours take no more than n log n, through an order function and through
// `__lt` alike, at 10 and 100 times the items.
TEST_F(LongLibraryCalls, SortingAnyLayoutTakesNoMoreThanNLogNComparisonsAndALongSortStops) {
    runtime::ScriptWatch::timeLimit = 600;
    const char kAdversary[] = R"(
      function comparisons(n, through)
        local value, gas, solid, candidate, count = {}, n + 1, 0, nil, 0
        local function less(x, y)
          count = count + 1
          if value[x] == gas and value[y] == gas then
            solid = solid + 1
            value[x == candidate and x or y] = solid
          end
          if value[x] == gas then candidate = x elseif value[y] == gas then candidate = y end
          return value[x] < value[y]
        end
        local t = {}
        if through == 'order' then
          for i = 1, n do t[i], value[i] = i, gas end
          table.sort(t, less)
        else
          local mt = {__lt = function(a, b) return less(a[1], b[1]) end}
          for i = 1, n do t[i], value[i] = setmetatable({i}, mt), gas end
          table.sort(t)
        end
        return count
      end)";
    ASSERT_EQ(run(kAdversary).error, "");
    lua_State* L = state->get();
    for (const char* through : {"order", "__lt"}) {
        for (const double n : {500.0, 5000.0, 50000.0}) {
            lua_getglobal(L, "comparisons");
            lua_pushnumber(L, n);
            lua_pushstring(L, through);
            ASSERT_EQ(lua_pcall(L, 2, 1, 0), 0) << lua_tostring(L, -1);
            const double count = lua_tonumber(L, -1);
            lua_pop(L, 1);
            EXPECT_LE(count, 5 * n * std::log2(n)) << through << " " << n;
        }
    }
    // Plain numbers, compared in C where the library's sort never looked at the clock: a sort
    // long enough to pass the limit stops at it.
    ASSERT_EQ(run("big = {} for i = 1, 5e6 do big[i] = (i * 7919) % 5000011 end").error, "");
    runtime::ScriptWatch::timeLimit = 0.2;
    const Outcome o = run("table.sort(big)");
    EXPECT_NE(o.error.find("script ran longer than 0.2 seconds"), std::string::npos) << o.error;
    EXPECT_LT(o.seconds, 2.0);
    EXPECT_EQ(run("big = nil " + std::string(kAfter)).error, "");
}

// A plain-text find compared each place of the text with the whole needle, and a numeral's
// read scanned the numeral again for each byte: both were quadratic.
TEST_F(LongLibraryCalls, PlainFindsAndNumeralReadsAreLinear) {
    runtime::ScriptWatch::timeLimit = 600;
    lua_State* L = state->get();
    const std::string file = std::filesystem::temp_directory_path() / ("lua-numeral-" + std::to_string(getpid()));
    lua_pushstring(L, file.c_str());
    lua_setglobal(L, "FILE");
    for (const char* code : {"assert(not string.find(string.rep('a', 64 * N), string.rep('a', N) .. 'b', 1, true))",
                             "assert(not string.find(string.rep('a', 64 * N), string.rep('a', N) .. 'b'))",
                             "assert(io.open(FILE):read('n') > 1)"}) {
        EXPECT_TRUE(support::growsLinearly(
            [&](size_t n) {
                lua_pushnumber(L, static_cast<double>(n));
                lua_setglobal(L, "N");
                if (std::strstr(code, "FILE")) {
                    FILE* out = fopen(file.c_str(), "w");
                    fputs(("1" + std::string(64 * n, '0')).c_str(), out);
                    fclose(out);
                }
                EXPECT_EQ(run(code).error, "") << code;
            },
            256))
            << code;
    }
    std::filesystem::remove(file);
}

}  // namespace
