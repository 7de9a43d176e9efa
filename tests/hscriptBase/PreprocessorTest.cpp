/*
 * Runs conditional sections against a known set of defines and checks which branch reaches the
 * parser, or which error stops it. The defines are read through a static pointer on the parser
 * class, so the fixture installs its map before each test and takes it away afterwards. The last
 * test parses two texts with one parser to show that an open section ends with its text.
 */
#include "ParserFixture.h"

using namespace fixture;

namespace {
struct Defines : ::testing::Test {
    // A name counts as set by being present, whatever its value: `#if zero` takes the first branch
    // although the value is 0.
    std::unordered_map<std::string, std::string> map{
        {"desktop", "1"}, {"zero", "0"}, {"ver", "1.10.0"}, {"short", "1.2"}, {"one", "1"}, {"name", "abc"}};
    void SetUp() override { hscriptBase::Parser::defines = &map; }
    // The map dies with the fixture object, so a pointer left behind would dangle for any later
    // parse.
    void TearDown() override { hscriptBase::Parser::defines = nullptr; }
};
}  // namespace

TEST_F(Defines, Conditions) {
    // Without brackets a condition is a single term: in `a #if desktop && b #end` the `&&` is
    // already code, giving `a && b`. After a bracketed term an operator does continue the
    // condition, so `(nope) || desktop` is true.
    struct Case {
        const char* src;
        // Branches after a taken one are skipped without being parsed or evaluated, so `) (` and
        // `#elseif (f())` do no harm there. An undefined name compares as its own text, which
        // makes `nope == 'nope'` true.
        const char* result;
    } cases[] = {
        {"#if desktop 1 #else 2 #end", "1"},
        {"#if zero 1 #else 2 #end", "1"},
        {"#if nope 1 #else 2 #end", "2"},
        {"#if nope 1 #elseif desktop 2 #else 3 #end", "2"},
        {"#if nope 1 #elseif nope 2 #else 3 #end", "3"},
        {"#if desktop 1 #elseif desktop 2 #else 3 #end", "1"},
        {"#if desktop 1 #elseif (f()) 2 #end", "1"},
        {"#if desktop 1 #else anything ) ( #end", "1"},
        {"#if !nope 1 #end", "1"},
        {"#if !!desktop 1 #end", "1"},
        {"#if !(nope) 1 #end", "1"},
        {"#if !desktop 1 #else 2 #end", "2"},
        {"a #if desktop && b #end", "a && b"},
        {"a #if nope && b #end", "a"},
        {"#if (desktop && nope) 1 #else 2 #end", "2"},
        {"#if (desktop || nope) 1 #else 2 #end", "1"},
        {"#if (nope) || desktop 1 #else 2 #end", "1"},
        {"#if (ver >= '1.2.0') 1 #else 2 #end", "2"},
        {"#if (ver < '1.2.0') 1 #else 2 #end", "1"},
        {"#if (short == '1.2.0') 1 #else 2 #end", "1"},
        {"#if ('1.2.0' == short) 1 #else 2 #end", "2"},
        {"#if (nope == 'nope') 1 #else 2 #end", "1"},
        {"#if (name == 'abc') 1 #else 2 #end", "1"},
        {"#if (one == '1.0') 1 #else 2 #end", "1"},
        {"#if (one != '1.0') 1 #else 2 #end", "1"},
        {"#if ('abc' != 'abc') 1 #else 2 #end", "2"},
        {"#if (one > 0) 1 #else 2 #end", "1"},
        {"#if (name > 0) 1 #else 2 #end", "2"},
        {"#if (one == 0x1) 1 #else 2 #end", "1"},
        {"#if nope 1 #else #if desktop 2 #else 3 #end #end", "2"},
        {"#if desktop #if nope 1 #else 2 #end #else 3 #end", "2"},
        {"#if nope #if desktop 1 #else 2 #end #else 3 #end", "3"},
        {"#if desktop 1", "1"},
        {"x = 1 + #if desktop 2 #else 3 #end ;", "x = 1 + 2"},
        {"'#if nope' // #if nope\n", "\"#if nope\""},
        {"#if nope 1 #elseif desktop 2 #elseif desktop 3 #end", "2"},
        {"#if nope [1...2] #else 3 #end", "3"},
    };
    for (const Case& c : cases) EXPECT_EQ(printed(c.src), c.result) << c.src;
}

TEST_F(Defines, Failures) {
    // A section being skipped must be closed, so `#if nope x` fails, while a taken one may run to
    // the end of the text. An `#if` nested in a skipped section still has its condition evaluated,
    // hence the ECall error inside `#if nope`.
    struct Case {
        const char* src;
        const char* text;
        int pmin;
    } cases[] = {
        // positions past a condition are the read position, one past the look-ahead
        {"#foo", "ScriptHost:1: Unexpected foo", 0},
        {"#else", "ScriptHost:1: Unexpected else", 0},
        {"#end", "ScriptHost:1: Unexpected end", 0},
        {"1 #elseif x", "ScriptHost:1: Unexpected elseif", 0},
        {"#if nope x", "ScriptHost:1: Invalid preprocessor (Unclosed)", 9},
        {"#if nope\nx\ny", "ScriptHost:3: Invalid preprocessor (Unclosed)", 9},
        {"#if (a + b) x #end", "ScriptHost:1: Invalid preprocessor (Can't eval EBinop)", 14},
        {"#if (f()) x #end", "ScriptHost:1: Invalid preprocessor (Can't eval ECall)", 12},
        {"#if ('x') 1 #end", "ScriptHost:1: Invalid preprocessor (Can't eval EConst)", 12},
        {"#if nope #if (f()) 1 #end 2 #else 3 #end", "ScriptHost:1: Invalid preprocessor (Can't eval ECall)", 21},
        {"#if ;", "ScriptHost:1: Unexpected ;", 4},
        {"# if x", "ScriptHost:1: Invalid character: ' ' (32)", 1},
    };
    for (const Case& c : cases) {
        Failure f = failure(c.src);
        EXPECT_EQ(f.text, c.text) << c.src;
        EXPECT_EQ(f.pmin, c.pmin) << c.src;
    }
}

TEST_F(Defines, ChainsDoNotCarryOver) {
    // Shared on purpose: if the open `#if` survived the first text, the `#else` of the second
    // would be taken as its continuation and raise no error.
    hscriptBase::Parser p;
    EXPECT_EQ(printed("#if desktop 1", &p), "1");
    // The chain the last text left open is gone.
    EXPECT_EQ(failure("#else 2", &p).text, "ScriptHost:1: Unexpected else");
}
