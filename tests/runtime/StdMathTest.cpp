/*
 * Calls the standard number and type functions by class and method name, as a script would, and
 * checks the answers from tables of cases. Most checks compare both the kind of the returned value
 * and its printed text, because a whole number can come back as an Int or as a Float. The random
 * functions are sampled a thousand times and checked against their range only. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "runtime/Values.h"
#include "runtime/ScriptCall.h"

using namespace runtime;
using namespace testing_support;

namespace {
// Holds the kind and printed text a result must have; expectShown compares a result against these
// two.
struct Shown {
    Dynamic value;
    ValueKind kind;
    const char* text;
};
// Checks the kind as well as the text, since text alone can't tell the number kinds apart: the
// Float 300 and an Int 300 would both print as "300".
void expectShown(const Dynamic& got, const Shown& want, const std::string& what) {
    EXPECT_EQ(got.kind(), want.kind) << what;
    EXPECT_EQ(toString(got), want.text) << what;
}
}  // namespace

TEST(Std, ConversionsAndParsing) {
    struct Case {
        const char* method;
        Dynamic arg;
        ValueKind kind;
        const char* text;
    };
    // Conversion to Int cuts toward zero, so -2.9 gives -2, not -3. Parsing skips leading spaces
    // and stops at the first character that doesn't fit: "  42px" gives 42 and "1.5e2x" gives 150.
    // With no number at the start, parseInt gives null but parseFloat gives NaN.
    const Case cases[] = {
        {"string", Dynamic(300.0), ValueKind::String, "300"},
        {"string", Dynamic(), ValueKind::String, "null"},
        {"int", Dynamic(-2.9), ValueKind::Int, "-2"},
        {"int", Dynamic(3.99), ValueKind::Int, "3"},
        {"parseInt", Dynamic("  42px"), ValueKind::Int, "42"},
        {"parseInt", Dynamic("0x1F"), ValueKind::Int, "31"},
        {"parseInt", Dynamic("-7"), ValueKind::Int, "-7"},
        {"parseInt", Dynamic("px"), ValueKind::Null, "null"},
        {"parseInt", Dynamic(), ValueKind::Null, "null"},
        {"parseFloat", Dynamic("1.5e2x"), ValueKind::Float, "150"},
        {"parseFloat", Dynamic(" .5"), ValueKind::Float, "0.5"},
        {"parseFloat", Dynamic("abc"), ValueKind::Float, "NaN"},
    };
    for (const Case& c : cases) expectShown(st("Std", c.method, {c.arg}), {c.arg, c.kind, c.text}, std::string(c.method) + " " + toString(c.arg));
}

TEST(Std, TypeTests) {
    Dynamic array(makeArray({1}));
    Dynamic anon(makeAnon());
    Dynamic map(makeMap(MapObj::Flavor::String));
    struct Case {
        Dynamic value;
        const char* type;
        bool is;
    };
    // An Int also counts as a Float, but a Float is no Int even when whole, as 300.0 shows. Null
    // is an instance of nothing, not even of Dynamic.
    const Case cases[] = {
        {Dynamic(1), "Int", true},          {Dynamic(1), "Float", true},     {Dynamic(300.0), "Int", false},
        {Dynamic(1.5), "Float", true},      {Dynamic(true), "Bool", true},   {Dynamic(1), "Bool", false},
        {Dynamic("a"), "String", true},     {Dynamic(1), "String", false},   {array, "Array", true},
        {anon, "Dynamic", true},            {Dynamic(), "Dynamic", false},   {Dynamic(), "Int", false},
        {map, "haxe.ds.StringMap", true},   {map, "haxe.ds.IntMap", false},  {anon, "String", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isTrue(st("Std", "isOfType", {c.value, cls(c.type)})), c.is) << toString(c.value) << " is " << c.type;
        EXPECT_EQ(isTrue(st("Std", "is", {c.value, cls(c.type)})), c.is) << toString(c.value) << " is " << c.type;
    }
    // A null type gives false instead of an error.
    EXPECT_FALSE(isTrue(st("Std", "isOfType", {Dynamic(1), Dynamic()})));
    // A downcast that fits returns the very same object, not a copy; one that doesn't fit returns
    // null.
    EXPECT_TRUE(st("Std", "downcast", {array, cls("Array")}).same(array));
    EXPECT_TRUE(st("Std", "downcast", {anon, cls("Array")}).isNull());
}

TEST(Std, RandomStaysInRange) {
    for (int i = 0; i < 1000; ++i) {
        int32_t r = st("Std", "random", {3}).intValue();
        ASSERT_TRUE(r >= 0 && r < 3) << r;
    }
    // A bound of zero or below has no valid range, so the result is 0 and nothing is thrown.
    EXPECT_EQ(st("Std", "random", {0}).intValue(), 0);
    EXPECT_EQ(st("Std", "random", {-5}).intValue(), 0);
}

TEST(Math, RoundingGivesInt) {
    struct Case {
        const char* method;
        double arg;
        int32_t result;
    };
    // A half rounds up toward positive infinity, not away from zero: 2.5 gives 3, -2.5 gives -2
    // and -0.5 gives 0.
    const Case cases[] = {
        {"floor", 2.7, 2}, {"floor", -2.1, -3}, {"ceil", 2.1, 3},   {"ceil", -2.9, -2}, {"round", 2.5, 3},
        {"round", -2.5, -2}, {"round", -0.5, 0}, {"round", 1.49, 1}, {"floor", 1e3, 1000},
    };
    for (const Case& c : cases) {
        Dynamic r = st("Math", c.method, {c.arg});
        EXPECT_TRUE(r.isInt()) << c.method << " " << c.arg;
        EXPECT_EQ(r.intValue(), c.result) << c.method << " " << c.arg;
    }
}

TEST(Math, ResultsFollowTheNumberRule) {
    struct Case {
        const char* method;
        std::vector<Dynamic> args;
        Shown want;
    };
    // Small whole results come back as Int, whatever the function: sqrt of 16 is the Int 4. Larger
    // whole results stay Float, as 300, 1001 and 1024 do here, unlike floor above, which gives
    // 1000 as an Int. Floats print with up to 15 significant digits and no trailing zeros, so the
    // root of 2 ends in 731.
    const Case cases[] = {
        {"abs", {-3}, {{}, ValueKind::Int, "3"}},
        {"abs", {-300}, {{}, ValueKind::Float, "300"}},
        {"sqrt", {16}, {{}, ValueKind::Int, "4"}},
        {"sqrt", {2}, {{}, ValueKind::Float, "1.4142135623731"}},
        {"sqrt", {-1}, {{}, ValueKind::Float, "NaN"}},
        {"pow", {2, 10}, {{}, ValueKind::Float, "1024"}},
        {"min", {3, 1.5}, {{}, ValueKind::Float, "1.5"}},
        {"max", {3, 1.5}, {{}, ValueKind::Int, "3"}},
        {"min", {1, NAN}, {{}, ValueKind::Float, "NaN"}},
        {"ffloor", {2.7}, {{}, ValueKind::Int, "2"}},
        {"fround", {1000.5}, {{}, ValueKind::Float, "1001"}},
        {"sin", {0}, {{}, ValueKind::Int, "0"}},
        {"atan2", {1, 1}, {{}, ValueKind::Float, "0.785398163397448"}},
        {"isNaN", {NAN}, {{}, ValueKind::Bool, "true"}},
        {"isFinite", {INFINITY}, {{}, ValueKind::Bool, "false"}},
        {"isFinite", {"12"}, {{}, ValueKind::Bool, "true"}},
    };
    for (const Case& c : cases) expectShown(st("Math", c.method, c.args), c.want, c.method);
    EXPECT_EQ(toString(getField(cls("Math"), "PI")), "3.14159265358979");
    EXPECT_TRUE(std::isnan(getField(cls("Math"), "NaN").floatValue()));
    EXPECT_EQ(getField(cls("Math"), "NEGATIVE_INFINITY").floatValue(), -INFINITY);
    // The constants can't be assigned from a script; the attempt throws and names the field.
    EXPECT_EQ(errorOf([] { setField(cls("Math"), "PI", 3); }), "Invalid field:PI");
    for (int i = 0; i < 1000; ++i) {
        double r = st("Math", "random").floatValue();
        ASSERT_TRUE(r >= 0 && r < 1) << r;
    }
}
