#pragma once
// A menu screen on the play harness (a game folder of its own with the repository's assets,
// an empty mods/ and the save slots), driven frame by frame with injected keys and mouse
// events at the game's real size, with the game's own fades between screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ManifestResources.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/StageData.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "support/PlayHarness.h"
#include "support/TextFiles.h"

class MenuTest : public support::PlayHarness {
protected:
    static constexpr int32_t W = 1280, H = 720;

    void SetUp() override {
        PlayHarness::SetUp();
        keepFades();
        std::filesystem::create_directories(folder->root() / "mods");
        flixel::FlxG::save()->bind("zestro", std::string("test"));
        ManifestResources::init({});
    }

    using support::PlayHarness::start;
    // Starts the game on `screen`, and runs its first frame.
    template <class Screen>
    Screen& start(runtime::Ref<Screen> screen) {
        runtime::Ref<flixel::FlxState> first(screen);
        launchOn([first] { return first; }, support::GameDriver::Audio::NoDevice, W, H);
        step();
        return *screen;
    }
    static std::string read(const std::string& path) { return support::readText(path); }
};
