/*
 * Checks the settings record, its lookups by name and the key bindings in memory, without a save
 * file. The record's field list and constructor are reached through the class registry, while the
 * other tests go through the static data of ClientPrefs, which the ratings read as well. That data
 * is shared by the whole process and no fixture resets it, so a test that changes a value has to
 * put it back before it ends.
 */
#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "backend/Rating.h"
#include "runtime/Access.h"

using backend::ClientPrefs;
using runtime::Dynamic;

TEST(SaveVariables, FieldsInDeclarationOrderWithDefaults) {
    auto names = runtime::classOf<backend::SaveVariables>().instanceFieldNames();
    // Order and count matter because constructor arguments fill the fields by position. Looking at
    // the first, the last and one in between catches a field that was added, removed or moved
    // across them.
    ASSERT_EQ(names.size(), 37u);
    EXPECT_EQ(names.front(), "downScroll");
    EXPECT_EQ(names[28], "gameplaySettings");
    EXPECT_EQ(names.back(), "discordRPC");
    Dynamic record(runtime::make<backend::SaveVariables>());
    EXPECT_EQ(runtime::toString(runtime::getField(record, "splashSkin")), "Lumen");
    EXPECT_EQ(runtime::toString(runtime::getField(record, "comboOffset")), "[-418,-288,-326,-243]");
    // colours are ARGB values held as 32-bit integers
    EXPECT_EQ(runtime::toString(runtime::getField(record, "arrowRGB").arrayPtr()->get(0)), "[-4043879,-1,-12837034]");
}

TEST(SaveVariables, ConstructorArgumentsReplaceDefaultsInOrder) {
    const runtime::ClassInfo& c = runtime::classOf<backend::SaveVariables>();
    // The values go to the first three fields in order. The null in second place leaves
    // middleScroll false, and the fields after the third need no argument.
    std::vector<Dynamic> args{true, Dynamic(), false};
    Dynamic record(c.create(args));
    EXPECT_TRUE(runtime::isTrue(runtime::getField(record, "downScroll")));
    EXPECT_FALSE(runtime::isTrue(runtime::getField(record, "middleScroll")));
    EXPECT_FALSE(runtime::isTrue(runtime::getField(record, "opponentStrums")));
}

TEST(ClientPrefs, RecordsAreSeparate) {
    EXPECT_NE(ClientPrefs::data.get(), ClientPrefs::defaultData.get());
    // The nested maps must differ too, or an edit to a live gameplay setting would change the
    // defaults along with it.
    EXPECT_NE(ClientPrefs::data->gameplaySettings.get(), ClientPrefs::defaultData->gameplaySettings.get());
}

TEST(ClientPrefs, GameplaySettingFallsBackToDefaults) {
    EXPECT_FALSE(runtime::isTrue(ClientPrefs::getGameplaySetting("botplay")));
    // The caller's own default counts only when the third argument is true: without it an unknown
    // name gives null, with it the same call gives 5.
    EXPECT_TRUE(ClientPrefs::getGameplaySetting("nothing", 5).isNull());
    EXPECT_EQ(ClientPrefs::getGameplaySetting("nothing", 5, true).intValue(), 5);
    ClientPrefs::data->gameplaySettings->set("songspeed", 1.5);
    EXPECT_EQ(ClientPrefs::getGameplaySetting("songspeed").number(), 1.5);
    ClientPrefs::data->gameplaySettings->set("songspeed", 1.0);
}

TEST(ClientPrefs, RatingWindowsComeFromTheSettings) {
    ClientPrefs::data->goodWindow = 70;
    // A rating finds its window under its name followed by Window, so the second one reads
    // goodWindow, set to 70 above.
    auto list = backend::Rating::loadDefault();
    EXPECT_EQ(*list->items[0].as<backend::Rating>()->hitWindow, 45);
    EXPECT_EQ(*list->items[1].as<backend::Rating>()->hitWindow, 70);
    EXPECT_FALSE(list->items[3].as<backend::Rating>()->hitWindow.has_value());  // no "shitWindow" field
    ClientPrefs::data->goodWindow = 90;
    EXPECT_EQ(*list->items[1].as<backend::Rating>()->hitWindow, 70);  // a built list keeps its window
}

TEST(ClientPrefs, KeyBindingsResetAndClear) {
    ClientPrefs::loadDefaultKeys();
    auto keys = [](const runtime::Ref<runtime::MapObj>& map, const char* action) { return runtime::toString(map->get(action)); };
    EXPECT_EQ(keys(ClientPrefs::keyBinds, "accept"), "[32,13]");
    EXPECT_EQ(keys(ClientPrefs::keyBinds, "reset"), "[82]");
    EXPECT_EQ(keys(ClientPrefs::gamepadBinds, "accept"), "[0,7]");
    EXPECT_FALSE(ClientPrefs::gamepadBinds->exists("volume_up"));

    ClientPrefs::keyBinds->get("accept").arrayPtr()->items[0] = 75;  // rebound in place
    ClientPrefs::gamepadBinds->get("accept").arrayPtr()->items[0] = 3;
    EXPECT_EQ(keys(ClientPrefs::defaultKeys, "accept"), "[32,13]");  // defaults share no list
    // The argument picks the device: false restores the keyboard and leaves the pad's edited [3,7]
    // alone, and true restores the pad.
    ClientPrefs::resetKeys(false);
    EXPECT_EQ(keys(ClientPrefs::keyBinds, "accept"), "[32,13]");
    EXPECT_EQ(keys(ClientPrefs::gamepadBinds, "accept"), "[3,7]");
    ClientPrefs::resetKeys(true);
    EXPECT_EQ(keys(ClientPrefs::gamepadBinds, "accept"), "[0,7]");

    // -1 marks a slot without a key. clearInvalidKeys takes out each one, so [-1,82] becomes [82],
    // and [-1,-1] becomes an empty list and not null.
    ClientPrefs::keyBinds->set("reset", runtime::toDynamic(std::vector<int>{-1, 82}));
    ClientPrefs::clearInvalidKeys("reset");
    EXPECT_EQ(keys(ClientPrefs::keyBinds, "reset"), "[82]");
    ClientPrefs::keyBinds->set("reset", runtime::toDynamic(std::vector<int>{-1, -1}));
    ClientPrefs::clearInvalidKeys("reset");
    EXPECT_EQ(keys(ClientPrefs::keyBinds, "reset"), "[]");
    // Without an argument the keyboard is restored as well, even from an emptied list. This also
    // leaves the shared bindings at their defaults for the tests that follow.
    ClientPrefs::resetKeys();
    EXPECT_EQ(keys(ClientPrefs::keyBinds, "reset"), "[82]");
}
