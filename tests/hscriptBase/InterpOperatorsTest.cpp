// Operators, conversions, truth and the text form of values, as scripts see them.
#include "InterpFixture.h"

// The assigning form ??= is written ?\?= in the C++ strings below, so it is no trigraph.

TEST_F(InterpTest, NumberResultsKeepSmallWholeValuesAsInt) {
    const Case cases[] = {
        {"5 - 3", "2 Int"},          {"100 + 100", "200 Int"},      {"200 + 100", "300 Float"},
        {"1.5 + 0.5", "2 Int"},      {"7 / 2", "3.5 Float"},        {"6 / 3", "2 Int"},
        {"1 / 0", "Infinity Float"}, {"-7 % 3", "-1 Int"},          {"7 % -3", "1 Int"},
        {"7.5 % 2", "1.5 Float"},    {"7 % 2", "1 Int"},            {"var five = 5; -five", "-5 Float"},
        {"-1", "-1 Int"},            {"2.0", "2 Int"},              {"1000.0", "1000 Float"},
        {"3 * 100", "300 Float"},    {"true - 1", "0 Int"},         {"'10' - 3", "7 Int"},
        {"'abc' * 2", "0 Int"},      {"null | 5", "5 Int"},         {"~null", "-1 Int"},
        {"1 << 33", "2 Int"},        {"-8 >> 1", "-4 Int"},         {"-8 >>> 28", "15 Int"},
        {"-1 >>> 0", "-1 Int"},      {"-1 >>> 1", "2147483647 Int"}, {"6 & 3", "2 Int"},
        {"6 | 3", "7 Int"},          {"6 ^ 3", "5 Int"},            {"2147483647 + 1", "2147483648 Float"},
        {"0 - 1", "-1 Int"},         {"0 - 2", "-2 Float"},         {"-2147483647 - 2", "-2147483649 Float"},
        {"65536 * 65536", "4294967296 Float"}, {"-1 * 255", "-255 Float"}, {"15 * 17", "255 Int"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, RemainderByALiteralMatchesTheGeneralRemainder) {
    // A literal divisor takes its own route: it must agree with a divisor read from a variable.
    // "| 0" makes a whole Int of any 32-bit value, the extremes included.
    const char* dividends[] = {"0", "7", "255", "999", "1000", "(123456 | 0)", "-1", "-456", "(-123456 | 0)",
                               "(2147483647 | 0)", "(-2147483648 | 0)", "1000.5", "-7.25", "'1234'", "null", "true"};
    const char* divisors[] = {"1", "3", "7", "256", "1000", "65536", "2147483647"};
    for (const char* x : dividends)
        for (const char* d : divisors) {
            std::string literal = std::string(x) + " % " + d;
            EXPECT_EQ(typed(literal), typed(std::string("var d = ") + d + "; " + x + " % d")) << literal;
        }
    EXPECT_EQ(typed("var big = 123456; big % 1000"), "456 Float");
    EXPECT_EQ(typed("(-2147483648 | 0) % 1000"), "-648 Float");
    EXPECT_EQ(typed("var r = []; for (i in 998...1002) r.push(i % 1000); r"), "[998,999,0,1] Array");
}

TEST_F(InterpTest, PlusJoinsTextWhenEitherSideIsNoNumber) {
    const Case cases[] = {
        {"'a' + null", "anull"}, {"null + 1", "null1"}, {"1 + true", "1true"},   {"true + 1", "true1"},
        {"null + null", "nullnull"}, {"1 + 'x'", "1x"}, {"'n' + 2.5", "n2.5"},    {"[1, 2] + '!'", "[1,2]!"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, EqualityAndOrdering) {
    const Case cases[] = {
        {"true == 1", "true"},      {"'1' == 1", "false"},     {"null == null", "true"},  {"null == 0", "false"},
        {"1 == 1.0", "true"},       {"false == 0", "true"},    {"'a' == 'a'", "true"},    {"[1] == [1]", "false"},
        {"null < 1", "false"},      {"null <= null", "true"},  {"null < null", "false"},  {"0 <= null", "false"},
        {"'abc' < 'abd'", "true"},  {"'ab' < 'abc'", "true"},  {"'b' > 'abc'", "true"},   {"'1' < 2", "false"},
        {"'1' >= 2", "false"},      {"2 >= 2", "true"},        {"(0 / 0) == (0 / 0)", "false"},
        {"(0 / 0) < 1", "false"},   {"1 != 1.0", "false"},     {"true > false", "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, OnlyTrueAndOneCountAsTrue) {
    const Case cases[] = {
        {"if (1) 'then' else 'else'", "then"},      {"if (1.0) 'then' else 'else'", "then"},
        {"if (2) 'then' else 'else'", "else"},      {"if ('x') 'then' else 'else'", "else"},
        {"if (null) 'then' else 'else'", "else"},   {"true ? 'then' : 'else'", "then"},
        {"2 ? 'then' : 'else'", "else"},            {"!null", "true"},
        {"!0", "true"},                             {"!2", "true"},
        {"!'x'", "true"},                           {"!true", "false"},
        {"!1", "false"},                            {"2 && true", "false"},
        {"0 || 1", "true"},                         {"1 && 1", "true"},
        {"if (false) 1", "null"},                   {"var n = 0; while (2) n++; n", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, LogicalOperatorsShortCircuit) {
    EXPECT_EQ(text("var n = 0; function f() { n++; return true; }; [1 || f(), 0 && f(), n]"), "[true,false,0]");
    EXPECT_EQ(text("var n = 0; function f() { n++; return true; }; [0 || f(), 1 && f(), n]"), "[true,true,2]");
}

TEST_F(InterpTest, NullCoalescing) {
    // "??" evaluates both sides; "??=" stops at a value that is not null.
    EXPECT_EQ(text("var n = 0; function f() { n++; return 1; } var a = 5 ?? f(); [a, n]"), "[5,1]");
    EXPECT_EQ(text("var n = 0; function f() { n++; return 1; } var b = 5; b ?\?= f(); [b, n]"), "[5,0]");
    EXPECT_EQ(text("var c = null; c ?\?= 7; c"), "7");
    EXPECT_EQ(text("var d = 0; d ?\?= 7; d"), "0");
    EXPECT_EQ(text("null ?? 'fallback'"), "fallback");
}

TEST_F(InterpTest, TextFormOfValues) {
    const Case cases[] = {
        {"[1, 'a', null, 2.5]", "[1,a,null,2.5]"},
        {"{b: 1, a: 'x'}", "{ b : 1, a : x }"},
        {"[1 => 'one', 2 => 'two']", "[1 => one, 2 => two]"},
        {"0.1 + 0.2", "0.3"},
        {"1e21 * 1", "1e+21"},
        {"-(0 / 0)", "NaN"},
        {"300.0 + 0", "300"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, MapLiteralsChooseTheirKindByKeys) {
    const Case cases[] = {
        {"[1 => 'a', 2 => 'b']", "IntMap"},
        {"['a' => 1]", "StringMap"},
        {"['a' => 1, 2 => 3]", "StringMap"},
        {"[[1] => 1, [2] => 2]", "ObjectMap"},
        {"[]", "Array"},
        {"var m:Map<String, Int> = []; m", "ObjectMap"},
        {"var m:IntMap<Int> = []; m", "IntMap"},
        {"var m:StringMap<Int> = []; m", "StringMap"},
        {"var m:HashMap<Int> = []; m", "Array"},
        {"var m:Map<String, Int> = [1]; m", "Array"},
    };
    for (const Case& c : cases) EXPECT_EQ(hscriptBase::Tools::getType(run(c.source)), c.expected) << c.source;
    EXPECT_EQ(text("['a' => 1, 'a' => 2]['a']"), "2");
    EXPECT_EQ(thrown("['a' => 1, 5]"), "value: => expected");
    // A first element that is no pair makes an array literal; a later pair is then an operator.
    EXPECT_EQ(thrown("[5, 'a' => 1]"), "Invalid operator: =>");
}

TEST_F(InterpTest, IndexingArraysAndMaps) {
    EXPECT_EQ(text("var a = [1, 2, 3]; a[1] = 20; a[5] = 6; a"), "[1,20,3,null,null,6]");
    EXPECT_EQ(text("var a = [1, 2]; [a[-1], a[9], a['1']]"), "[null,null,2]");
    EXPECT_EQ(text("var m = ['x' => 1]; m['y'] = 2; m['x'] += 10; m"), "[x => 11, y => 2]");
    EXPECT_EQ(thrown("var n = null; n[0]"), "value: Null Object Reference");
    EXPECT_EQ(thrown("var s = 'Map'; s[0]"), "value: Invalid Cast");
}

TEST_F(InterpTest, CompoundAssignmentEvaluatesItsTargetOnce) {
    EXPECT_EQ(text("var a = [10, 20]; var i = 0; a[i++] += 5; [a, i]"), "[[15,20],1]");
    EXPECT_EQ(text("var x = 1; x += (x = 10); x"), "11");  // the old value is read first
    EXPECT_EQ(text("var o = {n: 1}; o.n *= 3; o.n <<= 2; o.n"), "12");
    EXPECT_EQ(text("var s = 'a'; s += 1; s += null; s"), "a1null");
    EXPECT_EQ(text("var v = 7; v %= 4; v -= 0.5; v /= 5; v"), "0.5");
}

// The update of a plain local reads both records directly; a shared local, a name that has
// no local record yet and a value of another kind take the general path.
TEST_F(InterpTest, CompoundAssignmentOnLocalsOfEveryKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"var s = 250; var i = 10; s += i; s -= 1; s", "259"},
        {"var s = 2147483647; var i = 1; s += i; s", "2147483648"},
        {"var s = 0.5; var i = 2; s *= i; s /= 4; s", "0.25"},
        {"var s = 'n'; var i = 1; s += i; s", "n1"},
        {"function f() { var a = 1; var g = function() return a; a += 2; return g(); }; f()", "3"},
        {"function f() { var b = 1; var a = 5; var g = function() return b; b += 1; a += b; return [a, g()]; }; f()", "[7,2]"},
        {"function f() { var d = 4; g += d; var g = 10; return g; }; try f() catch (x:Dynamic) 'failed'", "failed"},
        {"function f() { var d = 4; d += e; var e = 1; return d; }; try f() catch (x:Dynamic) 'failed'", "failed"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(text(source), expected) << source;
}

// Operands that are plain locals or literals are read straight from their records; each
// operator must give there what it gives on values that come from elsewhere, at the edges of
// whole numbers, on fractions and on values that are no numbers.
TEST_F(InterpTest, OperatorsOnLocalsAgreeWithOtherOperands) {
    const char* values[] = {"0", "1", "-1", "255", "256", "2147483647", "(-2147483648 | 0)", "2147483648", "0.5", "-7.25", "'12'", "null", "true"};
    const char* ops[] = {"+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", ">>>", "<", "<=", ">", ">=", "==", "!="};
    const char* assigning[] = {"+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", ">>>="};
    for (const char* x : values)
        for (const char* y : values) {
            const std::string with = std::string("function id(v) return v; function t() { var a = ") + x + "; var b = " + y + "; ";
            for (const char* op : ops) {
                const std::string general = typed(with + "var c = [a, b]; return c[0] " + op + " id(c[1]); } t()");
                EXPECT_EQ(typed(with + "return a " + op + " b; } t()"), general) << x << " " << op << " " << y;
                EXPECT_EQ(typed(with + "return a " + op + " " + y + "; } t()"), general) << x << " " << op << " " << y;
            }
            for (const char* op : assigning) {
                const std::string general = typed(with + "var o = {a: a}; o.a " + op + " b; return o.a; } t()");
                EXPECT_EQ(typed(with + "a " + op + " b; return a; } t()"), general) << x << " " << op << " " << y;
                EXPECT_EQ(typed(with + "a " + op + " id(b); return a; } t()"), general) << x << " " << op << " " << y;
            }
        }
}

// A loop's locals may change kind from one step to the next, and a value evaluated for an
// update may write the updated local itself.
TEST_F(InterpTest, LocalsChangingKindInsideALoop) {
    const Case cases[] = {
        {"function t() { var s = 0; var r = []; for (i in 0...4) { s += i; if (i == 1) s = 'x'; r.push(s); } return r; } t()",
         "[0,x,x2,x23]"},
        {"function t() { var a = 1; var r = []; for (i in 0...3) { r.push(a < 2); a = i == 0 ? 'b' : 1.5; } return r; } t()",
         "[true,false,true]"},
        {"function t() { var s = 2147483646; var r = []; for (i in 0...3) { s += 1; r.push(s - 1); } return r; } t()",
         "[2147483646,2147483647,2147483648]"},
        {"function t() { var s = 1; var o = {v: 2}; s += (s = 10) + o.v; return s; } t()", "13"},
        {"function t() { var s = 1; s += { var s = 5; s * 2; }; return s; } t()", "11"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, IncrementAndDecrement) {
    const Case cases[] = {
        {"var x = 5; [x++, x]", "[5,6]"},
        {"var x = 5; [++x, x]", "[6,6]"},
        {"var x = 5; [--x, x]", "[4,4]"},
        {"var x = 'a'; [x++, x]", "[a,a1]"},
        {"var x = 'a'; [--x, x]", "[a-1,a-1]"},
        {"var x = null; [x++, x]", "[null,1]"},
        {"var x = true; x++; x", "2"},
        {"var a = [1.5]; [a[0]++, a[0]]", "[1,2]"},
        {"var m = ['k' => 0]; m.remove('k'); [++m['k'], m['k']]", "[1,1]"},
        {"var m = [0 => 0]; [m[5]--, m[5]]", "[0,-1]"},
        {"var o = {n: 1}; [o.n++, o.n]", "[1,2]"},
        {"final f = 1; f++; f", "2"},  // an increment does not check final
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    EXPECT_EQ(thrown("var f = function() return 1; f()++"), "Invalid operator: ++");
    EXPECT_EQ(thrown("var f = function() return 1; --f()"), "Invalid operator: --");
    EXPECT_EQ(thrown("nothing++"), "Unknown variable: nothing");
}

TEST_F(InterpTest, TypeTests) {
    interp->variables->set("Map", runtime::Dynamic(true));
    interp->variables->set("Class", runtime::Dynamic(true));
    const Case cases[] = {
        {"5 is Int", "true"},          {"5.5 is Int", "false"},      {"(2000.0 * 2) is Int", "true"},
        {"5.5 is Float", "true"},      {"'a' is String", "true"},    {"null is String", "false"},
        {"[] is Array", "true"},       {"{} is Dynamic", "true"},    {"true is Bool", "true"},
        {"['a' => 1] is Map", "true"}, {"[1 => 1] is Map", "true"},  {"[] is Map", "false"},
        {"String is Class", "true"},   {"'a' is Class", "false"},    {"5 is null", "false"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, OperatorErrors) {
    EXPECT_EQ(thrown("var f = function() return 1; f() += 1"), "Invalid operator: +=");
    EXPECT_EQ(thrown("var f = function() return 1; f() = 1"), "Invalid operator: =");
    EXPECT_EQ(thrown("(1 => 2)"), "Invalid operator: =>");
}

TEST_F(InterpTest, OperatorTableEntriesCanBeReplaced) {
    // A table whose "+" is the built-in "-" makes every "+" subtract.
    runtime::Dynamic minus = interp->binops->get("-");
    interp->binops->set("+", minus);
    EXPECT_EQ(text("10 + 3"), "7");
    // A script function as an entry receives the two operand nodes unevaluated.
    runtime::Dynamic countNodes(runtime::makeFunction([](runtime::Args a) { return runtime::Dynamic(std::to_string(a.size()) + " nodes"); }));
    interp->binops->set("+", countNodes);
    EXPECT_EQ(text("10 + 3"), "2 nodes");
    // A store into an array or map goes through the table too, as a value and as a statement.
    interp->binops->set("=", countNodes);
    EXPECT_EQ(text("var a = [1]; a[0] = 5"), "2 nodes");
    EXPECT_EQ(text("var a = [1]; a[0] = 5; a[0]"), "1");
    interp->initOps();
    EXPECT_EQ(text("10 + 3"), "13");
    interp->binops->remove("*");
    EXPECT_EQ(thrown("2 * 3"), "Invalid operator: *");
    interp->resumeError = true;
    EXPECT_EQ(thrown("2 * 3"), "value: Null Function Pointer");
}

TEST_F(InterpTest, OperatorTableHoldsEveryBuiltInOperator) {
    EXPECT_EQ(interp->binops->size(), 33u);
    for (const char* op : {"+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", ">>>", "==", "!=", ">=", "<=", ">", "<", "||", "&&", "=",
                           "is", "...", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", ">>>="})
        EXPECT_TRUE(interp->binops->exists(op)) << op;
}

// Constructs that reach past a plain statement of a block: declarations inside expressions
// live to the end of the block around them, targets in brackets are written, `??=` on
// members and items, literals longer than a frame's registers, and a local function that
// writes or shares its own name.
TEST_F(InterpTest, DeclarationsInExpressionsTargetsInBracketsAndLongLiterals) {
    std::string longArray = "[", longMap = "[";
    for (int i = 0; i < 300; ++i) {
        longArray += (i ? ", " : "") + std::to_string(i);
        longMap += (i ? ", " : "") + std::to_string(i) + " => " + std::to_string(i * 2);
    }
    longArray += "]";
    longMap += "]";
    // More locals than a frame has registers, at the top level and in a function, with a
    // shared one among them and a loop that continues past some.
    std::string manyLocals, sum = "0";
    for (int i = 0; i < 200; ++i) {
        manyLocals += "var v" + std::to_string(i) + " = " + std::to_string(i) + "; ";
        sum += " + v" + std::to_string(i);
    }
    const std::string inFunction = "function f() { " + manyLocals + "var g = function() return v199 + v0; v150 += 1; " +
                                   "for (i in 0...3) { var w = i; v190 = w; if (i < 2) continue; } return [" + sum + ", g(), v190]; } f()";
    struct LongCase {
        std::string source;
        const char* expected;
    };
    const LongCase cases[] = {
        {"function f(a, b) return b; var r = f(var x = 2, 3) + x; [r, x]", "[5,2]"},
        {"var r = []; if (true) var y = 5; r.push(y); function g() { if (true) var z = 6; return z; } r.push(g()); r", "[5,6]"},
        {"function h() { var s = 0; for (i in 0...3) { s += [var k = i * 2].length + k; } return s; } h()", "9"},
        {"var a = 1; ++(a); (a) += 10; (a) = a * 2; a", "24"},
        {"var o = {x: null}; o.x ??= 4; o.x ??= 9; var m = ['k' => null]; m['k'] ??= 'v'; [o.x, m['k']]", "[4,v]"},
        {"var a = " + longArray + "; [a.length, a[0], a[299]]", "[300,0,299]"},
        {"var m = " + longMap + "; [m.get(0), m.get(299), m.exists(300)]", "[0,598,false]"},
        {"var r = [" + longArray + ", [1 => 2]]; r.length", "2"},
        {"function outer() { function count(n) { if (n > 0) return count(n - 1) + 1; return 0; } "
         "function later(n) return function() return later; return [count(4), later(1)() == later]; } outer()",
         "[4,true]"},
        {"function outer() { function self() { self = null; return self; } return self(); } outer()", "null"},
        {manyLocals + "v150 = v150 * 2; [" + sum + ", v150, v199]", "[20050,300,199]"},
        {inFunction, "[19713,199,2]"},
    };
    for (const LongCase& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source.substr(0, 200);
    // The top level's locals past the registers are in the view once an error ended the run.
    EXPECT_EQ(thrown(manyLocals + "throw 'stop';"), "value: stop");
    EXPECT_EQ(runtime::toString(interp->localsMap()->get("v199")), "{ r : 199, isFinal : false, t : null }");
    EXPECT_EQ(interp->localsMap()->size(), 200u);
}

// A replaced operator table decides what every operator compiles to, whatever it stands
// in: conditions, loops over ranges, assignments and updates.
TEST_F(InterpTest, AReplacedOperatorTableAppliesToEveryOperator) {
    runtime::Dynamic lt = interp->binops->get("<"), assign = interp->binops->get("=");
    interp->binops->set(">", lt);
    EXPECT_EQ(text("var r = []; for (i in 0...3) if (i > 1) r.push(i); r"), "[0]");
    interp->binops->set("+=", interp->binops->get("-="));
    EXPECT_EQ(text("var n = 10; n += 3; var o = {v: 1}; o.v += 5; [n, o.v]"), "[7,-4]");
    interp->binops->set("+", assign);  // `a + b` stores b in a
    EXPECT_EQ(text("var a = 1; a + 5; a"), "5");
    runtime::Dynamic joined(runtime::makeFunction([](runtime::Args a) { return runtime::Dynamic(std::to_string(a.size()) + " trees"); }));
    interp->binops->set("...", joined);
    EXPECT_EQ(text("var r = 1...2; r"), "2 trees");
    interp->binops->remove("...");
    EXPECT_EQ(thrown("1...2"), "Invalid operator: ...");
}
