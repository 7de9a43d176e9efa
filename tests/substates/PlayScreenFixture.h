#pragma once
// The real play screen on the game's own song, driven frame by frame: offscreen video, no
// sound device, the shared input actions, keys injected as a player would press them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/util/FlxSave.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "states/PlayState.h"
#include "support/GameDriver.h"

class PlayScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own that sees the game's assets, so what the game writes (the mod
        // list, saves) stays out of the source tree.
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/lumen-play-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", root_ / "assets");
        std::filesystem::current_path(root_);
        flixel::util::FlxSave::root = (root_ / "saves").string();
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Difficulty::list = runtime::makeArray({"Easy", "Hard"});
        states::PlayState::isStoryMode = false;
        states::PlayState::chartingMode = false;
        states::PlayState::deathCounter = 0;
        states::PlayState::storyDifficulty = 1;
        states::PlayState::startOnTime = 0;
        states::PlayState::SONG = backend::Song::loadFromJson("tollgate-hard", "tollgate");
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        driver = std::make_unique<support::GameDriver>([] { return runtime::make<states::PlayState>(); }, 1280, 720,
                                                       support::GameDriver::Audio::NoDevice);
        backend::Controls::instance = runtime::make<backend::Controls>();
        driver->step(2);
    }
    void TearDown() override {
        driver.reset();
        backend::Controls::instance = nullptr;
        states::PlayState::instance = nullptr;
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }

    states::PlayState& play() { return *states::PlayState::instance; }
    flixel::FlxSubState* overlay() { return states::PlayState::instance ? states::PlayState::instance->openSub() : nullptr; }
    // A key pressed for one frame and released in the next.
    void tap(SDL_Keycode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }
    // Frames until the song clock passes a time (ms), at most `limit` frames.
    void runUntil(double songMs, int limit = 2000) {
        for (int i = 0; i < limit && backend::Conductor::songPosition < songMs; ++i) driver->step();
    }

    std::unique_ptr<support::GameDriver> driver;

private:
    std::filesystem::path previous_, root_;
};
