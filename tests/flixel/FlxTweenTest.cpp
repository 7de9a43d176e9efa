/*
 * Steps the global tween manager by hand and checks the values that tweens write into an object's
 * fields, along with their callbacks and their stay in the manager. Tweens find fields by name, so
 * the fixture classes are registered with the runtime, and small helpers build the anonymous
 * objects that carry end values and options. The manager is shared by the whole process, so the
 * fixture clears it on both sides of a test. Song-based tweens take their time from
 * FlxTimer::songClock instead of the update's elapsed time.
 */
#include <gtest/gtest.h>

#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/tweens/FlxTweenType.h"
#include "flixel/tweens/misc/ColorTween.h"
#include "flixel/tweens/misc/NumTween.h"
#include "flixel/util/FlxTimer.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"

using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::tweens::FlxTweenType;
using runtime::Dynamic;

namespace tweenfixture {

// Nested object for dotted names such as "scale.x". Both fields start at 1, so halfway to 3 is 2
// and halfway to 0 is 0.5.
class Point : public runtime::Object {
    LUMEN_OBJECT(Point)
    double x = 1;
    double y = 1;
};

// Offers the kinds of field a tween has to write: a plain number, an integer colour, a nested
// object and a property behind a setter.
class Target : public runtime::Object {
    LUMEN_OBJECT(Target)
    Target() : scale(runtime::make<Point>()) {}
    double x = 0;
    int32_t color = 0;
    runtime::Ref<Point> scale;
    double get_alpha() const { return alpha_; }
    // Clamps to 0..1 and returns the value kept, which may differ from the one passed in.
    double set_alpha(double a) {
        alpha_ = a < 0 ? 0 : a > 1 ? 1 : a;
        return alpha_;
    }

private:
    double alpha_ = 1;
};

}  // namespace tweenfixture

LUMEN_CLASS(tweenfixture::Point, "tweenfixture.Point", void) {
    b.var<&tweenfixture::Point::x>("x");
    b.var<&tweenfixture::Point::y>("y");
}
LUMEN_CLASS(tweenfixture::Target, "tweenfixture.Target", void) {
    using tweenfixture::Target;
    b.var<&Target::x>("x");
    b.var<&Target::color>("color");
    b.var<&Target::scale>("scale");
    // Registered as a property so that writes by name go through the clamp in set_alpha and not
    // straight to the stored value.
    b.property<&Target::get_alpha, &Target::set_alpha>("alpha");
}

namespace {

using tweenfixture::Target;

struct Calls {
    int start = 0, update = 0, complete = 0;
};

// Takes values of mixed kinds (numbers, functions, types), unlike values() below, which holds
// plain numbers.
Dynamic options(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    auto o = runtime::makeAnon();
    for (const auto& [k, v] : fields) o->set(k, v);
    return Dynamic(o);
}

// Keeps a reference to n, so the integer must live as long as the callback can still be called.
Dynamic counter(int& n) {
    return Dynamic(runtime::makeFunction([&n](runtime::Args) {
        ++n;
        return Dynamic();
    }));
}

// The pairs hold double, so a test can write 100 and the tween still receives a floating-point end
// value.
Dynamic values(std::initializer_list<std::pair<const char*, double>> fields) {
    auto o = runtime::makeAnon();
    for (const auto& [k, v] : fields) o->set(k, v);
    return Dynamic(o);
}

class FlxTweenTest : public ::testing::Test {
protected:
    void SetUp() override { FlxTween::globalManager->clear(); }
    // Runs before the fixture's members are destroyed, so tweens whose callbacks count into calls
    // are dropped while calls still exists.
    void TearDown() override {
        FlxTween::globalManager->clear();
        flixel::util::FlxTimer::songClock = nullptr;
    }
    // elapsed is the time of one frame, not the total: step(0.25, 12) passes 3 s.
    void step(double elapsed, int frames = 1) {
        for (int i = 0; i < frames; ++i) FlxTween::globalManager->update(elapsed);
    }
    runtime::Ref<Target> target = runtime::make<Target>();
    Calls calls;
    Dynamic callbacks() {
        return options({{"onStart", counter(calls.start)}, {"onUpdate", counter(calls.update)}, {"onComplete", counter(calls.complete)}});
    }
};

}  // namespace

// After 0.25 of 1 s, x has gone from 0 to 25 and alpha from 1 to 0.75. The third step reaches the
// end and calls onComplete in place of onUpdate, which leaves two updates counted.
TEST_F(FlxTweenTest, OneshotMovesFieldsAndLeavesTheManager) {
    auto t = FlxTween::tween(Dynamic(target), values({{"x", 100}, {"alpha", 0}}), 1, callbacks());
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 25);
    EXPECT_DOUBLE_EQ(target->get_alpha(), 0.75);
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 50);
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 100);
    EXPECT_DOUBLE_EQ(target->get_alpha(), 0);
    EXPECT_TRUE(t->finished);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.update, 2);  // not in the update that completes
    EXPECT_EQ(calls.complete, 1);
    EXPECT_TRUE(FlxTween::globalManager->tweens().empty());
}

TEST_F(FlxTweenTest, EasedValuesAtStartMiddleAndEnd) {
    for (const FlxEase::Named& e : FlxEase::all()) {
        SCOPED_TRACE(std::string(e.name));
        target->x = 0;
        FlxTween::tween(Dynamic(target), values({{"x", 200}}), 2, options({{"ease", FlxEase::value(e.fn)}}));
        step(0);
        // 0.25 of a 200 range leaves room for curves that are not exactly 0 at progress 0. The end
        // below gets no such room: it has to be 200 whatever the curve returns.
        EXPECT_NEAR(target->x, 0, 0.25);
        step(1);
        EXPECT_NEAR(target->x, 200 * e.fn(0.5), 1e-9);
        step(1);
        EXPECT_DOUBLE_EQ(target->x, 200);
    }
}

TEST_F(FlxTweenTest, DottedFieldsAndAnonymousObjects) {
    FlxTween::tween(Dynamic(target), values({{"scale.x", 3}, {"scale.y", 0}}), 1, nullptr);
    auto anon = runtime::makeAnon();
    anon->set("v", 10.0);
    FlxTween::tween(Dynamic(anon), values({{"v", 20}}), 1, nullptr);
    step(0.5);
    EXPECT_DOUBLE_EQ(target->scale->x, 2);
    EXPECT_DOUBLE_EQ(target->scale->y, 0.5);
    EXPECT_DOUBLE_EQ(anon->get("v").number(), 15);
}

// An empty target, an unregistered name and a path through a number each throw at creation, before
// anything joins the manager, so no half-made tween is left to fail in a later update.
TEST_F(FlxTweenTest, BadTargetsFailWhenTheTweenIsMade) {
    EXPECT_THROW(FlxTween::tween(Dynamic(), values({{"x", 1}}), 1, nullptr), runtime::ScriptException);
    EXPECT_THROW(FlxTween::tween(Dynamic(target), values({{"nope", 1}}), 1, nullptr), runtime::ScriptException);
    EXPECT_THROW(FlxTween::tween(Dynamic(target), values({{"x.y", 1}}), 1, nullptr), runtime::ScriptException);
    EXPECT_TRUE(FlxTween::globalManager->tweens().empty());
}

TEST_F(FlxTweenTest, StartDelayWaitsAndReadsStartValuesWhenItEnds) {
    auto t = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, options({{"startDelay", 0.5}, {"onStart", counter(calls.start)}}));
    step(0.25);
    target->x = 50;  // moved by someone else during the delay
    step(0.25);
    EXPECT_EQ(calls.start, 0);
    // The delay was used up exactly by the two 0.25 s steps, so this whole step belongs to the
    // tween: halfway from 50 to 100 is 75. Had the start value been read at creation, x would be
    // 50 here.
    step(0.5);
    EXPECT_EQ(calls.start, 1);
    EXPECT_DOUBLE_EQ(target->x, 75);
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 100);
    EXPECT_TRUE(t->finished);
}

// Positions are compared at 1 s and 1.5 s of a 1 s tween. At 1.5 s a looping tween is halfway
// through its second pass and a pingpong one halfway back, so both read 50, while the types that
// end hold their last value. BACKWARD runs from 100 to 0 and is stored with PERSIST added; type 0
// is stored as ONESHOT.
TEST_F(FlxTweenTest, TypesAtTheirEnds) {
    struct Case {
        int32_t type;
        int32_t storedType;
        double afterOne, afterOneAndAHalf;
        // Whether the manager still holds the tween after 1.5 s.
        bool stays;
        int completes;
    };
    const Case cases[] = {
        {FlxTweenType::ONESHOT, FlxTweenType::ONESHOT, 100, 100, false, 1},
        {FlxTweenType::PERSIST, FlxTweenType::PERSIST, 100, 100, true, 1},
        {FlxTweenType::LOOPING, FlxTweenType::LOOPING, 100, 50, true, 1},
        {FlxTweenType::PINGPONG, FlxTweenType::PINGPONG, 100, 50, true, 1},
        {FlxTweenType::BACKWARD, FlxTweenType::PERSIST | FlxTweenType::BACKWARD, 0, 0, true, 1},
        {0, FlxTweenType::ONESHOT, 100, 100, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FlxTween::globalManager->clear();
        target->x = 0;
        int completes = 0;
        auto t = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, options({{"type", c.type}, {"onComplete", counter(completes)}}));
        EXPECT_EQ(t->get_type(), c.storedType);
        step(0.5);
        EXPECT_DOUBLE_EQ(target->x, c.type == FlxTweenType::BACKWARD ? 50 : 50);
        step(0.5);
        EXPECT_DOUBLE_EQ(target->x, c.afterOne);
        EXPECT_EQ(completes, c.completes);
        step(0.5);
        EXPECT_DOUBLE_EQ(target->x, c.afterOneAndAHalf);
        EXPECT_EQ(!FlxTween::globalManager->tweens().empty(), c.stays);
    }
}

TEST_F(FlxTweenTest, LoopingCompletesEveryLoopAndPingpongReturns) {
    int completes = 0;
    auto loop = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1,
                                options({{"type", FlxTweenType::LOOPING}, {"onComplete", counter(completes)}}));
    step(0.25, 12);  // three loops
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(loop->executions, 3);
    // Without this the endless loop would go on writing x beside the pingpong tween below.
    loop->cancel();

    target->x = 0;
    FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, options({{"type", FlxTweenType::PINGPONG}}));
    step(0.5, 3);  // 1.5 s: on its way back
    EXPECT_DOUBLE_EQ(target->x, 50);
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 25);
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 0);
}

TEST_F(FlxTweenTest, LoopDelayPausesBetweenLoops) {
    FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, options({{"type", FlxTweenType::LOOPING}, {"loopDelay", 0.5}}));
    step(0.5, 2);
    EXPECT_DOUBLE_EQ(target->x, 100);
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 100);  // waiting
    // The clock goes from 1.25 s to 1.75 s while the delay ends at 1.5 s; the 0.25 s beyond it
    // counts towards the next loop, which gives 25.
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 25);
}

TEST_F(FlxTweenTest, CancelStopsWithoutCompleting) {
    auto t = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, callbacks());
    step(0.5);
    t->cancel();
    step(1);
    EXPECT_DOUBLE_EQ(target->x, 50);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_FALSE(t->active);
    EXPECT_TRUE(FlxTween::globalManager->tweens().empty());
}

TEST_F(FlxTweenTest, InactiveTweensHoldStillUntilReactivated) {
    auto t = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, nullptr);
    step(0.5);
    FlxTween::globalManager->forEach(Dynamic(runtime::makeFunction([](runtime::Args a) {
        if (!runtime::isTrue(runtime::getField(a[0], "finished"))) runtime::setField(a[0], "active", false);
        return Dynamic();
    })));
    // This second must not be made up later: after reactivation 0.25 s more brings the tween to
    // 0.75 of its way, not to its end.
    step(1);
    EXPECT_DOUBLE_EQ(target->x, 50);
    t->active = true;
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 75);
}

TEST_F(FlxTweenTest, CompletionCallbackCanReplaceTheTween) {
    runtime::Ref<FlxTween> second;
    auto first = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, options({{"onComplete", Dynamic(runtime::makeFunction([&](runtime::Args) {
                                                                                        second = FlxTween::tween(Dynamic(target), values({{"x", 0}}), 1, nullptr);
                                                                                        return Dynamic();
                                                                                    }))}}));
    step(1);
    ASSERT_TRUE(second);
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 50);
    EXPECT_EQ(FlxTween::globalManager->tweens().size(), 1u);
}

// Adding 0.1 three times, or a start and a range, need not give a round result in floating point.
// The last value is therefore compared exactly, while the first, 0.1 + 0.6 / 3 = 0.3, gets a
// tolerance.
TEST_F(FlxTweenTest, NumTweenEndsExactlyOnItsEndValue) {
    std::vector<double> seen;
    FlxTween::num(0.1, 0.7, 0.3, nullptr, Dynamic(runtime::makeFunction([&](runtime::Args a) {
                      seen.push_back(a[0].number());
                      return Dynamic();
                  })));
    step(0.1, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.3, 1e-12);
    EXPECT_EQ(seen.back(), 0.7);
}

// setEnd stops a forward tween at that progress, so 0.5 of 0..10 rests at 5. A backward tween
// rests at its start progress: 0 by default, or 2.5 with setStart at 0.25.
TEST_F(FlxTweenTest, SetEndAndSetStartChooseTheRestingProgress) {
    std::vector<double> seen;
    auto record = Dynamic(runtime::makeFunction([&](runtime::Args a) {
        seen.push_back(a[0].number());
        return Dynamic();
    }));
    FlxTween::num(0, 10, 1, options({{"setEnd", 0.5}}), record);
    step(1);
    EXPECT_EQ(seen.back(), 5);
    FlxTween::num(0, 10, 1, options({{"type", FlxTweenType::BACKWARD}}), record);
    step(1);
    EXPECT_EQ(seen.back(), 0);
    FlxTween::num(0, 10, 1, options({{"type", FlxTweenType::BACKWARD}, {"setStart", 0.25}}), record);
    step(1);
    EXPECT_EQ(seen.back(), 2.5);
}

TEST_F(FlxTweenTest, ColorTweenWritesColourAndAlphaOfTheSprite) {
    target->set_alpha(0);
    auto t = FlxTween::color(Dynamic(target), 1, static_cast<int32_t>(0x00FF0000u), static_cast<int32_t>(0xFF0000FFu), nullptr);
    step(0.5);
    auto* ct = static_cast<flixel::tweens::misc::ColorTween*>(t.get());
    // The channels are mixed separately. Halfway between 0 and 255 is 127.5, which rounds up to
    // 128, or 0x80, for alpha, red and blue. The target's colour gets the lower 24 bits, and its
    // alpha gets 128 / 255.
    EXPECT_EQ(static_cast<uint32_t>(ct->color), 0x80800080u);
    EXPECT_EQ(target->color, 0x800080);
    EXPECT_NEAR(target->get_alpha(), 128 / 255.0, 1e-12);
    step(0.5);
    EXPECT_EQ(target->color, 0x0000FF);
    EXPECT_DOUBLE_EQ(target->get_alpha(), 1);
    // no sprite: only the tween's own colour moves
    auto bare = FlxTween::color(Dynamic(), 1, 0, static_cast<int32_t>(0xFFFFFFFFu), nullptr);
    step(1);
    EXPECT_EQ(static_cast<uint32_t>(static_cast<flixel::tweens::misc::ColorTween*>(bare.get())->color), 0xFFFFFFFFu);
}

TEST_F(FlxTweenTest, SongBasedTweenFollowsTheSongClock) {
    // Static, so that the lambda below can read it without a capture and still fit the clock hook.
    static double song = 10000;
    flixel::util::FlxTimer::songClock = [] { return song; };
    song = 10000;
    auto t = FlxTween::tween(Dynamic(target), values({{"x", 100}}), 1, nullptr);
    t->songBased = true;
    step(0.5, 4);  // frames pass, the song stands still
    EXPECT_DOUBLE_EQ(target->x, 0);
    // The song clock is in milliseconds: 250 of them into a 1 s tween give 25, whatever elapsed
    // time the update is given.
    song = 10250;
    step(0.001);
    EXPECT_DOUBLE_EQ(target->x, 25);
    song = 9000;  // the song went back before the start: the tween waits
    step(0.001);
    EXPECT_DOUBLE_EQ(target->x, 25);
    song = 11000;
    step(0.001);
    EXPECT_DOUBLE_EQ(target->x, 100);
    EXPECT_TRUE(t->finished);
}

TEST_F(FlxTweenTest, ScriptsStartTweensByName) {
    Dynamic cls(runtime::Registry::findClass("flixel.tweens.FlxTween"));
    ASSERT_FALSE(cls.isNull());
    Dynamic ease = runtime::getField(Dynamic(runtime::Registry::findClass("flixel.tweens.FlxEase")), "quadIn");
    Dynamic args[] = {Dynamic(target), values({{"x", 10}}), Dynamic(2.0), options({{"ease", ease}})};
    Dynamic t = runtime::callField(cls, "tween", args);
    step(1);
    // Halfway through the 2 s, quadIn gives 0.5 * 0.5 = 0.25, so x is 2.5 of 10. The percent read
    // below is the share of time passed, before easing, and stays 0.5.
    EXPECT_DOUBLE_EQ(target->x, 2.5);
    EXPECT_TRUE(runtime::isTrue(runtime::getField(t, "active")));
    EXPECT_DOUBLE_EQ(runtime::getField(t, "percent").number(), 0.5);
    EXPECT_EQ(runtime::getField(Dynamic(runtime::Registry::findClass("flixel.tweens.FlxTweenType")), "PINGPONG").intValue(), 4);
}
