/*
 * Checks the text LenientJson::encode writes, in its compact form and in two indented styles, and
 * the errors it raises for values it refuses. Values are built with the small helpers below,
 * encoded, and compared as exact strings, by length, or by parsing the text again. Shared and
 * circular objects get special attention: with references on, an object met again is written as a
 * numbered string, while arrays are written out each time, so depth and size limits stop the rest.
 */
#include <gtest/gtest.h>

#include "lenientjson/FancyStyle.h"
#include "lenientjson/LenientJson.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using lenientjson::LenientJson;
using runtime::Dynamic;

namespace {

Dynamic anon(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    auto o = runtime::makeAnon();
    // Fields are set in the order listed, and the expected texts rely on that order.
    for (const auto& [k, v] : fields) o->set(k, v);
    return Dynamic(o);
}
Dynamic array(std::vector<Dynamic> items) { return Dynamic(runtime::makeArray(std::move(items))); }

std::string errorOf(const Dynamic& v) {
    try {
        LenientJson::encode(v);
    } catch (const runtime::ScriptException& e) {
        return e.what();
    }
    // Returned when nothing was thrown, so a failure that does not happen shows up as a mismatch
    // in the comparison.
    return "(no error)";
}

TEST(LenientJsonEncoder, CompactAndIndentedLayouts) {
    Dynamic v = anon({{"a", 1}, {"b", array({1, 2})}, {"c", anon({})}});
    EXPECT_EQ(LenientJson::encode(v), "{\"a\":1,\"b\":[1,2],\"c\":{}}");
    // In this layout the comma leads each later entry and the first entry has a blank in its
    // place, which keeps the keys aligned. Empty containers still get an empty line.
    EXPECT_EQ(LenientJson::encode(v, Dynamic("fancy")),
              "{\n"
              "     \"a\" : 1\n"
              "    ,\"b\" : [\n"
              "         1\n"
              "        ,2\n"
              "    ]\n"
              "    ,\"c\" : {\n"
              "\n"
              "    }\n"
              "}");
    EXPECT_EQ(LenientJson::encode(array({})), "[]");
    EXPECT_EQ(LenientJson::encode(array({}), Dynamic("fancy")), "[\n\n]");
    EXPECT_EQ(LenientJson::encode(anon({}), Dynamic("fancy")), "{\n\n}");
}

TEST(LenientJsonEncoder, AGivenTabIndentsEveryLevel) {
    Dynamic style(runtime::make<lenientjson::FancyStyle>("\t"));
    Dynamic v = anon({{"x", array({array({1})})}});
    EXPECT_EQ(LenientJson::encode(v, style), "{\n\t \"x\" : [\n\t\t [\n\t\t\t 1\n\t\t]\n\t]\n}");
}

TEST(LenientJsonEncoder, NumbersAndStrings) {
    // Whole floats lose their point, so 3.0 is written as 3, and 0.1 + 0.2 comes out rounded to
    // 0.3. Quotes, backslashes and line breaks are escaped, while a tab goes out as it is.
    const std::pair<Dynamic, const char*> cases[] = {
        {Dynamic(0.5), "[0.5]"},
        {Dynamic(3.0), "[3]"},
        {Dynamic(1e21), "[1e+21]"},
        {Dynamic(0.00001), "[1e-05]"},
        {Dynamic(0.1 + 0.2), "[0.3]"},
        {Dynamic(-7), "[-7]"},
        {Dynamic(true), "[true]"},
        {Dynamic(), "[null]"},
        {Dynamic("tab\there \"quoted\"\nline\\"), "[\"tab\there \\\"quoted\\\"\\nline\\\\\"]"},
    };
    // Each value is wrapped in an array because a bare number, bool or null is refused by encode.
    for (const auto& [v, text] : cases) EXPECT_EQ(LenientJson::encode(array({v})), text) << text;
}

TEST(LenientJsonEncoder, OnlyObjectsCanBeWritten) {
    EXPECT_EQ(errorOf(Dynamic(5)), "Provided object is not an object.");
    EXPECT_EQ(errorOf(Dynamic(true)), "Provided object is not an object.");
    EXPECT_EQ(errorOf(Dynamic()), "Provided object is not an object.");
}

TEST(LenientJsonEncoder, FunctionsAreLeftOutOfObjectsAndNullInArrays) {
    Dynamic f(runtime::makeFunction([](runtime::Args) { return Dynamic(); }));
    // The function stands first here and last below, since leaving it out must not leave a stray
    // comma on either side. In an array it becomes null, so later elements keep their index.
    EXPECT_EQ(LenientJson::encode(anon({{"f", f}, {"a", 1}})), "{\"a\":1}");
    EXPECT_EQ(LenientJson::encode(anon({{"a", 1}, {"f", f}})), "{\"a\":1}");
    EXPECT_EQ(LenientJson::encode(array({f, 1})), "[null,1]");
}

TEST(LenientJsonEncoder, SharedAndCircularObjectsBecomeReferences) {
    const std::string ref0 = "\"" + LenientJson::OBJECT_REFERENCE_PREFIX + "0\"";
    Dynamic o = anon({{"a", 1}});
    // The reference is 0 because the enclosing array takes no number. With the third argument
    // false, the object is written in full each time.
    EXPECT_EQ(LenientJson::encode(array({o, o})), "[{\"a\":1}," + ref0 + "]");
    EXPECT_EQ(LenientJson::encode(array({o, o}), nullptr, false), "[{\"a\":1},{\"a\":1}]");

    Dynamic self = anon({});
    runtime::setField(self, "self", self);
    EXPECT_EQ(LenientJson::encode(self), "{\"self\":" + ref0 + "}");

    Dynamic back = LenientJson::parse(LenientJson::encode(self));
    EXPECT_TRUE(runtime::getField(back, "self").same(back));
    // Both values hold themselves, and clearing the field breaks the cycle so that they can be
    // freed.
    runtime::setField(back, "self", Dynamic());
    runtime::setField(self, "self", Dynamic());
}

TEST(LenientJsonEncoder, MapsAreNumberedLikeTheReaderNumbersThem) {
    auto m = runtime::makeMap(runtime::MapObj::Flavor::String);
    m->set(Dynamic("k"), Dynamic(1));
    Dynamic o = anon({{"x", 2}});
    // The map reads back as an object, so it takes number 0 and o takes 1. If the writer skipped
    // maps it would write reference 0, and the last element would come back as the map.
    Dynamic text = LenientJson::encode(array({Dynamic(m), o, o}));
    Dynamic back = LenientJson::parse(text.stringValue());
    auto& items = back.arrayPtr()->items;
    EXPECT_EQ(runtime::toString(items[0]), "{ k : 1 }");
    EXPECT_TRUE(items[2].same(items[1]));
}

TEST(LenientJsonEncoder, StructuresWithoutEndFailInsteadOfOverflowing) {
    Dynamic a = array({});
    // Arrays never become references, so an array inside itself is stopped by the depth limit
    // alone. The object below meets the same limit because its references are switched off.
    a.arrayPtr()->items.push_back(a);
    EXPECT_EQ(errorOf(a), "Structure too deep to write (more than 512 levels)");
    a.arrayPtr()->items.clear();
    Dynamic self = anon({});
    runtime::setField(self, "self", self);
    try {
        LenientJson::encode(self, nullptr, false);
        FAIL();
    } catch (const runtime::ScriptException& e) {
        EXPECT_STREQ(e.what(), "Structure too deep to write (more than 512 levels)");
    }
    runtime::setField(self, "self", Dynamic());
}

// Each level holds the one below twice: small as values, 2^levels copies as text.
Dynamic doublingChain(int levels, bool arrays) {
    Dynamic node = anon({{"leaf", Dynamic("x")}});
    // Both slots share one node, so memory grows by one container a level while the paths to the
    // leaf double: two levels give four.
    for (int i = 0; i < levels; ++i) node = arrays ? array({node, node}) : anon({{"l", node}, {"r", node}});
    return node;
}

TEST(LenientJsonEncoder, SharingThatWouldMultiplyTheTextIsRefused) {
    struct Case {
        bool arrays;
        bool references;
    };
    // Objects with references on are left out, as they stay small; arrays multiply with references
    // on or off. At 60 levels the leaf would be written 2^60 times, so the refusal has to come
    // long before the text is complete.
    for (Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        try {
            LenientJson::encode(doublingChain(60, c.arrays), nullptr, c.references);
            ADD_FAILURE() << "arrays " << c.arrays << ", references " << c.references;
        } catch (const runtime::ScriptException& e) {
            EXPECT_NE(std::string(e.what()).find("Structure too large to write"), std::string::npos) << e.what();
        }
    }
    // Objects shared through references stay small, and sharing within bounds is written out.
    EXPECT_LT(LenientJson::encode(doublingChain(60, false)).size(), 3000u);
    // Ten levels give 1023 inner objects of 11 characters each, such as {"l":,"r":} without their
    // contents, and 1024 leaves {"leaf":"x"} of 12.
    EXPECT_EQ(LenientJson::encode(doublingChain(10, false), nullptr, false).size(), 1023 * 11 + 1024 * 12);
    Dynamic style = anon({{"n", 1}});
    std::vector<Dynamic> notes(2000, style);
    // Each {"n":1} has 7 characters; 2000 of them with 1999 commas and two brackets make 16001.
    EXPECT_EQ(LenientJson::encode(array(notes), nullptr, false).size(), 2000 * 8 + 1);
}

TEST(LenientJsonEncoder, WhatIsWrittenReadsBackTheSame) {
    Dynamic v = anon({{"odd key \"q\"", Dynamic("line\nbreak\r'single' \\ \"double\"")},
                      {"list", array({1, 2.5, Dynamic(), Dynamic(false), anon({{"deep", array({})}})})},
                      {"utf", Dynamic("\xC3\xA9\xF0\x9F\x98\x80")}});
    for (Dynamic style : {Dynamic(), Dynamic("fancy")}) {
        std::string text = LenientJson::encode(v, style);
        // Parsing builds new values, so the two sides are compared by their printed form and not
        // by identity.
        EXPECT_EQ(runtime::toString(LenientJson::parse(text)), runtime::toString(v)) << text;
    }
}

}  // namespace
