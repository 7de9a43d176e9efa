// Option entries on their own: defaults, type names, the stored value set at construction,
// and key-bind entries reading the name of the current input mode.
#include <gtest/gtest.h>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "options/Option.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace {

using options::Option;
using runtime::Dynamic;

// Builds single Option entries with no menu or driver and inspects what construction alone has
// done. An entry is tied to a field of the static settings record by name, so tests change that
// record first, call make(), and then read the entry or the record. Since this state is shared by
// the whole process, it is reset on both sides of every test.
class OptionEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::reset();
        // Key-bind entries depend on the current input mode, so a Controls instance is put in
        // place before any entry is built.
        backend::Controls::instance = runtime::make<backend::Controls>();
    }
    void TearDown() override { GameStatics::reset(); }
    // Passes the type name on exactly as given, because its spelling matters to the tests. Leaving
    // out the choices gives null, which differs from the empty array one test passes on purpose.
    static runtime::Ref<Option> make(const std::string& variable, const char* type, runtime::Ref<runtime::ArrayObj> choices = nullptr) {
        return runtime::make<Option>("Row", std::nullopt, variable, std::string(type), choices);
    }
};

TEST_F(OptionEntryTest, PercentEntriesKeepTheirDefaultAndGetPercentSteps) {
    auto splash = make("splashAlpha", "percent");
    // The setting's own default of 0.6 wins over the percent type's. A field that doesn't exist
    // has none, so that entry falls back to 1, while range, step and format come out the same for
    // both.
    EXPECT_EQ(runtime::toFloat(splash->defaultValue), 0.6);
    auto missing = make("noSuchField", "percent");
    EXPECT_EQ(runtime::toFloat(missing->defaultValue), 1);
    for (const auto& entry : {splash, missing}) {
        EXPECT_EQ(runtime::toFloat(entry->changeValue), 0.01);
        EXPECT_EQ(runtime::toFloat(entry->minValue), 0);
        EXPECT_EQ(runtime::toFloat(entry->maxValue), 1);
        EXPECT_EQ(entry->scrollSpeed, 0.5);
        EXPECT_EQ(entry->decimals, 2);
        EXPECT_EQ(entry->displayFormat, "%v%");
    }
}

TEST_F(OptionEntryTest, StringEntriesDefaultToTheirFirstChoiceAndFindTheStoredOne) {
    // Set before the entry is built, because the constructor looks up the stored value: "B" is at
    // index 1 although the default is "A". A stored "Z" matches no choice and gives index 0.
    backend::ClientPrefs::data->timeBarType = "B";
    auto entry = make("timeBarType", "string", runtime::makeArray({"A", "B", "C"}));
    EXPECT_EQ(runtime::toString(entry->defaultValue), "A");
    EXPECT_EQ(entry->curOption, 1);
    backend::ClientPrefs::data->timeBarType = "Z";
    EXPECT_EQ(make("timeBarType", "string", runtime::makeArray({"A", "B"}))->curOption, 0);
    // No choices: the default setting stays.
    EXPECT_EQ(runtime::toString(make("pauseMusic", "string", runtime::makeArray())->defaultValue), "Interlude");
}

TEST_F(OptionEntryTest, TypeNamesNormaliseButOnlyExactNamesGetDefaults) {
    // Aliases match regardless of case and outer spaces, so "INTEGER " reads as int. "Float" is
    // recognised but keeps its spelling, and an unknown name such as "slider" reads as bool.
    struct Case {
        const char* given;
        const char* reads;
    } cases[] = {{"INTEGER ", "int"}, {"fl", "float"}, {"Float", "Float"}, {"str", "string"}, {"key", "keybind"}, {"slider", "bool"}, {"percent", "percent"}};
    for (const Case& c : cases) EXPECT_EQ(make("ratingOffset", c.given)->get_type(), c.reads) << c.given;
    // An alias gets no type-specific step: the setting's default stays, and a key alias no records.
    auto alias = make("noSuchField", "INTEGER ");
    EXPECT_TRUE(alias->defaultValue.isNull());
    // The type reads back as keybind, yet the key records are made only for that exact name.
    EXPECT_FALSE(make("noSuchField", "key")->keys);
}

TEST_F(OptionEntryTest, AMissingStoredValueTakesTheDefaultAndAPresentOneStays) {
    // A null field counts as missing, so construction writes the default into the record itself,
    // here a list even though the entry was declared as a float.
    backend::ClientPrefs::data->comboOffset = nullptr;
    auto entry = make("comboOffset", "float");
    EXPECT_TRUE(entry->value().isArray());  // the default list was stored
    backend::ClientPrefs::data->ratingOffset = 7;
    // The entry is discarded: building it is the only step that could overwrite the 7.
    make("ratingOffset", "int");
    EXPECT_EQ(backend::ClientPrefs::data->ratingOffset, 7);
}

TEST_F(OptionEntryTest, KeyBindEntriesStartWithTwoSeparateRecordsOfNoKey) {
    auto entry = make("pauseMusic", "keybind");
    EXPECT_EQ(runtime::toString(entry->defaultValue), "");
    EXPECT_NE(entry->keys.get(), entry->defaultKeys.get());
    // Changing the current binding must not touch the default one. If both shared a record, "Q"
    // would show up in the defaults and a reset would have nothing to go back to.
    entry->keys->set("keyboard", "Q");
    EXPECT_EQ(runtime::toString(entry->defaultKeys->get("keyboard")), "NONE");
    EXPECT_EQ(runtime::toString(entry->defaultKeys->get("gamepad")), "NONE");
}

TEST_F(OptionEntryTest, TextGoesThroughTheValueText) {
    auto entry = make("ratingOffset", "int");
    // Until a child is set there is no text at all; after that the entry reads and writes the
    // child's text, and lookup by field name gives the same string.
    EXPECT_FALSE(entry->get_text());
    entry->child = runtime::make<objects::Alphabet>(0, 0, "x", false);
    entry->set_text(std::nullopt);
    EXPECT_EQ(entry->get_text(), "");
    entry->set_text(std::string("12ms"));
    EXPECT_EQ(runtime::toString(runtime::getField(Dynamic(entry), "text")), "12ms");
}

}  // namespace
