/*
 * Checks how the lenient reader turns relaxed JSON text into runtime values. Tables pair a text
 * with the kind and printed form expected, or with the exact error message, and longer tests cover
 * line counting, depth limits, repeated keys, reading time and references between objects. Most
 * tests use parse, which follows the dialect; two use parseData, which cuts references to objects
 * still open and reads numbers with exponents. The last ones pass in a string processor and drive
 * the parser object step by step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lenientjson/LenientJson.h"
#include "lenientjson/LenientJsonParser.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"
#include "support/LinearTime.h"

using lenientjson::LenientJson;
using runtime::Dynamic;
using runtime::ValueKind;

namespace {

Dynamic parse(const std::string& text) { return LenientJson::parse(text); }

// Gives the message of the exception, or a fixed text when none is thrown, so a text that is
// wrongly accepted fails the comparison instead of passing unnoticed.
std::string errorOf(const std::string& text) {
    try {
        LenientJson::parse(text);
    } catch (const runtime::ScriptException& e) {
        return e.what();
    }
    return "(no error)";
}

struct ValueCase {
    const char* text;
    // Kept beside the printed form because that alone cannot tell the number 5 from the quoted
    // text "5".
    ValueKind kind;
    const char* shown;  // runtime::toString of the result
};

TEST(LenientJsonParser, BareWordsAndQuotedTokensTakeTheirKinds) {
    const ValueCase cases[] = {
        {"", ValueKind::String, ""},
        {"  // only a comment\n /* and a block */ ", ValueKind::String, ""},
        {"TRUE", ValueKind::Bool, "true"},
        {"False", ValueKind::Bool, "false"},
        {"Null", ValueKind::Null, "null"},
        {"'true'", ValueKind::String, "true"},
        {"\"5\"", ValueKind::String, "5"},
        {"3", ValueKind::Int, "3"},
        {"007", ValueKind::Int, "7"},
        {"2147483647", ValueKind::Int, "2147483647"},
        {"-2147483648", ValueKind::Int, "-2147483648"},
        {"2147483648", ValueKind::Float, "2147483648"},
        {"-2147483649", ValueKind::Float, "-2147483649"},
        {"0.5", ValueKind::Float, "0.5"},
        {".5", ValueKind::Float, "0.5"},
        {"-0.25", ValueKind::Float, "-0.25"},
        {"1.", ValueKind::String, "1."},
        {"1e5", ValueKind::String, "1e5"},
        {"+1", ValueKind::String, "+1"},
        {"0x10", ValueKind::String, "0x10"},
        {"NaN", ValueKind::String, "NaN"},
        {"ab/*x*/cd", ValueKind::String, "abcd"},
        {"a/b", ValueKind::String, "a/b"},
        {"a{b", ValueKind::String, "a{b"},
        {"'it\\'s'", ValueKind::String, "it's"},
        {"\"tab\\there\"", ValueKind::String, "tab\there"},
        {"'\\u00e9'", ValueKind::String, "\xC3\xA9"},
        {"'\\u00E9'", ValueKind::String, "\xC3\xA9"},
        {"'\\/\\\\\\r\\n'", ValueKind::String, "/\\\r\n"},
        {"'say \"hi\"'", ValueKind::String, "say \"hi\""},
    };
    for (const ValueCase& c : cases) {
        Dynamic v = parse(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(runtime::toString(v), c.shown) << c.text;
    }
}

// Elements and field values are read in place, apart from the general token path a value
// alone takes: both must agree on every word.
TEST(LenientJsonParser, WordsInsideArraysAndObjectsTakeTheKindsTheyTakeAlone) {
    const char* words[] = {
        "3", "-0", "007", "00000000001", "00000000000000000000000000000002147483647",
        "000000000000000000002147483648", "12345678901", "18446744073709551616", "-2147483648",
        "-2147483649", "0.5", ".5", "-.5", "1.", "-", ".", "1e5", "1.23457e+06", "1.2.3", "2x",
        "true", "FALSE", "Null", "nullx", "a/b", "ab/*x*/cd", "4/*x*/2", "\"x\"", "\"\"", "'q'",
    };
    for (const char* word : words) {
        // The word alone is the yardstick. This test does not say which kind is right, only that
        // the other two readings agree with it.
        const Dynamic alone = parse(word);
        // The word is ended here by a bracket and in the field by a brace, with no blank between,
        // so the reader must stop at either one.
        const Dynamic element = parse(std::string("[") + word + "]").arrayPtr()->items[0];
        const Dynamic field = runtime::getField(parse(std::string("{\"v\": ") + word + "}"), "v");
        for (const Dynamic& v : {element, field}) {
            EXPECT_EQ(v.kind(), alone.kind()) << word;
            EXPECT_EQ(runtime::toString(v), runtime::toString(alone)) << word;
        }
    }
}

TEST(LenientJsonParser, SurrogateEscapesAlwaysGiveValidUtf8) {
    // The pair d83d and de00 combines to 0x10000 + (0x3d << 10) + 0x200 = 0x1F600, which takes
    // four bytes in UTF-8. A half without its partner becomes the replacement character EF BF BD.
    // In the last case the first high half is replaced, and the second still finds its partner.
    const std::pair<const char*, const char*> cases[] = {
        {"'\\ud83d\\ude00'", "\xF0\x9F\x98\x80"},          // a pair is one character
        {"'\\ud83dx'", "\xEF\xBF\xBDx"},                    // a lone high half
        {"'\\ude00'", "\xEF\xBF\xBD"},                      // a lone low half
        {"'\\ud83d\\u0041'", "\xEF\xBF\xBD" "A"},           // a high half before a plain escape
        {"'\\ud83d\\ud83d\\ude00'", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse(text).stringValue(), expected) << text;
}

TEST(LenientJsonParser, ObjectsAndArraysAcceptTheRelaxedForms) {
    // Commas are optional and may repeat, and text after the closing bracket is ignored. Where a
    // value is due, a separator is taken as one: {a:, b:1} gives a the text ",", and the colon in
    // [1:2] becomes an element. A quoted reference with no object to name gives null. Comments
    // join what they split, so 3//c and a 4 on the next line read as 34.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\":1} xyz", "{ a : 1 }"},
        {"{name: Bob}", "{ name : Bob }"},
        {"{1: x}", "{ 1 : x }"},
        {"{true: 1}", "{ true : 1 }"},
        {"{a:1,,b:2,}", "{ a : 1, b : 2 }"},
        {"{a:1 b:2}", "{ a : 1, b : 2 }"},
        {"{a:1, a:2}", "{ a : 2 }"},
        {"{a: 1, b: {c: 2, a: 3}, a: 4, d: [{a: 5}]}", "{ a : 4, b : { c : 2, a : 3 }, d : [{ a : 5 }] }"},
        {"{'q': \"x\", \"r\": 'y'}", "{ q : x, r : y }"},
        {"{a:, b:1}", "{ a : ,, b : 1 }"},
        {"[1 2]", "[1,2]"},
        {"[1,,2,]", "[1,2]"},
        {"[1:2]", "[1,:,2]"},
        {"[[], {}, [[3]]]", "[[],{},[[3]]]"},
        {"[1/*c*/2, 3//c\n4]", "[12,34]"},
        {"[-, 1., .5, -.5, 1e5, 007, 2147483648, -2147483648]", "[-,1.,0.5,-0.5,1e5,7,2147483648,-2147483648]"},
        {"[\"a\\\"b\", \"\", 'c', \"d\ne\"]", "[a\"b,,c,d\ne]"},
        {"[1]2]", "[1]"},
        {"[\"@~obRef#0\"]", "[null]"},
        {"'{' a: 1}", "{ a : 1 }"},
        {"// heading\n{a: 1}", "{ a : 1 }"},
        {"{a: 1 // trailing\n, b: 2}", "{ a : 1, b : 2 }"},
        {"{a: x//c\ny}", "{ a : xy }"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(runtime::toString(parse(text)), shown) << text;
}

TEST(LenientJsonParser, FieldsKeepTheirOrderAndValuesTheirKinds) {
    Dynamic v = parse("{z: 1, y: 'two', x: [1.5, null]}");
    ASSERT_TRUE(v.isAnon());
    // Fields are read by index here, since it is their order in the text that is being checked.
    const auto& fields = v.anonPtr()->fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name.str(), "z");
    EXPECT_EQ(fields[1].name.str(), "y");
    EXPECT_EQ(fields[2].name.str(), "x");
    EXPECT_TRUE(fields[0].value.isInt());
    EXPECT_TRUE(fields[2].value.arrayPtr()->items[0].isFloat());
    EXPECT_TRUE(fields[2].value.arrayPtr()->items[1].isNull());
}

TEST(LenientJsonParser, ARepeatedKeyKeepsItsPlaceAndTakesTheLastValueAtAnySize) {
    // The same text is built with few and with many keys, as the outcome must not depend on the
    // size of the object.
    for (int keys : {3, 40}) {
        std::string text = "{";
        // The second pass writes 100 + i over i, so k0 ends as 100 and k2 as 102, while k1 is then
        // given a third value. The count stays at keys + 1, the extra one being the nested object.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < keys; ++i) text += "k" + std::to_string(i) + ": " + std::to_string(pass * 100 + i) + ",";
        // The k1 inside extra belongs to that object alone: it ends as 8 there and leaves the
        // outer k1 at 'last'.
        text += "k1: 'last', extra: {k1: 7, k1: 8}}";
        Dynamic v = parse(text);
        const auto& fields = v.anonPtr()->fields();
        ASSERT_EQ(fields.size(), static_cast<size_t>(keys + 1)) << keys;
        EXPECT_EQ(runtime::toString(fields[0].value), "100") << keys;
        EXPECT_EQ(runtime::toString(fields[1].value), "last") << keys;
        EXPECT_EQ(runtime::toString(fields[2].value), "102") << keys;
        EXPECT_EQ(runtime::toString(fields[static_cast<size_t>(keys)].value), "{ k1 : 8 }") << keys;
    }
}

TEST(LenientJsonParser, ObjectsOfManyKeysReadInTimeInProportionToTheirText) {
    struct Shape {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        std::string (*build)(size_t n);
    };
    const Shape shapes[] = {
        {"distinct keys", [](size_t n) {
             std::string t = "{";
             for (size_t i = 0; i < n; ++i) t += "\"key" + std::to_string(i) + "\": " + std::to_string(i) + ",";
             return t + "}";
         }},
        {"every key twice", [](size_t n) {
             std::string t = "{";
             // Half as many names in two passes keep the number of pairs near n, and in the second
             // pass each key is already present.
             for (size_t pass = 0; pass < 2; ++pass)
                 for (size_t i = 0; i < n / 2; ++i) t += "key" + std::to_string(i) + ": " + std::to_string(pass) + ",";
             return t + "}";
         }},
        {"a stage with extra keys", [](size_t n) {
             // The extra keys stand between known ones and have nested values, so each also opens
             // an array and an object of its own.
             std::string t = "{\"defaultZoom\": 0.9, \"boyfriend\": [770, 100], ";
             for (size_t i = 0; i < n; ++i) t += "\"x" + std::to_string(i) + "\": [1, {\"a\": " + std::to_string(i) + "}], ";
             return t + "\"opponent\": [100, 100]}";
         }},
    };
    // Twenty objects of n keys each: the names stay few enough that the memory caches time
    // every size alike, while a search of an object's keys for each new one still shows.
    for (const Shape& shape : shapes)
        EXPECT_TRUE(support::growsLinearly(
            [&](size_t n) {
                // The text is built inside the measured function. That work grows in step with n
                // as well, so it does not hide a reader that grows faster.
                const std::string one = shape.build(n);
                std::string text = "[";
                for (int copy = 0; copy < 20; ++copy) text += one + ",";
                parse(text + "]");
            },
            100))
            << shape.what;
}

TEST(LenientJsonParser, FailuresNameTheFileLineAndReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"\"abc", "JSON Data on line 1: Unexpected end of data. Expected ( \" )"},
        {"'abc", "JSON Data on line 1: Unexpected end of data. Expected ( ' )"},
        {"'\\q'", "JSON Data on line 1: Invalid escape sequence '\\q'"},
        {"'\\b'", "JSON Data on line 1: Invalid escape sequence '\\b'"},
        {"'\\u12G4'", "JSON Data on line 1: Not a hex digit"},
        {"'\\u00", "JSON Data on line 1: Unfinished UTF8 character"},
        {"{name: Bob Smith}", "JSON Data on line 1: Expected ':' but got '}' instead."},
        {"{\"a\":1", "JSON Data on line 1: Unexpected end of file. Expected '}'"},
        {"{\"a\":1 ", "JSON Data on line 1: Expected ':' but got '' instead."},
        {"{\"a\":}", "JSON Data on line 1: Unexpected end of file. Expected '}'"},
        {"[1, 2", "JSON Data on line 1: Unexpected end of file. Expected ']'"},
        {"[1,\n\t2,\r\n\"x\",\n3", "JSON Data on line 4: Unexpected end of file. Expected ']'"},
        {"[\n[\n{a\n 1}]]", "JSON Data on line 4: Expected ':' but got '1' instead."},
        {"{\n\"a\": 'two\nlines',\n b 1}", "JSON Data on line 4: Expected ':' but got '1' instead."},
        {"{\r\n a: 1,\r\n b 2}", "JSON Data on line 3: Expected ':' but got '2' instead."},
        {"{\n\"a\"\n:\n1,\n\"b\" 2}", "JSON Data on line 5: Expected ':' but got '2' instead."},
        {"{\"a\" /* c\n */ : [\n1], \"b\"\n}", "JSON Data on line 4: Expected ':' but got '}' instead."},
        {"/* one\ntwo\n*/ {a 1}", "JSON Data on line 3: Expected ':' but got '1' instead."},
        {"{_hxcls: sys.io.File}", "JSON Data on line 1: Invalid class name - sys.io.File"},
        {"{_hxcls: 'lenientjson.LenientJsonParser'}", "JSON Data on line 1: Invalid class name - lenientjson.LenientJsonParser"},
        {"{_hxcls: no.such.Class}", "JSON Data on line 1: Invalid class name - no.such.Class"},
    };
    // Some messages follow from how words end. In {name: Bob Smith} the value stops at the blank,
    // so Smith is read as the next key and the brace stands where its colon should be. In {"a":}
    // the brace itself is taken as the value, and the text then ends without a closing one.
    for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text), message) << text;
}

// Long runs of blanks between elements are skipped in blocks; a line break anywhere in a
// run, before or after a block's end, still counts once.
TEST(LenientJsonParser, LineBreaksInLongBlankRunsAreCounted) {
    for (size_t length = 1; length <= 40; ++length) {
        // Puts the break at the start, in the middle and at the end of the run; for a length of 1
        // the three are the same place.
        for (size_t breakAt : {size_t(0), length / 2, length - 1}) {
            std::string run;
            for (size_t i = 0; i < length; ++i) run += " \t\r"[i % 3];
            // Replaces a blank rather than adding a character, so the run keeps its length and
            // holds exactly one line break. The \r characters in it must not count as lines.
            run[breakAt] = '\n';
            const std::string text = "[1," + run + "2," + run + "[3]," + run + "4";
            EXPECT_EQ(errorOf(text), "JSON Data on line 4: Unexpected end of file. Expected ']'") << length << " " << breakAt;
            // A fourth run and the closing bracket complete the same text, which must then give
            // the four elements 1, 2, [3] and 4.
            Dynamic v = parse(text + run + "]");
            ASSERT_TRUE(v.isArray());
            EXPECT_EQ(v.arrayPtr()->length(), 4);
        }
    }
}

TEST(LenientJsonParser, TheFileNameGivenAppearsInMessages) {
    try {
        // The name given takes the place of "JSON Data", which heads the messages when none is
        // passed.
        LenientJson::parse("[", Dynamic("weeks/week1.json"));
        FAIL();
    } catch (const runtime::ScriptException& e) {
        EXPECT_STREQ(e.what(), "weeks/week1.json on line 1: Unexpected end of file. Expected ']'");
    }
}

TEST(LenientJsonParser, NestingDepthIsBoundedWithAClearError) {
    // Nothing here is ever closed, so without the limit the error would be about the end of the
    // file. Depth therefore has to be checked as each level opens, for objects as well as arrays.
    std::string deep(100000, '[');
    EXPECT_EQ(errorOf(deep), "JSON Data on line 1: Nesting too deep (more than 512 levels)");
    std::string objects;
    for (int i = 0; i < 1000; ++i) objects += "{a:";
    EXPECT_EQ(errorOf(objects), "JSON Data on line 1: Nesting too deep (more than 512 levels)");
    // 500 levels lie below the limit of 512 and must still be read.
    std::string fine = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(parse(fine).isArray());
}

TEST(LenientJsonParser, ReferencesResolveToObjectsInTheirOpeningOrder) {
    const std::string& prefix = LenientJson::OBJECT_REFERENCE_PREFIX;
    Dynamic same = parse("[{a: 1}, '" + prefix + "0']");
    auto* items = &same.arrayPtr()->items;
    EXPECT_TRUE((*items)[1].same((*items)[0]));

    // Only one object was opened, so number 5 names nothing and gives null instead of an error.
    EXPECT_TRUE(parse("[{a: 1}, '" + prefix + "5']").arrayPtr()->items[1].isNull());
    // A prefix without digits counts as number 0, the outer object.
    Dynamic noDigits = parse("[{a: {b: 2}}, '" + prefix + "']");
    EXPECT_TRUE(noDigits.arrayPtr()->items[1].same(noDigits.arrayPtr()->items[0]));
    // Numbers follow the opening brackets of objects: the outer one is 0 and {b: 2}, opened inside
    // it, is 1. Arrays take none.
    Dynamic inner = parse("[{a: {b: 2}}, '" + prefix + "1']");
    EXPECT_TRUE(inner.arrayPtr()->items[1].same(runtime::getField(inner.arrayPtr()->items[0], "a")));
    // The same characters without quotes are an ordinary word and stay text.
    Dynamic bare = parse("[{a: 1}, " + prefix + "0]");
    EXPECT_EQ(bare.arrayPtr()->items[1].stringValue(), prefix + "0");

    // The object must have its number before its fields are read, or it could not refer to itself.
    Dynamic self = parse("{me: '" + prefix + "0'}");
    EXPECT_TRUE(runtime::getField(self, "me").same(self));
    runtime::setField(self, "me", Dynamic());  // break the cycle

    // A reference made inside an object reaches it with the fields read after it too.
    Dynamic parent = parse("{child: {up: '" + prefix + "0'}, later: 2}");
    Dynamic up = runtime::getField(runtime::getField(parent, "child"), "up");
    EXPECT_TRUE(up.same(parent));
    EXPECT_EQ(runtime::getField(up, "later").intValue(), 2);
    // The child points back at its parent, so this link is cut to let both be freed.
    runtime::setField(runtime::getField(parent, "child"), "up", Dynamic());

    // A text with references keeps everything its result reaches, through arrays and
    // instances too, while a replaced value tied to itself is let go.
    Dynamic kept = parse("[{_hxcls: 'backend.WeekData', storyName: {k: 1}, songs: [['" + prefix + "1']]}, {a: {b: '" + prefix +
                         "3'}, a: 3}]");
    Dynamic week = kept.arrayPtr()->items[0];
    Dynamic story = runtime::getField(week, "storyName");
    EXPECT_EQ(runtime::toString(story), "{ k : 1 }");
    EXPECT_TRUE(runtime::getField(week, "songs").arrayPtr()->items[0].arrayPtr()->items[0].same(story));
    EXPECT_EQ(runtime::toString(kept.arrayPtr()->items[1]), "{ a : 3 }");
}

// The game's data files read with every reference to an enclosing object cut, so no ring is
// left for counting to miss (a ring would print as "..."); references to objects already
// closed stay shared.
TEST(LenientJsonParser, DataFilesHoldNoRing) {
    const auto ref = [](int i) { return "'" + LenientJson::OBJECT_REFERENCE_PREFIX + std::to_string(i) + "'"; };
    // What matters is whether the object named is still open. In the second case objects 0 and 1
    // both are, so all three fields become null. In the third, object 0 is already closed and is
    // shared. In the fourth, b is cut while its parent is open, and reference 1 then gives that
    // same object with its null.
    const std::pair<std::string, const char*> cases[] = {
        {"{me: " + ref(0) + ", name: x}", "{ me : null, name : x }"},
        {"{directory: {a: " + ref(1) + ", b: " + ref(1) + ", c: " + ref(0) + "}}", "{ directory : { a : null, b : null, c : null } }"},
        {"[{a: 1}, {b: " + ref(0) + "}]", "[{ a : 1 },{ b : { a : 1 } }]"},
        {"[{a: {b: " + ref(0) + "}}, " + ref(1) + "]", "[{ a : { b : null } },{ b : null }]"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(runtime::toString(LenientJson::parseData(text)), shown) << text;

    // An instance counts as open like a plain object, even when the reference lies two arrays deep
    // inside it.
    Dynamic week = LenientJson::parseData("{_hxcls: 'backend.WeekData', songs: [[" + ref(0) + "]]}");
    EXPECT_TRUE(runtime::getField(week, "songs").arrayPtr()->items[0].arrayPtr()->items[0].isNull());
    Dynamic shared = LenientJson::parseData("[{a: 1}, " + ref(0) + "]");
    // Compares identity, since a copy of {a: 1} would print the same and go unnoticed.
    EXPECT_TRUE(shared.arrayPtr()->items[1].same(shared.arrayPtr()->items[0]));
}

// The game's data files read a bare number with an exponent as that number, alone, in a
// list and as a field (the two ways the reader takes); the dialect itself keeps it as text,
// and any other word stays text in both.
TEST(LenientJsonParser, DataFilesReadNumbersWithExponents) {
    const struct {
        const char* word;
        double number;  // NaN: stays text
    } cases[] = {
        {"2.55e2", 255}, {"0e0", 0}, {"0E0", 0}, {"-1.5e+2", -150}, {"9e-1", 0.9}, {".5e1", 5}, {"1e999", INFINITY},
        {"1e", NAN},     {"e5", NAN}, {"1e+", NAN}, {"1.2.3e4", NAN}, {"1e5x", NAN}, {"+1e5", NAN}, {"1.e5", NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string word = c.word;
        for (const std::string& text : {word, "[" + word + ", 1]", "{a: " + word + "}"}) {
            Dynamic v = LenientJson::parseData(text);
            // Unwraps the list and the field forms, so that the checks below see the word's own
            // value in all three.
            if (v.isArray()) v = v.arrayPtr()->items[0];
            else if (v.isAnon()) v = runtime::getField(v, "a");
            // NaN does not compare equal to itself, so the marker can only be recognised with
            // isnan.
            if (std::isnan(c.number)) {
                EXPECT_EQ(v.kind(), ValueKind::String) << text;
                EXPECT_EQ(runtime::toString(v), word) << text;
            } else {
                ASSERT_TRUE(v.isNumber()) << text;
                EXPECT_DOUBLE_EQ(v.number(), c.number) << text;
            }
        }
        // The same word through the plain reader, to show that the number reading belongs to
        // parseData alone.
        EXPECT_EQ(parse(word).kind(), ValueKind::String) << "the dialect keeps it as text";
    }
}

TEST(LenientJsonParser, TheStringProcessorSeesEveryStringValue) {
    // Marks what it is given, so the result shows what passed through it: the bare v and the
    // quoted 'x' did, the key names and the number 1 did not.
    Dynamic upper = runtime::makeFunction([](runtime::Args a) { return Dynamic("<" + a[0].stringValue() + ">"); }, 1);
    Dynamic v = LenientJson::parse("{k: v, n: 1, q: 'x'}", nullptr, upper);
    EXPECT_EQ(runtime::toString(v), "{ k : <v>, n : 1, q : <x> }");
}

TEST(LenientJsonParser, TheParserObjectIsReachableByName) {
    auto p = runtime::make<lenientjson::LenientJsonParser>("{a: 'b'} tail");
    Dynamic self(p);
    EXPECT_EQ(runtime::getField(self, "fileName").stringValue(), "JSON Data");
    EXPECT_EQ(runtime::getField(self, "currentLine").intValue(), 1);
    // The order of these calls matters: taking the opening brace moves pos from 0 to 1, and
    // doObject then reads on from behind it up to the closing brace. The object it builds is the
    // one entry in cache.
    EXPECT_EQ(runtime::callField(self, "getNextSymbol", {}).stringValue(), "{");
    EXPECT_EQ(runtime::getField(self, "pos").intValue(), 1);
    EXPECT_EQ(runtime::toString(runtime::callField(self, "doObject", {})), "{ a : b }");
    EXPECT_EQ(runtime::getField(self, "cache").arrayPtr()->length(), 1);
    // These match the kinds seen above: 1. is no number, ten nines are too large for an Int and
    // count as a float, and leading zeros after a minus sign are accepted.
    EXPECT_FALSE(p->looksLikeFloat("1."));
    EXPECT_TRUE(p->looksLikeFloat("9999999999"));
    EXPECT_TRUE(p->looksLikeInt("-007"));
}

}  // namespace
