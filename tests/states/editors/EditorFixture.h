#pragma once
// An editor screen in a game folder of its own, at the game's real size, driven as a user
// drives it: clicks on its widgets, typing and keys (WidgetClicks.h).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/ClassInfo.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"
#include "support/WidgetClicks.h"

namespace editorfixture {

class EditorTest : public ::testing::Test, public support::WidgetClicks {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        skipFades();
        // Pictures cached by an earlier test's game went with that game.
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }

    // Starts the game on `screen` and runs its first frames.
    template <class Screen>
    Screen& start(runtime::Ref<Screen> screen) {
        runtime::Ref<flixel::FlxState> first(screen);
        driver = std::make_unique<support::GameDriver>([first] { return first; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        driver->step(2);
        return *screen;
    }
    std::string stateName() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s && s->classInfo() ? s->classInfo()->name : std::string();
    }
    // The next switch of screens shows no fade.
    static void skipFades() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    template <class Screen>
    Screen& current() {
        return *dynamic_cast<Screen*>(flixel::FlxG::state().get());
    }
    // Steps until a state of that class runs, at most `frames` frames.
    bool waitFor(const std::string& className, int frames = 120) {
        for (; frames > 0 && stateName() != className; --frames) driver->step();
        return stateName() == className;
    }

    std::unique_ptr<support::GameFolder> folder;
    std::unique_ptr<support::GameDriver> driver;

protected:
    support::GameDriver& widgetDriver() override { return *driver; }
};

}  // namespace editorfixture
