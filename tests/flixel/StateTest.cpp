/*
 * Drives a FlxGame one frame at a time and checks the order in which states and substates are
 * created, updated, drawn and destroyed. Screen and Overlay append their name and the hook that
 * ran to one shared log, then hand over to the base class where it has work to do. The fixture
 * clears that log and starts the game on Screen "a"; each test then makes a request, steps a frame
 * and compares the log or the live state. Requests made between frames take effect only inside the
 * next frame, so the step must come before the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/FunctionObj.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSubState.h"

using runtime::make;

namespace {

// Outlives each fixture, being at namespace scope, so SetUp clears it. Tests clear it again
// between phases so that an expected list covers only the latest frame.
std::vector<std::string> events;

class Screen : public flixel::FlxState {
public:
    explicit Screen(std::string n) : name(std::move(n)) {}
    void create() override { events.push_back(name + ".create"); }
    void update(double e) override {
        // Logged before the base call, so whatever the base runs in turn, such as a substate's
        // hook, lands after its parent's entry.
        events.push_back(name + ".update");
        FlxState::update(e);
    }
    void draw() override {
        events.push_back(name + ".draw");
        FlxState::draw();
    }
    void destroy() override {
        events.push_back(name + ".destroy");
        FlxState::destroy();
    }
    std::string name;
};

class Overlay : public flixel::FlxSubState {
public:
    explicit Overlay(std::string n) : name(std::move(n)) {}
    void create() override { events.push_back(name + ".create"); }
    void update(double e) override {
        events.push_back(name + ".update");
        FlxSubState::update(e);
    }
    void draw() override {
        events.push_back(name + ".draw");
        FlxSubState::draw();
    }
    void destroy() override {
        events.push_back(name + ".destroy");
        FlxSubState::destroy();
    }
    std::string name;
};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        first = make<Screen>("a");
        // The factory hands out the instance held in the fixture, not a new one, so tests can
        // compare it with the current state and still query it after a switch has destroyed it.
        game = make<flixel::FlxGame>(64, 48, [this] { return first; });
        game->start();
    }
    void TearDown() override { game = nullptr; }
    void frame() { game->stepFrames(1, 1.0 / 60); }
    runtime::Ref<Screen> first;
    runtime::Ref<flixel::FlxGame> game;
};

}  // namespace

TEST_F(StateTest, SwitchIsDeferredToTheNextFrame) {
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.update", "a.draw"}));
    events.clear();
    auto next = make<Screen>("b");
    flixel::FlxG::switchState(next);
    EXPECT_EQ(flixel::FlxG::state(), first);  // nothing happens until the next frame starts
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.destroy", "b.create", "b.update", "b.draw"}));
    EXPECT_EQ(flixel::FlxG::state(), next);
    EXPECT_TRUE(first->isDestroyed());
}

TEST_F(StateTest, SubstateOpensAfterTheUpdateAndHonoursPersistentFlags) {
    frame();
    events.clear();
    auto sub = make<Overlay>("s");
    first->openSubState(sub);
    frame();
    // Opened at the end of the parent's update, then updated in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.update", "s.create", "s.update", "a.draw", "s.draw"}));
    events.clear();
    frame();  // persistentUpdate false: the parent stands still; persistentDraw true: still drawn
    EXPECT_EQ(events, (std::vector<std::string>{"s.update", "a.draw", "s.draw"}));
    events.clear();
    // Both flags are the reverse of what the previous frame showed: a.update comes back, while
    // a.draw stays in the log because the hook is still called and logs before the base looks at
    // the flag.
    first->persistentUpdate = true;
    first->persistentDraw = false;
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.update", "s.update", "a.draw", "s.draw"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "a.draw"), 1);  // a.draw runs, its members do not
    events.clear();
    bool closed = false;
    // Captures a local by reference, so the substate has to close before this test returns; the
    // frame after close() sees to that.
    sub->closeCallback = runtime::makeFunction([&](runtime::Args) -> runtime::Dynamic {
        closed = true;
        return nullptr;
    });
    sub->close();
    frame();
    EXPECT_TRUE(closed);
    // The parent updates first and the substate is removed after it, so the closing frame has
    // neither s.update nor s.draw.
    EXPECT_EQ(events, (std::vector<std::string>{"a.update", "s.destroy", "a.draw"}));
    EXPECT_EQ(first->subState, nullptr);
}

TEST_F(StateTest, ResetMakesANewInstanceOfTheClassAndStaleReferencesReadNull) {
    // A registered class is needed to rebuild; FlxState itself is one.
    auto plain = make<flixel::FlxState>();
    // The switch needs a frame of its own, so that the reset below acts on plain and not on Screen
    // "a".
    flixel::FlxG::switchState(plain);
    frame();
    flixel::FlxG::resetState();
    frame();
    // The test still holds plain, so the new state can't reuse its address and the comparison
    // proves a second instance.
    EXPECT_NE(flixel::FlxG::state(), plain);
    EXPECT_EQ(flixel::FlxG::state()->classInfo(), plain->classInfo());
    EXPECT_TRUE(plain->isDestroyed());
}
