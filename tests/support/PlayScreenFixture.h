#pragma once
// The real play screen on the game's own song in a game folder of its own, driven frame by
// frame: offscreen video, no sound device, the shared input actions, keys injected as a
// player would press them.
#include <gtest/gtest.h>

#include <memory>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "states/PlayState.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"

class PlayScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        backend::Difficulty::list = runtime::makeArray({"Easy", "Hard"});
        states::PlayState::isStoryMode = false;
        states::PlayState::chartingMode = false;
        states::PlayState::deathCounter = 0;
        states::PlayState::storyDifficulty = 1;
        states::PlayState::startOnTime = 0;
        states::PlayState::SONG = backend::Song::loadFromJson("tollgate-hard", "tollgate");
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        driver = std::make_unique<support::GameDriver>([this] { return makePlayScreen(); }, 1280, 720, support::GameDriver::Audio::NoDevice);
        driver->step(2);
    }
    void TearDown() override {
        driver.reset();
        backend::Controls::instance = nullptr;
        states::PlayState::instance = nullptr;
        folder.reset();
    }
    // The first screen; a test may hand it what a song's scripts would.
    virtual runtime::Ref<states::PlayState> makePlayScreen() { return runtime::make<states::PlayState>(); }

    states::PlayState& play() { return *states::PlayState::instance; }
    flixel::FlxSubState* overlay() { return states::PlayState::instance ? states::PlayState::instance->openSub() : nullptr; }
    // A key pressed for one frame and released in the next.
    void tap(KeyCode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }
    // Frames until the song clock passes a time (ms), at most `limit` frames.
    void runUntil(double songMs, int limit = 2000) {
        for (int i = 0; i < limit && backend::Conductor::songPosition < songMs; ++i) driver->step();
    }

    std::unique_ptr<support::GameFolder> folder;
    std::unique_ptr<support::GameDriver> driver;
};
