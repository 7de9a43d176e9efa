// The chart check's messages quote the offending value, shortly: a value of any size leaves
// room on the error box for its heading and its explanation.
#include <gtest/gtest.h>

#include "backend/ChartCheck.h"
#include "runtime/JsonReader.h"

namespace {

std::string problemOf(const std::string& json) { return backend::ChartCheck::problem(runtime::parseJson(json)).value_or(""); }

TEST(ChartCheck, QuotesAShortExcerptOfTheOffendingValue) {
    // "notes" an object of 190 sections, as a chart of another format has it.
    std::string sections = "{";
    for (int i = 0; i < 190; ++i)
        sections += (i ? ",\"" : "\"") + std::to_string(i) + "\": {\"sectionNotes\": [[0, 1, 0], [375, 2, 281.25]], \"mustHitSection\": true}";
    sections += "}";
    const std::string message = problemOf("{\"bpm\": 160, \"notes\": " + sections + "}");
    EXPECT_EQ(message.rfind("The chart's \"notes\" is {", 0), 0u) << message;
    EXPECT_NE(message.find(": it must be a list of sections."), std::string::npos) << message;
    EXPECT_LT(message.size(), 200u) << message;
    EXPECT_NE(message.find("characters)"), std::string::npos) << message;

    // A long text is cut whole letters at a time; a short value stands whole.
    std::string letters;
    for (int i = 0; i < 40; ++i) letters += "\xC3\xA9";  // é
    const std::string cut = problemOf("{\"bpm\": \"" + letters + "\"}");
    EXPECT_NE(cut.find(" is \"" + letters.substr(0, 58) + "... (82 characters): "), std::string::npos) << cut;
    EXPECT_EQ(problemOf("{\"bpm\": -1}"), "The chart's tempo (\"bpm\") is -1: it must be a number above 0 and at most 10000.");
}

}  // namespace
