#pragma once
// An overlay opened on a plain screen in a game folder of its own: an offscreen game, the
// shared input actions and keys pressed as a player would.
#include <gtest/gtest.h>

#include <memory>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
        backend::ClientPrefs::loadDefaultKeys();
        screen = runtime::make<flixel::FlxState>();
        driver = std::make_unique<support::GameDriver>([this] { return screen; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        backend::Controls::instance = runtime::make<backend::Controls>();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }
    template <class T>
    runtime::Ref<T> open(runtime::Ref<T> overlay) {
        screen->openSubState(overlay);
        driver->step();
        return overlay;
    }
    void tap(KeyCode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }

    std::unique_ptr<support::GameFolder> folder;
    runtime::Ref<flixel::FlxState> screen;
    std::unique_ptr<support::GameDriver> driver;
};
