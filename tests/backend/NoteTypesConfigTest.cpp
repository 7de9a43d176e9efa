/*
 * Checks how custom note type files are read into property paths with typed values, and how those
 * entries are applied to a note. A file is parsed on its first load and its entries stay in a
 * static cache, so later file changes go unnoticed until clearNoteTypesData is called. The tests
 * write a file, apply or load it by name, and inspect the note, the entries, the console output or
 * loadErrors.
 */
#include "backend/NoteTypesConfig.h"

#include <cmath>

#include "backend/TempTree.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/MapObj.h"
#include "runtime/Values.h"

using backend::NoteTypesConfig;
using runtime::Dynamic;

namespace {

TEST(NoteTypeValues, ValuesAreTypedByTheirText) {
    struct Case {
        const char* text;
        runtime::ValueKind kind;
        const char* shown;
    };
    // An opening quote makes a string and drops the first and last characters, which is why
    // 'unclosed loses its d. Words are matched with their case, so True is null. Without a dot a
    // number is read as an integer from its leading part, so 2abc gives 2; 0xFF0000 is 255 * 65536
    // = 16711680.
    const Case cases[] = {
        {"'noteSkins/custom'", runtime::ValueKind::String, "noteSkins/custom"},
        {"\"quoted\"", runtime::ValueKind::String, "quoted"},
        {"'unclosed", runtime::ValueKind::String, "unclose"},
        {"true", runtime::ValueKind::Bool, "true"},
        {"false", runtime::ValueKind::Bool, "false"},
        {"null", runtime::ValueKind::Null, "null"},
        {"True", runtime::ValueKind::Null, "null"},
        {"hello", runtime::ValueKind::Null, "null"},
        {"0xFF0000", runtime::ValueKind::Int, "16711680"},
        {"-12", runtime::ValueKind::Int, "-12"},
        {"2abc", runtime::ValueKind::Int, "2"},
        {"1.5", runtime::ValueKind::Float, "1.5"},
        {"1.5x", runtime::ValueKind::Float, "1.5"},
        {"", runtime::ValueKind::Null, "null"},
    };
    for (const Case& c : cases) {
        Dynamic v = NoteTypesConfig::_interpretValue(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(runtime::toString(v), c.shown) << c.text;
    }
    // The dot alone selects the float path, so text that is no number gives NaN there instead of
    // null. NaN equals nothing, not even itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(NoteTypesConfig::_interpretValue("a.b").floatValue()));
}

class NoteTypesTest : public TempTree {
protected:
    void SetUp() override {
        TempTree::SetUp();
        // The cache is static and would carry entries from one test into the next.
        NoteTypesConfig::clearNoteTypesData();
    }
    // A stand-in note: the applier only reaches it by field name.
    static Dynamic note() {
        auto n = runtime::makeAnon();
        n->set("texture", Dynamic(""));
        n->set("multSpeed", Dynamic(1));
        n->set("noteType", Dynamic("custom"));
        // The nested object, the list of lists and the map below each give the path code a
        // different kind of container to walk through.
        auto rgb = runtime::makeAnon();
        rgb->set("r", Dynamic(0));
        n->set("rgbShader", Dynamic(rgb));
        n->set("offsets", Dynamic(runtime::makeArray({Dynamic(runtime::makeArray({0, 0}))})));
        n->set("extraData", Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String)));
        return Dynamic(n);
    }
};

TEST_F(NoteTypesTest, LinesSetTypedValuesByPropertyPath) {
    // The first line has leading spaces, a colon and a carriage return, none of which may end up
    // in the name or value. The line without a separator is passed over, and the lines after it
    // still apply.
    write("assets/shared/custom_notetypes/custom.txt",
          "  texture: 'noteSkins/custom'\r\n"
          "multSpeed = 1.5\n"
          "this line has no separator\n"
          "rgbShader.r = 0xFF0000\n"
          "offsets[0][1] = 7\n"
          "extraData.myKey = 'abc'\n"
          "extraData.other.more = 'def'\n"
          "noteType = x\n"
          "missing.field = 1\n"
          "a = b:c\n");
    Dynamic n = note();
    // Rejected fields are reported on standard output, so the capture has to start before the data
    // is applied.
    testing::internal::CaptureStdout();
    NoteTypesConfig::applyNoteTypeData(n, "custom");
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(runtime::toString(runtime::getField(n, "texture")), "noteSkins/custom");
    EXPECT_EQ(runtime::getField(n, "multSpeed").floatValue(), 1.5);
    EXPECT_EQ(runtime::getField(runtime::getField(n, "rgbShader"), "r").intValue(), 16711680);
    EXPECT_EQ(runtime::toString(runtime::getField(n, "offsets")), "[[0,7]]");
    runtime::MapObj* extra = runtime::getField(n, "extraData").mapPtr();
    EXPECT_EQ(runtime::toString(extra->get(Dynamic("myKey"))), "abc");
    // A path into a map stops at the first key: extraData.other.more stores the value under
    // "other" and ignores the rest.
    EXPECT_EQ(runtime::toString(extra->get(Dynamic("other"))), "def");
    // The file tries to set noteType, but the note must keep its own type.
    EXPECT_EQ(runtime::toString(runtime::getField(n, "noteType")), "custom");
    EXPECT_NE(log.find("Invalid field:missing"), std::string::npos) << log;
    // ":" wins over "=": the path is "a = b" and the value c (an unquoted word: null).
    Dynamic entries(NoteTypesConfig::loadNoteTypeData("custom"));
    EXPECT_EQ(runtime::toString(entries.arrayPtr()->items.back()), "{ property : [a = b], value : null }");
}

TEST_F(NoteTypesTest, EntriesAreCachedAndAMissingFileGivesNone) {
    write("assets/shared/custom_notetypes/cached.txt", "multSpeed = 2");
    EXPECT_EQ(NoteTypesConfig::loadNoteTypeData("cached")->length(), 1);
    write("assets/shared/custom_notetypes/cached.txt", "multSpeed = 3\ntexture: 'x'");
    Dynamic n = note();
    NoteTypesConfig::applyNoteTypeData(n, "cached");
    // Still 2 from the cached first version; the rewritten file is read only after the clear
    // below, and then gives two entries.
    EXPECT_EQ(runtime::getField(n, "multSpeed").intValue(), 2);
    EXPECT_EQ(NoteTypesConfig::loadNoteTypeData("absent")->length(), 0);
    // A missing file is cached too, as an empty list.
    EXPECT_TRUE(NoteTypesConfig::noteTypesData->exists(Dynamic("absent")));
    NoteTypesConfig::clearNoteTypesData();
    EXPECT_EQ(NoteTypesConfig::loadNoteTypeData("cached")->length(), 2);
}

// Every entry is applied to every note of the type: a property is kept once, with its last
// value, and a file of millions of lines is read up to its limit and says so.
TEST_F(NoteTypesTest, APropertyIsAppliedOnceAndLongFilesAreCut) {
    write("assets/shared/custom_notetypes/again.txt", "multSpeed = 1.5\ntexture: 'a'\n multSpeed = 3\nmultSpeed . x = 1");
    // The repeated property keeps its first position but takes the last value, 3. Spaces around
    // the dot are trimmed, and multSpeed.x is a different path from multSpeed, so it stays a
    // separate entry.
    EXPECT_EQ(runtime::toString(Dynamic(NoteTypesConfig::loadNoteTypeData("again"))),
              "[{ property : [multSpeed], value : 3 },{ property : [texture], value : a },{ property : [multSpeed,x], value : 1 }]");
    EXPECT_EQ(NoteTypesConfig::loadErrors, "");

    std::string lines;
    // The values count up from 0, so the value that survives shows where reading stopped: with a
    // limit of 1000 lines it is 999, not 1199.
    for (size_t i = 0; i < NoteTypesConfig::kMaxLines + 200; ++i) lines += "multSpeed = " + std::to_string(i) + "\n";
    write("assets/shared/custom_notetypes/long.txt", lines);
    Dynamic n = note();
    testing::internal::CaptureStdout();
    NoteTypesConfig::applyNoteTypeData(n, "long");
    // The second call uses the cached entries, so the error text checked below appears once, not
    // twice.
    NoteTypesConfig::applyNoteTypeData(note(), "long");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(NoteTypesConfig::loadNoteTypeData("long")->length(), 1);
    EXPECT_EQ(runtime::getField(n, "multSpeed").intValue(), static_cast<int32_t>(NoteTypesConfig::kMaxLines) - 1);
    EXPECT_EQ(NoteTypesConfig::loadErrors, "ERROR ON LOADING custom_notetypes/long.txt: only its first 1000 lines are read\n");
    NoteTypesConfig::clearNoteTypesData();
    EXPECT_EQ(NoteTypesConfig::loadErrors, "");
}

TEST_F(NoteTypesTest, IndexesNeverGrowAListByAJump) {
    // The list starts with one element. Index 99999999 is refused with a message, while index 1
    // equals the current length and appends, giving a length of 2.
    write("assets/shared/custom_notetypes/big.txt", "offsets[99999999] = 1\noffsets[1] = 5");
    Dynamic n = note();
    testing::internal::CaptureStdout();
    NoteTypesConfig::applyNoteTypeData(n, "big");
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Index 99999999 is out of bounds"), std::string::npos) << log;
    EXPECT_EQ(runtime::getField(n, "offsets").arrayPtr()->length(), 2);
}

}  // namespace
