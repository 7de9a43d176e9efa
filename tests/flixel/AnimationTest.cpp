#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/FunctionObj.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/FunctionObj.h"

using flixel::FlxSprite;
using runtime::make;

namespace {

// A sprite whose frames are named like a sheet's: idle0000..idle0003, "walk 1".."walk 3" out of order.
runtime::Ref<FlxSprite> namedSprite() {
    auto graphic = flixel::FlxG::bitmap()->create(64, 8, static_cast<int32_t>(0xFFFFFFFF), true, "anim");
    auto frames = make<flixel::graphics::frames::FlxFramesCollection>(graphic);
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
    EXPECT_EQ(a.getByName("walk")->frames, (std::vector<int32_t>{5, 6, 4}));
    a.addByPrefix("idle", "idle", 24, true, false, false);  // the prefix also catches "idle alt0000"
    EXPECT_EQ(a.getByName("idle")->frames.size(), 5u);
    a.addByIndices("pick", "idle", {3, 1, 1}, "", 24, false, false, false);
    EXPECT_EQ(a.getByName("pick")->frames, (std::vector<int32_t>{3, 1, 1}));
    a.addByPrefix("none", "nothing", 24, true, false, false);
    EXPECT_FALSE(a.exists("none"));
}

TEST(AnimationController, PlaysLoopsFinishesAndReverses) {
    auto s = namedSprite();
    auto& a = s->animation();
    a.add("once", {0, 1, 2}, 10, false, false, false);
    a.add("loop", {0, 1, 2}, 10, true, false, false);
    std::vector<std::string> finished;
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
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 1);
    s->update(0.1);
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 0);
}

TEST(AnimationController, GlobalTimeScaleAndFrameCallback) {
    auto s = namedSprite();
    auto& a = s->animation();
    a.add("loop", {0, 1, 2, 3}, 10, true, false, false);
    std::vector<int32_t> shown;
    a.callback = runtime::makeFunction([&](runtime::Args args) -> runtime::Dynamic {
        shown.push_back(args[2].intValue());
        return nullptr;
    });
    a.play("loop", false, false, 0);
    flixel::FlxG::animationTimeScale = 2;
    s->update(0.1);  // counts double
    flixel::FlxG::animationTimeScale = 1;
    EXPECT_EQ(a.get_curAnim()->get_curFrame(), 2);
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2}));
    a.play("missing", false, false, 0);  // logs, keeps the current animation
    EXPECT_EQ(a.get_name(), "loop");
}
