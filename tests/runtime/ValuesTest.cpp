/*
 * Fixes how a Dynamic value prints, converts, adds, compares and serves as a map key. Most tests
 * are tables run by one loop, with the value's own text as the failure message. Printing gets the
 * closest look, because containers can hold themselves or share parts: such values are built by
 * hand, printed, and where they form a ring, opened again before the test ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumInfo.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

using namespace runtime;

TEST(Values, TextForm) {
    auto anon = makeAnon();
    // "b" goes in before "a", and "k" before "j" below, to show that the text keeps the order of
    // insertion and does not sort names.
    anon->set("b", 1);
    anon->set("a", "x");
    auto map = makeMap(MapObj::Flavor::String);
    map->set("k", 2);
    map->set("j", Dynamic());
    // The number beside each constructor is how many arguments it takes: none for Dot, two for
    // Circle.
    const EnumInfo& e = Registry::defineEnum("test.Shape", {{"Dot", 0}, {"Circle", 2}});
    // Floats print with at most 15 significant digits, which hides the binary rounding: 0.1 + 0.2
    // is stored as 0.30000000000000004 and prints "0.3". Whole floats lose their fraction, and
    // negative zero loses its sign.
    struct Case {
        Dynamic value;
        const char* text;
    } cases[] = {
        {Dynamic(), "null"},
        {true, "true"},
        {false, "false"},
        {-42, "-42"},
        {300.0, "300"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e21, "1e+21"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
        {"text", "text"},
        {makeArray({1, "a", Dynamic(), 2.5}), "[1,a,null,2.5]"},
        {anon, "{ b : 1, a : x }"},
        {makeAnon(), "{}"},
        {map, "[k => 2, j => null]"},
        {e.create(Symbol("Dot")), "Dot"},
        {e.create(Symbol("Circle"), {1, 2.5}), "Circle(1,2.5)"},
    };
    for (const Case& c : cases) EXPECT_EQ(toString(c.value), c.text) << c.text;
}

// A container met again inside itself prints "..." once in its place; the rest prints as usual.
TEST(Values, ValuesHoldingThemselvesPrintTheRingOnce) {
    auto a = makeArray({1});
    a->items.push_back(a);
    auto o = makeAnon();
    o->set("name", "stage");
    o->set("self", o);
    auto fourTimes = makeArray();
    // Four references to the same array give four dots and no descent. Following them instead
    // would multiply the work by four at each level.
    for (int i = 0; i < 4; ++i) fourTimes->items.push_back(fourTimes);
    auto outer = makeArray({"x"});
    auto inner = makeArray({outer, 2});
    // This closes a ring of two arrays. Printed from outer, inner is written out in full and the
    // dots stand where outer comes round again.
    outer->items.push_back(inner);
    struct Case {
        Dynamic value;
        const char* text;
    } cases[] = {
        {a, "[1,...]"},
        {o, "{ name : stage, self : ... }"},
        {fourTimes, "[...,...,...,...]"},
        {outer, "[x,[...,2]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(toString(c.value), c.text) << c.text;
    // Opens the rings, so that no container still holds itself when the test ends. Clearing outer
    // is enough for the pair, since inner then holds outer but not the other way round.
    for (const Dynamic& ring : {Dynamic(a), Dynamic(fourTimes), Dynamic(outer)}) ring.arrayPtr()->items.clear();
    o->remove("self");
}

// Sharing without a ring: each level holds the next four times, 4^20 leaves in all. The text
// stops at its size limit, and a value shared side by side still prints in full.
TEST(Values, SharedValuesPrintInBoundedSpace) {
    Dynamic level = makeArray({"leaf"});
    // Only 21 arrays exist in memory; the 4^20 leaves, about 10^12, would appear only in an
    // unlimited text.
    for (int i = 0; i < 20; ++i) level = makeArray({level, level, level, level});
    const std::string text = toString(level);
    EXPECT_LT(text.size(), size_t{2} << 20);
    EXPECT_TRUE(text.ends_with("...")) << text.substr(text.size() - 40);

    auto shared = makeArray({1});
    // The check for rings concerns containers still being printed, not those already finished, so
    // the second use of shared is no repeat.
    EXPECT_EQ(toString(makeArray({shared, shared})), "[[1],[1]]");
    // A text is never cut, even past the limit.
    const std::string big(3 << 20, 'x');
    EXPECT_EQ(toString(add(Dynamic(big), Dynamic(big))).size(), big.size() * 2);
}

// An enum-value map compares its keys by printing them: a key that holds the map must not
// restart the print's depth through a key lookup.
TEST(Values, AMapHoldingItselfThroughAKeyPrintsBounded) {
    auto map = makeMap(MapObj::Flavor::EnumValue);
    auto key = makeArray();
    map->set(Dynamic("text"), 1);
    map->set(Dynamic(key), 2);
    // The ring is closed after both set calls, so the keys are still plain while the map takes
    // them in. From here on, printing the map prints the key, which prints the map.
    key->items.push_back(Dynamic(map));
    EXPECT_NE(toString(Dynamic(map)).find("..."), std::string::npos);
    key->items.clear();
}

// Outside data quoted in a message: whole up to the limit, else cut whole letters at a time
// with its length; a text of 20 MB costs the message a line.
TEST(Values, QuotedDataIsAnExcerptOfBoundedLength) {
    const std::string e = "\xC3\xA9";  // é, two bytes
    // The limit counts bytes of the printed form, quotes included. Ten letters make 12 and fit;
    // eleven make 13, so the opening quote and the eleven letters stay and the tail follows. With
    // limit 4, three é print as 8 bytes: the quote and one é take 3, and the fourth byte is left
    // unused because it would split the next letter.
    const struct {
        runtime::Dynamic value;
        size_t limit;
        std::string shown;
    } cases[] = {
        {runtime::Dynamic("stage"), 60, "\"stage\""},
        {runtime::Dynamic(std::string(10, 'a')), 12, "\"aaaaaaaaaa\""},
        {runtime::Dynamic(std::string(11, 'a')), 12, "\"aaaaaaaaaaa... (13 characters)"},
        {runtime::Dynamic(e + e + e), 4, "\"" + e + "... (8 characters)"},
        {runtime::Dynamic(1e9), 60, "1000000000"},
        {runtime::Dynamic(runtime::makeArray({1, 2, 3})), 4, "[1,2... (7 characters)"},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::quoted(c.value, c.limit), c.shown);
    EXPECT_EQ(runtime::excerpt("abc", 3), "abc");
    EXPECT_EQ(runtime::excerpt("abcd", 3), "abc... (4 characters)");
    EXPECT_EQ(runtime::excerpt(std::string(20u << 20, 'x'), 60).size(), 60u + std::string("... (20971520 characters)").size());
}

TEST(Values, NumberResultsKeepSmallWholeNumbersAsInt) {
    // Whole numbers from -1 to 255 become Int, and both neighbours of that range, -2 and 256, stay
    // Float. A value such as 300 is therefore a Float even though it is whole.
    struct Case {
        double value;
        ValueKind kind;
    } cases[] = {
        {2, ValueKind::Int},   {-1, ValueKind::Int},    {255, ValueKind::Int},   {256, ValueKind::Float},
        {-2, ValueKind::Float}, {1.5, ValueKind::Float}, {300, ValueKind::Float}, {0, ValueKind::Int},
    };
    for (const Case& c : cases) EXPECT_EQ(Dynamic::fromNumber(c.value).kind(), c.kind) << c.value;
}

// A sum of numbers passes through the same small range: 100 + 100 = 200 is Int, 300 is Float, and
// 1.5 + 0.5 = 2 turns back into Int. With a text, null or bool on either side, the printed forms
// are joined instead.
TEST(Values, PlusRule) {
    EXPECT_TRUE(add(100, 100).isInt());
    EXPECT_TRUE(add(200, 100).isFloat());
    EXPECT_TRUE(add(1.5, 0.5).isInt());
    EXPECT_EQ(toString(add("a", Dynamic())), "anull");
    EXPECT_EQ(toString(add(Dynamic(), 1)), "null1");
    EXPECT_EQ(toString(add(1, true)), "1true");
    EXPECT_EQ(toString(add(Dynamic(), Dynamic())), "nullnull");
    EXPECT_EQ(toString(add(true, 1)), "true1");
}

TEST(Values, Conversions) {
    // toInt skips leading blanks and toFloat does not, so " 5" gives 5 and 0. On "-3.5e2x" toInt
    // stops at the dot, while toFloat reads the exponent too. Floats are cut towards zero, and
    // 4294967297, which is 2^32 + 1, wraps to 1.
    struct Case {
        Dynamic value;
        int32_t asInt;
        double asFloat;
    } cases[] = {
        {7, 7, 7},
        {-7.9, -7, -7.9},
        {true, 1, 1},
        {false, 0, 0},
        {"10", 10, 10},
        {"-3.5e2x", -3, -350},
        {"abc", 0, 0},
        {" 5", 5, 0},
        {"\t\n -12.5px", -12, 0},
        {" x", 0, 0},
        {Dynamic(), 0, 0},
        {4294967297.0, 1, 4294967297.0},
        {NAN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toInt(c.value), c.asInt) << toString(c.value);
        // NaN equals nothing, itself included, so the float column of that row is not compared.
        if (!std::isnan(c.value.number())) {
            EXPECT_DOUBLE_EQ(toFloat(c.value), c.asFloat) << toString(c.value);
        }
    }
}

TEST(Values, ParseIntAndFloat) {
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("  -17px"), -17);
    EXPECT_EQ(parseInt("0x1F"), 31);
    // A text without a leading number gives no value rather than 0, so callers can tell it from
    // "0". parseFloat signals the same with NaN, and unlike toFloat it skips leading blanks.
    EXPECT_EQ(parseInt("x"), std::nullopt);
    EXPECT_EQ(parseInt(""), std::nullopt);
    EXPECT_DOUBLE_EQ(parseFloat(" 2.5e1z"), 25.0);
    EXPECT_DOUBLE_EQ(parseFloat(".5"), 0.5);
    EXPECT_TRUE(std::isnan(parseFloat("e5")));
}

TEST(Values, Equality) {
    auto arr = makeArray();
    const EnumInfo& e = Registry::defineEnum("test.Pair", {{"P", 2}, {"Q", 0}});
    // Bools compare as numbers, but the text "1" does not equal the number 1. Two separate empty
    // arrays differ, as arrays go by identity, while enum values are equal when constructor and
    // arguments match. An empty array does equal its printed form "[]".
    struct Case {
        Dynamic a, b;
        bool equal;
    } cases[] = {
        {Dynamic(), Dynamic(), true},
        {Dynamic(), 0, false},
        {true, 1, true},
        {1, 1.0, true},
        {"1", 1, false},
        {"a", "a", true},
        {NAN, NAN, false},
        {arr, arr, true},
        {arr, makeArray(), false},
        {"[]", arr, true},
        {e.create(Symbol("P"), {1, "x"}), e.create(Symbol("P"), {1, "x"}), true},
        {e.create(Symbol("P"), {1, "x"}), e.create(Symbol("P"), {2, "x"}), false},
        {e.create(Symbol("Q")), e.create(Symbol("Q")), true},
    };
    for (const Case& c : cases) EXPECT_EQ(equals(c.a, c.b), c.equal) << toString(c.a) << " == " << toString(c.b);
}

// Null is neither below nor equal to a number, and a number and a text have no order. Texts
// compare by character code, so "B" (66) comes before "a" (97). Among numbers, 1 counts as true
// but 2 does not.
TEST(Values, OrderingAndTruth) {
    EXPECT_FALSE(lessThan(Dynamic(), 1));
    EXPECT_TRUE(lessEqual(Dynamic(), Dynamic()));
    EXPECT_FALSE(lessEqual(Dynamic(), 1));
    EXPECT_TRUE(lessThan("ab", "abc"));
    EXPECT_TRUE(lessThan("B", "a"));
    EXPECT_FALSE(lessThan(1, "2"));
    EXPECT_FALSE(lessThan(NAN, 1));
    EXPECT_TRUE(lessThan(false, true));
    EXPECT_TRUE(isTrue(true));
    EXPECT_TRUE(isTrue(1));
    EXPECT_FALSE(isTrue(2));
    EXPECT_FALSE(isTrue("yes"));
    EXPECT_FALSE(isTrue(Dynamic()));
}

TEST(Values, MapsCompareKeysByFlavor) {
    auto strings = makeMap(MapObj::Flavor::String);
    strings->set("1", "a");
    strings->set(1, "b");  // the text "1" again
    EXPECT_EQ(strings->size(), 1u);
    EXPECT_EQ(toString(strings->get("1")), "b");

    auto objects = makeMap(MapObj::Flavor::Object);
    // Both keys are empty arrays that print alike. This flavor goes by identity, so they remain
    // two entries.
    auto k1 = makeArray(), k2 = makeArray();
    objects->set(k1, 1);
    objects->set(k2, 2);
    EXPECT_EQ(objects->size(), 2u);
    EXPECT_EQ(objects->get(k2).intValue(), 2);

    auto ints = makeMap(MapObj::Flavor::Int);
    for (int i = 0; i < 100; ++i) ints->set(i, i * 2);
    // Removing 90 of 100 entries from the front shows that lookups and order survive heavy
    // removal: 90 becomes the first key, 95 still gives 190, and the removed 5 reads as null.
    for (int i = 0; i < 90; ++i) EXPECT_TRUE(ints->remove(i));
    EXPECT_EQ(ints->size(), 10u);
    EXPECT_EQ(ints->keys().front().intValue(), 90);
    EXPECT_EQ(ints->get(95).intValue(), 190);
    EXPECT_TRUE(ints->get(5).isNull());
}
