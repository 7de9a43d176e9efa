// Hook distribution of the play screen with stand-in script kinds: order, the five stop
// markers, excluded names and values, ignore-stops, and published variables.
#include <gtest/gtest.h>

#include "SmallSong.h"
#include "lumenlua/DebugLuaText.h"

using lumenlua::LuaUtils;
using runtime::Dynamic;
using runtime::Ref;
using runtime::makeArray;

namespace {

// The play screen of a small song without scripts of its own, given stand-ins.
class ScriptDispatch : public SmallSong {
protected:
    // The screen starts here, so each test body finds it running with an empty event list. No
    // instrumental length is given, so startWith also removes the line about the missing music,
    // and message checks see only what their own case causes.
    void SetUp() override {
        SmallSong::SetUp();
        game = &startWith("[]");
    }
    Ref<FakeLua> lua(const std::string& name) {
        auto s = runtime::make<FakeLua>(name, log);
        game->luaArray->items.emplace_back(s);
        return s;
    }
    // The keys decide which hooks the script has, the values what it answers. A null value still
    // defines the hook, which is not the same as leaving the name out.
    Ref<FakeHScript> hx(const std::string& file, std::initializer_list<std::pair<const std::string, Dynamic>> functions) {
        auto s = runtime::make<FakeHScript>(file, log);
        s->functions = functions;
        game->hscriptArray->items.emplace_back(s);
        return s;
    }

    // Borrowed from the reference startWith returns; the fixture does not own it.
    states::PlayState* game = nullptr;
};

Dynamic marker(const std::string& m) { return Dynamic(m); }

}  // namespace

TEST_F(ScriptDispatch, WithoutScriptsTheAnswerIsContinue) {
    // The result is the Continue marker rather than null, so a caller can compare it without
    // handling "nobody answered" apart.
    EXPECT_EQ(runtime::toString(game->callOnScripts("onUpdate")), LuaUtils::Function_Continue);
}

TEST_F(ScriptDispatch, LuaScriptsInStartOrderThenHScriptsThatDefineTheHook) {
    lua("a.lua");
    lua("b.lua");
    hx("one.hx", {{"onBeatHit", Dynamic()}});
    hx("two.hx", {});  // no such hook: skipped
    hx("three.hx", {{"onBeatHit", Dynamic()}});
    game->callOnScripts("onBeatHit");
    EXPECT_EQ(log, (HookLog{"a.lua:onBeatHit", "b.lua:onBeatHit", "one.hx:onBeatHit", "three.hx:onBeatHit"}));
}

TEST_F(ScriptDispatch, AnswersAndStopMarkers) {
    // One row of the table. A null first or second means that script gives no answer, and called
    // is the whole expected log, so an extra call fails as surely as a missing one.
    struct Case {
        const char* what;
        Dynamic first, second;  // the two Lua scripts' answers
        bool ignoreStops;
        HookLog called;
        Dynamic answer;
    };
    // A null answer never replaces an earlier one: in the first row b returns null and a's Stop
    // remains. With stops ignored, a's StopLua is passed over, b still runs and its 3 becomes the
    // answer; 3 is not Continue, so x stays out there too.
    const Case cases[] = {
        {"a stop is only an answer: every Lua script runs, HScript does not", marker(LuaUtils::Function_Stop), Dynamic(),
         false, {"a:h", "b:h"}, marker(LuaUtils::Function_Stop)},
        {"a later answer replaces an earlier one", Dynamic(1), Dynamic(2), false, {"a:h", "b:h"}, Dynamic(2)},
        {"StopLua ends the Lua walk and keeps HScript out", marker(LuaUtils::Function_StopLua), Dynamic(3), false, {"a:h"},
         marker(LuaUtils::Function_StopLua)},
        {"StopAll ends the Lua walk too", marker(LuaUtils::Function_StopAll), Dynamic(3), false, {"a:h"},
         marker(LuaUtils::Function_StopAll)},
        {"ignoring stops, every Lua script runs and the last answer wins", marker(LuaUtils::Function_StopLua), Dynamic(3), true,
         {"a:h", "b:h"}, Dynamic(3)},
        {"StopHScript from Lua does not end the Lua walk but keeps HScript out", marker(LuaUtils::Function_StopHScript), Dynamic(),
         false, {"a:h", "b:h"}, marker(LuaUtils::Function_StopHScript)},
        {"nothing answered: HScript gets the hook", Dynamic(), Dynamic(), false, {"a:h", "b:h", "x:h"},
         marker(LuaUtils::Function_Continue)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // The rows share one screen. Without fresh arrays the scripts of earlier rows would be
        // called again and add to the log.
        game->luaArray = makeArray();
        game->hscriptArray = makeArray();
        auto a = lua("a"), b = lua("b");
        if (!c.first.isNull()) a->answers["h"] = c.first;
        if (!c.second.isNull()) b->answers["h"] = c.second;
        // x has the hook in every row, so its absence from the log shows that the Lua answer kept
        // it out.
        hx("x", {{"h", Dynamic()}});
        const Dynamic answer = game->callOnScripts("h", Dynamic(), c.ignoreStops);
        EXPECT_EQ(log, c.called);
        EXPECT_TRUE(runtime::equals(answer, c.answer)) << runtime::toString(answer);
    }
}

TEST_F(ScriptDispatch, HScriptStopsEndTheirWalkUnlessIgnored) {
    hx("one", {{"h", marker(LuaUtils::Function_StopHScript)}});
    hx("two", {{"h", Dynamic(7)}});
    EXPECT_EQ(runtime::toString(game->callOnHScript("h")), LuaUtils::Function_StopHScript);
    EXPECT_EQ(log, (HookLog{"one:h"}));
    log.clear();
    // The last argument ignores stops: the first script's marker no longer ends the walk, and the
    // 7 after it replaces it as the answer.
    EXPECT_TRUE(runtime::equals(game->callOnHScript("h", Dynamic(), true), Dynamic(7)));
    EXPECT_EQ(log, (HookLog{"one:h", "two:h"}));
    // StopLua means nothing to HScript: an ordinary answer.
    game->hscriptArray = makeArray();
    log.clear();
    hx("three", {{"h", marker(LuaUtils::Function_StopLua)}});
    hx("four", {{"h", Dynamic()}});
    // The log shows that the walk went on to the fourth script; its null answer leaves the third
    // one's StopLua standing as the result.
    EXPECT_EQ(runtime::toString(game->callOnHScript("h")), LuaUtils::Function_StopLua);
    EXPECT_EQ(log, (HookLog{"three:h", "four:h"}));
}

TEST_F(ScriptDispatch, ExcludedScriptsAndExcludedValues) {
    // The skipped scripts would answer 5 and 9, values found nowhere else here, so calling one by
    // mistake would show in the log and could show in the answer.
    lua("skip.lua")->answers["h"] = Dynamic(5);
    lua("keep.lua")->answers["h"] = Dynamic(0);
    hx("skip.hx", {{"h", Dynamic(9)}});
    hx("keep.hx", {{"h", Dynamic(4)}});
    // One list of names serves both passes, Lua and HScript.
    const Dynamic names(makeArray({"skip.lua", "skip.hx"}));
    // 0 is excluded as an answer, so the Lua pass counts as unanswered and HScript runs.
    const auto excluded = makeArray({Dynamic(0), marker(LuaUtils::Function_Continue)});
    const Dynamic answer = game->callOnScripts("h", Dynamic(), false, names, Dynamic(excluded));
    EXPECT_EQ(log, (HookLog{"keep.lua:h", "keep.hx:h"}));
    EXPECT_TRUE(runtime::equals(answer, Dynamic(4)));
    // The caller's list is read, not grown.
    EXPECT_EQ(excluded->items.size(), 2u);
}

TEST_F(ScriptDispatch, ArgumentsReachEveryScriptUnchanged) {
    auto a = lua("a");
    const Dynamic args(makeArray({Dynamic(1), Dynamic("two")}));
    game->callOnScripts("onEvent", args);
    // Stops the test if the script was never called, before the next line reads the recorded
    // arguments.
    ASSERT_TRUE(a->lastArgs);
    EXPECT_EQ(runtime::toString(Dynamic(a->lastArgs)), "[1,two]");
}

TEST_F(ScriptDispatch, ClosedLuaScriptsLeaveAfterTheWalkAndNewOnesJoinIt) {
    auto quitter = lua("quitter");
    quitter->closesOn = "onUpdate";
    auto starter = lua("starter");
    // The flag lives inside the lambda, hence mutable, and limits it to one new script however
    // often the hook is called.
    starter->onCall = [this, started = false]() mutable {
        if (started) return;
        started = true;
        lua("late");  // started during the walk: reached by the same walk
    };
    game->callOnScripts("onUpdate");
    EXPECT_EQ(log, (HookLog{"quitter:onUpdate", "starter:onUpdate", "late:onUpdate"}));
    // Three scripts ran and two remain. The quitter is taken out only once the walk is over, so
    // its removal does not make the walk skip the starter, which then moves up to index 0.
    ASSERT_EQ(game->luaArray->items.size(), 2u);
    EXPECT_EQ(game->luaArray->items[0].objectPtr(), starter.get());
}

TEST_F(ScriptDispatch, HScriptsStartedDuringTheirWalkWaitForTheNextHook) {
    auto first = hx("first.hx", {{"onUpdate", Dynamic()}});
    first->onCall = [&] {
        // The size check keeps the second hook call from adding yet another script.
        if (game->hscriptArray->items.size() == 1) hx("second.hx", {{"onUpdate", Dynamic()}});
    };
    game->callOnHScript("onUpdate");
    EXPECT_EQ(log, (HookLog{"first.hx:onUpdate"}));
    log.clear();
    game->callOnHScript("onUpdate");
    EXPECT_EQ(log, (HookLog{"first.hx:onUpdate", "second.hx:onUpdate"}));
}

TEST_F(ScriptDispatch, AFailingHScriptHookShowsOneRedLineAndTheWalkGoesOn) {
    auto bad = hx("bad.hx", {});
    // The hook is given only as a failure, not among the functions; the error line expected below
    // shows that it was called.
    bad->failures["onBeatHit"] = "first line\nsecond line\nthird line";
    hx("good.hx", {{"onBeatHit", Dynamic(3)}});
    // The failed call counts as no answer, so the 3 of the next script is the result.
    EXPECT_TRUE(runtime::equals(game->callOnHScript("onBeatHit"), Dynamic(3)));
    EXPECT_EQ(debugLines(), (std::vector<std::string>{"ERROR (onBeatHit) - first line\n"}));
    auto* line = dynamic_cast<lumenlua::DebugLuaText*>(game->luaDebugGroup->members[0].get());
    // Opaque red has its top bit set and is negative as a signed 32-bit colour, so it is compared
    // as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(line->get_color()), 0xFFFF0000u);
}

TEST_F(ScriptDispatch, PublishedVariablesReachBothKindsAndHideFieldsFromHScript) {
    auto a = lua("a.lua"), skipped = lua("b.lua");
    skipped->closed = true;  // closed scripts are still offered the value
    auto h = hx("h.hx", {});
    game->setOnScripts("curBeat", Dynamic(4));
    // Publishing the same name again must overwrite the value without listing the name twice among
    // the exclusions.
    game->setOnScripts("curBeat", Dynamic(5));
    EXPECT_TRUE(runtime::equals(a->vars["curBeat"], Dynamic(5)));
    EXPECT_TRUE(runtime::equals(skipped->vars["curBeat"], Dynamic(5)));
    EXPECT_TRUE(runtime::equals(h->vars["curBeat"], Dynamic(5)));
    EXPECT_EQ(runtime::toString(Dynamic(game->instancesExclude)), "[curBeat]");

    game->setOnScripts("score", Dynamic(1), Dynamic(makeArray({"a.lua", "h.hx"})));
    EXPECT_EQ(a->vars.count("score"), 0u);
    EXPECT_EQ(h->vars.count("score"), 0u);
    EXPECT_EQ(game->instancesExclude->items.size(), 1u);  // no HScript reached: not excluded
}

TEST_F(ScriptDispatch, PublishingWithoutHScriptsLeavesTheExclusionsEmpty) {
    // A Lua script is present, so "y" does have a taker; the exclusions still stay empty, because
    // only reaching an HScript adds a name.
    lua("a.lua");
    game->setOnHScript("x", Dynamic(1));
    game->setOnScripts("y", Dynamic(2));
    EXPECT_TRUE(game->instancesExclude->items.empty());
}
