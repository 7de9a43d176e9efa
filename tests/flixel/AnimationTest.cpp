/*
 * Exercises a sprite's animation controller on a small generated sheet: adding animations,
 * stepping them by time, and writing their fields by name as a script does. The sprites come from
 * namedSprite, and the checks read positions in an animation's list, sheet indexes and shown frame
 * names. The last test applies one sequence of writes to two sprites, updates one through the
 * sprite and the other through its controller, and compares them after each step. The time scale
 * and the random generator are reached through FlxG and shared by all sprites, so tests set them
 * right around the calls they affect.
 */
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/FlxSprite.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/FunctionObj.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/math/FlxRandom.h"

#include <functional>

using flixel::FlxSprite;
using runtime::make;

namespace {

// A sprite whose frames are named like a sheet's: idle0000..idle0003, "walk 1".."walk 3" out of order.
runtime::Ref<FlxSprite> namedSprite() {
    // 64 x 8 pixels hold exactly the eight 8 x 8 frames cut below.
    auto graphic = flixel::FlxG::bitmap()->create(64, 8, static_cast<int32_t>(0xFFFFFFFF), true, "anim");
    auto frames = make<flixel::graphics::frames::FlxFramesCollection>(graphic);
    // The position in this array is the frame index that the tests expect in their lists: "walk 3"
    // is 4, "walk 1" is 5, "walk 2" is 6 and "idle alt0000" is 7.
    const char* names[] = {"idle0000", "idle0001", "idle0002", "idle0003", "walk 3", "walk 1", "walk 2", "idle alt0000"};
    for (int i = 0; i < 8; ++i)
        frames->addAtlasFrame(make<flixel::math::FlxRect>(i * 8, 0, 8, 8), nullptr, nullptr, names[i], 0, false, false, 0);
    auto s = make<FlxSprite>();
    s->set_frames(frames);
    return s;
}

}  // namespace

TEST(AnimationController, AddByPrefixOrdersByTheNumberAndAddByIndicesPicksNumbers) {
    auto s = namedSprite();
    auto& a = s->animation();
    a.addByPrefix("walk", "walk ", 24, true, false, false);
    // Ordered by the number after the prefix, walk 1, 2, 3 sit at sheet indexes 5, 6, 4. Sheet
    // order would have given 4, 5, 6.
    EXPECT_EQ(a.getByName("walk")->frameList(), (std::vector<int32_t>{5, 6, 4}));
    a.addByPrefix("idle", "idle", 24, true, false, false);  // the prefix also catches "idle alt0000"
    EXPECT_EQ(a.getByName("idle")->frameList().size(), 5u);
    // The numbers are looked up after the prefix and kept in the order given, repeats included.
    a.addByIndices("pick", "idle", {3, 1, 1}, "", 24, false, false, false);
    EXPECT_EQ(a.getByName("pick")->frameList(), (std::vector<int32_t>{3, 1, 1}));
    // A prefix that matches no frame adds no animation at all, rather than an empty one.
    a.addByPrefix("none", "nothing", 24, true, false, false);
    EXPECT_FALSE(a.exists("none"));
}

TEST(AnimationController, PlaysLoopsFinishesAndReverses) {
    auto s = namedSprite();
    auto& a = s->animation();
    // At 10 frames per second each update(0.1) below is worth one frame.
    a.add("once", {0, 1, 2}, 10, false, false, false);
    a.add("loop", {0, 1, 2}, 10, true, false, false);
    std::vector<std::string> finished;
    // The lambda captures the local vector by reference, so the sprite must not be updated after
    // this test's scope ends.
    a.finishCallback = runtime::makeFunction([&](runtime::Args args) -> runtime::Dynamic {
        finished.push_back(args[0].stringValue());
        return nullptr;
    });
    a.play("once", false, false, 0);
    s->update(0.1);
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 1);
    EXPECT_EQ(s->get_frame()->name, "idle0001");
    s->update(0.1);
    s->update(0.1);  // the last frame has shown for its whole duration
    EXPECT_TRUE(a.get_finished());
    EXPECT_EQ(finished, std::vector<std::string>{"once"});
    // A finished animation rests on its last frame instead of going back to the first.
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 2);

    a.play("loop", false, false, 0);
    for (int i = 0; i < 4; ++i) s->update(0.1);
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 1);  // 0,1,2,0,1
    EXPECT_FALSE(a.get_finished());

    // Without force, playing the running animation keeps its place; with force it restarts.
    a.play("loop", false, false, 0);
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 1);
    a.play("loop", true, false, 0);
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 0);
    // Reversed from the end, starting `frame` from the end.
    a.play("once", true, true, 1);
    // The last position of three frames is 2, and starting 1 from the end gives 1. The next update
    // then counts down to 0.
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 1);
    s->update(0.1);
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 0);
}

TEST(AnimationController, GlobalTimeScaleAndFrameCallback) {
    auto s = namedSprite();
    auto& a = s->animation();
    a.add("loop", {0, 1, 2, 3}, 10, true, false, false);
    std::vector<int32_t> shown;
    // The third argument is the sheet's frame index. The list here is 0 to 3 in order, so it
    // equals the position as well.
    a.callback = runtime::makeFunction([&](runtime::Args args) -> runtime::Dynamic {
        shown.push_back(args[2].intValue());
        return nullptr;
    });
    a.play("loop", false, false, 0);
    flixel::FlxG::animationTimeScale = 2;
    s->update(0.1);  // counts double
    // The scale is global and would speed up every later test if it stayed at 2.
    flixel::FlxG::animationTimeScale = 1;
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 2);
    // The 0 comes from play itself. The update counts as 0.2 seconds, or two frames, and the
    // callback hears of both 1 and 2, not just the one it lands on.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2}));
    a.play("missing", false, false, 0);  // logs, keeps the current animation
    EXPECT_EQ(a.get_name(), "loop");
}

// A script writes an animation's frame list and position by name; whatever it writes, the
// position stays within the list and the sprite shows the frame it now names.
TEST(AnimationController, FramesAScriptWritesAreReadWithinTheirList) {
    // The animation starts at startAt, then the writes are applied in order. curFrame is the
    // position in the list, curIndex is the sheet index found there, and shown is the name of the
    // frame the sprite ends up with.
    struct Case {
        std::vector<int32_t> frames;
        int32_t startAt;
        std::vector<runtime::Dynamic> writes;  // pairs: field name, value
        int32_t curFrame, curIndex;
        const char* shown;
    };
    auto list = [](std::vector<runtime::Dynamic> items) { return runtime::Dynamic(runtime::makeArray(std::move(items))); };
    // Shortening the list pulls the position back to the new end: position 3 in a list of two
    // becomes 1, and {2, 0} holds index 0 there. An empty list reads as position 0 and index 0.
    // Written positions are clamped at both ends, so -5 becomes 0 and 2000000000 becomes 3 in a
    // list of four. An index the sheet lacks, such as 99, still reads back as curIndex while the
    // picture stays as it was.
    const Case cases[] = {
        {{0, 1, 2, 3}, 3, {"frames", list({1})}, 0, 1, "idle0001"},
        {{0, 1, 2, 3}, 3, {"frames", list({2, 0})}, 1, 0, "idle0000"},
        {{0, 1, 2, 3}, 1, {"frames", list({3, 2, 1})}, 1, 2, "idle0002"},
        {{2}, 0, {"frames", list({3})}, 0, 3, "idle0003"},  // a looped single frame does not tick
        {{0, 1, 2, 3}, 2, {"frames", list({})}, 0, 0, "idle0000"},
        {{0, 1, 2, 3}, 2, {"frames", list({}), "frames", list({1, 3})}, 0, 1, "idle0001"},
        {{0, 1, 2, 3}, 0, {"curFrame", -5}, 0, 0, "idle0000"},
        {{0, 1, 2, 3}, 0, {"curFrame", 2000000000}, 3, 3, "idle0003"},
        {{0, 1, 2, 3}, 0, {"frames", list({}), "curFrame", 7}, 0, 0, "idle0000"},
        {{0, 1, 2, 3}, 3, {"frames", list({1}), "curFrame", 3}, 0, 1, "idle0001"},
        {{1, 2}, 1, {"frames", list({99})}, 0, 99, "idle0002"},  // no such frame: the last one stays
    };
    for (const Case& c : cases) {
        auto s = namedSprite();
        auto& a = s->animation();
        a.add("a", c.frames, 10, true, false, false);
        a.play("a", true, false, c.startAt);
        // Taken after play, so that the writes go to the animation that is running.
        const runtime::Dynamic anim(a.get_curAnim());
        for (size_t i = 0; i + 1 < c.writes.size(); i += 2)
            runtime::setField(anim, runtime::Symbol(c.writes[i].stringValue()), c.writes[i + 1]);
        // The writes themselves serve as the label, since the rows have no names.
        const std::string label = runtime::toString(runtime::Dynamic(runtime::makeArray(c.writes)));
        EXPECT_EQ(runtime::getField(anim, runtime::Symbol("curFrame")).intValue(), c.curFrame) << label;
        EXPECT_EQ(runtime::getField(anim, runtime::Symbol("curIndex")).intValue(), c.curIndex) << label;
        EXPECT_EQ(s->get_frame()->name, c.shown) << label;
        // 0.25 seconds at 10 per second is more than two frames, enough to run past the end of the
        // shorter lists if the position did not wrap. The max with 1 lets an empty list keep
        // position 0.
        s->update(0.25);
        EXPECT_LT(a.get_curAnim()->get_curFrame(), std::max<int32_t>(1, a.get_curAnim()->get_numFrames())) << label;
    }
}

// A sprite keeps what a frame needs of its current animation (its flips, whether it moves)
// and skips a still animation's update. After every write a script can make to the sprite,
// its controller or an animation, the kept values give what reading the animation gives:
// the same flips, and the same frames shown over the next updates as updating the
// controller itself, which reads the animation every time.
TEST(AnimationController, WhatTheSpriteKeepsOfItsAnimationFollowsEveryScriptWrite) {
    using runtime::Dynamic;
    using Write = std::function<void(FlxSprite&)>;
    // The object a dotted path from the sprite ends on, and the last name on it.
    const auto reach = [](FlxSprite& s, std::string_view path) {
        Dynamic target = Dynamic(runtime::Ref<FlxSprite>(&s));
        // For "animation.curAnim.flipX" this reads animation, then curAnim, and returns that
        // animation with the name "flipX". A path without a dot returns the sprite itself.
        for (size_t dot; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1))
            target = runtime::getField(target, path.substr(0, dot));
        return std::pair{target, path};
    };
    const auto set = [reach](const char* path, Dynamic value) {
        // The path is walked when the write runs, not when the table is built, so curAnim means
        // whichever animation is current at that row. The paths are string literals, so the kept
        // pointer stays valid.
        return [reach, path, value](FlxSprite& s) {
            const auto [target, name] = reach(s, path);
            runtime::setField(target, name, value);
        };
    };
    const auto call = [reach](const char* path, std::vector<Dynamic> args) {
        return [reach, path, args](FlxSprite& s) {
            const auto [target, name] = reach(s, path);
            runtime::callField(target, name, args);
        };
    };
    const auto list = [](std::vector<Dynamic> items) { return Dynamic(runtime::makeArray(std::move(items))); };
    // A third sprite that lends its animation and controller to the two compared ones. Some writes
    // capture it by reference, so it is declared ahead of the table and outlives it.
    auto other = namedSprite();
    // The rows build on each other and their order matters: "looped while paused" needs the
    // "pause" two rows above... and "resume" needs the animation still paused by then. A new row
    // also changes the starting state of the rows after it.
    const std::pair<const char*, Write> writes[] = {
        {"play still", call("animation.play", {"still"})},
        {"flipX of the animation", set("animation.curAnim.flipX", true)},
        {"flipY of the animation", set("animation.curAnim.flipY", true)},
        {"flipX of the sprite", set("flipX", true)},
        {"play run", call("animation.play", {"run", true})},
        {"pause", call("animation.pause", {})},
        {"looped while paused", set("animation.curAnim.looped", true)},
        {"paused on the animation", set("animation.curAnim.paused", false)},
        {"paused on the controller", set("animation.paused", true)},
        {"frameDuration while paused", set("animation.curAnim.frameDuration", 0.1)},
        {"resume", call("animation.curAnim.resume", {})},
        {"frameRate 0", set("animation.curAnim.frameRate", 0)},
        {"frameDuration", set("animation.curAnim.frameDuration", 0.1)},
        {"finished", set("animation.curAnim.finished", true)},
        {"restart", call("animation.curAnim.restart", {})},
        {"frames to one", set("animation.curAnim.frames", list({2}))},
        {"looped off", set("animation.curAnim.looped", false)},
        {"looped on", set("animation.curAnim.looped", true)},
        {"frames to three", set("animation.curAnim.frames", list({0, 1, 2}))},
        {"curFrame", set("animation.curAnim.curFrame", 2)},
        {"finish", call("animation.finish", {})},
        {"reverse", call("animation.curAnim.reverse", {})},
        {"stop", call("animation.stop", {})},
        {"reset", call("animation.reset", {})},
        {"play flipped", call("animation.play", {"flipped", true})},
        {"curAnim by name", [](FlxSprite& s) {
             // Assigning curAnim directly changes the current animation without going through
             // play.
             const Dynamic name[] = {Dynamic("run")};
             runtime::setField(Dynamic(s.get_animation()), "curAnim", runtime::callField(Dynamic(s.get_animation()), "getByName", name));
         }},
        {"frameName", set("animation.frameName", "idle0003")},
        {"frameIndex", set("animation.frameIndex", 1)},
        {"randomFrame", call("animation.randomFrame", {})},
        {"play run again", call("animation.play", {"run", true})},
        {"add over the current", call("animation.add", {"run", list({3, 2}), 10, true, true, false})},
        {"play the new run", call("animation.play", {"run"})},
        {"remove the current", call("animation.remove", {"run"})},
        {"play flipped again", call("animation.play", {"flipped", true})},
        {"destroy the animation", call("animation.curAnim.destroy", {})},
        {"play still again", call("animation.play", {"still", true})},
        {"curAnim of another sprite", [&other](FlxSprite& s) {
             // The flip is written through the other sprite's controller after the animation has
             // been handed over, so the change has to be noticed even though it does not pass
             // through this sprite.
             other->animation().add("other", {0, 1}, 10, true, true, true);
             s.get_animation()->set_curAnim(other->animation().getByName("other"));
             runtime::setField(Dynamic(other->animation().getByName("other")), "flipX", false);
         }},
        {"another controller", [](FlxSprite& s) {
             // The new controller has no current animation when it is assigned. Its play comes
             // afterwards and must still reach the sprite.
             auto controller = make<flixel::animation::FlxAnimationController>(&s);
             controller->add("mine", {1, 2, 3}, 10, true, true, false);
             runtime::setField(Dynamic(runtime::Ref<FlxSprite>(&s)), "animation", Dynamic(controller));
             controller->play("mine", true, false, 0);
         }},
        {"destroy the controller", call("animation.destroy", {})},
        {"a controller of another sprite", [&other](FlxSprite& s) {
             // Both compared sprites are given this same controller. Its play and the flipY write
             // come after the assignment, again from outside the sprite.
             other->animation().add("theirs", {0, 3}, 10, true, false, true);
             runtime::setField(Dynamic(runtime::Ref<FlxSprite>(&s)), "animation", Dynamic(other->get_animation()));
             other->animation().play("theirs", true, false, 0);
             runtime::setField(Dynamic(other->animation().getByName("theirs")), "flipY", false);
         }},
    };
    const auto prepare = [] {
        // Three kinds of animation: "still" is a single looped frame whose update can be skipped,
        // "run" moves, and "flipped" turns on both flips and does not loop.
        auto s = namedSprite();
        auto& a = s->animation();
        a.add("still", {2}, 24, true, false, false);
        a.add("run", {0, 1, 2, 3}, 10, true, false, false);
        a.add("flipped", {3, 1}, 10, false, true, true);
        return s;
    };
    // Kept: the sprite's own update, which may skip the animation. Fresh: the controller's.
    auto kept = prepare(), fresh = prepare();
    const auto freshFlip = [](FlxSprite& s, bool x) {
        // The two flips combine as an exclusive or: a flipped animation on a flipped sprite shows
        // unflipped. Without a current animation only the sprite's own flip counts.
        const auto* anim = s.get_animation() ? s.get_animation()->curAnim() : nullptr;
        return (x ? s.get_flipX() : s.get_flipY()) != (anim && (x ? anim->get_flipX() : anim->get_flipY()));
    };
    // A sprite without a frame gives an empty name, so the comparison still works once a
    // controller or animation is gone.
    const auto shown = [](FlxSprite& s) { return s.get_frame() ? s.get_frame()->name : std::string(); };
    for (const auto& [label, write] : writes) {
        flixel::FlxG::random()->set_initialSeed(7);  // the same random frame for both
        write(*kept);
        flixel::FlxG::random()->set_initialSeed(7);
        write(*fresh);
        // The checks come before the updates, so step 0 sees the state straight after the write.
        // For "run" started from 0, the checks fall at 0, 0.07, 0.14, 0.21, 0.28 and 0.35 seconds
        // and see positions 0, 0, 1, 2, 2, 3, so steps with and without a frame change are both
        // covered.
        for (int step = 0; step < 6; ++step) {
            EXPECT_EQ(kept->checkFlipX(), freshFlip(*kept, true)) << label << ", step " << step;
            EXPECT_EQ(kept->checkFlipY(), freshFlip(*kept, false)) << label << ", step " << step;
            EXPECT_EQ(shown(*kept), shown(*fresh)) << label << ", step " << step;
            kept->updateAnimation(0.07);
            if (fresh->get_animation()) fresh->get_animation()->update(0.07);
        }
    }
}
