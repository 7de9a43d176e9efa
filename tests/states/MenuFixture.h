#pragma once
// A menu screen in a game folder of its own (the repository's assets, an empty mods/, the
// save slots), driven frame by frame with injected keys and mouse events at the game's
// real size. The statics the menus share start as at program start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "GameStatics.h"
#include "ManifestResources.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/StageData.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "runtime/ClassInfo.h"
#include "support/GameDriver.h"
#include "support/TextFiles.h"

class MenuTest : public ::testing::Test {
protected:
    static constexpr int32_t W = 1280, H = 720;

    void SetUp() override {
        old_ = std::filesystem::current_path();
        char pattern[] = "/tmp/lumen-menus-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ / "mods");
        std::filesystem::create_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", root_ / "assets");
        std::filesystem::current_path(root_);
        flixel::util::FlxSave::root = (root_ / "save").string();
        flixel::FlxG::save()->bind("zestro", std::string("test"));
        ManifestResources::init({});
        GameStatics::reset();
        backend::Controls::instance = runtime::make<backend::Controls>();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }

    // Starts the game on `screen`, and runs its first frame.
    template <class Screen>
    Screen& start(runtime::Ref<Screen> screen) {
        runtime::Ref<flixel::FlxState> first(screen);
        driver = std::make_unique<support::GameDriver>([first] { return first; }, W, H, support::GameDriver::Audio::NoDevice);
        driver->step();
        return *screen;
    }
    void step(int frames = 1) { driver->step(frames); }
    // A key held for one frame, then released.
    void press(KeyCode key) {
        driver->key(key, true);
        step();
        driver->key(key, false);
        step();
    }
    static std::string stateName() { return support::screenName(); }
    // Steps until a state of that class runs, at most `seconds` of game time.
    bool waitFor(const std::string& className, double seconds = 2) {
        for (int i = static_cast<int>(seconds * 60); i > 0 && stateName() != className; --i) step();
        return stateName() == className;
    }
    // How many sounds playing now came from the menu sound `key`.
    static int playing(const std::string& key) {
        runtime::Ref<openfl::media::Sound> wanted = backend::Paths::sound(key);
        int n = 0;
        for (const auto& s : flixel::FlxG::sound()->sounds()) n += s->exists && s->get_sound() == wanted;
        return n;
    }
    static void write(const std::string& path, const std::string& text) { support::writeText(path, text); }
    static std::string read(const std::string& path) { return support::readText(path); }

    std::unique_ptr<support::GameDriver> driver;
    std::filesystem::path old_, root_;
};
