// The script vocabulary, the plain field paths, the script sprite's offsets and the mod
// settings lookup.
#include "ScriptFixture.h"
#include "backend/ClientPrefs.h"
#include "flixel/FlxG.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/util/FlxSave.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ModchartSprite.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"
#include "support/GameFolder.h"

using flixel::tweens::FlxEase;
using lumenlua::LuaUtils;
using runtime::Dynamic;

namespace {

// Checks the helpers that turn a script's words, paths and setting names into engine values,
// mostly by calling LuaUtils directly. They still need the fixture's play screen, because tags and
// variables are looked up in its modchartSprites and variables maps. An ease comes back as a
// callable Dynamic, so it is judged by the number it gives for a sample time. The settings tests
// work on a JSON file and on the save data, where looked-up values are remembered per mod.
double easeAt(const Dynamic& ease, double t) {
    const Dynamic arg(t);
    return runtime::toFloat(runtime::call(ease, runtime::Args(&arg, 1)));
}

class ScriptVocabulary : public ScriptFixture {};

}  // namespace

TEST_F(ScriptVocabulary, NamesSelectTheirEntryAfterLowerCasingAndTrimming) {
    // Only outer blanks are trimmed: ' BackInOut ' finds its ease, while the inner blank of 'back
    // in' makes it unknown, which gives linear like the empty name.
    const struct {
        const char* name;
        double (*ease)(double);
    } eases[] = {{" BackInOut ", &FlxEase::backInOut}, {"back in", &FlxEase::linear}, {"smoothstepout", &FlxEase::smoothStepOut},
                 {"linear", &FlxEase::linear},        {"", &FlxEase::linear},        {"ELASTICOUT", &FlxEase::elasticOut}};
    // At 0 and 1 different eases give the same value, so the sample is taken at 0.3, where they
    // differ.
    for (const auto& c : eases) EXPECT_DOUBLE_EQ(easeAt(LuaUtils::getTweenEaseByString(c.name), 0.3), c.ease(0.3)) << c.name;

    // The numbers are FlxTween's type flags. An empty or unknown name gives 8, ONESHOT, so a
    // mistyped type plays once instead of failing.
    const std::pair<const char*, int32_t> types[] = {{"LOOP", 2}, {"looping", 2}, {" pingpong ", 4}, {"persist", 1}, {"backward", 16}, {"", 8}, {"x", 8}};
    for (const auto& [name, type] : types) EXPECT_EQ(LuaUtils::getTweenTypeByString(name), type) << name;

    // Here 0 is a real mode, add, so it cannot stand for an unknown name; an empty name gives 10,
    // normal.
    const std::pair<const char*, int32_t> blends[] = {{"Screen", 12}, {" add", 0}, {"normal", 10}, {"", 10}, {"subtract", 14}};
    for (const auto& [name, mode] : blends) EXPECT_EQ(LuaUtils::blendModeFromString(name), mode) << name;
}

TEST_F(ScriptVocabulary, TweenOptionsResolveTheirNamesAndKeepTheRest) {
    auto options = runtime::makeAnon();
    options->set(runtime::Symbol("type"), Dynamic("PingPong"));
    options->set(runtime::Symbol("ease"), Dynamic("quadOut"));
    options->set(runtime::Symbol("startDelay"), Dynamic(0.5));
    options->set(runtime::Symbol("onComplete"), Dynamic("finished"));
    // Only type and ease are resolved. The onComplete name stays a string, and the missing
    // loopDelay stays null instead of becoming 0.
    const auto record = LuaUtils::getLuaTween(Dynamic(options));
    EXPECT_EQ(record->type, 4);
    EXPECT_DOUBLE_EQ(easeAt(record->ease, 0.3), FlxEase::quadOut(0.3));
    EXPECT_EQ(runtime::toFloat(record->startDelay), 0.5);
    EXPECT_EQ(runtime::toString(record->onComplete), "finished");
    EXPECT_TRUE(record->loopDelay.isNull());
    // An empty record is valid and gets the defaults: type 8 and a linear ease, which returns 0.3
    // for 0.3. A null record throws, so a caller has to pass one even when it has nothing to set.
    const auto empty = LuaUtils::getLuaTween(Dynamic(runtime::makeAnon()));
    EXPECT_EQ(empty->type, 8);
    EXPECT_DOUBLE_EQ(easeAt(empty->ease, 0.3), 0.3);
    EXPECT_THROW(LuaUtils::getLuaTween(Dynamic()), std::exception);
}

TEST_F(ScriptVocabulary, PathsAndTaggedObjects) {
    auto sprite = runtime::make<lumenlua::ModchartSprite>(5, 6);
    sprite->scale().set(2, 3);
    // plain fields only: a bracketed part is a field of that literal name
    EXPECT_EQ(runtime::toFloat(LuaUtils::getGroupStuff(Dynamic(sprite), "scale.x")), 2);
    EXPECT_TRUE(LuaUtils::getGroupStuff(Dynamic(sprite), "scale[0]").isNull());
    LuaUtils::setGroupStuff(Dynamic(sprite), "scale.y", Dynamic(4.5));
    EXPECT_EQ(sprite->scale().y, 4.5);

    play().modchartSprites->set(Dynamic("box"), Dynamic(sprite));
    // 'x' is now both a screen variable and a field of the sprite. The variable wins in both
    // directions: the read gives 99, and writing 1 changes the variable while sprite->x stays 5.
    play().variables->set(Dynamic("x"), Dynamic(99));
    EXPECT_EQ(runtime::toFloat(LuaUtils::getVarInArray(LuaUtils::getObjectDirectly("box"), "x")), 99);  // a variable hides the field
    LuaUtils::setVarInArray(Dynamic(sprite), "x", Dynamic(1));
    EXPECT_EQ(sprite->x, 5);
    EXPECT_EQ(runtime::toInt(play().variables->get(Dynamic("x"))), 1);

    EXPECT_EQ(LuaUtils::tweenPrepare("none", "box").objectPtr(), sprite.get());
    // The parts after the tag are followed as fields, so the target is the scale point itself and
    // not the sprite. Comparing pointers proves that no copy is handed out.
    EXPECT_EQ(LuaUtils::tweenPrepare("none", "box.scale").objectPtr(), sprite->get_scale().get());
    // The local reference keeps the sprite in memory after its map entry is gone, so isDestroyed
    // can still be asked.
    LuaUtils::resetSpriteTag("box");
    EXPECT_FALSE(play().modchartSprites->exists(Dynamic("box")));
    EXPECT_TRUE(sprite->isDestroyed());
}

// A write by index past an array's end grows it, and one past the array limit fails before
// anything is allocated.
TEST_F(ScriptVocabulary, AnIndexedWriteGrowsAnArrayWithinItsLimit) {
    auto owner = runtime::makeAnon();
    owner->set("list", Dynamic(runtime::makeArray({1, 2})));
    // The array has indexes 0 and 1, so writing index 3 fills the gap at 2 with null and leaves
    // four items. The refused write below must leave those four as they are.
    LuaUtils::setVarInArray(Dynamic(owner), "list[3]", Dynamic(7));
    EXPECT_EQ(runtime::toString(owner->get("list")), "[1,2,null,7]");
    EXPECT_THROW(LuaUtils::setVarInArray(Dynamic(owner), "list[2000000000]", Dynamic(1)), runtime::ScriptException);
    EXPECT_EQ(owner->get("list").arrayPtr()->items.size(), 4u);
}

TEST_F(ScriptVocabulary, AScriptSpritesOffsetFollowsTheAnimationsThatHaveOne) {
    auto sprite = runtime::make<lumenlua::ModchartSprite>();
    sprite->addOffset("left", 5, -3);
    sprite->addOffset("still");
    sprite->playAnim("left");
    EXPECT_EQ(sprite->offset().x, 5);
    EXPECT_EQ(sprite->offset().y, -3);
    // An animation without an offset keeps the last one, here 5 from 'left'. 'still' was added
    // without numbers, which counts as 0, 0 and does reset it.
    sprite->playAnim("unlisted");
    EXPECT_EQ(sprite->offset().x, 5);
    sprite->playAnim("still");
    EXPECT_EQ(sprite->offset().x, 0);
    // A number cannot stand in for the offsets map, so the field reads back as null and not as 3.
    runtime::setField(Dynamic(sprite), "animOffsets", Dynamic(3));
    EXPECT_TRUE(runtime::getField(Dynamic(sprite), "animOffsets").isNull());
    // The preference is read when a sprite is made, so it has to change before the make call.
    backend::ClientPrefs::data->antialiasing = false;
    EXPECT_FALSE(runtime::make<lumenlua::ModchartSprite>()->antialiasing);
}

namespace {

// Each test starts with empty save data, as a value remembered by an earlier test would win over
// the default in the file.
class ModSettings : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        flixel::FlxG::save()->data = Dynamic(runtime::makeAnon());
    }
    Dynamic setting(const char* key, const char* mod = "pack") { return LuaUtils::getModSetting(key, std::string(mod)); }
    // Runs the lookup for its message alone: the value is dropped and what it wrote to standard
    // output is returned.
    std::string printedBy(const char* key, const char* mod = "pack") {
        testing::internal::CaptureStdout();
        setting(key, mod);
        return testing::internal::GetCapturedStdout();
    }
    support::GameFolder folder;
};

}  // namespace

TEST_F(ModSettings, ThePlayersValueWinsOverTheFilesDefaultWhichIsRemembered) {
    // The first entry for a key wins, so speed is 3 and not 9. A keybind without a gamepad key
    // gets NONE, an entry without a value is reported as not found, and one without a save key
    // does not disturb the others.
    folder.write("mods/pack/data/settings.json", R"([
        {"save": "speed", "type": "number", "value": 3},
        {"save": "speed", "value": 9},
        {"save": "jump", "type": "keybind", "keyboard": "SPACE"},
        {"save": "noValue", "type": "bool"},
        {"name": "no save key"}
    ])");
    EXPECT_EQ(runtime::toInt(setting("speed")), 3);
    EXPECT_EQ(runtime::toString(setting("jump")), "{ keyboard : SPACE, gamepad : NONE }");
    EXPECT_NE(printedBy("noValue").find("getModSetting: \"noValue\" could not be found inside pack's settings!"), std::string::npos);
    auto* all = runtime::getField(flixel::FlxG::save()->data, "modSettings").mapPtr();
    ASSERT_NE(all, nullptr);
    // The first lookup stored the default in the save data under the mod's name. Changing it there
    // plays the part of the player's choice, so 7 is returned although the file still says 3.
    all->get(Dynamic("pack")).mapPtr()->set(Dynamic("speed"), Dynamic(7));
    EXPECT_EQ(runtime::toInt(setting("speed")), 7);

    std::filesystem::remove("mods/pack/data/settings.json");
    EXPECT_NE(printedBy("speed").find("getModSetting: mods/pack/data/settings.json could not be found!"), std::string::npos);
    // With the file gone the remembered values go too: the mod's whole entry is dropped, including
    // the 7.
    EXPECT_FALSE(all->exists(Dynamic("pack")));
}

// A list that breaks off must end in a null answer, not an exception. The alert goes to standard
// error, unlike the lines for missing files and keys, which go to standard output.
TEST_F(ModSettings, AFileThatDoesNotParseAlertsAndTheLookupGoesOn) {
    folder.write("mods/pack/data/settings.json", "[{\"save\": ");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LuaUtils::getModSetting("speed", std::string("pack")).isNull());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Mod name: "), std::string::npos);
    folder.write("mods/null/data/settings.json", "{\"save\": \"x\", \"value\": 1}");  // not a list: declares nothing
    EXPECT_TRUE(LuaUtils::getModSetting("x").isNull());
}
