// What the interpreter remembers between evaluations of one node (the function a call site
// called, where a field lives in the class last seen, the frames it takes from its slot
// stack) must never show: every case here changes what the cache assumed.
#include "InterpFixture.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Reflect.h"

using runtime::Dynamic;

namespace cachefixture {

class Gauge : public runtime::Object {
    LUMEN_OBJECT(Gauge)
    double level = 0;
    int32_t count = 0;
    bool on = false;
    float ratio = 0;  // no plain slot: read and written through its accessors
    std::string label;
    void destroy() { markDestroyed(); }
};

// The same field names at other places: a site that sees both must read each at its own.
class Dial : public runtime::Object {
    LUMEN_OBJECT(Dial)
    std::string pad = "pad";
    int32_t count = 0;
    double level = 0;
};

// A class whose Object part is not at its start.
struct Heavy {
    double weight[3] = {1, 2, 3};
    virtual ~Heavy() = default;
};
class Weighed : public Heavy, public runtime::Object {
    LUMEN_OBJECT(Weighed)
    double level = 0;
};

// A subclass: the inherited slot is where the parent put it.
class BigGauge : public Gauge {
    LUMEN_OBJECT(BigGauge)
    double extra = 0;
};

}  // namespace cachefixture

using namespace cachefixture;

LUMEN_CLASS(Gauge, "test.caches.Gauge", void) {
    b.var<&Gauge::level>("level");
    b.var<&Gauge::count>("count");
    b.var<&Gauge::on>("on");
    b.var<&Gauge::ratio>("ratio");
    b.var<&Gauge::label>("label");
}
LUMEN_CLASS(Dial, "test.caches.Dial", void) {
    b.var<&Dial::pad>("pad");
    b.var<&Dial::count>("count");
    b.var<&Dial::level>("level");
}
LUMEN_CLASS(Weighed, "test.caches.Weighed", void) { b.var<&Weighed::level>("level"); }
LUMEN_CLASS(BigGauge, "test.caches.BigGauge", Gauge) { b.var<&BigGauge::extra>("extra"); }

namespace {

class InterpCachesTest : public InterpTest {
protected:
    runtime::Ref<Gauge> gauge = runtime::make<Gauge>();
    runtime::Ref<Dial> dial = runtime::make<Dial>();
    runtime::Ref<Weighed> weighed = runtime::make<Weighed>();
    runtime::Ref<BigGauge> big = runtime::make<BigGauge>();
    void SetUp() override {
        interp->variables->set("gauge", Dynamic(gauge));
        interp->variables->set("dial", Dynamic(dial));
        interp->variables->set("weighed", Dynamic(weighed));
        interp->variables->set("big", Dynamic(big));
        // Writes and reads by name, past the sites' caches, and the end of the gauge's life.
        interp->variables->set("setByName", Dynamic(runtime::makeFunction([this](runtime::Args a) {
            runtime::Reflect::setField(Dynamic(gauge), runtime::toString(a[0]), a[1]);
            return Dynamic();
        })));
        interp->variables->set("getByName", Dynamic(runtime::makeFunction(
                                                [this](runtime::Args a) { return runtime::Reflect::field(Dynamic(gauge), runtime::toString(a[0])); })));
        interp->variables->set("destroyGauge", Dynamic(runtime::makeFunction([this](runtime::Args) {
            gauge->destroy();
            return Dynamic();
        })));
    }
};

TEST_F(InterpCachesTest, FieldsWrittenInPlaceConvertAsTheirSetters) {
    // Each program runs on a fresh gauge; its writes go through one site several times.
    const Case cases[] = {
        {"for (i in 0...3) gauge.level += 0.5; gauge.level", "1.5"},
        {"for (i in 0...3) gauge.level += i; gauge.level", "3"},
        {"for (i in 0...4) gauge.count += 2; gauge.count", "8"},
        {"for (v in [2.7, -1.5, 3]) gauge.count = v; gauge.count", "3"},
        {"var r = []; for (v in [2.7, -1.5]) { gauge.count = v; r.push(gauge.count); } r", "[2,-1]"},
        {"for (v in [true, false, 1]) gauge.on = v; gauge.on", "true"},
        {"for (v in [1, 0.25]) gauge.ratio = v; gauge.ratio", "0.25"},
        {"for (v in ['a', 'b']) gauge.label += v; gauge.label", "ab"},
        {"for (v in [1, '2.5']) gauge.level = v; gauge.level", "2.5"},
        {"gauge.level = 1; for (i in 0...3) gauge.level *= 3; gauge.level", "27"},
        {"var s = 0; for (i in 0...3) { gauge.level = i; s += gauge.level; } s", "3"},
    };
    for (const Case& c : cases) {
        gauge->level = 0;
        gauge->count = 0;
        gauge->on = false;
        gauge->ratio = 0;
        gauge->label.clear();
        EXPECT_EQ(text(c.source), c.expected) << c.source;
    }
}

TEST_F(InterpCachesTest, TheCodeSeesWhatScriptsWroteInPlace) {
    run("for (i in 0...3) { gauge.level += 1.25; gauge.count += 3; gauge.on = !gauge.on; }");
    EXPECT_EQ(gauge->level, 3.75);
    EXPECT_EQ(gauge->count, 9);
    EXPECT_TRUE(gauge->on);
    gauge->level = -4;
    EXPECT_EQ(text("var r = []; for (i in 0...2) r.push(gauge.level); r"), "[-4,-4]");
}

TEST_F(InterpCachesTest, OneSiteOverObjectsOfManyClasses) {
    // The same two sites meet a field at a different place in every class, and records too.
    EXPECT_EQ(text("var r = []; for (k in 0...2) for (o in [gauge, dial, weighed, big, {level: 10}]) { o.level += 1; "
                   "r.push(o.level); } r"),
              "[1,1,1,1,11,2,2,2,2,11]");
    EXPECT_EQ(dial->pad, "pad");
    EXPECT_EQ(weighed->weight[2], 3);
    EXPECT_EQ(big->level, 2);
    EXPECT_EQ(big->extra, 0);
    EXPECT_EQ(text("var r = []; for (o in [gauge, dial, gauge]) { o.count = 7; r.push(o.count); }; [r, dial.pad]"), "[[7,7,7],pad]");
}

TEST_F(InterpCachesTest, ReflectionAndDestroyedObjectsAtACachedSite) {
    EXPECT_EQ(text("var r = []; for (i in 0...3) { setByName('level', i * 10); r.push(gauge.level); gauge.level += 1; }; "
                   "[r, getByName('level')]"),
              "[[0,10,20],21]");
    // A destroyed object reads null and takes no writes, though the sites knew its class.
    EXPECT_EQ(text("var r = []; for (i in 0...2) { gauge.level = 5; gauge.level += 1; r.push(gauge.level); if (i == 0) destroyGauge(); } r"),
              "[6,null]");
    EXPECT_EQ(gauge->level, 6);
}

TEST_F(InterpCachesTest, ACallSiteFollowsWhatItsNameHolds) {
    const Case cases[] = {
        // another function of the same parameters
        {"var f = function(x) return x + 1; var r = []; for (i in 0...3) { r.push(f(i)); f = function(x) return x * 10; } r",
         "[1,10,20]"},
        // the same body, made again with other captured values
        {"function mk(k) return function(x) return x + k; var g = mk(1); var r = []; for (i in 0...3) { r.push(g(i)); g = mk(100); } r",
         "[1,101,102]"},
        // a function of another parameter count, then no function at all
        {"var f = function(x) return x; var r = []; for (i in 0...2) { r.push(f(i)); f = function(x, ?y) return [x, y]; } r",
         "[0,[1,null]]"},
        {"var f = function(x) return x; var r = []; for (i in 0...2) { try r.push(f(i)) catch (e) r.push('caught'); f = 3; } r",
         "[0,caught]"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

// A call of a global function by its name calls what the name holds now: rewritten by the
// host in the middle of a loop or between two runs, or declared again by a later script.
TEST_F(InterpCachesTest, ACallOfAGlobalFunctionFollowsTheGlobals) {
    interp->variables->set("swapFromTheHost", Dynamic(runtime::makeFunction([this](runtime::Args a) {
                               interp->variables->set("g", a[0]);
                               return Dynamic();
                           })));
    EXPECT_EQ(text("function g(x) return x + 1; function run(n) { var r = []; for (i in 0...n) { r.push(g(i)); "
                   "if (i == 1) swapFromTheHost(function(x) return x * 10); } return r; } run(4)"),
              "[1,2,20,30]");
    interp->variables->set("g", Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(-1); })));
    EXPECT_EQ(text("run(2)"), "[-1,-1]");
    EXPECT_EQ(text("function g(x, ?y) return [x, y]; run(1)"), "[[0,null]]");
}

TEST_F(InterpCachesTest, FramesDeeperThanTheFirstChunkOfSlots) {
    // Thirty locals a call, six hundred calls deep: the frames span several chunks, and every
    // level still reads its own locals and the captured ones of its closures.
    std::string locals;
    for (int i = 0; i < 30; ++i) locals += "var v" + std::to_string(i) + " = n + " + std::to_string(i) + "; ";
    const std::string deep = "function deep(n, fail) { " + locals +
                             "if (n == 0) { if (fail) throw 'bottom'; return 0; } var inner = function() return v29 - v0; "
                             "return deep(n - 1, fail) + inner() - 28; }; ";
    EXPECT_EQ(text(deep + "deep(600, false)"), "600");
    // Again, after the outermost call gave the extra chunks back, and once a throw unwound them.
    EXPECT_EQ(text(deep + "var r = deep(5, false); try deep(700, true) catch (e) r += 1; [r, deep(600, false)]"), "[6,600]");
}

TEST_F(InterpCachesTest, ACallGivesBackWhatItsSlotsHeld) {
    const uint32_t before = gauge->refCount();
    EXPECT_EQ(text("function keep(o, n) { var a = o; var b = [o, o]; if (n > 0) return keep(o, n - 1); return b.length; } "
                   "keep(gauge, 2000 / 4)"),
              "2");
    EXPECT_EQ(text("function f(a, b) return a; var r = 0; try f(gauge, null.x) catch (e) r = 1; r"), "1");
    EXPECT_EQ(gauge->refCount(), before);
}

}  // namespace
