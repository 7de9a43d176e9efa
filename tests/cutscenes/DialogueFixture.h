/*
 * Switches the process into a fresh temporary folder before each test and back again afterwards,
 * with the game statics reset on both sides. The working folder belongs to the whole process, so
 * tests on this fixture must not run in parallel threads.
 */
#pragma once
// A working folder with the game's dialogue portraits, speech bubble and dialogue sounds
// (so tests can add their own files and mods beside them) and an offscreen game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "support/GameDriver.h"
#include "support/TextFiles.h"

class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        // mkdtemp writes the final name into this buffer, so it has to be a writable array.
        char pattern[] = "/tmp/lumen-dialogue-XXXXXX";
        root_ = mkdtemp(pattern);
        const fs::path src = fs::path(LUMEN_SOURCE_DIR) / "assets/shared";
        for (const char* part : {"images/dialogue", "images/speech_bubble.png", "images/speech_bubble.xml", "sounds/dialogue.ogg",
                                 "sounds/dialogueClose.ogg", "music/menuTheme.ogg",
                                 "images/alphabet.png", "images/alphabet.xml"}) {
            const fs::path to = root_ / "assets/shared" / part;
            // fs::copy does not create missing parent folders.
            fs::create_directories(to.parent_path());
            fs::copy(src / part, to, fs::copy_options::recursive);
        }
        fs::copy(fs::path(LUMEN_SOURCE_DIR) / "assets/fonts", root_ / "assets/fonts", fs::copy_options::recursive);
        fs::current_path(root_);
        GameStatics::reset();
        // The driver's lambda reads this member, so it is filled in first.
        screen = runtime::make<flixel::FlxState>();
        driver = std::make_unique<support::GameDriver>([this] { return screen; }, 1280, 720, support::GameDriver::Audio::NoDevice);
    }
    void TearDown() override {
        // The driver goes before the screen that its lambda hands out, and the folder is left
        // before it is deleted.
        driver.reset();
        screen = nullptr;
        GameStatics::reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    static void write(const std::string& path, const std::string& text) { support::writeText(path, text); }

    runtime::Ref<flixel::FlxState> screen;
    std::unique_ptr<support::GameDriver> driver;

private:
    std::filesystem::path previous_, root_;
};
