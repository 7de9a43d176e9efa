#pragma once
// The real play screen in an offscreen game: a working folder that sees the game's own
// assets, default settings, a chart in PlayState.SONG, and a driver that steps 60 fps
// frames on the game's clock (the sound output is the silent one, which plays every sound
// on that clock, so music time and song clock can be compared frame by frame).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "objects/Note.h"
#include "runtime/Access.h"
#include "states/PlayState.h"
#include "support/GameDriver.h"

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        char pattern[] = "/tmp/lumen-play-XXXXXX";
        root_ = mkdtemp(pattern);
        fs::create_directory_symlink(fs::path(LUMEN_SOURCE_DIR) / "assets", root_ / "assets");
        fs::current_path(root_);
        backend::Mods::currentModDirectory.clear();
        backend::Mods::globalMods = runtime::makeArray();
        backend::Paths::currentLevel.reset();
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        backend::ClientPrefs::defaultData = runtime::make<backend::SaveVariables>();
        backend::Conductor::songPosition = 0;
        objects::Note::globalRgbShaders = runtime::makeArray();
        // No fade over the screen: the tests look at the play screen itself.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        states::PlayState::SONG = nullptr;
        states::PlayState::isStoryMode = false;
        states::PlayState::startOnTime = 0;
    }
    void TearDown() override {
        driver.reset();
        states::PlayState::SONG = nullptr;
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }

    static void setting(const char* key, const runtime::Dynamic& v) { backend::ClientPrefs::data->gameplaySettings->set(key, v); }

    // Starts the game on a new play screen of the chart now in PlayState.SONG.
    states::PlayState& start(support::GameDriver::Audio audio = support::GameDriver::Audio::NoDevice) {
        driver = std::make_unique<support::GameDriver>([] { return runtime::make<states::PlayState>(); }, 1280, 720, audio);
        driver->step(1);
        return *states::PlayState::instance;
    }
    states::PlayState& play() { return *states::PlayState::instance; }
    // One 60 fps frame of update; drawing only when asked (judging needs no pixels).
    void frame(bool draw = false) {
        driver->game().step(1.0 / 60);
        if (draw) driver->game().draw();
    }

    std::unique_ptr<support::GameDriver> driver;
    std::filesystem::path root_;

private:
    std::filesystem::path old_;
};
