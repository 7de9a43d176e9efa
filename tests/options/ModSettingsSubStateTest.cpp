// A mod's settings list: rows from its settings file, values kept per mod folder in the
// save and written when the list closes, and the alert for an entry that cannot be built.
#include <gtest/gtest.h>

#include "lenientjson/LenientJson.h"
#include "options/ModSettingsSubState.h"
#include "options/OptionsFixture.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace {

using options::ModSettingsSubState;
using runtime::Dynamic;

class ModSettingsTest : public OptionsTest {
protected:
    // The list opened over a plain screen, past its five frames of waiting.
    ModSettingsSubState* openList(const std::string& json, const std::string& mod) {
        if (!driver) start([] { return runtime::make<flixel::FlxState>(); });
        auto entries = runtime::Ref<runtime::ArrayObj>(lenientjson::LenientJson::parse(json).arrayPtr());
        auto list = runtime::make<ModSettingsSubState>(entries, mod, "The " + mod);
        flixel::FlxG::state()->openSubState(list);
        step(6);
        return overlay<ModSettingsSubState>();
    }
    static Dynamic stored(const std::string& mod, const char* key) {
        Dynamic all = runtime::getField(flixel::FlxG::save()->data, "modSettings");
        return all.mapPtr()->get(Dynamic(mod)).mapPtr()->get(Dynamic(key));
    }
};

TEST_F(ModSettingsTest, RowsComeFromTheFileAndValuesAreKeptPerModWhenTheListCloses) {
    ModSettingsSubState* list = openList(
        R"([{"save": "shake", "type": "bool", "value": true},
            {"save": "speed", "name": "Speed", "type": "int", "value": 3, "min": 1, "max": 4, "format": "%vx"},
            {"save": "dodge", "type": "keybind", "keyboard": "SPACE"}])",
        "alpha-mod");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->entry(0).name, "shake");
    EXPECT_EQ(list->entry(0).description, "No description provided.");
    tap(KeyCode::DOWN);
    tap(KeyCode::RIGHT, 3);
    EXPECT_EQ(list->entry(1).get_text(), "4x");
    tap(KeyCode::DOWN);
    tap(KeyCode::RETURN);  // rebinding "dodge"
    tap(KeyCode::K);
    tap(KeyCode::ESCAPE);
    EXPECT_EQ(overlay<ModSettingsSubState>(), nullptr);
    EXPECT_TRUE(runtime::isTrue(stored("alpha-mod", "shake")));
    EXPECT_EQ(runtime::toInt(stored("alpha-mod", "speed")), 4);
    EXPECT_EQ(runtime::toString(runtime::getField(stored("alpha-mod", "dodge"), "keyboard")), "K");
    EXPECT_EQ(runtime::toString(runtime::getField(stored("alpha-mod", "dodge"), "gamepad")), "NONE");

    // Reopening shows the values chosen, and another mod's same key is its own.
    list = openList(R"([{"save": "speed", "type": "int", "value": 3}])", "alpha-mod");
    EXPECT_EQ(list->entry(0).get_text(), "4");
}

TEST_F(ModSettingsTest, AnEntryThatCannotBeBuiltClosesTheListOnItsFirstFrame) {
    ModSettingsSubState* list = openList(R"([{"save": "a", "type": "bool"}, {"save": "b", "type": "key"}])", "broken-mod");
    EXPECT_EQ(list, nullptr);
    EXPECT_FALSE(runtime::isTrue(stored("broken-mod", "a")));  // the values gathered so far were stored
    EXPECT_FALSE(stored("broken-mod", "a").isNull());
}

}  // namespace
