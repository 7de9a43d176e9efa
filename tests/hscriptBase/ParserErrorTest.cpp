/*
 * Feeds malformed, oversized or option-limited texts to the parser and pins what comes back: the
 * error line with its origin and line number, and the span of the offending token. The table goes
 * through the fixture's `failure()`, which turns the thrown record into plain values that can be
 * compared. The other tests own a `Parser`, because they set an option on it or pass a script
 * name, and they reuse it for several texts, so a failed parse must leave it fit for the next one.
 */
#include "ParserFixture.h"

using namespace fixture;
using hscriptBase::ErrorKind;

// Syntax errors: message, span and line.
TEST(ParserErrors, MessagesAndPositions) {
    struct Case {
        const char* src;
        // The token is shown as the lexer read it, not as it was typed: in `import a.5;` the dot
        // and digit form one number at offsets 8 to 9, so the message says 0.5.
        const char* text;
        int pmin;
        // Inclusive, so a token of one character has pmax equal to pmin, and the arrow in `(1) ->
        // 2` spans 4 to 5. At the end of the input the span is empty and pmax falls one below
        // pmin: `a[1` has three characters and reports 3 and 2.
        int pmax;
    } cases[] = {
        {"1 2", "ScriptHost:1: Unexpected 2", 2, 2},
        {"{ a }", "ScriptHost:1: Unexpected }", 4, 4},
        {"{ ; }", "ScriptHost:1: Unexpected ;", 2, 2},
        {"{ a; }.b", "ScriptHost:1: Unexpected .", 6, 6},
        {"(1, 2)", "ScriptHost:1: Unexpected ,", 2, 2},
        {"(a.b, c)", "ScriptHost:1: Unexpected ,", 4, 4},
        {"() 1", "ScriptHost:1: Unexpected 1", 3, 3},
        {"(1) -> 2", "ScriptHost:1: Unexpected ->", 4, 5},
        {"(a.b) -> 1", "ScriptHost:1: Unexpected ->", 6, 7},
        {"(a, ?b) -> 1", "ScriptHost:1: Unexpected ?", 4, 4},
        {"(a, b = 1) -> 1", "ScriptHost:1: Unexpected =", 6, 6},
        {"(a, b) 1", "ScriptHost:1: Unexpected 1", 7, 7},
        {"*x", "ScriptHost:1: Unexpected *", 0, 0},
        {"@:meta x", "ScriptHost:1: Unexpected @meta", 0, 5},
        {"(a)++", "ScriptHost:1: Unexpected ++", 3, 4},
        {"a.is", "ScriptHost:1: Unexpected is", 2, 3},
        {"a?.5", "ScriptHost:1: Unexpected 5", 3, 3},
        {"a[1", "ScriptHost:1: Unexpected <eof>", 3, 2},
        {"a ? b", "ScriptHost:1: Unexpected <eof>", 5, 4},
        {"[1,, 2]", "ScriptHost:1: Unexpected ,", 3, 3},
        {"f(1", "ScriptHost:1: Unexpected <eof>", 3, 2},
        {"{ a: 1 b: 2 }", "ScriptHost:1: Unexpected b", 7, 7},
        {"{ 'a': 1 }", "ScriptHost:1: Unexpected :", 5, 5},
        {"final f = function() {} f()", "ScriptHost:1: Unexpected f", 24, 24},
        {"var x", "ScriptHost:1: Unexpected <eof>", 5, 4},
        {"{ var x }", "ScriptHost:1: Unexpected }", 8, 8},
        {"var o : {x : Int} o", "ScriptHost:1: Unexpected o", 18, 18},
        {"var class = 1;", "ScriptHost:1: Keyword class cannot be used as variable name", 4, 8},
        {"var this = 1;", "ScriptHost:1: Keyword this cannot be used as variable name", 4, 7},
        {"final null = 1;", "ScriptHost:1: Keyword null cannot be used as variable name", 6, 9},
        {"var 5 = 1;", "ScriptHost:1: Missing variable identifier", 4, 4},
        {"var x + 1;", "ScriptHost:1: Unexpected +", 6, 6},
        {"do x++; while (c)", "ScriptHost:1: Unexpected ;", 6, 6},
        {"for (x of y) 1", "ScriptHost:1: Unexpected of", 7, 8},
        {"try x catch e y", "ScriptHost:1: Unexpected e", 12, 12},
        {"try x", "ScriptHost:1: Unexpected <eof>", 5, 4},
        {"dynamic var x", "ScriptHost:1: Unexpected var", 8, 10},
        {"else x", "ScriptHost:1: Unexpected else", 0, 3},
        {"return }", "ScriptHost:1: Unexpected }", 7, 7},
        {"new C<Array<Int>>()", "ScriptHost:1: Unexpected <", 11, 11},
        {"new C;", "ScriptHost:1: Unexpected ;", 5, 5},
        {"switch (v) { x }", "ScriptHost:1: Unexpected x", 13, 13},
        {"switch (v) { case 1: a; x }", "ScriptHost:1: Unexpected }", 26, 26},
        {"switch (v) { case _: a; default: b; }", "ScriptHost:1: Unexpected default", 24, 30},
        {"switch (v) { case 1 2: a; }", "ScriptHost:1: Unexpected 2", 20, 20},
        {"switch v case", "ScriptHost:1: Unexpected case", 9, 12},
        {"function f(a,) {}", "ScriptHost:1: Unexpected )", 13, 13},
        {"function f(?, a) {}", "ScriptHost:1: Unexpected ,", 12, 12},
        {"function (a b) {}", "ScriptHost:1: Unexpected b", 12, 12},
        {"function f {}", "ScriptHost:1: Unexpected {", 11, 11},
        {"var f : (x:Int = 1) -> Void;", "ScriptHost:1: Default values not allowed in function types", 17, 17},
        {"var f : (?x:Int) -> Void;", "ScriptHost:1: Unexpected ?", 9, 9},
        {"var f : { x : Int y : Int };", "ScriptHost:1: Unexpected y", 18, 18},
        {"var f : Map<String Int>;", "ScriptHost:1: Unexpected Int", 19, 21},
        {"var f : 5;", "ScriptHost:1: Unexpected 5", 8, 8},
        {"import 5;", "ScriptHost:1: Unexpected 5", 7, 7},
        {"import a.5;", "ScriptHost:1: Unexpected 0.5", 8, 9},
        {"import a.B as 5;", "ScriptHost:1: Unexpected as", 14, 14},
        {"using NoSuchClass;", "ScriptHost:1: Invalid class NoSuchClass", 0, 0},
        {"using 5;", "ScriptHost:1: Unexpected 5", 6, 6},
        {"package a.5;", "ScriptHost:1: Unexpected 0.5", 9, 10},
        {"a;\nb;\n}", "ScriptHost:3: Unexpected }", 6, 6},
    };
    // EXPECT keeps going after a mismatch, and the streamed source tells which row failed, since
    // every row shares the same three checks.
    for (const Case& c : cases) {
        Failure f = failure(c.src);
        EXPECT_EQ(f.text, c.text) << c.src;
        EXPECT_EQ(f.pmin, c.pmin) << c.src;
        EXPECT_EQ(f.pmax, c.pmax) << c.src;
    }
}

// With types off, the colon or equals sign itself becomes the unexpected token. The default value
// in `f(a = 1)` is refused too, although it names no type, so the option covers more than
// annotations. The parser is passed by pointer because a fresh one would have its own option
// value.
TEST(ParserErrors, AllowTypesOff) {
    hscriptBase::Parser p;
    p.allowTypes = false;
    EXPECT_EQ(failure("var x:Int = 1;", &p).text, "ScriptHost:1: Unexpected :");
    EXPECT_EQ(failure("function f(a:Int) {}", &p).text, "ScriptHost:1: Unexpected :");
    EXPECT_EQ(failure("function f(a = 1) {}", &p).text, "ScriptHost:1: Unexpected =");
    EXPECT_EQ(failure("function f() : Int {}", &p).text, "ScriptHost:1: Unexpected :");
    // Arrow parameters and type checks read their types whatever the option says.
    EXPECT_EQ(printed("(a : Int, b) -> a", &p), "function(a : Int, b) return a");
}

// In this mode a syntax error does not throw: the caller gets whatever tree was built, and has to
// allow for there being none.
TEST(ParserErrors, ResumeErrors) {
    hscriptBase::Parser p;
    p.resumeErrors = true;
    // The first complete expression is kept and the stray 2 after it is dropped.
    EXPECT_EQ(printed("1 2", &p), "1");
    // Nothing usable was read, so the root is null. It is compared directly because the printer
    // would turn a null into a marker text.
    EXPECT_EQ(p.parseString("*").root, nullptr);
    // Nothing is thrown, whatever the text; every parse ends.
    for (const char* src : {"{ a", "[1, 2", "f(1, ", "a ? b", "var", "new C<T", "new C<T,", "switch (x) { case 1: ",
                            "'abc", "/* x", "#if x", "#foo", "import a.b.", "using", "a -> ", "(a, ?b) -> 1",
                            "var f : { x : Int y", "var f : Map<", "function (a b", "try x catch (", "@ x", "1..2"})
        EXPECT_NO_THROW(p.parseString(src)) << src;
    // Past the deepest nesting the rest is skipped, in lists and types too.
    for (const std::string& deep : {std::string(600, '[') + "1", std::string(600, '(') + "1", "var x : " + std::string(600, '{')})
        EXPECT_NO_THROW(p.parseString(deep)) << deep.substr(0, 20);
}

TEST(ParserErrors, Origins) {
    hscriptBase::Parser p;
    try {
        p.parseString("\n\n}", "mods/scripts/a.hx");
        // Reached only if nothing was thrown; without it a parser that accepts the text would pass
        // the test.
        FAIL();
    } catch (const runtime::ScriptException& ex) {
        EXPECT_STREQ(ex.what(), "mods/scripts/a.hx:3: Unexpected }");
    }
    // Same parser, no name given: the origin is the default again, so the name from the failed
    // call has not stuck.
    hscriptBase::Tree t = p.parseString("x");
    EXPECT_EQ(t.root->origin.str(), "ScriptHost");
}

// A text past the size cap is refused, naming the script, before anything is built for it.
TEST(ParserErrors, TextsPastTheSizeCapAreRefusedByName) {
    hscriptBase::Parser p;
    // `var x = 1; //` is 13 characters long, so taking 13 off the cap makes the whole text exactly
    // as long as allowed. The filler sits in a line comment and adds nothing to the tree.
    const std::string atTheCap = "var x = 1; //" + std::string(hscriptBase::kMaxScriptBytes - 13, 'x');
    EXPECT_NE(p.parseString(atTheCap, "mods/scripts/big.hx").root, nullptr);
    try {
        // One byte more is enough to be refused, which shows that the cap itself is still allowed.
        p.parseString(atTheCap + "x", "mods/scripts/big.hx");
        FAIL();
    } catch (const runtime::ScriptException& ex) {
        // The message gives the real size, here the cap plus one, followed by the cap.
        EXPECT_STREQ(ex.what(), ("mods/scripts/big.hx:1: Script is too large: " + std::to_string(hscriptBase::kMaxScriptBytes + 1) +
                                 " bytes, at most " + std::to_string(hscriptBase::kMaxScriptBytes))
                                    .c_str());
    }
}
