/*
 * Checks how a state change goes through a loading screen. getNextState takes the pending asset
 * folder out of StageData, makes it the current level and returns the state it was given.
 * MultiCallback is tested alone with hand-fired one-shots, which run the final callback once none
 * remain. The last test runs a whole LoadingState, whose single one-shot is its shortest wait and
 * whose end brings the switch. The pending folder and the level are static, so each case sets the
 * folder just before the call.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/Paths.h"
#include "backend/StageData.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "states/LoadingState.h"
#include "states/MultiCallback.h"

using states::LoadingState;
using states::MultiCallback;

namespace {

TEST(NextState, TakesTheAskedFolderOnceAndHandsTheStateBack) {
    struct Case {
        std::optional<std::string> asked;
        std::string level;
    };
    // No folder and an empty one both end as "shared"; "Week1" ends as the level "week1" while the
    // log keeps its capital.
    for (const Case& c : {Case{std::nullopt, "shared"}, Case{"", "shared"}, Case{"week1", "week1"}, Case{"Week1", "week1"}}) {
        backend::StageData::forceNextDirectory = c.asked;
        auto target = runtime::make<flixel::FlxState>();
        testing::internal::CaptureStdout();
        EXPECT_EQ(LoadingState::getNextState(target).get(), target.get());
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(backend::Paths::currentLevel, c.level);
        EXPECT_FALSE(backend::StageData::forceNextDirectory.has_value());
        // Logged as asked for, before lower-casing.
        const std::string logged = c.asked && !c.asked->empty() ? *c.asked : "shared";
        EXPECT_NE(log.find("Setting asset folder to " + logged), std::string::npos) << log;
    }
    // A second switch without a fresh chart falls back to the shared assets.
    backend::StageData::forceNextDirectory = "week2";
    // This call uses up "week2", so the next one finds no folder asked for. A null target comes
    // back as null, and the folder is handled all the same.
    LoadingState::getNextState(nullptr);
    EXPECT_EQ(LoadingState::getNextState(nullptr), nullptr);
    EXPECT_EQ(backend::Paths::currentLevel, "shared");
}

TEST(MultiCallbackGroup, CountsEachOneShotOnceAndLogsUnderItsId) {
    int finals = 0;
    // The lambda holds finals by reference, so finals has to be declared before the group that may
    // call it.
    auto group = runtime::make<MultiCallback>(runtime::Dynamic(runtime::makeFunction([&](runtime::Args) {
        ++finals;
        return runtime::Dynamic();
    })), std::string("L"));
    runtime::Dynamic first = group->add(), second = group->add();
    testing::internal::CaptureStdout();
    runtime::call(first, {});
    EXPECT_EQ(finals, 0);
    runtime::call(second, {});
    // The group is already complete here: firing the same one-shot again only logs, so finals
    // stays at 1 and the remaining count is left alone.
    runtime::call(first, {});
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(finals, 1);
    for (const char* line : {"L: fired 0:untitled, 1 remaining", "L: fired 1:untitled, 0 remaining", "L: all callbacks fired", "L: already fired 0:untitled"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

    auto fired = group->getFired();
    ASSERT_EQ(fired->items.size(), 2u);
    EXPECT_EQ(runtime::toString(fired->items[0]), "0:untitled");
    fired->items.clear();
    EXPECT_EQ(group->getFired()->items.size(), 2u);  // a copy
    EXPECT_TRUE(group->getUnfired()->items.empty());

    // Completion is not final: a one-shot added later completes the group again.
    runtime::Dynamic third = group->add(std::string("late"));
    // Both earlier one-shots have fired, so adding this one raises the count from 0 to 1.
    EXPECT_EQ(group->numRemaining, 1);
    testing::internal::CaptureStdout();
    runtime::call(third, {});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(finals, 2);
}

TEST(MultiCallbackGroup, WithoutLogIdWritesNothing) {
    auto group = runtime::make<MultiCallback>(runtime::Dynamic(runtime::makeFunction([](runtime::Args) { return runtime::Dynamic(); })));
    runtime::Dynamic shot = group->add(std::string("x"));
    testing::internal::CaptureStdout();
    runtime::call(shot, {});
    runtime::call(shot, {});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Ids count from 0 with or without a log id, and the name passed to add takes the place of
    // "untitled".
    EXPECT_EQ(runtime::toString(group->getFired()->items.at(0)), "0:x");
}

using LoadingScreen = MenuTest;

TEST_F(LoadingScreen, WaitsTheShortestTimeThenSwitchesToItsTarget) {
    auto target = runtime::make<flixel::FlxState>();
    auto& screen = start(runtime::make<LoadingState>(target, false, std::string("shared")));
    ASSERT_TRUE(screen.callbacks);
    EXPECT_EQ(screen.callbacks->length, 1);  // no chart, no week library: the wait alone
    step(30);
    EXPECT_EQ(flixel::FlxG::state().get(), &screen);
    // With 0 of 1 callbacks fired the fraction is 0.
    EXPECT_NEAR(screen.loadBar->scale().x, 0, 0.01);  // it shrinks to the fired fraction first
    // Stops at the switch or after 150 more steps, so a screen that never switches fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 150 && flixel::FlxG::state().get() != target.get(); ++i) step();
    EXPECT_EQ(flixel::FlxG::state().get(), target.get());
}

}  // namespace
