// The Lua functions that work with the other scripts of the song, run from scripts of a
// mod on the game's own song: who gets a call or a published value, what crosses into
// another script, and starting, stopping and closing scripts while hooks run.
#include <lua.hpp>

#include "backend/ByClassName.h"
#include "backend/Mods.h"
#include "llua/Convert.h"
#include "lumenlua/ScriptedSong.h"
#include "runtime/AnonObj.h"
#include "tea/HScriptHookTarget.h"

using runtime::Dynamic;

namespace {

// An HScript script as the play screen sees one, for a build without the HScript host.
class FakeHScript : public tea::HScriptHookTarget {
public:
    // The path goes into origin and nowhere else in this class, so clearing origin makes the
    // object lose its path.
    explicit FakeHScript(const std::string& path) { origin = path; }
    // Answers true for whatever name is asked until destroy() runs, so a hook that never reaches
    // calls was not sent here, rather than not being defined.
    bool exists(const std::string&) override { return !destroyed; }
    Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>&) override {
        // Recorded in order of arrival, arguments left out. The answer reports success but carries
        // no value from the hook itself.
        calls.push_back(func);
        auto record = runtime::makeAnon();
        record->set("calledFunction", Dynamic(func));
        record->set("succeeded", Dynamic(true));
        return Dynamic(record);
    }
    void set(const std::string& name, const Dynamic& value) override { variables[name] = value; }
    // The object stays in the play screen's list. The flag turns exists() false and the empty
    // origin stops it matching its old path, while a test that holds a Ref can still read
    // destroyed.
    void destroy() override {
        destroyed = true;
        origin.clear();
    }

    std::vector<std::string> calls;
    std::map<std::string, Dynamic> variables;
    bool destroyed = false;
};

class ScriptFunctions : public ScriptedSong {
protected:
    // Puts the fake straight into the play screen's list, past the Lua function addHScript, so no
    // host is needed. The returned Ref and the list share one object, which lets a test look at
    // what the passes did to it.
    runtime::Ref<FakeHScript> addHScript(const std::string& path) {
        auto script = runtime::make<FakeHScript>(path);
        play().hscriptArray->items.emplace_back(script);
        return script;
    }
    // A global of every running script object made from the path, in list order.
    std::vector<Dynamic> globalsOf(const std::string& path, const char* name) {
        // One value per matching script object, so a path started twice gives two. Entries that
        // are not Lua scripts, or have no Lua state left to read, are skipped.
        std::vector<Dynamic> out;
        for (const Dynamic& d : play().luaArray->items)
            if (auto* s = d.as<lumenlua::ZestroLua>(); s && s->scriptName == path && s->state()) {
                // The value is converted while it is still on the stack, then popped to leave the
                // stack as it was. lua_getfield honours __index, so under a strict _G a name that
                // was never set would raise an error here, outside any protected call.
                lua_getfield(s->state(), LUA_GLOBALSINDEX, name);
                out.push_back(llua::Convert::fromLua(s->state(), -1));
                lua_pop(s->state(), 1);
            }
        return out;
    }
};

// Appended after a script's own name assignment; the raw string's leading line break separates the
// two. ping keeps a count and the last sender under that name, so two scripts sharing this text
// report separately.
const char* const kPinged = R"(
    function ping(who) setVar('ping_' .. name, (getVar('ping_' .. name) or 0) + 1) setVar('who_' .. name, who) end
    function stopper() return Function_Stop end
)";

}  // namespace

TEST_F(ScriptFunctions, CallsAndPublicationsSkipTheCallerOnlyWhereTheirDefaultsSaySo) {
    start({{"mods/scripts/a.lua", std::string("name = 'a'") + kPinged + R"(
        function onCreatePost()
          callOnLuas('ping', {'from a'})
          setVar('afterDefault', getVar('ping_a') or 0)
          callOnLuas('ping', {'again'}, false, false)
          callOnLuas('ping', {'alone'}, false, false, {'mods/scripts/b.lua'})
          setOnLuas('shared', 'x')
          setOnLuas('hidden', 'y', true)
          setVar('a_shared', shared) setVar('a_hidden', tostring(hidden))
        end)"},
           {"mods/scripts/b.lua", std::string("name = 'b'") + kPinged +
                                      "function onUpdate() setVar('b_shared', shared) setVar('b_hidden', hidden) end"}});
    // b.lua reads the published globals in onUpdate, so frames have to run after a.lua's
    // onCreatePost has set them.
    step(2);
    EXPECT_EQ(number("afterDefault"), 0);
    // The first ping skips its caller: a 0, b 1. The second, with both flags false, reaches both:
    // a 1, b 2. The third excludes b.lua by path: a 2, b 2. Hence a last heard 'alone' and b
    // 'again'.
    EXPECT_EQ(number("ping_a"), 2);
    EXPECT_EQ(number("ping_b"), 2);
    EXPECT_EQ(text("who_b"), "again");
    EXPECT_EQ(text("who_a"), "alone");
    EXPECT_EQ(text("a_shared"), "x");
    // Text rather than null, because a.lua passes the missing global through tostring: setOnLuas
    // with true as third argument left out the caller.
    EXPECT_EQ(text("a_hidden"), "nil");
    EXPECT_EQ(text("b_shared"), "x");
    EXPECT_EQ(text("b_hidden"), "y");
    const Dynamic names = run("return table.concat(getRunningScripts(), ',')");
    EXPECT_NE(runtime::toString(names).find("mods/scripts/a.lua,mods/scripts/b.lua"), std::string::npos) << runtime::toString(names);
}

TEST_F(ScriptFunctions, TheHScriptSideGoesThroughThePlayScreensPassesAndExclusionsMatchEitherKind) {
    start({{"mods/scripts/b.lua", std::string("name = 'b'") + kPinged}, {"mods/tools/tool.hx", "// outside scripts/, so only addHScript starts it"}});
    // Shares its path with the running Lua script, so a single exclusion entry has to hold back
    // both kinds.
    const auto sameName = addHScript("mods/scripts/b.lua");
    const auto tool = addHScript("mods/tools/tool.hx");
    run("setOnHScript('level', 5)");
    run("setOnScripts('both', 1, false, {'mods/scripts/b.lua'})");
    EXPECT_TRUE(runtime::equals(tool->variables["level"], Dynamic(5)));
    EXPECT_TRUE(runtime::equals(tool->variables["both"], Dynamic(1)));
    // count tells a variable that was never set from one set to null, and unlike operator[] it
    // does not insert the name.
    EXPECT_FALSE(sameName->variables.count("both"));
    EXPECT_TRUE(globalsOf("mods/scripts/b.lua", "both").at(0).isNull());

    EXPECT_TRUE(runtime::isTrue(run("return callOnHScript('hello')")));
    EXPECT_TRUE(runtime::isTrue(run("return callOnScripts('stopper')")));  // a Lua answer of Function_Stop skips the HScript pass
    run("callOnScripts('ping', {'all'})");
    // 'stopper' is absent although the fake would have accepted it, which shows that its HScript
    // pass did not run.
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"hello", "ping"}));
    EXPECT_EQ(text("who_b"), "all");

    run("addHScript('tools/tool')");
    EXPECT_TRUE(shown("addHScript: The script \"mods/tools/tool.hx\" is already running!"));
    run("addHScript('scripts/absent')");
    EXPECT_TRUE(shown("addHScript: Script doesn't exist!"));
    EXPECT_TRUE(runtime::isTrue(run("return removeHScript('tools/tool')")));
    EXPECT_TRUE(tool->destroyed);
    // The first removal cleared the fake's origin, so the same path now finds nothing to remove.
    EXPECT_FALSE(runtime::isTrue(run("return removeHScript('tools/tool')")));
    EXPECT_TRUE(shown("removeHScript: Script tools/tool isn't running!"));
    // The colour is held as a signed number: 0xFFFF0000 becomes -65536, hence the cast before
    // comparing.
    EXPECT_EQ(colorOf("removeHScript:"), static_cast<int32_t>(0xFFFF0000));
    run("addHScript('tools/tool')");  // no longer running: the play screen starts it, if this build has the host
    // The destroyed tool still takes up its place: sameName and tool make 2, and a newly started
    // script makes 3.
    EXPECT_EQ(play().hscriptArray->items.size(), backend::byname::isRegistered("lumenlua.HScript") ? 3u : 2u);
}

TEST_F(ScriptFunctions, AnotherScriptsGlobalsCrossAsNumbersTextsAndBooleansOnly) {
    start({{"mods/scripts/b.lua", R"(
        textNumber = '12' word = 'hi' flag = true list = {1, 2} fn = function() end
        setmetatable(_G, {__index = function(_, key) error('strict: no global ' .. key) end})
        function remember(x, y) setVar('remembered', x .. y) return 'dropped' end)"},
           {"mods/stuff/idle.lua", "-- a file that no one started"}});
    // Reading converts as it crosses: the text '12' arrives as the number 12, while a table or a
    // function arrives as null.
    const std::vector<std::pair<std::string, Dynamic>> cases = {
        {"getGlobalFromScript('scripts/b', 'textNumber')", Dynamic(12)},
        {"getGlobalFromScript('scripts/b', 'word')", Dynamic("hi")},
        {"getGlobalFromScript('scripts/b.lua', 'flag')", Dynamic(true)},
        {"getGlobalFromScript('scripts/b', 'list')", Dynamic()},
        {"getGlobalFromScript('scripts/b', 'fn')", Dynamic()},
        {"getGlobalFromScript('scripts/b', 'undeclared')", Dynamic()},  // its strict globals do not run
        {"getGlobalFromScript('stuff/idle', 'word')", Dynamic()},
        {"isRunning('scripts/b')", Dynamic(true)},
        {"isRunning('stuff/idle')", Dynamic(false)},
        {"isRunning('nowhere')", Dynamic(false)},
        {"callScript('scripts/b', 'remember', {7, 'x'})", Dynamic()},
    };
    for (const auto& [call, expected] : cases) {
        const Dynamic got = run("return " + call);
        // Nullness is compared as well, so that a null cannot pass for false or 0, however equals
        // treats them.
        EXPECT_TRUE(runtime::equals(got, expected) && got.isNull() == expected.isNull()) << call << " gave " << runtime::toString(got);
    }
    // callScript gave null for 'dropped', yet the function ran with both arguments in order: 7 ..
    // 'x' is "7x".
    EXPECT_EQ(text("remembered"), "7x");

    // With true, a second copy of b.lua starts beside the running one, and the one write that
    // follows has to reach both. A table may be written into another script, though reading one
    // out gives null.
    run("addLuaScript('scripts/b', true) setGlobalFromScript('scripts/b', 'given', {3})");
    const std::vector<Dynamic> given = globalsOf("mods/scripts/b.lua", "given");
    ASSERT_EQ(given.size(), 2u);
    for (const Dynamic& g : given) EXPECT_TRUE(g.isArray()) << runtime::toString(g);
}

TEST_F(ScriptFunctions, ScriptsStartStopAndCloseWithoutCuttingARunningHook) {
    start({{"mods/stuff/late.lua",
            "setVar('lateTop', true) function onCreate() setVar('lateCreate', true) end "
            "function onUpdate() setVar('lateUpdates', (getVar('lateUpdates') or 0) + 1) end"},
           {"mods/scripts/self.lua", "function onUpdate() removeLuaScript('scripts/self') setVar('afterRemove', (getVar('afterRemove') or 0) + 1) end"},
           {"mods/scripts/closer.lua", R"(
               function onUpdate()
                 setVar('closerRuns', (getVar('closerRuns') or 0) + 1)
                 setVar('closeAnswer', close())
                 setVar('runningInItsHook', isRunning('scripts/closer'))
               end)"}});
    // getVar in the same chunk already sees lateCreate, so addLuaScript runs the new script's
    // onCreate before it returns.
    EXPECT_TRUE(runtime::isTrue(run("addLuaScript('stuff/late') return getVar('lateCreate')")));
    EXPECT_TRUE(runtime::isTrue(variable("lateTop")));
    run("addLuaScript('stuff/late')");
    EXPECT_TRUE(shown("addLuaScript: The script \"mods/stuff/late.lua\" is already running!"));
    EXPECT_EQ(colorOf("is already running!"), static_cast<int32_t>(0xFFFFFFFF));
    run("addLuaScript('stuff/none')");
    EXPECT_TRUE(shown("addLuaScript: Script doesn't exist!"));

    step(3);
    // Kept as the baseline: after the removal below, five more frames must leave the count
    // unchanged.
    const double updates = number("lateUpdates");
    EXPECT_GE(updates, 2);
    // With true as second argument the call refuses and prints the line, but the script keeps
    // running: the plain removal that follows still finds it and answers true.
    EXPECT_FALSE(runtime::isTrue(run("return removeLuaScript('stuff/late', true)")));
    EXPECT_TRUE(shown("removeLuaScript: Script stuff/late isn't running!"));
    EXPECT_TRUE(runtime::isTrue(run("return removeLuaScript('stuff/late')")));
    EXPECT_FALSE(runtime::isTrue(run("return removeLuaScript('stuff/gone')")));
    EXPECT_TRUE(shown("removeLuaScript: Script stuff/gone isn't running!"));
    step(5);
    EXPECT_EQ(number("lateUpdates"), updates);

    EXPECT_EQ(number("afterRemove"), 1);  // removed inside its own hook, which still ran to its end
    // close() answers true and lets the hook finish, with isRunning still true inside it; the
    // script gets no second onUpdate in the frames that follow.
    EXPECT_EQ(number("closerRuns"), 1);
    EXPECT_TRUE(runtime::isTrue(variable("closeAnswer")));
    EXPECT_TRUE(runtime::isTrue(variable("runningInItsHook")));
    EXPECT_FALSE(runtime::isTrue(run("return isRunning('scripts/closer')")));
}

TEST_F(ScriptFunctions, VariablesAndPrintedLines) {
    start();
    EXPECT_TRUE(run("setVar('kept', nil) return getVar('kept')").isNull());
    // getVar gives null for a missing name too, so the map itself is asked: setting nil stores the
    // key with a null value.
    EXPECT_TRUE(play().variables->exists(Dynamic("kept")));
    EXPECT_TRUE(runtime::equals(run("return setVar('five', 5)"), Dynamic(5)));
    EXPECT_TRUE(runtime::equals(run("return getVar('five')"), Dynamic(5)));

    const struct {
        const char* call;
        const char* line;
        uint32_t color;
    } prints[] = {
        {"debugPrint(12)", "12", 0xFFFFFFFF},
        {"debugPrint('in red', '0xFFFF0000')", "in red", 0xFFFF0000},
        {"debugPrint('named', 'lime')", "named", 0xFF00FF00},
        {"debugPrint('unreadable', 'not a colour')", "unreadable", 0xFFFFFFFF},
    };
    for (const auto& p : prints) {
        runtime::make<lumenlua::ZestroLua>(p.call);  // at a script's top level, debug mode off
        EXPECT_EQ(static_cast<uint32_t>(colorOf(p.line)), p.color) << p.call;
    }
}

TEST_F(ScriptFunctions, ModSettingsComeFromTheScriptsOwnModFolderUnlessNamed) {
    start({{"mods/MyMod/data/settings.json", R"([{"name": "Speed", "save": "speed", "type": "float", "value": 3}])"},
           {"mods/MyMod/scripts/inside.lua", "function onCreate() setVar('inside', getModSetting('speed')) end"},
           {"mods/stuff/outside.lua", "luaDebugMode = true function onCreate() local v = getModSetting('speed') setVar('outside', tostring(v)) end"}});
    // Set before the scripts are made. outside.lua still gets nil, so the current mod folder does
    // not stand in for a script that lies outside one.
    backend::Mods::currentModDirectory = "MyMod";
    runtime::make<lumenlua::ZestroLua>("mods/MyMod/scripts/inside.lua");
    runtime::make<lumenlua::ZestroLua>("mods/stuff/outside.lua");
    EXPECT_TRUE(runtime::equals(variable("inside"), Dynamic(3)));
    // The text "nil" comes from tostring, so it also proves that onCreate went on past the failed
    // lookup.
    EXPECT_EQ(text("outside"), "nil");
    EXPECT_TRUE(shown("getModSetting: Argument #2 is null and script is not inside a packed Mod folder!"));
    EXPECT_TRUE(runtime::equals(run("return getModSetting('speed', 'MyMod')"), Dynamic(3)));
}
