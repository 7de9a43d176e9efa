// What a script leaves when it goes wrong or ends: a hook without end is stopped at the time
// limit and not called again, a hook past the memory limit stops its script, an error in a
// function the game calls back stays out of the game, and the rings the script made are
// freed with it.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "GameStatics.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/RingBreaker.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptMemory.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"
#include "support/ScriptMemoryLimit.h"
#include "tea/ScriptHost.h"
#include "tea/backend/ScriptHostException.h"

using runtime::Dynamic;
using tea::ScriptHost;

namespace {

// Counts its live instances, so a test sees whether what held it was freed.
class Canary : public runtime::Object {
public:
    Canary() { ++alive; }
    ~Canary() override { --alive; }
    static inline int alive = 0;
};

class ScriptHostEnd : public ::testing::Test {
protected:
    void SetUp() override { GameStatics::reset(); }
    void TearDown() override {
        held = Dynamic();
        GameStatics::reset();
    }
    // `canary` is one the host holds; `newCanary()` makes one that only the script holds;
    // `hold(v)` is the game keeping v (in `held`); `kept` is a global for the script to fill.
    runtime::Ref<ScriptHost> host(const std::string& source) {
        auto h = runtime::make<ScriptHost>("", true, false);
        h->setVariable(Dynamic("canary"), Dynamic(runtime::make<Canary>()));
        h->setVariable(Dynamic("newCanary"), Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(runtime::make<Canary>()); })));
        h->setVariable(Dynamic("hold"), Dynamic(runtime::makeFunction([this](runtime::Args args) {
            held = args[0];
            return Dynamic();
        })));
        h->setVariable(Dynamic("kept"), Dynamic());
        h->doString(source);
        EXPECT_TRUE(h->parsingException.isNull()) << source;
        return h;
    }
    static Dynamic field(const Dynamic& record, const char* name) { return runtime::getField(record, runtime::Symbol(name)); }
    static std::string error(const Dynamic& record) {
        const runtime::ArrayObj* list = field(record, "exceptions").arrayPtr();
        return list && !list->items.empty() ? tea::backend::ScriptHostException::messageOf(list->items[0]) : "";
    }
    Dynamic held;
};

}  // namespace

TEST_F(ScriptHostEnd, RingsTheScriptMadeAreFreedWhenItEnds) {
    // Rings kept in top-level locals that the script's functions use.
    for (const char* source : {
             "var ring; function make() { ring = []; ring.push(ring); ring.push(canary); } make();",
             "var a; function make() { a = [canary]; a[1] = a; } make();",
             "var o; function make() { o = {c: canary}; o.self = o; } make();",
             "var m; function make() { m = ['c' => canary]; m.set('m', m); } make();",
             "var f; f = function() { return [f, canary]; };",
             "function make() { var a = [canary]; var b = {a: a}; a.push(b); return b; } var kept = make(); function use() { return kept; }",
             "var a = [canary]; a.push(a); var a = 0; return 1;",  // a run that ended early keeps its locals
             "var a = [canary]; a.push(a); a.push",                 // the run's value, a bound method, holds it
         }) {
        {
            auto h = host(source);
            ASSERT_EQ(Canary::alive, 1) << source;
            h->destroy();
        }
        EXPECT_EQ(Canary::alive, 0) << source;
    }
}

TEST_F(ScriptHostEnd, ARingTheGameStillHoldsIsLeftWhole) {
    auto h = host("var a = [canary]; a.push(a); function give() { return a; }");
    const Dynamic held = field(h->callFunction(Dynamic("give"), Dynamic()), "returnValue");
    h->destroy();
    h = nullptr;
    ASSERT_TRUE(held.arrayPtr());
    EXPECT_EQ(held.arrayPtr()->items.size(), 2u);
    EXPECT_EQ(Canary::alive, 1);
    held.arrayPtr()->items.clear();
    EXPECT_EQ(Canary::alive, 0);
}

TEST_F(ScriptHostEnd, RingsTheTopLevelDropsAreFreedOnceItHasRun) {
    // (A run's value, its last statement's, is the host's to keep: these end with other values.)
    for (const char* source : {
             "var a = [newCanary()]; a.push(a);",
             "var o = {c: newCanary()}; o.self = o; var done = true;",
             "var m = ['c' => newCanary()]; m.set('m', m);",
             "var a = [newCanary()]; var b = {a: a}; a.push(b);",
             "var c = newCanary(); var f = null; f = function() { return [f, c]; }; var done = true;",
             "if (true) { var b = [newCanary()]; b.push(b); }",
             "for (i in 0...3) { var r = [newCanary()]; r.push(r); }",
             "try { var t = [newCanary()]; t.push(t); throw 'out'; } catch (e) {}",
             "var x = [[newCanary()]]; x[0].push(x[0]);",    // only a value the drop frees held it
             "var m = ['k' => [[newCanary()]]]; m['k'][0].push(m['k'][0]);",
             "var a = [newCanary()]; a.push(a); var a = 0;",  // the name's older record
         }) {
        auto h = host(source);
        EXPECT_EQ(Canary::alive, 1) << source;  // the host's own canary
        h->destroy();
    }
    // A run that ended early leaves its locals to the host, which drops them before the next.
    auto h = host("var a = [newCanary()]; a.push(a); var a = 0; return 1;");
    ASSERT_EQ(Canary::alive, 2);
    h->doString("0;");
    EXPECT_EQ(Canary::alive, 1);
}

TEST_F(ScriptHostEnd, ARingTheTopLevelDropsIsKeptWhileAnythingElseHoldsIt) {
    const struct {
        const char* source;
        bool gameHolds;  // else `ring()` answers it
    } cases[] = {
        {"var a = [newCanary()]; a.push(a); kept = a; function ring() { return kept; }", false},
        {"var a = [newCanary()]; a.push(a); function ring() { return a; }", false},
        {"var a = [newCanary()]; a.push(a); var f = function() { return a; }; hold(f);", true},
        {"var a = [newCanary()]; a.push(a); hold(a);", true},
        {"var x = [[newCanary()]]; x[0].push(x[0]); hold(x[0]);", true},
    };
    for (const auto& c : cases) {
        auto h = host(c.source);
        EXPECT_EQ(Canary::alive, 2) << c.source;
        Dynamic ring = c.gameHolds ? held : field(h->callFunction(Dynamic("ring"), Dynamic()), "returnValue");
        if (ring.isFunction()) ring = runtime::call(ring, runtime::Args());
        const runtime::ArrayObj* a = ring.arrayPtr();
        ASSERT_TRUE(a) << c.source;
        ASSERT_EQ(a->items.size(), 2u) << c.source;
        EXPECT_EQ(a->items[1].arrayPtr(), a) << c.source;
        ring = Dynamic();
        h->destroy();
        h = nullptr;
        // Once the game lets go too, nothing is left.
        hscriptBase::RingBreaker rings;
        rings.add(held);
        held = Dynamic();
        rings.breakRings();
        EXPECT_EQ(Canary::alive, 0) << c.source;
    }
}

TEST_F(ScriptHostEnd, RingsLetGoOfWhileTheScriptRunsAreFreedAsItGoesOn) {
    // A hook the game calls every frame, leaving a ring behind each time.
    for (const char* source : {
             "function make() { var b = [newCanary()]; b.push(b); }",
             "function make() { var o = {c: newCanary()}; o.self = o; }",
             "function make() { var x = [[newCanary()]]; x[0].push(x[0]); }",  // only a value the drop frees held it
             "function make() { var m = ['k' => [[newCanary()]]]; m['k'][0].push(m['k'][0]); }",  // the same under a map
             "function make() { var m = [[newCanary()] => 1]; for (k in m.keys()) k.push(k); }",     // and as a map's key
             "function make() { var c = newCanary(); var f = null; f = function() { return [f, c]; }; }",
             "function make() { for (i in 0...2) { var r = [newCanary()]; r.push(r); } }",
             "function make() { var b = [newCanary()]; b.push(b); b = null; }",
             "function make() { var b = [newCanary()]; b.push(b); b += 'x'; }",
             "function make() { var b = [newCanary()]; b.push(b); try { missing(b--); } catch (e) {} }",  // the old value dies in the throw
             "var a = null; function make() { a = [newCanary()]; a.push(a); }",  // written over by the next call
             "function make() { var b = [newCanary()]; b.push(b); return b; }",  // the game lets go of the answer
             "function make() { var b = [newCanary()]; b.push(b); return b.push; }",
         }) {
        auto h = host(source);
        constexpr int kCalls = 20000;
        for (int i = 0; i < kCalls; ++i) h->callFunction(Dynamic("make"), Dynamic());
        EXPECT_LT(Canary::alive, kCalls / 2) << source;
        h->destroy();
        EXPECT_EQ(Canary::alive, 0) << source;
    }
    // A ring the game still holds is left whole however many times the collector looks.
    auto h = host("var n = 0; function make() { var b = [newCanary()]; b.push(b); if (n++ == 0) hold(b); }");
    for (int i = 0; i < 20000; ++i) h->callFunction(Dynamic("make"), Dynamic());
    h->destroy();
    EXPECT_EQ(Canary::alive, 1);
    ASSERT_TRUE(held.arrayPtr());
    EXPECT_EQ(held.arrayPtr()->items.size(), 2u);
    EXPECT_EQ(held.arrayPtr()->items[1].arrayPtr(), held.arrayPtr());
    held.arrayPtr()->items.clear();
    EXPECT_EQ(Canary::alive, 0);
}

TEST_F(ScriptHostEnd, AHookWithoutEndIsStoppedOnceAndTheOthersStillAnswer) {
    runtime::ScriptWatch::timeLimit = 0.2;
    auto h = host("var calls = 0; function onLoop() { calls++; while (true) {} } function onFine() { return calls; }");
    EXPECT_NE(error(h->callFunction(Dynamic("onLoop"), Dynamic())).find("script ran longer than 0.2 seconds"), std::string::npos);
    const Dynamic again = h->callFunction(Dynamic("onLoop"), Dynamic());
    EXPECT_FALSE(runtime::isTrue(field(again, "succeeded")));
    EXPECT_EQ(error(again), "");
    EXPECT_EQ(runtime::toInt(field(h->callFunction(Dynamic("onFine"), Dynamic()), "returnValue")), 1);
}

// Past the limit, whether the script catches the refusal or not, and where the machine's own
// memory fails first (a native that cannot get its memory): one line names the hook and the
// limit, the hook is not called again, and the script is stopped, letting go of its values.
TEST_F(ScriptHostEnd, AHookRefusedForMemoryIsSwitchedOffAndItsScriptLetsGoOfWhatItHeld) {
    const support::ScriptMemoryLimit small(size_t{32} << 20);
    const std::string switchedOff = "onFill is switched off for the rest of the song, and the script is stopped: not enough memory";
    const struct {
        const char* what;
        const char* source;
    } cases[] = {
        {"a map filled", "var m = new haxe.ds.IntMap(); var i = 0;\n"
                         "function onFill() { m.set(-1, newCanary()); while (true) { m.set(i, i); i++; } }"},
        {"the refusal caught", "var all = [newCanary()];\n"
                               "function onFill() { try { while (true) all.push('' + all.length); } catch (e) {} return 1; }"},
        {"texts joined", "var s = 'x'; var c = newCanary(); function onFill() { while (true) s += s; }"},
        {"the machine's memory", "var c = newCanary(); function onFill() { starve(); }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = host(c.source);
        h->setVariable(Dynamic("starve"), Dynamic(runtime::makeFunction([](runtime::Args) -> Dynamic { throw std::bad_alloc(); })));
        const runtime::ScriptMemory::Account account = h->interp->memoryAccount();
        const Dynamic record = h->callFunction(Dynamic("onFill"), Dynamic());
        EXPECT_NE(error(record).find(switchedOff), std::string::npos) << error(record);
        EXPECT_TRUE(field(record, "returnValue").isNull());
        EXPECT_EQ(Canary::alive, 0);
        EXPECT_LT(runtime::ScriptMemory::held(account), size_t{1} << 20);
        const Dynamic again = h->callFunction(Dynamic("onFill"), Dynamic());
        EXPECT_FALSE(runtime::isTrue(field(again, "succeeded")));
        EXPECT_EQ(error(again), "ScriptHost instance is destroyed.");
    }
}

TEST_F(ScriptHostEnd, AnErrorInAFunctionTheGameCallsBackStaysInTheScript) {
    auto h = host("function make() { return function(x) { throw 'broke ' + x; }; }");
    const Dynamic fn = field(h->callFunction(Dynamic("make"), Dynamic()), "returnValue");
    ASSERT_TRUE(fn.isFunction());
    const Dynamic one(1);
    EXPECT_NO_THROW(runtime::call(fn, runtime::Args(&one, 1)));
    h->destroy();
    EXPECT_NO_THROW(runtime::call(fn, runtime::Args(&one, 1)));  // its script is gone: nothing runs

    // An interpreter without a host throws to its caller as before.
    auto bare = runtime::make<hscriptBase::Interp>();
    const Dynamic loose = bare->execute(runtime::make<hscriptBase::Parser>()->parseString("function(x) { throw 'loose'; }", "bare"));
    EXPECT_THROW(runtime::call(loose, runtime::Args(&one, 1)), runtime::ScriptException);
}
