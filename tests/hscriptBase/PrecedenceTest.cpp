/*
 * Pins how operator chains are grouped, which offsets and lines the regrouped nodes carry, and how
 * long or deep an expression may get. Grouping is compared through the fixture's prefix form,
 * while spans are read straight from the nodes. The last test builds texts with thousands of
 * operators to hold both the speed of regrouping and the limits at which the parser refuses a
 * text.
 */
#include <chrono>

#include "ParserFixture.h"

using namespace fixture;

TEST(Precedence, Grouping) {
    // Several levels differ from C. `%` binds tighter than `*`, so `a * b % c` is `(* a (% b c))`.
    // The bitwise operators bind tighter than `==` and share one level read left to right, so `a &
    // b | c ^ d` is `(^ (| (& a b) c) d)`.
    struct Case {
        const char* src;
        // Brackets around a number tell a negation node from a folded constant. `a - -5` ends in
        // the constant `-5`, but in `a * -5 + 1` more operators follow the number and it stays a
        // negation, `(-5)`.
        const char* shape;
    } cases[] = {
        {"a - b - c", "(- (- a b) c)"},
        {"a = b = c", "(= a (= b c))"},
        {"a += b -= c", "(+= a (-= b c))"},
        {"a * b + c", "(+ (* a b) c)"},
        {"a + b * c", "(+ a (* b c))"},
        {"a % b * c", "(* (% a b) c)"},
        {"a * b % c", "(* a (% b c))"},
        {"a == b & 1", "(== a (& b 1))"},
        {"a & b | c ^ d", "(^ (| (& a b) c) d)"},
        {"1 + 2 << 3", "(<< (+ 1 2) 3)"},
        {"a << 1 + 2", "(<< a (+ 1 2))"},
        {"a is B || c", "(|| (is a B) c)"},
        {"a + b is C", "(+ a (is b C))"},
        {"a + 1...b", "(... (+ a 1) b)"},
        {"a...b + 1", "(... a (+ b 1))"},
        {"a && b || c", "(|| (&& a b) c)"},
        {"a || b && c", "(|| a (&& b c))"},
        {"a + b ? c : d", "(? (+ a b) c d)"},
        {"x = b ? c : d", "(= x (? b c d))"},
        {"a ? b : c ? d : e", "(? a b (? c d e))"},
        {"a = b || c ? d : e", "(= a (? (|| b c) d e))"},
        {"a && b ? c : d || e", "(? (&& a b) c (|| d e))"},
        {"x = a + b = c", "(= x (= (+ a b) c))"},
        {"a + b * c - d", "(- (+ a (* b c)) d)"},
        {"a * b + c * d == e", "(== (+ (* a b) (* c d)) e)"},
        {"!a == b", "(== (!a) b)"},
        {"!a ? b : c", "(? (!a) b c)"},
        {"-a * b", "(* (-a) b)"},
        {"-f(x).y", "(-f(x).y)"},
        {"++a + b", "(+ (++a) b)"},
        {"a + b++", "(+ a (b++))"},
        {"-a++", "(-(a++))"},
        {"-1", "-1"},
        {"- 5", "-5"},
        {"-2.5", "-2.5"},
        {"- -5", "5"},
        {"-1 + 2", "(+ (-1) 2)"},
        {"a - -5", "(- a -5)"},
        {"a * -5 + 1", "(+ (* a (-5)) 1)"},
        {"!!a", "(!(!a))"},
        {"(a + b) * c", "(* [(+ a b)] c)"},
        {"a * (b + c)", "(* a [(+ b c)])"},
        {"a ! b + c", "(+ (! a b) c)"},
        {"a ?? b + c", "(?? a (+ b c))"},
        {"a ?? b || c", "(?? a (|| b c))"},
        {"x * a ?? b", "(* x (?? a b))"},
        {"!a ?? b", "(!(?? a b))"},
        {"a ?\?= b", "(?\?= a b)"},
        {"a.b[0](1).c", "a.b[0](1).c"},
        {"a?.b.c", "a?.b.c"},
        {"a?.b()", "a?.b()"},
        {"a => b", "(=> a b)"},
        {"x is Int", "(is x Int)"},
        {"x -> x * 2", "fn(x) ret (* x 2)"},
        {"x -> y -> x + y", "fn(x) ret fn(y) ret (+ x y)"},
        {"a + x -> x", "(+ a fn(x) ret x)"},
        {"(a, b) -> a + b", "fn(a,b) ret (+ a b)"},
        {"f(a, b + 1)", "f(a, (+ b 1))"},
        {"function() { a; }(1)", "fn() {\n\ta;\n}(1)"},
        {"(x : Int) -> x", "fn(x) ret x"},
        {"a = (b) -> b", "(= a fn(b) ret b)"},
    };
    // A syntax error is not caught here, so a row that fails to parse ends the test instead of
    // just adding a mismatch.
    for (const Case& c : cases) EXPECT_EQ(shapeOf(c.src), c.shape) << c.src;
}

TEST(Precedence, Spans) {
    hscriptBase::Tree t = parse("a + b * c");
    EXPECT_EQ(t.root->pmin, 0);
    EXPECT_EQ(t.root->pmax, 8);
    // The right operand is `b * c`, whose first character is at offset 4.
    EXPECT_EQ(t.root->e2->pmin, 4);
    // The left-most regrouped node starts where the whole chain starts.
    t = parse("a * b + c");
    EXPECT_EQ(t.root->e1->pmin, 0);
    // The product ends at `b`, although the chain it was cut from runs on to offset 8.
    EXPECT_EQ(t.root->e1->pmax, 4);
    EXPECT_EQ(t.root->pmax, 8);
    // A prefix operator's node spans its operand only; a folded constant includes the minus.
    t = parse("!abc");
    EXPECT_EQ(t.root->pmin, 1);
    EXPECT_EQ(t.root->pmax, 3);
    t = parse("- 5");
    EXPECT_EQ(t.root->pmin, 0);
    EXPECT_EQ(t.root->pmax, 2);
    t = parse("c ? a : bb");
    EXPECT_EQ(t.root->pmin, 0);
    EXPECT_EQ(t.root->pmax, 9);
    t = parse("(a, b) -> 1");
    // An arrow function starts at its first parameter, not at the bracket; with no parameters, as
    // below, it starts at the bracket.
    EXPECT_EQ(t.root->pmin, 1);
    t = parse("() -> 1");
    EXPECT_EQ(t.root->pmin, 0);
    t = parse("x\n+\ny");  // operator nodes take the line where the expression ended
    EXPECT_EQ(t.root->line, 3);
    EXPECT_EQ(t.root->e1->line, 1);
}

// Long chains are read in a loop and regrouped in linear time; a tree that would be too deep
// for a recursive walker is refused with a clear error.
TEST(Precedence, LongChains) {
    std::string chain = "x = 1";
    // Cycles through `+ a`, `* b` and `- c`, so the precedence keeps changing and regrouping has
    // work to do. The 5,000 products hang off the side, which leaves about 10,000 sums and
    // differences nested to the left.
    for (int i = 0; i < 15000; ++i) chain += i % 3 == 0 ? " + a" : i % 3 == 1 ? " * b" : " - c";
    // A steady clock is not moved by changes to the system time.
    auto start = std::chrono::steady_clock::now();
    hscriptBase::Tree t = parse(chain);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 0.5);
    // ASSERT, because the next lines dereference the root.
    ASSERT_NE(t.root, nullptr);
    EXPECT_LE(t.root->depth, hscriptBase::kMaxTreeDepth);
    // The right side of the assignment holds the entire chain, so it must end at the text's last
    // character.
    EXPECT_EQ(t.root->e2->pmax, static_cast<int>(chain.size()) - 1);

    // Assignments nest to the right, so this checks depth on the other side: 12,000 levels are
    // still accepted.
    std::string right = "a";
    for (int i = 0; i < 12000; ++i) right += " = a";
    EXPECT_NE(parse(right).root, nullptr);

    // 20,000 additions nest to the left, one level each, and go past the tree limit.
    std::string tooLong = "1";
    for (int i = 0; i < 20000; ++i) tooLong += "+1";
    Failure f = failure(tooLong);
    EXPECT_EQ(f.text, "ScriptHost:1: Expression is nested too deeply");

    // Brackets are refused much earlier than operators: 2,000 are too many here, while 12,000
    // chained assignments passed above.
    std::string deep(2000, '(');
    f = failure(deep + "1" + std::string(2000, ')'));
    EXPECT_EQ(f.text, "ScriptHost:1: Expression is nested too deeply");
    EXPECT_NE(parse(std::string(3000, '!') + "a").root, nullptr);  // prefixes wait in a list, not on the stack
    f = failure(std::string(20000, '!') + "a");
    EXPECT_EQ(f.text, "ScriptHost:1: Expression is nested too deeply");
    // Each prefix here belongs to its own operand, so 5,000 of them in one chain must not add up
    // as nested prefixes do.
    std::string prefixes;
    for (int i = 0; i < 5000; ++i) prefixes += "!a + ";
    EXPECT_NE(parse(prefixes + "b").root, nullptr);
}
