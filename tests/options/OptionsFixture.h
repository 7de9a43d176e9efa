#pragma once
// The options screens in a game folder of their own: the save slots live there, settings
// and binds start at their defaults, transitions are skipped, and keys (and a virtual pad)
// are pressed as a player would. `restarted` runs a scenario in a child process, a second
// start of the game that reads the settings back from the save on disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "options/OptionsState.h"
#include "runtime/ClassInfo.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }

    // What the game's start does before its first menu: the save slot bound and read.
    static void startOfGame() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        backend::Controls::instance = runtime::make<backend::Controls>();
        backend::ClientPrefs::loadDefaultKeys();
        flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());
        backend::ClientPrefs::loadPrefs();
    }
    // Starts the game on `first` (made once the game is up) and runs two frames.
    void start(std::function<runtime::Ref<flixel::FlxState>()> first) {
        driver = std::make_unique<support::GameDriver>(
            [first] {
                startOfGame();
                return first();
            },
            1280, 720, support::GameDriver::Audio::NoDevice);
        driver->step(2);
    }
    // Runs `scenario` as a fresh start of the game in a child process: "" when it passed.
    std::string restarted(const std::function<std::string()>& scenario) {
        return support::inChildProcess([&] {
            std::string message = scenario();
            driver.reset();
            return message;
        });
    }

    void step(int frames = 1) { driver->step(frames); }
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
    // Down for one frame, up in the next.
    void tap(KeyCode key) {
        hold(key, true);
        hold(key, false);
    }
    void tap(KeyCode key, int times) {
        for (int i = 0; i < times; ++i) tap(key);
    }
    void click(int32_t x, int32_t y) {
        driver->mouseMove(x, y);
        step();
        driver->mouseButton(MouseButton::LEFT, true, x, y);
        step();
        driver->mouseButton(MouseButton::LEFT, false, x, y);
        step();
    }

    std::string stateName() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s && s->classInfo() ? s->classInfo()->name : std::string();
    }
    // The overlay open on the current state, if any.
    template <class T>
    T* overlay() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s ? dynamic_cast<T*>(s->subState.get()) : nullptr;
    }
    bool waitFor(const std::string& className, int frames = 120) {
        for (; frames > 0 && stateName() != className; --frames) step();
        return stateName() == className;
    }
    // How many sounds playing now came from the sound `key`.
    static int playing(const std::string& key) {
        runtime::Ref<openfl::media::Sound> wanted = backend::Paths::sound(key);
        int n = 0;
        for (const auto& s : flixel::FlxG::sound()->sounds()) n += s->exists && s->get_sound() == wanted;
        return n;
    }

    std::unique_ptr<support::GameFolder> folder;
    std::unique_ptr<support::GameDriver> driver;
};
