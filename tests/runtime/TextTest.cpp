/*
 * Calls string functions by class and method name, through st for statics and on for methods of a
 * value, and compares the printed form of most results with an expected text. Tables of Case rows
 * carry the ordinary and the edge inputs. The later tests check what a table cannot show well:
 * indexes that count UTF-8 bytes, search time on growing inputs, and direct TextSearch calls on
 * texts of several MiB.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "runtime/ScriptCall.h"
#include "runtime/TextSearch.h"
#include "support/LinearTime.h"

using namespace runtime;
using namespace testing_support;

namespace {
// Arguments are Dynamic, so one row can mix texts, numbers and bools. Results are compared after
// toString, so a row does not tell the number 72 from the text "72", and a null result is written
// "null".
struct Case {
    const char* method;
    std::vector<Dynamic> args;
    const char* result;  // text form
};
}  // namespace

TEST(StringTools, Functions) {
    // Padding adds whole copies until the length is reached: "7" padded with "ab" to 4 grows 1, 3,
    // 5. An empty pad returns the text as it is, since no number of copies would get there.
    // replace works from the left without overlap, so in "aaa" the first "aa" becomes "b" and the
    // last "a" stays. urlDecode leaves a malformed escape such as "%zz" or a cut "%4" in place.
    const Case cases[] = {
        {"contains", {"rhythm", "thm"}, "true"},
        {"contains", {"rhythm", ""}, "true"},
        {"contains", {"rhythm", "x"}, "false"},
        {"startsWith", {"notes.json", "notes"}, "true"},
        {"endsWith", {"notes.json", ".json"}, "true"},
        {"endsWith", {"a", "ab"}, "false"},
        {"htmlEscape", {"<a href='x'>&\"</a>"}, "&lt;a href='x'&gt;&amp;\"&lt;/a&gt;"},
        {"htmlEscape", {"'\"", true}, "&#039;&quot;"},
        {"htmlUnescape", {"&amp;lt; &lt;b&gt; &quot;&#039;"}, "&lt; <b> \"'"},
        {"lpad", {"7", "0", 3}, "007"},
        {"lpad", {"7", "", 3}, "7"},
        {"lpad", {"7", "ab", 4}, "abab7"},  // whole copies, may overshoot
        {"lpad", {"long", "0", 2}, "long"},
        {"lpad", {"7", "0", "3"}, "007"},   // a length passed as text
        {"rpad", {"7", "ab", 4}, "7abab"},
        {"rpad", {"7", "", 4}, "7"},
        {"hex", {255}, "FF"},
        {"hex", {255, 4}, "00FF"},
        {"hex", {-1}, "FFFFFFFF"},
        {"hex", {"255"}, "FF"},
        {"hex", {"zz"}, "0"},
        {"hex", {0}, "0"},
        {"unsafeCodeAt", {"AB", 1}, "66"},
        {"unsafeCodeAt", {"AB", 2}, "0"},
        {"unsafeCodeAt", {"AB", -1}, "0"},
        {"fastCodeAt", {"AB", 5}, "null"},
        {"isSpace", {"a b", 1}, "true"},
        {"isSpace", {"a b", 9}, "false"},
        {"trim", {" \t\r\n x y \n"}, "x y"},
        {"ltrim", {"  x "}, "x "},
        {"rtrim", {"  x "}, "  x"},
        {"replace", {"a-b-c", "-", "+"}, "a+b+c"},
        {"replace", {"aaa", "aa", "b"}, "ba"},
        {"replace", {"abc", "", "."}, "a.b.c"},
        {"urlEncode", {"a b&c/é"}, "a%20b%26c%2F%C3%A9"},
        {"urlDecode", {"a%20b+c%2f%zz%4"}, "a b c/%zz%4"},
    };
    for (const Case& c : cases) EXPECT_EQ(toString(st("StringTools", c.method, c.args)), c.result) << c.method << " " << toString(Dynamic(makeArray(c.args)));
}

// Both objects report their class name, but a field lookup for a stepping method finds nothing.
// Giving the first a next field or the second a hasNext field fails here.
TEST(StringTools, IteratorsHoldTheirTextOnly) {
    Dynamic it = st("StringTools", "iterator", {"ab"});
    EXPECT_EQ(typeName(it, true), "haxe.iterators.StringIterator");
    EXPECT_FALSE(hasField(it, "next"));
    Dynamic kv = st("StringTools", "keyValueIterator", {"ab"});
    EXPECT_EQ(typeName(kv, true), "haxe.iterators.StringKeyValueIterator");
    EXPECT_FALSE(hasField(kv, "hasNext"));
}

TEST(String, Methods) {
    // Twelve bytes, indexes 0 to 11, with "o" at 4 and 8 and "World" from 7. The expected numbers
    // below all follow from these places.
    const Dynamic s("Hello, World");
    // substr takes a start and a length, and a negative start counts from the end: -5 is 12 - 5 =
    // 7, so three letters give "Wor". substring takes two positions, raises negative ones to 0 and
    // swaps them when reversed, so 5, 0 reads as 0, 5. A search for the empty text from 99 stops
    // at the length, 12.
    const Case cases[] = {
        {"charAt", {4}, "o"},
        {"charAt", {12}, ""},
        {"charAt", {-1}, ""},
        {"charCodeAt", {0}, "72"},
        {"charCodeAt", {12}, "null"},
        {"indexOf", {"o"}, "4"},
        {"indexOf", {"o", 5}, "8"},
        {"indexOf", {"o", -3}, "4"},
        {"indexOf", {"x"}, "-1"},
        {"indexOf", {"", 99}, "12"},
        {"lastIndexOf", {"o"}, "8"},
        {"lastIndexOf", {"o", 7}, "4"},
        {"lastIndexOf", {"H", -5}, "0"},
        {"split", {", "}, "[Hello,World]"},
        {"split", {"l"}, "[He,,o, Wor,d]"},
        {"split", {"xyz"}, "[Hello, World]"},
        {"substr", {7}, "World"},
        {"substr", {-5, 3}, "Wor"},
        {"substr", {0, 5}, "Hello"},
        {"substr", {3, -1}, ""},
        {"substr", {-99, 2}, "He"},
        {"substr", {50}, ""},
        {"substring", {7}, "World"},
        {"substring", {5, 0}, "Hello"},
        {"substring", {-4, 2}, "He"},
        {"substring", {7, 99}, "World"},
        {"toLowerCase", {}, "hello, world"},
        {"toUpperCase", {}, "HELLO, WORLD"},
        {"toString", {}, "Hello, World"},
    };
    for (const Case& c : cases) EXPECT_EQ(toString(on(s, c.method, c.args)), c.result) << c.method << " " << toString(Dynamic(makeArray(c.args)));
    EXPECT_EQ(toString(on(Dynamic(""), "split", {""})), "[]");
    EXPECT_EQ(toString(on(Dynamic("abc"), "split", {""})), "[a,b,c]");
    EXPECT_EQ(toString(on(Dynamic(""), "split", {","})), "[]") << "one empty piece";
    // An array without items and one holding a single empty text both print "[]", so only the
    // length tells this case from the split by an empty part.
    EXPECT_EQ(on(Dynamic(""), "split", {","}).arrayPtr()->length(), 1);
}

TEST(String, IndexesCountUtf8Bytes) {
    // The bytes are h at 0, é at 1 and 2, and ! at 3. Index 1 therefore yields the lead byte 0xC3,
    // and the two bytes from there make the whole letter.
    const Dynamic s("h\xC3\xA9!");
    EXPECT_EQ(getField(s, "length").intValue(), 4);
    EXPECT_EQ(on(s, "indexOf", {"!"}).intValue(), 3);
    EXPECT_EQ(on(s, "charCodeAt", {1}).intValue(), 0xC3);
    EXPECT_EQ(toString(on(s, "substr", {1, 2})), "\xC3\xA9");
    struct Code {
        int32_t code;
        const char* text;
    };
    // One code for each UTF-8 length from one to four bytes, then one value on either side of the
    // Unicode range 0 to 0x10FFFF; those two give an empty text.
    const Code codes[] = {{65, "A"}, {0xE9, "\xC3\xA9"}, {0x20AC, "\xE2\x82\xAC"}, {0x1F3B5, "\xF0\x9F\x8E\xB5"}, {-1, ""}, {0x110000, ""}};
    for (const Code& c : codes) EXPECT_EQ(toString(st("String", "fromCharCode", {c.code})), c.text) << c.code;
}

// Searches by text cost time in proportion to the text, whatever the part: a part of n/2 'a'
// then 'b' in a text of n 'a' would be compared whole at every start by a naive search.
TEST(String, SearchesByTextAreLinearInTheText) {
    // The part ends in a "b" that the text lacks, so nothing matches: -1 for the index searches,
    // one piece for split, false for contains. The replace row is there for its time alone.
    const struct {
        const char* what;
        std::function<void(const Dynamic& text, const Dynamic& part)> search;
    } cases[] = {
        {"indexOf", [](const Dynamic& text, const Dynamic& part) { EXPECT_EQ(on(text, "indexOf", {part}).intValue(), -1); }},
        {"lastIndexOf", [](const Dynamic& text, const Dynamic& part) { EXPECT_EQ(on(text, "lastIndexOf", {part}).intValue(), -1); }},
        {"split", [](const Dynamic& text, const Dynamic& part) { EXPECT_EQ(on(text, "split", {part}).arrayPtr()->length(), 1); }},
        {"StringTools.replace", [](const Dynamic& text, const Dynamic& part) { st("StringTools", "replace", {text, part, "x"}); }},
        {"StringTools.contains", [](const Dynamic& text, const Dynamic& part) { EXPECT_FALSE(st("StringTools", "contains", {text, part}).boolValue()); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(support::growsLinearly(
            [&](size_t n) {
                // Building the two texts also costs time in proportion to n, so doing it inside
                // the callback does not change how the total grows.
                const Dynamic text(std::string(n, 'a'));
                const Dynamic part(std::string(n / 2, 'a') + "b");
                c.search(text, part);
            },
            5000))
            << c.what;
    }
}

// Hits where the stretches the searches look over meet, and parts longer than a stretch.
TEST(String, SearchesByTextFindEveryPlace) {
    const size_t stretch = size_t{1} << 20;
    for (const size_t length : {size_t{1}, size_t{7}, stretch - 1, stretch + 3}) {
        // The text is all "p" apart from the one "q" that the part brings along, so the part fits
        // in exactly one place and every expected index is certain.
        const std::string part = std::string(length - 1, 'p') + "q";
        // For length 7 the second place ends the hit exactly on the first boundary, and the third
        // lets it straddle that boundary. The min keeps the unsigned subtraction from wrapping
        // when the part is longer than a stretch.
        for (const size_t at : {size_t{0}, stretch - std::min(length, stretch), stretch - 1, stretch, 2 * stretch + 5}) {
            std::string text(3 * stretch + length, 'p');
            text.replace(at, length, part);
            SCOPED_TRACE(std::to_string(length) + " at " + std::to_string(at));
            EXPECT_EQ(TextSearch::find(text, part), at);
            EXPECT_EQ(TextSearch::find(text, part, at), at);
            EXPECT_EQ(TextSearch::find(text, part, at + 1), TextSearch::npos);
            EXPECT_EQ(TextSearch::findLast(text, part), at);
            EXPECT_EQ(TextSearch::findLast(text, part, at), at);
            // The limit of findLast is the last allowed start, so one less than the hit finds
            // nothing. At 0 the subtraction is left out, as it would wrap to the largest size_t,
            // and the hit is expected again.
            EXPECT_EQ(TextSearch::findLast(text, part, at - (at > 0)), at > 0 ? TextSearch::npos : at);
        }
    }
}
