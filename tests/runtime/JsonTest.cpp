/*
 * Pins down the JSON reader and printer from both ends. Text goes through parseJson to a Dynamic
 * whose kind, printed form and field order are checked, and values go through printJson to exact
 * text; some tests join the two and expect the same text back. Faults are raised as errors, which
 * errorOf turns into text for comparison, reader faults with line and column. One test takes the
 * same route through the haxe.Json class.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptCall.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

using namespace runtime;
using testing_support::errorOf;

TEST(JsonReader, ReadsValuesWithTheirKinds) {
    struct Case {
        const char* text;
        ValueKind kind;
        const char* shown;
    };
    const Case cases[] = {
        {"0", ValueKind::Int, "0"},
        {"-0", ValueKind::Int, "0"},
        {"2147483647", ValueKind::Int, "2147483647"},
        {"-2147483648", ValueKind::Int, "-2147483648"},
        {"2147483648", ValueKind::Float, "2147483648"},
        {"12345678901234567890", ValueKind::Float, "1.23456789012346e+19"},
        {"1.0", ValueKind::Float, "1"},
        {"1e2", ValueKind::Float, "100"},
        {"0.35", ValueKind::Float, "0.35"},
        {"-1.5E-3", ValueKind::Float, "-0.0015"},
        {" true ", ValueKind::Bool, "true"},
        {"false", ValueKind::Bool, "false"},
        {"null", ValueKind::Null, "null"},
        {R"("a\"b\\c\/d\n")", ValueKind::String, "a\"b\\c/d\n"},
        {R"("\u00e9\u20ac")", ValueKind::String, "\xC3\xA9\xE2\x82\xAC"},
        {R"("\ud83c\udfb5")", ValueKind::String, "\xF0\x9F\x8E\xB5"},
        {R"("\ud83c")", ValueKind::String, "\xEF\xBF\xBD"},
        {R"("\udfb5x")", ValueKind::String, "\xEF\xBF\xBDx"},
        {"\"caf\xE9\"", ValueKind::String, "caf\xE9"},  // legacy 8-bit text kept as read
        {"[1, [2, []], {}]", ValueKind::Array, "[1,[2,[]],{}]"},
    };
    for (const Case& c : cases) {
        Dynamic v = parseJson(c.text);
        // The kind needs its own check, because the Float 1.0 prints as 1, just as an Int would.
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(toString(v), c.shown) << c.text;
    }
}

TEST(JsonReader, KeepsMemberOrderAndLastValueOfRepeatedKeys) {
    Dynamic v = parseJson(R"({"z": 1, "a": {"y": [true]}, "m": null, "z": 3})");
    ASSERT_TRUE(v.isAnon());
    const auto& fields = v.anonPtr()->fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name.str(), "z");
    EXPECT_EQ(fields[1].name.str(), "a");
    EXPECT_EQ(fields[2].name.str(), "m");
    // The second z overwrites the first one's value but not its place, so 3 stands at the front.
    EXPECT_EQ(toString(v), "{ z : 3, a : { y : [true] }, m : null }");
}

TEST(JsonReader, ReportsFaultsWithTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines and columns count from 1, and running out of text is placed one past the last
    // character, so a lone - fails at column 2. An unterminated string is placed at its opening
    // quote, a bad hex digit at the digit itself. In 01 the number ends after 0, which makes the 1
    // a stray character.
    const Case cases[] = {
        {"", "Unexpected end of JSON at line 1, column 1"},
        {"  ", "Unexpected end of JSON at line 1, column 3"},
        {"{\"a\": 1,}", "Invalid char '}' at line 1, column 9"},
        {"[1,\n 2,\n ]", "Invalid char ']' at line 3, column 2"},
        {"{a: 1}", "Invalid char 'a' at line 1, column 2"},
        {"{'a': 1}", "Invalid char ''' at line 1, column 2"},
        {"[1] // note", "Invalid char '/' at line 1, column 5"},
        {"[1 2]", "Invalid char '2' at line 1, column 4"},
        {"01", "Invalid char '1' at line 1, column 2"},
        {"-", "Unexpected end of JSON at line 1, column 2"},
        {"1.", "Unexpected end of JSON at line 1, column 3"},
        {"1.e5", "Invalid char 'e' at line 1, column 3"},
        {".5", "Invalid char '.' at line 1, column 1"},
        {"+1", "Invalid char '+' at line 1, column 1"},
        {"NaN", "Invalid char 'N' at line 1, column 1"},
        {"tru", "Unexpected end of JSON at line 1, column 4"},
        {"nul1", "Invalid char '1' at line 1, column 4"},
        {"\"abc", "Unterminated string at line 1, column 1"},
        {"\"a\tb\"", "Control character in string at line 1, column 3"},
        {R"("\x")", "Invalid escape at line 1, column 2"},
        {R"("\u12G4")", "Invalid unicode escape at line 1, column 6"},
        {"\xEF\xBB\xBF{}", "Invalid char code 239 at line 1, column 1"},
        {"{} {}", "Invalid char '{' at line 1, column 4"},
        {"[\x01]", "Invalid char code 1 at line 1, column 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf([&] { parseJson(c.text); }), c.error) << c.text;
}

TEST(JsonReader, BoundsNesting) {
    std::string ok(kMaxJsonDepth, '[');
    ok += std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(parseJson(ok).isArray());
    std::string deep(100000, '[');
    EXPECT_EQ(errorOf([&] { parseJson(deep); }), "JSON nested deeper than 512 levels at line 1, column 513");
    std::string objects;
    for (int i = 0; i < 600; ++i) objects += "{\"a\":";
    // Each level takes five characters, so the 513th brace stands at column 512 * 5 + 1 = 2561.
    EXPECT_EQ(errorOf([&] { parseJson(objects); }), "JSON nested deeper than 512 levels at line 1, column 2561");
}

TEST(JsonPrinter, CompactAndTabIndentedLayouts) {
    Dynamic v = parseJson(R"({"song": {"notes": [[0, 1, 0.35], []], "speed": 2.5, "name": "x\"y", "empty": {}}, "ok": true, "none": null})");
    EXPECT_EQ(printJson(v), R"({"song":{"notes":[[0,1,0.35],[]],"speed":2.5,"name":"x\"y","empty":{}},"ok":true,"none":null})");
    // With an indent each element gets its own line, but empty arrays and objects stay closed up
    // as [] and {}.
    EXPECT_EQ(printJson(v, "\t"),
              "{\n"
              "\t\"song\": {\n"
              "\t\t\"notes\": [\n"
              "\t\t\t[\n"
              "\t\t\t\t0,\n"
              "\t\t\t\t1,\n"
              "\t\t\t\t0.35\n"
              "\t\t\t],\n"
              "\t\t\t[]\n"
              "\t\t],\n"
              "\t\t\"speed\": 2.5,\n"
              "\t\t\"name\": \"x\\\"y\",\n"
              "\t\t\"empty\": {}\n"
              "\t},\n"
              "\t\"ok\": true,\n"
              "\t\"none\": null\n"
              "}");
}

TEST(JsonPrinter, NumbersAndStrings) {
    struct Case {
        Dynamic value;
        const char* json;
    };
    // NaN and infinity have no JSON form and become null. -2147483647 - 1 is written this way
    // because 2147483648 does not fit an int and its negation would be of a wider type. A byte
    // that is not part of valid UTF-8 is escaped by itself, so the three bytes of an encoded
    // surrogate give three escapes.
    const Case cases[] = {
        {Dynamic(1.0), "1"},
        {Dynamic(300.0), "300"},
        {Dynamic(-0.0), "0"},
        {Dynamic(0.1 + 0.2), "0.3"},
        {Dynamic(1e21), "1e+21"},
        {Dynamic(-2147483647 - 1), "-2147483648"},
        {Dynamic(NAN), "null"},
        {Dynamic(INFINITY), "null"},
        {Dynamic("tab\there\r\n\b\f\x01/"), R"("tab\there\r\n\b\f\u0001/")"},
        {Dynamic("caf\xC3\xA9 \xF0\x9F\x8E\xB5"), "\"caf\xC3\xA9 \xF0\x9F\x8E\xB5\""},
        {Dynamic("caf\xE9"), R"("caf\u00e9")"},                // a stray Latin-1 byte
        {Dynamic("\xC3"), R"("\u00c3")"},                      // truncated sequence
        {Dynamic("\xED\xA0\x80"), R"("\u00ed\u00a0\u0080")"},  // encoded surrogate
        {Dynamic("\xC0\xAF"), R"("\u00c0\u00af")"},            // overlong
    };
    for (const Case& c : cases) EXPECT_EQ(printJson(c.value), c.json) << toString(c.value);
}

TEST(JsonPrinter, RoundTripsWhatItReads) {
    // These are already in the compact layout the printer writes, so text and output can be
    // compared as they are. The zero character in the second must not end its string early.
    const char* texts[] = {
        R"({"a":[1,2.5,"x",null,true,{"b":{}}],"c":-3})",
        R"([[],{},"\u0000\"",1e+100])",
    };
    for (const char* t : texts) EXPECT_EQ(printJson(parseJson(t)), t);
    // An invalid byte is written as a valid escape, which reads back as that Latin-1 character.
    EXPECT_EQ(parseJson(printJson(Dynamic("\xE9"))).stringValue(), "\xC3\xA9");
}

TEST(JsonPrinter, OtherKindsAndSelfContainingValues) {
    Ref<MapObj> m = makeMap(MapObj::Flavor::String);
    m->set("k", 1);
    Ref<MapObj> im = makeMap(MapObj::Flavor::Int);
    im->set(7, "seven");
    // JSON keys are strings, so the Int key 7 comes out quoted; a function has no JSON form and is
    // written as a text.
    Ref<ArrayObj> a = makeArray({Dynamic(m), Dynamic(im), Dynamic(makeFunction([](Args) { return Dynamic(); }))});
    EXPECT_EQ(printJson(Dynamic(a)), R"([{"k":1},{"7":"seven"},"<fun>"])");

    Ref<ArrayObj> loop = makeArray();
    // The array now holds itself, so only the depth limit ends the printing.
    loop->items.push_back(Dynamic(loop));
    EXPECT_EQ(errorOf([&] { printJson(Dynamic(loop)); }), "JSON value nested deeper than 512 levels");
    loop->items.clear();  // break the cycle so the array is freed
}

TEST(JsonPrinter, ReplacerSeesEveryKeyAndValue) {
    Dynamic v = parseJson(R"({"a":1,"b":[2,3]})");
    std::vector<std::string> seen;
    Dynamic replacer(makeFunction([&](Args args) {
        seen.push_back(toString(args[0]));
        // What is returned here is printed in place of the value, and an array or object given
        // back unchanged is then walked itself.
        if (args[1].isInt()) return Dynamic(args[1].intValue() * 10);
        return args[1];
    }));
    EXPECT_EQ(printJson(v, replacer, ""), R"({"a":10,"b":[20,30]})");
    // The whole value comes first under an empty key, then each container before its contents;
    // array elements are named by index.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "b", "0", "1"}));
}

TEST(HaxeJson, ScriptsParseAndStringify) {
    const ClassInfo* json = Registry::findClass("haxe.Json");
    ASSERT_NE(json, nullptr);
    Dynamic cls(json);
    Dynamic text("{\"a\":[1,2]}");
    Dynamic parsed = callField(cls, "parse", std::vector<Dynamic>{text});
    EXPECT_EQ(toString(parsed), "{ a : [1,2] }");
    EXPECT_EQ(toString(callField(cls, "stringify", std::vector<Dynamic>{parsed})), "{\"a\":[1,2]}");
    // The null fills the replacer's place so that the two spaces arrive as the indent.
    EXPECT_EQ(toString(callField(cls, "stringify", std::vector<Dynamic>{parsed, Dynamic(), Dynamic("  ")})),
              "{\n  \"a\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(errorOf([&] { callField(cls, "parse", std::vector<Dynamic>{Dynamic("[1,]")}); }), "Invalid char ']' at line 1, column 4");
}

TEST(JsonReader, ManyMembersReadInLinearTime) {
    // 100000 distinct keys, then every one of them again: a quadratic reader would take minutes.
    std::string text = "{";
    // Only the first member goes without a comma, as text is then just the opening brace. The
    // second pass stores i + 1, so k5 ends as 6 and k99999 as 100000.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 100000; ++i) text += (text.size() > 1 ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i + pass);
    text += "}";
    Dynamic v = parseJson(text);
    const auto& fields = v.anonPtr()->fields();
    ASSERT_EQ(fields.size(), 100000u);
    EXPECT_EQ(fields[5].name.str(), "k5");
    EXPECT_EQ(toString(fields[5].value), "6") << "the repeated key keeps its place and takes the last value";
    EXPECT_EQ(toString(fields[99999].value), "100000");
}
