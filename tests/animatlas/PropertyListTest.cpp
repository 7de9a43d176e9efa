/*
 * Checks how the text of a property list becomes script values. Helpers wrap the body of a
 * dictionary in a complete document, parse it and print the result, so that cases can compare
 * plain text. Refused documents are compared by the message of the thrown ScriptException. The
 * date pattern is static state of the parser, so the test that replaces it also puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "animatlas/frames/PropertyList.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using animatlas::frames::PropertyList;
using runtime::Dynamic;

namespace {

std::string plist(const std::string& dictBody) { return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + dictBody + "</dict></plist>"; }

Dynamic top(const std::string& dictBody) { return Dynamic(PropertyList::parse(plist(dictBody))); }

std::string text(const Dynamic& v) { return runtime::toString(v); }

// Gives the message of a refused document, or "no error" once it parses. Just ScriptException is
// caught, so an exception of another type leaves the helper and fails the test.
std::string errorOf(const std::string& doc) {
    try {
        PropertyList::parse(doc);
    } catch (const runtime::ScriptException& e) {
        return e.what();
    }
    return "no error";
}

std::string localDate(const runtime::Ref<runtime::Date>& d) { return d->toString(); }

}  // namespace

TEST(PropertyList, ValuesOfEachElement) {
    // Each element stands behind the key v and is read back through that field. Nested braces are
    // flattened, so {{0,0},{32,16}} prints as [0,0,32,16], but one space before the brace keeps
    // the text a plain string. Numbers are read as far as they go: 12px gives 12 and 2.5e1x gives
    // 25. With no digits at all, an integer is null and a real is NaN.
    struct Case {
        std::string element;
        std::string expected;
    } cases[] = {
        {"<string>hello world</string>", "hello world"},
        {"<string>{{0,0},{32,16}}</string>", "[0,0,32,16]"},
        {"<string>{1, 2}</string>", "[1, 2]"},
        {"<string> {1,2}</string>", " {1,2}"},
        {"<string>{}</string>", "[]"},
        {"<string><![CDATA[a<b]]></string>", "a<b"},
        {"<string>\n  <![CDATA[x{y]]>\n</string>", "x{y"},
        {"<string><![CDATA[{4,5}]]></string>", "[4,5]"},
        {"<integer>12px</integer>", "12"},
        {"<integer>  -7</integer>", "-7"},
        {"<integer>0x1F</integer>", "31"},
        {"<integer>abc</integer>", "null"},
        {"<real>2.5e1x</real>", "25"},
        {"<real>abc</real>", "NaN"},
        {"<true/>", "true"},
        {"<false>ignored</false>", "false"},
        {"<data>AAEC</data>", "AAEC"},
        {"<unknown>1</unknown>", "null"},
        {"<array><integer>1</integer><bogus/><string>x</string></array>", "[1,null,x]"},
        {"<dict><key>in</key><true/></dict>", "{ in : true }"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(runtime::getField(top("<key>v</key>" + c.element), "v")), c.expected) << c.element;
    // A brace text is a list of texts, not numbers.
    Dynamic list = runtime::getField(top("<key>v</key><string>{2,4}</string>"), "v");
    // Printing cannot tell the two apart, since [2,4] looks the same for texts and for numbers, so
    // the type of an entry is checked.
    EXPECT_TRUE(list.arrayPtr()->get(0).isString());
}

TEST(PropertyList, KeyAndValuePairing) {
    // A key stays in force until another replaces it, so the second integer overwrites the first.
    EXPECT_EQ(text(top("<key>a</key><integer>1</integer><integer>2</integer>")), "{ a : 2 }");
    // The 9 comes before any key and is dropped; b replaces a before a value arrives, so a leaves
    // no field.
    EXPECT_EQ(text(top("<integer>9</integer><key>a</key><key>b</key><true/>")), "{ b : true }");
    EXPECT_EQ(text(top("<!-- note --><key> spaced key </key>text between<string>v</string>")), "{  spaced key  : v }");
}

TEST(PropertyList, TopDictionary) {
    // A top element that is no dictionary yields an empty object, not an error, and a dictionary
    // inside an array is not searched for.
    EXPECT_EQ(text(Dynamic(PropertyList::parse("<plist><array/></plist>"))), "{}");
    EXPECT_EQ(text(Dynamic(PropertyList::parse("<plist><array><dict><key>a</key><true/></dict></array></plist>"))), "{}");
    EXPECT_EQ(text(Dynamic(PropertyList::parse("<plist><dict><key>a</key><true/></dict><dict><key>b</key><true/></dict></plist>"))),
              "{ a : true }");
}

TEST(PropertyList, Dates) {
    EXPECT_EQ(localDate(PropertyList::parseDate("2021-03-04")), "2021-03-04 00:00:00");
    // The pattern may match anywhere in the text, so the x and y around the date are ignored.
    EXPECT_EQ(localDate(PropertyList::parseDate("x2021-03-04T05:06:07Zy")), "2021-03-04 05:06:07");
    // Without the closing Z the time is not taken, and the date alone gives midnight.
    EXPECT_EQ(localDate(PropertyList::parseDate("2021-03-04T05:06:07")), "2021-03-04 00:00:00");
    EXPECT_EQ(text(runtime::getField(top("<key>d</key><date>2021-03-04T05:06:07Z</date>"), "d")), "2021-03-04 05:06:07");
    try {
        PropertyList::parseDate("04/03/2021");
        FAIL();
    } catch (const runtime::ScriptException& e) {
        EXPECT_STREQ(e.what(), "Invalid date \"04/03/2021\" (only yyyy-mm-dd and yyyy-mm-ddThh:mm:ssZ supported)");
    }
    // A replaced pattern is used by the next read.
    std::string saved = PropertyList::_dateRegex;
    PropertyList::_dateRegex = R"((\d{4}-\d{2}-\d{2}) (\d{2}:\d{2}:\d{2}))";
    EXPECT_EQ(localDate(PropertyList::parseDate("2020-01-02 03:04:05")), "2020-01-02 03:04:05");
    // The pattern is static, so a replacement left in place would change the dates read by later
    // tests of the same process.
    PropertyList::_dateRegex = saved;
}

TEST(PropertyList, MalformedDocumentsFail) {
    struct Case {
        std::string doc;
        std::string error;
    } cases[] = {
        {plist("<key>a</key><string></string>"), "string does not have data"},
        {plist("<key>a</key><string/>"), "string does not have data"},
        {plist("<key></key><true/>"), "key does not have data"},
        {plist("<key>a</key><integer><b>1</b></integer>"), "integer does not only have data"},
        {plist("<key>a</key><data>x<![CDATA[y]]></data>"), "data does not only have data"},
        {plist("<key>a</key><date>04/03/2021</date>"), "Invalid date \"04/03/2021\" (only yyyy-mm-dd and yyyy-mm-ddThh:mm:ssZ supported)"},
        {"", "Null Object Reference"},
        {"<!-- only a comment -->", "Null Object Reference"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.doc), c.error) << c.doc;
    // Searching backwards from position 0 is a prefix test: it fixes the start of the message and
    // leaves the detail after it open.
    EXPECT_EQ(errorOf("<plist><dict><key>a</plist>").rfind("Invalid XML", 0), 0u);
}

// The depth limit must turn 100000 nested arrays into an error instead of exhausting the stack,
// and must still let 100 through.
TEST(PropertyList, DeepNestingIsRejected) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    EXPECT_EQ(errorOf(plist("<key>a</key>" + deep)), "Property list nested too deeply");
    std::string fine;
    for (int i = 0; i < 100; ++i) fine += "<array>";
    for (int i = 0; i < 100; ++i) fine += "</array>";
    EXPECT_EQ(errorOf(plist("<key>a</key>" + fine)), "no error");
}

TEST(PropertyList, ScriptsReachTheStatics) {
    const runtime::ClassInfo* c = runtime::Registry::findClass("animatlas.frames.PropertyList");
    // Ends the test here on a failed lookup, because c is dereferenced further down.
    ASSERT_NE(c, nullptr);
    Dynamic parsed = runtime::callField(Dynamic(c), "parse", std::vector<Dynamic>{Dynamic(plist("<key>n</key><integer>3</integer>"))});
    EXPECT_EQ(text(parsed), "{ n : 3 }");
    EXPECT_EQ(text(runtime::callField(Dynamic(c), "parseDate", std::vector<Dynamic>{Dynamic("2021-03-04")})), "2021-03-04 00:00:00");
    EXPECT_EQ(runtime::getField(Dynamic(c), "_dateRegex").stringValue(), PropertyList::_dateRegex);
    EXPECT_NE(Dynamic(c->create({})).as<PropertyList>(), nullptr);
}
