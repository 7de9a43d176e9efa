// The string, table and file functions our states use in place of LuaJIT's give the same
// answers and errors as LuaJIT's own, run side by side in a state of the game and a plain one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "llua/LuaState.h"
#include "support/TextFiles.h"

namespace {

// Lists the values of a gmatch loop, and marks each value's type so "1" and 1 differ; lists
// what a table holds after an insert, keys in order.
const char kPrelude[] = R"(
function pack(...) return select('#', ...), {...} end
local function show(v) return type(v) .. ':' .. tostring(v) end
function each(s, p)
  local out = ''
  for a, b, c in string.gmatch(s, p) do out = out .. show(a) .. '/' .. show(b) .. '/' .. show(c) .. ';' end
  return out
end
function contents(t)
  local keys = {}
  for k in pairs(t) do keys[#keys + 1] = k end
  table.sort(keys, function(a, b) if type(a) ~= type(b) then return type(a) < type(b) end return a < b end)
  local out = {}
  for i, k in ipairs(keys) do out[i] = tostring(k) .. '=' .. tostring(t[k]) end
  return table.concat(out, ' ')
end
function inserted(t, ...) table.insert(t, ...) return contents(t) end
)";

// Runs the chunk and answers every result (or the error) as text.
std::string answers(lua_State* L, const std::string& code) {
    // Results are counted from here, so values the caller already has on the stack are neither
    // listed nor dropped; both ways out return the stack to this height.
    const int top = lua_gettop(L);
    // The "=" makes Lua use the rest of the name as it stands, so positions read "case:1:" in both
    // states and error texts can be compared whole.
    if (luaL_loadbuffer(L, code.data(), code.size(), "=case") != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
        // Results start with a type name, so the "error: " prefix keeps a raised error apart from
        // a message that a function returned as a value, as io.open does for a missing file.
        std::string error = std::string("error: ") + lua_tostring(L, -1);
        lua_settop(L, top);
        return error;
    }
    std::string out;
    for (int i = top + 1; i <= lua_gettop(L); ++i) {
        size_t length;
        // The length is set just when there is text, and is used just then. It keeps zero bytes:
        // 'a\0b' comes out as three bytes, where a plain C string would end after the first.
        const char* text = lua_isstring(L, i) ? lua_tolstring(L, i, &length) : nullptr;  // a number turns text in place
        // The type is read after the conversion, so the 5, 5 of string.find('hello world', 'o') is
        // written "string:5 string:5 " for both states. Where the type of a number matters, the
        // prelude's each() writes it from inside Lua. Values without text, such as files or
        // tables, give their type alone, since an address would differ between the states.
        out += std::string(lua_typename(L, lua_type(L, i))) + ":" + (text ? std::string(text, length) : "") + " ";
    }
    lua_settop(L, top);
    return out;
}

// Expected values are not written down: the answer of the plain state is the expected one. A case
// therefore needs just an expression, and it must not depend on anything that differs between two
// states, such as an address.
class WatchedLibrary : public testing::Test {
protected:
    void SetUp() override {
        plain = luaL_newstate();
        luaL_openlibs(plain);
        // The cases call pack, each and inserted as globals, so both states need the prelude
        // before the first comparison.
        for (lua_State* L : {plain, ours->get()}) ASSERT_EQ(luaL_dostring(L, kPrelude), 0);
    }
    // The plain state is a bare pointer and is closed by hand; the other belongs to its Ref and
    // goes with the fixture.
    void TearDown() override { lua_close(plain); }
    // A case is put between the brackets of pack(), so it can be several expressions with commas
    // between them. pack() answers the count beside the table, and unpack(r, 1, n) gives back
    // exactly that many values. A find without a match thus shows as "nil: ", and a nil at the end
    // of a list still counts, where the length of the table could miss it.
    void expectSameAnswers(const char* const* cases, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            // Not a tail call, so errors carry the position of the line that made the call.
            const std::string code = std::string("local n, r = pack(") + cases[i] + ") return unpack(r, 1, n)";
            // A difference is recorded and the loop goes on, so one run shows each case that
            // differs.
            EXPECT_EQ(answers(ours->get(), code), answers(plain, code)) << cases[i];
        }
    }
    runtime::Ref<llua::LuaState> ours = runtime::make<llua::LuaState>();
    // Null until SetUp opens it; a subclass must run this class's SetUp before it uses the
    // pointer.
    lua_State* plain = nullptr;
};

// Takes the array by reference, so the size comes from its type and cannot fall out of step with
// the list. A plain pointer does not compile here, where a division of sizeof values would give a
// wrong count.
template <size_t N>
constexpr size_t countOf(const char* const (&)[N]) {
    return N;
}

// The answers cover start positions, captures and errors alike. For 'hello world' with 'o', start
// 6 finds the one at 8, while start -3 counts back from the end to position 9 and finds none.
TEST_F(WatchedLibrary, FindAndMatchAnswerAsTheLibrary) {
    // '\\0' in these C++ strings is '\0' in Lua, a zero byte inside the subject or pattern. 'a\0b'
    // searched for 'a\0c' gives nil just if the bytes after the zero are compared too. Several
    // cases come in pairs one item apart, such as 32 and 33 captures or 199 and 200 repeats of
    // 'a?', so that a limit counted one off on our side would show.
    const char* const cases[] = {
        // plain text, init positions
        "string.find('hello world', 'o')",
        "string.find('hello world', 'o', 6)",
        "string.find('hello world', 'o', -3)",
        "string.find('hello world', 'o', -100)",
        "string.find('hello', 'l', 100)",
        "string.find('hello', '', 100)",
        "string.find('hello', '', 6)",
        "string.find('hello', '', 0)",
        "string.find('hello', 'l', 2.5)",
        "string.find('a.b', '.', 1, true)",
        "string.find('a+b', '+', 1, 1)",
        "string.find('a.b', 'x.', 1, true)",
        "string.find('a\\0b', '\\0b')",
        "string.find('a\\0b', 'a\\0c')",
        "string.find('a\\0[b', 'a\\0[')",
        "string.find('a\\0b', 'a.b')",
        "string.find(12345, 34)",
        "('abc'):find('b', nil, true)",
        // classes and sets
        "string.find('THE (quick) fox', '%((%a+)%)')",
        "string.match('  key = value  ', '^%s*(%w+)%s*=%s*(%w+)%s*$')",
        "string.match('x=1, y=22', '(%a)=(%d+)', 4)",
        "string.match('\\t\\n ab', '%c+')",
        "string.match('a,b;c', '%p')",
        "string.match('abcDEF', '%u+')",
        "string.match('abcDEF', '%l+')",
        "string.match('0x1F', '%x+', 3)",
        "string.match('ab12', '%W*%w-(%d)')",
        "string.match('a\\0b', '%z')",
        "string.match('a\\0b', '%Z+')",
        "string.match('abc', '%g')",
        "string.match('a]b', '[]]')",
        "string.match('a]b', '[^]]+')",
        "string.match('a-b', '[a-]+')",
        "string.match('a-b', '[%a-]+')",
        "string.match('z-b', '[a%-c]+')",
        "string.match('hello', '[^%s]+')",
        "string.match('\\200\\255x', '[\\128-\\255]+')",
        "string.match('x^y', '[%^x]+')",
        "string.match('x^y', 'x^y')",
        "string.match('a$b', 'a$b')",
        "string.match('ab', 'b$')",
        "string.match('ab', 'a$')",
        "string.match('a.b', '%.')",
        // quantifiers
        "string.match('aaab', 'a*')",
        "string.match('aaab', 'a-b')",
        "string.match('aaab', 'a+b')",
        "string.match('b', 'a?b')",
        "string.match('<a><b>', '<(.-)>')",
        "string.match('<a><b>', '<(.*)>')",
        "string.match('aaa', '^(a-)a$')",
        "string.match('', 'a*')",
        "string.match('', '.+')",
        // captures, position captures, back references, %b, %f
        "string.match('hello', '()ll()')",
        "string.find('hello', '(l)(l)')",
        "string.find('hello', '()')",
        "string.match('abcabc', '(abc)%1')",
        "string.match('say \"hi\" now', '([\"\\'])(.-)%1')",
        "string.match('aa', '()a%1')",
        "string.match('f(a(b)c)d', '%b()')",
        "string.match('((x)', '%b()')",
        "string.match('xx', '%bxx')",
        "string.match('[[a]]b', '%b[]b')",
        "string.find('THE quick brown', '%f[%a]%a+', 4)",
        "string.match('THE (quick) fox', '%f[%a]%a+%f[%A]', 5)",
        "string.match('foo', '%f[%z]')",
        "string.find('foo', '%f[%Z]')",
        "string.find(string.rep('x', 40), string.rep('(x)', 32))",
        // anchors and depth
        "string.find('hello', '^h')",
        "string.find('hello', '^e')",
        "string.find('hello', '^l', 3)",
        "string.match('^x', '^^x')",
        "string.find(string.rep('a', 199), string.rep('a?', 199))",
        "string.find(string.rep('a', 200), string.rep('a?', 200))",
        "string.find(string.rep('a', 300), string.rep('(a)', 30) .. string.rep('a?', 168))",
        "string.find(string.rep('a', 300), string.rep('(a)', 30) .. string.rep('a?', 169))",
        "string.find('aaa', string.rep('a-', 199) .. 'b')",
        "string.find('aaa', string.rep('a-', 200) .. 'b')",
        "string.match(string.rep('a', 500), '.*b')",
        // errors
        "string.find('aaa', '%0')",
        "string.find('aaa', '(()')",
        "string.find('aaa', ')')",
        "string.find('aaa', '%b')",
        "string.find('aaa', '%ba')",
        "string.find('aaa', '%f')",
        "string.find('aaa', '%fa')",
        "string.find('aaa', '[a')",
        "string.find('aaa', '[]')",
        "string.find('aaa', '[a%')",
        "string.find('aaa', 'a%')",
        "string.find('a%\\0', 'a%\\0')",
        "string.find('aaa', '(a)%2')",
        "string.find('aaa', '(a%1)')",
        "string.match('x', '(x)(')",
        "string.find(string.rep('x', 40), string.rep('(x)', 33))",
        "string.find(nil, 'x')",
        "string.find('x', {})",
        "string.find('x', 'x', {})",
        "string.match('x')",
        "('x'):find({})",
    };
    expectSameAnswers(cases, countOf(cases));
}

// Matches that take no characters are the delicate part, because the loop must still move on.
// 'abc' with 'b*' and '-' gives '-a--c-' and 4: an empty match before a, the b itself, an empty
// match before c and one at the end.
TEST_F(WatchedLibrary, GmatchAndGsubAnswerAsTheLibrary) {
    // each() names the type of every capture: 'ab' with '()' lists number:1, number:2 and
    // number:3, so a position returned as text would differ. In replacements %0 is the whole match
    // and %1 the first capture, so '(o)' with '[%0%1]' and a maximum of 1 makes 'hell[oo] world'.
    // A false or nil from a table keeps the original text but still counts: {a = 1, b = false} on
    // 'abc' gives '1bc' and 3.
    const char* const cases[] = {
        "each('one two  three', '%a+')",
        "each('k1=v1, k2=v2', '(%w+)=(%w+)')",
        "each('abc', '')",
        "each('abc', '%a*')",
        "each('ab', '()')",
        "each('^x^x', '^x')",
        "each('a,b,,c', '([^,]*)')",
        "each('x', '(x)(')",
        "string.gmatch('x')",
        // string replacements with %0 to %9
        "string.gsub('hello world', 'o', '0')",
        "string.gsub('hello world', '(o)', '[%0%1]', 1)",
        "string.gsub('hello world', '(%w+) (%w+)', '%2 %1')",
        "string.gsub('abc', '%w', '%1')",
        "string.gsub('abc', '()', '%1')",
        "string.gsub('abc', '', '-')",
        "string.gsub('abc', 'b*', '-')",
        "string.gsub('abc', '^', '-')",
        "string.gsub('abc', '^a', '-')",
        "string.gsub('aaa', '^a', '-')",
        "string.gsub('abc', 'x*$', '-')",
        "string.gsub('abc', '.', '%%')",
        "string.gsub('abc', '.', '%x')",
        "string.gsub('abc', '.', '%')",
        "string.gsub('abc', '.', 'b%')",
        "string.gsub('abc', '.', '%2')",
        "string.gsub('abc', '(.)', '%2')",
        "string.gsub('abc', '.', 5)",
        "string.gsub(123, 2, 9.5)",
        // max replacements
        "string.gsub('abc', '.', 'x', 0)",
        "string.gsub('abc', '.', 'x', -1)",
        "string.gsub('abc', '.', 'x', 2)",
        "string.gsub('abc', '.', 'x', 1.5)",
        "string.gsub('abc', '.', 'x', 'z')",
        "string.gsub('abc', '.', 'x', '2')",
        // table and function replacements
        "string.gsub('$a and $b', '%$(%w+)', {a = 'ONE', b = 2})",
        "string.gsub('$a and $c', '%$(%w+)', {a = 'ONE'})",
        "string.gsub('abc', '.', {a = 1, b = false})",
        "string.gsub('abc', '.', {a = true})",
        "string.gsub('abc', '()', {[2] = 'two'})",
        "string.gsub('a=1, b=2', '(%w+)=(%w+)', function(k, v) return v .. k end)",
        "string.gsub('abc', '.', function(c) if c == 'b' then return nil end return c:upper() end)",
        "string.gsub('abc', '%w', function(c) return c:byte() end)",
        "string.gsub('abc', '.', function() return {} end)",
        "string.gsub('abc', '.', function() error('in the replacement') end)",
        "string.gsub('abc', '(.)(.)', function(...) return select('#', ...) end)",
        // argument errors
        "string.gsub('x', 'x', true)",
        "string.gsub('x', 'x', true, 'z')",
        "string.gsub('x', 'x')",
        "string.gsub('x', '[', 'y')",
        "string.gsub('abc', '(', 'y')",
    };
    expectSameAnswers(cases, countOf(cases));
}

// Both functions build one string from many parts, so the edges are the counts: none, one, a range
// that ends before it starts, and a part that cannot be joined.
TEST_F(WatchedLibrary, RepAndConcatAnswerAsTheLibrary) {
    // A separator goes between the repeats and not after the last: 'ab' three times with ',' is
    // 'ab,ab,ab', and once is just 'ab'. A billion repeats of the empty string are still empty. In
    // concat a range from 3 to 2 gives an empty string, and one from -1 includes the slots -1 and
    // 0, here 'abc'. The __index case holds our concat to reading the table itself, as LuaJIT's
    // does, so the missing slot is an error and not an 'x'.
    const char* const cases[] = {
        "string.rep('ab', 3)",
        "string.rep('ab', 3, ',')",
        "string.rep('ab', 1, ',')",
        "string.rep('ab', 0)",
        "string.rep('ab', -1)",
        "string.rep('', 1e9)",
        "string.rep('ab', '3')",
        "string.rep('ab', 2.5)",
        "string.rep(5, 2, 0)",
        "string.rep('x')",
        "string.rep('x', 2, {})",
        "('x'):rep(4)",
        "table.concat({1, 2.5, 'x'}, ',')",
        "table.concat({1, 2, 3}, ', ', 2)",
        "table.concat({1, 2, 3}, ', ', 2, 3)",
        "table.concat({1, 2, 3}, '', 3, 2)",
        "table.concat({})",
        "table.concat({[-1] = 'a', [0] = 'b', 'c'}, '', -1)",
        "table.concat({1, {}})",
        "table.concat({1, 2}, {})",
        "table.concat({1, 2}, ',', 1, 3)",
        "table.concat('x')",
        "table.concat({'a', 'b'}, 7)",
        "table.concat(setmetatable({}, {__index = function() return 'x' end}), '', 1, 2)",
    };
    expectSameAnswers(cases, countOf(cases));
}

// table.insert returns nothing, so inserted() answers what the table holds afterwards; a
// comparison of the call alone would see no difference in where the values went.
TEST_F(WatchedLibrary, InsertAnswersAsTheLibrary) {
    // An insert at 1 into {1, 2, 3} lists '1=x 2=1 3=2 4=3'; one at 10 moves nothing and adds
    // '10=x'. At 0 the value of slot 0, which is nil, moves up into slot 1, so the list is '0=x
    // 2=1 3=2 4=3' with no slot 1. The negative positions with gaps check that nils move along
    // with the values, and that keys outside the range, such as -7, -1.5 and 'a', stay.
    const char* const cases[] = {
        "inserted({1, 2, 3}, 'x')",
        "inserted({1, 2, 3}, 1, 'x')",
        "inserted({1, 2, 3}, 3, 'x')",
        "inserted({1, 2, 3}, 4, 'x')",
        "inserted({1, 2, 3}, 10, 'x')",
        "inserted({}, 2^31 - 1, 'x')",
        "inserted({1, 2, 3}, 2.7, 'x')",
        "inserted({1, 2, 3}, '2', 'x')",
        "inserted({1, 2, 3}, 1, nil)",
        "inserted({1, nil, 3}, 1, 'x')",
        // below 1 the slots from there up move too
        "inserted({1, 2, 3}, 0, 'x')",
        "inserted({1, 2, 3}, -0.5, 'x')",
        "inserted({1, 2, 3}, -2, 'x')",
        "inserted({[0] = 'z', [-1] = 'y', 1, 2}, -3, 'x')",
        "inserted({[-5] = 'a', [-3] = 'b', [-2] = 'c', 1}, -4, 'x')",
        "inserted({[-5] = 'a', [-3] = 'b', 1}, -3, 'x')",
        "inserted({[-1.5] = 'h', a = 'k', [-7] = 'far', 1}, -2, 'x')",
        "inserted({}, -2^16, 'x')",
        "inserted({[-2^16] = 'a', [-2^16 + 1] = 'b', 1}, -2^16, 'x')",
        // errors
        "table.insert({})",
        "table.insert({}, 1, 2, 3)",
        "table.insert(1, 2)",
        "table.insert({}, 'x', 2)",
        "table.insert({}, nil, 2)",
    };
    expectSameAnswers(cases, countOf(cases));
}

// LuaJIT reads a whole-number argument to 32 bits: a number past them reads as the lowest.
TEST_F(WatchedLibrary, NumbersPast32BitsAnswerAsTheLibrary) {
    // Many numbers are chosen so that dropping the high bits would show: 2^32 + 3 would turn into
    // 3, and string.rep would give 'xxx', but read as the lowest number it gives an empty string.
    // In the same way a find from there starts at the beginning and finds the 'b' at 2. Ranges
    // that end on 2^31 - 1 matter because a 32-bit counter has no next value, so a loop has to
    // stop on the bound itself and not after it.
    const char* const cases[] = {
        "string.find('abc', 'b', 2^31)",
        "string.find('abc', 'b', 2^31 - 1)",
        "string.find('abc', 'b', 2^32 + 3)",
        "string.find('abc', 'b', -2^31)",
        "string.find('abc', 'b', -2^31 - 1)",
        "string.find('abc', 'b', 2^53)",
        "string.find('abc', 'b', 0/0)",
        "string.find('abc', 'b', 1/0)",
        "string.find('abc', 'b', -1/0)",
        "string.find('abc', 'b', 2^31, true)",
        "string.find('abc', '()b', 2^63)",
        "string.match('abc', 'b', 2^31)",
        "string.match('abc', '()', 2^32 + 2)",
        "string.gsub('abc', 'b', 'x', 2^31)",
        "string.gsub('abc', 'b', 'x', 2^32 + 1)",
        "string.gsub('abc', '', 'x', 2^31 - 1)",
        "string.gsub('abc', '.', 'x', 0/0)",
        "string.rep('x', 2^31)",
        "string.rep('x', 2^32 + 3)",
        "string.rep('x', -2^31, ',')",
        "string.rep('ab', 0/0)",
        "table.concat({'a', 'b'}, '', 2^32 + 1)",
        "table.concat({'a'}, '', 2^31, 2^31)",
        "table.concat({'a', 'b'}, '', 1, 2^32 + 2)",
        "table.concat({'a'}, '', 2^31 - 1, 2^31 - 1)",
        "table.concat({'a'}, '', -2^31, 2^31 - 1)",
        // the library's own functions, ending on their own bounds
        "table.remove({1, 2, 3}, -2^31)",
        "table.remove({1, 2, 3}, 2^31)",
        "table.remove({1, 2, 3}, 2^32 + 1)",
        "unpack({}, 1, 2^31 - 1)",
        "unpack({}, -2^31, 2^31 - 1)",
        "unpack({1, 2}, 2^32 + 1, 2^32 + 2)",
        "string.sub('abc', -2^31, 2^31)",
        "string.sub('abc', 2^32 + 1, 2^32 + 3)",
        "string.byte('abc', -2^31, 2^31 - 1)",
        "string.char(2^31)",
        "select(2^31, 1)",
        "select(-2^31, 1)",
    };
    expectSameAnswers(cases, countOf(cases));
}

// Text files named by the globals TEXT (lines of all kinds) and NUMBERS.
class WatchedFileReads : public WatchedLibrary {
protected:
    // The base class goes first, since it opens the plain state that the globals below are set in.
    void SetUp() override {
        WatchedLibrary::SetUp();
        // A writable array and not a pointer to a literal, because mkdtemp puts the chosen name in
        // place of the six X. The folder is new for each test, so runs side by side do not share
        // files.
        char pattern[] = "/tmp/lua-reads-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // Holds a line ending in "\r\n", an empty line, spaces at both ends and a last line
        // without a newline. Read as '*l', '*l', '*L', '*L', 'l', 'L', 'l' it gives 'first line',
        // 'second\r', '\n', '  trailing  \n', 'last without newline' and nil. That nil ends the
        // read, so the seventh format adds no value.
        support::writeText(folder + "/text", "first line\nsecond\r\n\n  trailing  \nlast without newline");
        // Signs, hex, exponents, a leading point and different blanks, then numbers with letters
        // behind them. Nine reads of 'n' give 12, -350, 31, 0.5, 4, 16, -0.025 and 100000; the
        // ninth meets the x left over from '1e5x' and gives nil.
        support::writeText(folder + "/numbers", "  12 -3.5e2\n0x1F .5 +4 0x1p4 -.25E-1\t 1e5x 9 7abc");
        // Both states get the same paths, so errors that name a file, as for TEXT .. '.missing',
        // can be equal.
        for (lua_State* L : {plain, ours->get()}) {
            lua_pushstring(L, (folder + "/text").c_str());
            lua_setglobal(L, "TEXT");
            lua_pushstring(L, (folder + "/numbers").c_str());
            lua_setglobal(L, "NUMBERS");
        }
    }
    // The cases leave files to the collector, and our state is still open here, so some may be
    // open while the folder goes; Linux allows removing a file that is in use.
    void TearDown() override {
        WatchedLibrary::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

TEST_F(WatchedFileReads, ReadsAndLinesAnswerAsTheLibrary) {
    // A default input or output set by one case stays for the later ones in that state. The case
    // that closes its default input therefore goes back to io.stdin, and the one that writes
    // returns to io.stdout before it closes the file. The two calls of lines with 59 and 60
    // formats are one apart, to compare the limit on how many it takes.
    const char* const cases[] = {
        "io.open(TEXT):read()",
        "io.open(TEXT):read('*l', '*l', '*L', '*L', 'l', 'L', 'l')",
        "io.open(TEXT):read(0, 3, 0, '*l', 100, 0, '*l', 1)",
        "io.open(TEXT):read('*a', '*a', '*l', 0, 1)",
        "io.open(TEXT):read(2.5, '2', 'l')",
        "io.open(NUMBERS):read('n', '*n', 'n', 'n', 'n', 'n', 'n', 'n', 'n')",
        "io.open(NUMBERS):read('*n', 1, '*n', '*l', 'n', 2, 'n', 'n', 3, 'n', 'n', 'n', 'a')",
        "io.open(NUMBERS):read('a', 'n', 0)",
        "io.open(TEXT):read('n', 'l')",
        "io.type(io.open(TEXT)), io.type(io.stdout), io.type(1)",
        "(function() local out = {} for l in io.lines(TEXT) do out[#out + 1] = l end return unpack(out) end)()",
        "(function() local out = {} for a, b in io.open(TEXT):lines(1, '*L') do out[#out + 1] = a .. '|' .. b end return unpack(out) end)()",
        "(function() local out = {} for n in io.lines(NUMBERS, '*n') do out[#out + 1] = n end return unpack(out) end)()",
        "(function() local it = io.lines(TEXT) while it() do end return pcall(it) end)()",
        "(function() local it = io.open(TEXT):lines() while it() do end return it() end)()",
        "(function() io.input(TEXT) return io.read(), io.read('*L'), io.read(2), io.type(io.input()) end)()",
        "(function() io.input(io.open(NUMBERS)) local out = {} for n in io.lines() do out[#out + 1] = n end return unpack(out) end)()",
        "(function() local f = io.open(TEXT) io.input(f) f:close() local ok, e = pcall(io.read) io.input(io.stdin) return ok, e end)()",
        "(function() local f = io.open(TEXT) f:close() return pcall(f.read, f) end)()",
        "(function() local f = io.open(TEXT) f:close() return pcall(f.lines, f) end)()",
        "(function() local t = {} for i = 1, 59 do t[i] = 'l' end return pcall(io.open(TEXT).lines, io.open(TEXT), unpack(t)) end)()",
        "(function() local t = {} for i = 1, 60 do t[i] = 'l' end return pcall(io.open(TEXT).lines, io.open(TEXT), unpack(t)) end)()",
        "(function() local f = io.output(TEXT .. '.out') io.write('x') io.output(io.stdout) f:close() return io.open(TEXT .. '.out'):read('*a') end)()",
        "io.open(TEXT, 'r+'):read('*l')",
        "io.open(TEXT .. '.missing')",
        "io.open(TEXT, 'q')",
        "pcall(io.lines, TEXT .. '.missing')",
        "pcall(io.input, TEXT .. '.missing')",
        "pcall(io.output, '/nonexistent/folder/file')",
        "io.stdout:read()",
        // errors
        "io.open(TEXT):read('*x')",
        "io.open(TEXT):read('')",
        "io.open(TEXT):read({})",
        "io.open(TEXT).read(1)",
        "io.open(TEXT).read()",
        "io.open(TEXT).lines(1)",
        "io.read('x')",
        "io.lines({})",
        "io.open({})",
    };
    expectSameAnswers(cases, countOf(cases));
}

}  // namespace
