#pragma once
// The options screens on the play harness: the save slots live in the test's game folder,
// settings and binds start at their defaults, the first screen shows no fade (the screens
// after it show theirs), and keys (and a virtual pad) are pressed as a player would.
// A second start of the game, which reads the settings back from the save on disk, runs in
// a child process (inChild).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "options/OptionsState.h"
#include "support/GameDriver.h"
#include "support/PlayHarness.h"

class OptionsTest : public support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        keepFades();
    }
    // What the game's start does before its first menu: the save slot bound and read.
    static void startOfGame() {
        startInput();
        flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());
        backend::ClientPrefs::loadPrefs();
    }
    using support::PlayHarness::start;
    // Starts the game on `first` (made once the game is up) and runs two frames.
    void start(std::function<runtime::Ref<flixel::FlxState>()> first) {
        launchOn([first] {
            startOfGame();
            return first();
        });
        step(2);
    }
    // From the options menu into one of its six screens.
    void openCategory(int32_t index) {
        while (options::OptionsState::curSelected != index) tap(KeyCode::DOWN);
        tap(KeyCode::RETURN);
        step(8);
    }
    void hold(KeyCode key, bool down) {
        driver->key(key, down);
        step();
    }
    using support::PlayHarness::tap;
    void tap(KeyCode key, int times) {
        for (int i = 0; i < times; ++i) tap(key);
    }

    // The overlay open on the current state, if any.
    template <class T>
    T* overlay() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s ? dynamic_cast<T*>(s->subState.get()) : nullptr;
    }
};
