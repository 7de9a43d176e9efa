#pragma once
// A scratch game folder for the frame readers: the test runs inside it, so the pages and
// images it writes lie under assets/ and mods/ as the game's own files do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "lime/graphics/ImageCodec.h"
#include "support/TextFiles.h"

namespace testatlas {

namespace fs = std::filesystem;

class GameFolder : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root_ = fs::temp_directory_path() / ("lumen-atlas-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_);
        saved_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        flixel::FlxG::bitmap()->clearCache();
        fs::current_path(saved_);
        fs::remove_all(root_);
    }

    static void write(const std::string& path, const std::string& bytes) { support::writeText(path, bytes); }
    // A PNG of the given size, one colour.
    static std::string png(int w, int h, uint32_t argb = 0xFF336699) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w * h), argb);
        std::vector<uint8_t> bytes = lime::graphics::encodePNG(pixels, w, h);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    fs::path root_;
    fs::path saved_;
};

}  // namespace testatlas
