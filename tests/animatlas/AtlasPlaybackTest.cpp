// The animation controller over an atlas built by the test: loading, the frame rule of each
// loop mode, named animations, labels with callbacks, the completion callback, and the
// inputs that must not hang or crash (no rate, empty symbols, missing names, teardown).
#include <gtest/gtest.h>

#include <functional>

#include "animatlas/AtlasRecords.h"
#include "animatlas/animate/FlxAnim.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

using namespace animatlas::animate;
using namespace testatlas;
using animatlas::data::Loop;
using animatlas::data::SymbolT;
using runtime::make;

namespace {

// Captures must not be nested: gtest allows one at a time, so f may not call captured again.
std::string captured(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// Ten frames, one piece each, labelled "start" at 0 and "hit" at 4 and 9.
Dynamic tenFrames(const std::string& name) {
    std::vector<Dynamic> keys;
    for (int i = 0; i < 10; ++i) {
        // Three of the ten frames get a label: 0 is "start", 4 is "hit" and 9 is "end". The last
        // one marks the frame where a play-once animation stops.
        std::string label = i == 0 ? "start" : i == 4 ? "hit" : i == 9 ? "end" : "";
        keys.push_back(key({.index = i, .elements = {piece("p" + std::to_string(i))}, .label = label}));
    }
    return symbol(name, {layer("body", keys)});
}

// The main symbol shows "folder/Dance" for 10 frames; "Bop" has three.
Dynamic testFile(double fps = 24) {
    // The path in "folder/Dance" and the symbol "Empty", whose one layer has no keyframes, are
    // there for the lookups by path and for loading a symbol without frames.
    return animationFile({layer("stage", {key({.index = 0, .duration = 10, .elements = {instance({.symbol = "folder/Dance"})}})})},
                         {tenFrames("folder/Dance"), symbol("Bop", {layer("l", {key({.index = 0, .duration = 3, .elements = {piece("b")}})})}),
                          symbol("Empty", {layer("none", {})})},
                         fps);
}

// gtest builds a new fixture for each test, so every test starts with a freshly loaded controller
// that has no animations added and nothing played.
class Playback : public ::testing::Test {
protected:
    runtime::Ref<FlxAnim> anim = make<FlxAnim>(nullptr, testFile());
};

}  // namespace

TEST(FlxAnimLoading, EmptyControllerAndTheStageInstance) {
    auto empty = make<FlxAnim>();
    EXPECT_EQ(empty->framerate, 0);
    EXPECT_EQ(empty->frameDelay, 0);
    EXPECT_EQ(empty->curInstance, nullptr);
    EXPECT_EQ(empty->symbolDictionary, nullptr);
    EXPECT_EQ(empty->animsMap->size(), 0u);
    // Nothing loaded: the operations answer safely.
    empty->play("x");
    empty->update(1);
    EXPECT_EQ(empty->get_curFrame(), 0);
    EXPECT_FALSE(empty->get_finished());
    empty->destroy();

    auto anim = make<FlxAnim>(nullptr, testFile());
    ASSERT_NE(anim->curSymbol(), nullptr);
    EXPECT_EQ(*anim->curSymbol()->name, "Main");
    // Before anything is played, the current instance is the stage instance itself, the same
    // object and not a copy.
    EXPECT_EQ(anim->curInstance, anim->stageInstance);
    EXPECT_EQ(anim->loopType(), Loop::Loop);
    // The dictionary is keyed by the full path, while the symbol's own name is the last part of
    // it. Looking symbols up by their name field would miss those in folders.
    EXPECT_TRUE(anim->symbolDictionary->exists(Dynamic("folder/Dance")));
    EXPECT_EQ(*anim->symbolDictionary->get(Dynamic("folder/Dance")).as<FlxSymbol>()->name, "Dance");
    EXPECT_DOUBLE_EQ(anim->frameDelay, 1.0 / 24);
    EXPECT_EQ(*anim->metadata->name, "main-animation");
}

TEST_F(Playback, FrameRuleOfEachLoopMode) {
    anim->play("folder/Dance");
    // Looping wraps by the length: 12 over ten frames gives 2.
    EXPECT_EQ(anim->set_curFrame(12), 2);
    EXPECT_EQ(anim->set_curFrame(-1), 9);  // stepping back from 0 wraps
    anim->curInstance->symbol->set_loop(Loop::PlayOnce);
    // PlayOnce clamps to the ends where Loop wraps: 12 becomes 9 and -3 becomes 0.
    EXPECT_EQ(anim->set_curFrame(12), 9);
    EXPECT_EQ(anim->set_curFrame(-3), 0);
    anim->curInstance->symbol->set_loop(Loop::SingleFrame);
    // SingleFrame takes the number as it is, even past the last frame, 9.
    EXPECT_EQ(anim->set_curFrame(12), 12);
    anim->curInstance->symbol->set_type(SymbolT::MovieClip);
    // A movie clip is held on frame 0 until swfRender is set; after that the same call gives 5.
    EXPECT_EQ(anim->set_curFrame(5), 0);
    anim->swfRender = true;
    EXPECT_EQ(anim->set_curFrame(5), 5);
}

TEST_F(Playback, StepsWholeFramesAtTheRate) {
    anim->play("folder/Dance");
    // At 24 frames a second 0.1 s is 2.4 delays, so two steps are taken. The rest stays in _tick
    // for the next update, which keeps the rate exact over uneven updates.
    anim->update(0.1);
    EXPECT_EQ(anim->get_curFrame(), 2);
    EXPECT_NEAR(anim->_tick, 0.1 - 2.0 / 24, 1e-12);
    auto fresh = make<FlxAnim>(nullptr, testFile());
    fresh->play("folder/Dance");
    // A step needs more time than one delay, not just as much, so exactly 1/24 s does not move the
    // frame. Other tests add a small margin for this reason.
    fresh->update(1.0 / 24);  // not past one frame's delay
    EXPECT_EQ(fresh->get_curFrame(), 0);
}

TEST_F(Playback, NamedAnimationsRatesAndRestarts) {
    // The symbol is found by the start of its name: "folder/Da" matches "folder/Dance".
    anim->addBySymbol("dance", "folder/Da", 12);
    // The trailing backslash asks for the whole name instead of its start. That is why "Bo\" finds
    // nothing further down, although "Bop" begins with it.
    anim->addBySymbol("bop", "Bop\\", 0, false);
    anim->play("dance");
    EXPECT_DOUBLE_EQ(anim->framerate, 12);
    EXPECT_EQ(*anim->curSymbol()->name, "Dance");
    anim->update(0.2);  // 2 frames at 12
    EXPECT_EQ(anim->get_curFrame(), 2);
    anim->play("dance");
    EXPECT_EQ(anim->get_curFrame(), 2);  // the same animation goes on
    // Forcing restarts even the animation that is already playing, here from frame 1.
    anim->play("dance", true, false, 1);
    EXPECT_EQ(anim->get_curFrame(), 1);
    anim->play("bop");
    EXPECT_DOUBLE_EQ(anim->framerate, 24);  // 0 takes the atlas's rate
    EXPECT_EQ(anim->loopType(), Loop::PlayOnce);
    // The name stored in the atlas's metadata brings back the stage instance along with the
    // atlas's own rate.
    anim->play("main-animation");
    EXPECT_EQ(anim->curInstance, anim->stageInstance);
    EXPECT_DOUBLE_EQ(anim->framerate, 24);

    EXPECT_NE(captured([&] { anim->addBySymbol("x", "Bo\\"); }).find("No symbol was found with the name Bo\\!"), std::string::npos);
    EXPECT_TRUE(anim->getByName("x").isNull());
    // Here the start of a name is not enough: the symbol must be given by its full name.
    EXPECT_NE(captured([&] { anim->addBySymbolIndices("y", "folder/Da", {0}); }).find("folder/Da does not exist as a symbol! maybe you misspelled it?"),
              std::string::npos);
    EXPECT_NE(captured([&] { anim->play("nothing"); }).find("There's no animation called nothing!"), std::string::npos);
    // An unknown name is still recorded as the last one played, and the animation that was running
    // goes on.
    EXPECT_EQ(*anim->lastPlayedAnim, "nothing");
    EXPECT_TRUE(anim->isPlaying);
}

TEST_F(Playback, IndexAnimationsShowTheListedFrames) {
    // Builds a new symbol with one frame for each listed index. Each holds an instance of the
    // source symbol whose first frame is that index, so repeats such as 2, 2 take two frames of
    // their own.
    anim->addBySymbolIndices("pick", "folder/Dance", {0, 1, 2, 2, 1}, 24, false);
    anim->play("pick");
    ASSERT_EQ(anim->get_length(), 5);
    const int expected[] = {0, 1, 2, 2, 1};
    FlxSymbol* pick = anim->curSymbol();
    for (int f = 0; f < 5; ++f) {
        FlxKeyFrame* k = pick->timeline->layer(0)->at(f);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->element(0)->symbol->firstFrame, expected[f]);
        EXPECT_EQ(*k->element(0)->symbol->name, "folder/Dance");
    }
    // An empty list is accepted and gives an animation of length 0, where wrapping has no range to
    // work with.
    anim->addBySymbolIndices("none", "folder/Dance", {});
    anim->play("none");
    EXPECT_EQ(anim->get_length(), 0);
    anim->update(1);  // an empty looping symbol stays put
    EXPECT_EQ(anim->get_curFrame(), 0);
}

TEST_F(Playback, PlayOnceEndsWithItsCallbacksAndOnComplete) {
    anim->addBySymbol("once", "folder/Dance", 24, false);
    int end = 0, completes = 0;
    anim->onComplete = runtime::makeAction([&] { ++completes; });
    anim->play("once", true, false, 8);
    anim->addCallbackTo("end", runtime::makeAction([&] { ++end; }));
    // Three steps from frame 8: the first enters 9, and the other two are held there and fire its
    // label again. The extra 0.001 s makes the third step count, as the delay must be exceeded.
    anim->update(3.0 / 24 + 0.001);
    EXPECT_EQ(anim->get_curFrame(), 9);
    EXPECT_EQ(end, 3);  // entered once, then held there for the other steps
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(anim->isPlaying);
    // Completion has switched isPlaying off, so another second brings no more steps and no second
    // onComplete.
    anim->update(1);
    EXPECT_EQ(completes, 1);
    // A finished animation restarts on a plain play.
    anim->play("once");
    EXPECT_EQ(anim->get_curFrame(), 0);
}

TEST_F(Playback, LoopingWrapsAndFiresTheFirstFrameAgain) {
    anim->addBySymbol("loop", "folder/Dance");
    int starts = 0, completes = 0;
    anim->play("loop", true, false, 8);
    anim->addCallbackTo("start", runtime::makeAction([&] { ++starts; }));
    anim->onComplete = runtime::makeAction([&] { ++completes; });
    // Completion is reported on reaching the last frame, even for an animation that loops; the
    // wrap that follows does not report it again.
    anim->update(1.0 / 24 + 0.0001);  // 8 -> 9
    EXPECT_EQ(completes, 1);
    // Exactly one delay is enough here because the 0.0001 s left over from the previous update is
    // added to it.
    anim->update(1.0 / 24);  // 9 -> 0
    EXPECT_EQ(anim->get_curFrame(), 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    anim->stop();
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(anim->get_curFrame(), 0);
}

TEST_F(Playback, ReversedPlayRunsTowardFrameZero) {
    anim->addBySymbol("back", "folder/Dance", 24, false);
    int completes = 0;
    anim->onComplete = runtime::makeAction([&] { ++completes; });
    // Reversed with no frame given, play begins at the last frame, 9, not at 0.
    anim->play("back", true, true);
    EXPECT_EQ(anim->get_curFrame(), 9);
    // Two seconds are 48 steps for nine frames of movement. The animation has to stop at 0,
    // neither wrapping nor completing twice.
    anim->update(2);
    EXPECT_EQ(anim->get_curFrame(), 0);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(anim->get_finished());
}

TEST_F(Playback, GoToFrameLabelJumpsAndPlays) {
    anim->play("folder/Dance");
    anim->pause();
    anim->goToFrameLabel("hit");
    EXPECT_EQ(anim->get_curFrame(), 4);
    // Jumping to a label also resumes an animation that was paused.
    EXPECT_TRUE(anim->isPlaying);
    EXPECT_EQ(*anim->getNextToFrameLabel("hit"), "end");
    EXPECT_NE(captured([&] { anim->goToFrameLabel("nowhere"); }).find("The frame label \"nowhere\" does not exist!"), std::string::npos);
    // A label that does not exist leaves the frame where it was, after the message.
    EXPECT_EQ(anim->get_curFrame(), 4);
}

TEST_F(Playback, RatesOfZeroOrLessHoldTheFrame) {
    anim->play("folder/Dance");
    // Steps use up time one delay at a time, and a rate of zero or less gives no positive delay to
    // use up. The update must take no step instead of looping without end.
    for (double fps : {0.0, -24.0}) {
        anim->set_framerate(fps);
        anim->update(10);
        EXPECT_EQ(anim->get_curFrame(), 0) << fps;
    }
}

TEST_F(Playback, InstancesAndTeardown) {
    // Two instances share the keyframe: one named "arm", and one of a symbol that has no layers at
    // all, so loading and searching must get past an empty timeline.
    auto file = animationFile({layer("l", {key({.duration = 2, .elements = {instance({.symbol = "Bop", .name = "arm"}), instance({.symbol = "Empty"})}})})},
                              {symbol("Bop", {layer("l", {key({.elements = {piece("b")}})})}), symbol("Empty", {})});
    auto withArm = make<FlxAnim>(nullptr, file);
    ASSERT_NE(withArm->getByInstance("arm"), nullptr);
    EXPECT_EQ(*withArm->getByInstance("arm")->name, "Bop");
    // An empty name is not a wildcard: it finds no instance and is reported.
    EXPECT_NE(captured([&] { EXPECT_EQ(withArm->getByInstance(""), nullptr); }).find("This instance doesn't exist!"), std::string::npos);
    withArm->destroy();
    EXPECT_EQ(withArm->curInstance, nullptr);
    EXPECT_EQ(withArm->stageInstance, nullptr);
    EXPECT_EQ(withArm->metadata, nullptr);
    EXPECT_EQ(withArm->animsMap, nullptr);
    EXPECT_FALSE(withArm->isPlaying);
    // The controller stays usable as an object after destroy: play and update must find the
    // cleared members and do nothing, as on one that never loaded an atlas.
    withArm->play("Bop");
    withArm->update(1);
    withArm->destroy();  // twice is harmless
}
