#pragma once
// An overlay opened on a plain screen: a folder of its own that sees the game's assets (so
// saves and the mod list stay out of the source tree), an offscreen game, the shared input
// actions and keys pressed as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/util/FlxSave.h"
#include "support/GameDriver.h"

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/lumen-overlay-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", root_ / "assets");
        std::filesystem::current_path(root_);
        flixel::util::FlxSave::root = (root_ / "saves").string();
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        backend::ClientPrefs::loadDefaultKeys();
        screen = runtime::make<flixel::FlxState>();
        driver = std::make_unique<support::GameDriver>([this] { return screen; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        backend::Controls::instance = runtime::make<backend::Controls>();
    }
    void TearDown() override {
        driver.reset();
        backend::Controls::instance = nullptr;
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    template <class T>
    runtime::Ref<T> open(runtime::Ref<T> overlay) {
        screen->openSubState(overlay);
        driver->step();
        return overlay;
    }
    void tap(SDL_Keycode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }

    runtime::Ref<flixel::FlxState> screen;
    std::unique_ptr<support::GameDriver> driver;

private:
    std::filesystem::path previous_, root_;
};
