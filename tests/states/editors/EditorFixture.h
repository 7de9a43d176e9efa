#pragma once
// An editor screen on the play harness, at the game's real size, driven as a user drives it:
// clicks on its widgets, typing and keys (WidgetClicks.h). A test goes on from an editor to
// the play screen with the harness's start.
#include <gtest/gtest.h>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "support/GameDriver.h"
#include "support/PlayHarness.h"
#include "support/WidgetClicks.h"

namespace editorfixture {

class EditorTest : public support::PlayHarness, public support::WidgetClicks {
protected:
    void SetUp() override {
        support::PlayHarness::SetUp();
        // Pictures cached by an earlier test's game went with that game.
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
    }

    using support::PlayHarness::start;
    using support::PlayHarness::tap;
    // Starts the game on `screen` and runs its first frames.
    template <class Screen>
    Screen& start(runtime::Ref<Screen> screen) {
        runtime::Ref<flixel::FlxState> first(screen);
        launchOn([first] { return first; });
        step(2);
        return *screen;
    }
    template <class Screen>
    Screen& current() {
        return *dynamic_cast<Screen*>(flixel::FlxG::state().get());
    }

    support::GameDriver& widgetDriver() override { return *driver; }
};

}  // namespace editorfixture
