// The game's HScript host without a running song: its mod folder and origin, its helper
// functions, and what the Lua bridge's entry points report.
#include "lumenlua/HScript.h"

#include <filesystem>
#include <fstream>

#include "backend/Mods.h"
#include "lumenlua/ScriptFixture.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

using lumenlua::HScript;
using runtime::Dynamic;

namespace {

// Checks how the HScript host works out which mod a script belongs to, what its built-in helpers
// answer, and how a Lua script obtains and reuses its HScript side. The fixture makes hosts
// directly from a file, a parent object and a record of variables, then evaluates snippets in them
// and reads back the last result. The tests write static state such as the current mod, the global
// mod list and the process's working directory.
class HScriptHost : public ScriptFixture {
protected:
    runtime::Ref<HScript> hscript(const std::string& file, const Dynamic& parent = Dynamic(), const Dynamic& vars = Dynamic()) {
        return runtime::make<HScript>(parent, file, vars);
    }
    // A parse failure is recorded but does not stop the test, so the value answered is whatever
    // returnValue holds at that point.
    Dynamic run(HScript& h, const std::string& code) {
        h.doString(code);
        EXPECT_TRUE(h.parsingException.isNull()) << code;
        return h.returnValue;
    }
    static Dynamic record(const char* name, const Dynamic& value) {
        auto r = runtime::makeAnon();
        r->set(runtime::Symbol(name), value);
        return Dynamic(r);
    }
};

}  // namespace

TEST_F(HScriptHost, ScriptsUnderARunningModsFolderBelongToThatMod) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::string dir = std::filesystem::temp_directory_path() / ("hscript-mods-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir + "/mods/mine/scripts");
    std::filesystem::create_directories(dir + "/mods/other/scripts");
    std::ofstream(dir + "/mods/mine/scripts/a.hx") << "var x = 1;";
    std::ofstream(dir + "/mods/other/scripts/a.hx") << "var x = 1;";
    const auto old = std::filesystem::current_path();
    // The scripts are named by relative paths, so the working directory must be the temporary
    // folder while the hosts are made. It is put back before the folder is deleted.
    std::filesystem::current_path(dir);
    backend::Mods::currentModDirectory = "mine";
    auto mine = hscript("mods/mine/scripts/a.hx");
    auto other = hscript("mods/other/scripts/a.hx");
    EXPECT_EQ(mine->modFolder, std::optional<std::string>("mine"));
    EXPECT_EQ(mine->origin, "mods/mine/scripts/a.hx");
    // At this point "other" is neither the current mod nor a global one, so its script has no mod
    // folder.
    EXPECT_EQ(other->modFolder, std::nullopt);
    backend::Mods::globalMods = runtime::makeArray({Dynamic("other")});
    EXPECT_EQ(hscript("mods/other/scripts/a.hx")->modFolder, std::optional<std::string>("other"));
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);

    other->destroy();  // the later script of its file took its place in the registry
    mine->destroy();
    EXPECT_TRUE(runtime::getField(Dynamic(mine), "origin").isNull());
    EXPECT_EQ(runtime::toString(runtime::getField(Dynamic(mine), "modFolder")), "mine");
}

TEST_F(HScriptHost, HelpersShareThePlayScreensVariablesAndReportWhatTheyCannotDo) {
    auto h = hscript("", Dynamic(), record(" speed ", Dynamic(2)));
    EXPECT_TRUE(h->exists("speed"));  // trimmed, and the object has no field of the trimmed name
    EXPECT_TRUE(h->get("speed").isNull());
    // The leading empty string turns each + into text joining: null, false (nothing to remove), 5,
    // 5, true, then false, because the first removal already took x.
    EXPECT_EQ(runtime::toString(run(*h, "'' + getVar('x') + removeVar('x') + setVar('x', 5) + getVar('x') + removeVar('x') + removeVar('x');")),
              "nullfalse55truefalse");
    EXPECT_TRUE(run(*h, "getModSetting('volume');").isNull());
    EXPECT_EQ(run(*h, "FlxColor.fromRGB(255, 0, 0);").intValue(), static_cast<int32_t>(0xFFFF0000));
    EXPECT_TRUE(run(*h, "addHaxeLibrary('FlxText', 'flixel.text'); FlxText;").isClass());
    EXPECT_TRUE(run(*h, "addHaxeLibrary('Nothing'); Nothing;").isNull());
    EXPECT_TRUE(h->get("addBehindGF").isNull());  // the play screen is not the current state
    EXPECT_THROW(hscript("", Dynamic(), record("new", Dynamic(1))), std::exception);
}

TEST_F(HScriptHost, ALuaScriptsSideIsMadeOnceAndReportsLaterLoadErrors) {
    auto lua = script("luaDebugMode = true");
    HScript::initHaxeModule(*lua);
    const Dynamic first = lua->hscript;
    HScript::initHaxeModule(*lua);
    // Comparing addresses shows that the second call kept the existing host instead of replacing
    // it with an equal one.
    EXPECT_EQ(lua->hscript.objectPtr(), first.objectPtr());
    auto* side = first.as<HScript>();
    ASSERT_TRUE(side);
    EXPECT_EQ(side->origin, lua->scriptName);
    EXPECT_EQ(side->parentLua.get(), lua.get());
    EXPECT_TRUE(side->executeCode(Dynamic(), Dynamic()).isNull());
    EXPECT_TRUE(side->executeCode(Dynamic("absent"), Dynamic()).isNull());
    HScript::initHaxeModuleCode(*lua, "function f( {", Dynamic());
    EXPECT_FALSE(side->parsingException.isNull());
    // Calling an absent function answers a record whose succeeded field is not true; it does not
    // throw.
    const Dynamic record = side->executeFunction(Dynamic("absent"), Dynamic());
    EXPECT_FALSE(runtime::isTrue(runtime::getField(record, "succeeded")));
}
