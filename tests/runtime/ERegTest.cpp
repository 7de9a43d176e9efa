/*
 * Exercises regular expressions as a script sees them: re creates an EReg by class name, and on
 * calls its methods by name. An EReg carries the state of its last match, so the order of calls
 * matters: match or matchSub comes first, and matched, matchedLeft, matchedRight and matchedPos
 * then answer about it. Besides results, the tests pin down error texts and the cost of long or
 * runaway searches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "runtime/ScriptCall.h"
#include "support/LinearTime.h"

using namespace runtime;
using namespace testing_support;

namespace {
// Pattern and options are checked during this creation, so a bad one raises its error here, before
// any matching.
Dynamic re(const char* pattern, const char* options = "") {
    return Dynamic(Registry::findClass("EReg")->create(std::vector<Dynamic>{pattern, options}));
}
}  // namespace

TEST(EReg, MatchAndGroups) {
    Dynamic r = re("(\\d+)-(\\d+)?(x)?");
    EXPECT_TRUE(isTrue(on(r, "match", {"take 12-34 now"})));
    EXPECT_EQ(toString(on(r, "matched", {0})), "12-34");
    EXPECT_EQ(toString(on(r, "matched", {1})), "12");
    EXPECT_EQ(toString(on(r, "matched", {2})), "34");
    EXPECT_TRUE(on(r, "matched", {3}).isNull()) << "a group that took no part";
    EXPECT_EQ(toString(on(r, "matchedLeft")), "take ");
    EXPECT_EQ(toString(on(r, "matchedRight")), " now");
    EXPECT_EQ(toString(on(r, "matchedPos")), "{ pos : 5, len : 5 }");
    EXPECT_EQ(errorOf([&] { on(r, "matched", {4}); }), "EReg: no group 4");
    EXPECT_EQ(errorOf([&] { on(r, "matched", {-1}); }), "EReg: no group -1");
    // A failed match also wipes the previous one: the groups of 12-34 can no longer be asked for.
    EXPECT_FALSE(isTrue(on(r, "match", {"none"})));
    EXPECT_EQ(errorOf([&] { on(r, "matched", {0}); }), "EReg: no string matched");
    EXPECT_EQ(errorOf([&] { on(r, "matchedLeft"); }), "EReg: no string matched");
}

TEST(EReg, Options) {
    struct Case {
        const char* pattern;
        const char* options;
        const char* subject;
        bool matches;
    };
    // In the last row the literal is split because a is a hex digit and would otherwise join the
    // \xFF escape.
    const Case cases[] = {
        {"abc", "", "ABC", false},     {"abc", "i", "ABC", true},         {"^b", "", "a\nb", false},
        {"^b", "m", "a\nb", true},     {"a.b", "", "a\nb", false},        {"a.b", "s", "a\nb", true},
        {"^.$", "", "\xC3\xA9", true},  // one character, two bytes
        {"^.$", "u", "\xC3\xA9", true}, {"\xC3\xA9", "i", "\xC3\x89", true},  // é and É
        {"a", "", "\xFF" "a", true},    // invalid UTF-8 in the subject is no error
    };
    for (const Case& c : cases) EXPECT_EQ(isTrue(on(re(c.pattern, c.options), "match", {c.subject})), c.matches) << c.pattern << " /" << c.options;
    EXPECT_EQ(errorOf([] { re("a", "q"); }), "EReg: unknown option 'q'");
    EXPECT_EQ(errorOf([] { re("(a", ""); }), "EReg: invalid pattern /(a/: missing closing parenthesis at position 2");
}

TEST(EReg, MatchSubKeepsPositionsOfTheWholeText) {
    Dynamic r = re("\\d");
    // The search starts at index 2, past the 1, and finds the 2 at index 3. Positions still count
    // from the start of the text, so the left part is a1b and not just b.
    EXPECT_TRUE(isTrue(on(r, "matchSub", {"a1b2c3", 2})));
    EXPECT_EQ(toString(on(r, "matchedPos")), "{ pos : 3, len : 1 }");
    EXPECT_EQ(toString(on(r, "matchedLeft")), "a1b");
    // The length bounds the window: one character from index 4 is only c, two take in the 3 as
    // well.
    EXPECT_FALSE(isTrue(on(r, "matchSub", {"a1b2c3", 4, 1})));
    EXPECT_TRUE(isTrue(on(r, "matchSub", {"a1b2c3", 4, 2})));
    EXPECT_FALSE(isTrue(on(r, "matchSub", {"a1", 9})));
    EXPECT_FALSE(isTrue(on(r, "matchSub", {"a1", -1})));
}

TEST(EReg, ReplaceSplitAndMap) {
    struct Case {
        const char* pattern;
        const char* options;
        const char* method;
        const char* subject;
        const char* by;
        const char* result;
    };
    // In the replacement, $$ gives one dollar sign, and references to no existing group, such as
    // $9 or $x, stay as written. A group that took no part gives empty text. x* matches emptily at
    // positions 0 to 3 of abc, which puts four dashes.
    const Case cases[] = {
        {"o", "", "replace", "foo boo", "0", "f0o boo"},
        {"o", "g", "replace", "foo boo", "0", "f00 b00"},
        {"(\\w+)=(\\w+)", "g", "replace", "a=1 b=2", "$2:$1", "1:a 2:b"},
        {"(\\w+)", "", "replace", "cost", "$$$1 $0 $9 $x $", "$cost cost $9 $x $"},
        {"x*", "g", "replace", "abc", "-", "-a-b-c-"},
        {"", "g", "replace", "h\xC3\xA9", ".", ".h.\xC3\xA9."},  // empty matches step whole characters
        {"(a)|b", "g", "replace", "ab", "[$1]", "[a][]"},
        {";", "", "split", "a;b;c", "", "[a,b;c]"},  // without "g", only the first match cuts
        {",", "g", "split", "a,b,,c,", "", "[a,b,,c,]"},
        {"\\s*;\\s*", "g", "split", "x ; y;z", "", "[x,y,z]"},
        {"", "g", "split", "abc", "", "[a,b,c]"},
        {"z", "g", "split", "abc", "", "[abc]"},
        {"z", "g", "split", "", "", "[]"},
    };
    for (const Case& c : cases) {
        Dynamic r = re(c.pattern, c.options);
        Dynamic got = std::string(c.method) == "split" ? on(r, "split", {c.subject}) : on(r, c.method, {c.subject, c.by});
        EXPECT_EQ(toString(got), c.result) << c.method << " /" << c.pattern << "/" << c.options << " on " << c.subject;
    }
    Dynamic r = re("\\d+", "g");
    Dynamic doubled(makeFunction([](Args a) {
        Dynamic m = on(a[0], "matched", {0});
        return Dynamic(std::to_string(toInt(m) * 2));
    }));
    EXPECT_EQ(toString(on(r, "map", {"1 and 20, 300", doubled})), "2 and 40, 600");
    // The callback may use the same EReg on other text without breaking the walk.
    Dynamic nested(makeFunction([&](Args a) {
        std::string m = toString(on(a[0], "matched", {0}));
        // The callback's match replaces the state of the EReg being walked, so m is read first and
        // map must keep its own place in the text.
        on(a[0], "match", {"999"});
        return Dynamic("<" + m + ">");
    }));
    EXPECT_EQ(toString(on(r, "map", {"1 2 3", nested})), "<1> <2> <3>");
}

// Each match of a global walk is searched for from the end of the last: the walk takes time
// in proportion to its text, whether the text is valid UTF-8 or ends in a stray byte.
TEST(EReg, GlobalWalksTakeTimeInProportionToTheText) {
    // Each text is a run of n matches, so starting over from the front, or checking the whole text
    // again, at each match would make the time grow with the square of n.
    Dynamic r = re("a", "g");
    Dynamic unchanged(makeFunction([](Args a) { return on(a[0], "matched", {0}); }));
    struct Walk {
        const char* method;
        std::function<void(const std::string&)> over;
    };
    const Walk walks[] = {
        {"replace", [&](const std::string& s) { on(r, "replace", {s, "b"}); }},
        {"map", [&](const std::string& s) { on(r, "map", {s, unchanged}); }},
        {"split", [&](const std::string& s) { on(r, "split", {s}); }},
    };
    for (const char* ending : {"", "\xFF"})
        for (const Walk& w : walks)
            EXPECT_TRUE(support::growsLinearly([&](size_t n) { w.over(std::string(n, 'a') + ending); }, 10000))
                << w.method << (*ending ? " over invalid UTF-8" : "");
}

TEST(EReg, HostilePatternsFailInsteadOfHanging) {
    // Forty letters can be split among the nested repeats in 2^39 ways, and the final b makes each
    // of them fail, so it takes a step limit to end the search in reasonable time.
    Dynamic r = re("(a+)+$");
    std::string text(40, 'a');
    text += 'b';
    EXPECT_EQ(errorOf([&] { on(r, "match", {text}); }), "EReg: the pattern needs too many steps on this text (match limit exceeded)");
    EXPECT_TRUE(isTrue(on(r, "match", {"aaa"}))) << "the same EReg still works afterwards";
}

TEST(EReg, Escape) {
    std::string special = "a.b*c+(d)[e]{f}|^$?\\/-";
    std::string escaped = toString(st("EReg", "escape", {special}));
    // Slash and minus are escaped too. In this literal \\\\\\/ reads as an escaped backslash
    // followed by an escaped slash.
    EXPECT_EQ(escaped, "a\\.b\\*c\\+\\(d\\)\\[e\\]\\{f\\}\\|\\^\\$\\?\\\\\\/\\-");
    Dynamic r = re(("^" + escaped + "$").c_str());
    EXPECT_TRUE(isTrue(on(r, "match", {special})));
}
