#pragma once
// An offscreen window and a game of the same size, stepped by hand and read back.
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/FunctionObj.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "lime/ui/Window.h"
#include "support/HiddenWindow.h"

class GameTest : public ::testing::Test {
protected:
    static constexpr int32_t W = 64, H = 48;

    void SetUp() override {
        window = support::hiddenWindow(W, H);
        state = runtime::make<flixel::FlxState>();
        game = runtime::make<flixel::FlxGame>(W, H, [this] { return state; });
        game->start();
    }
    void TearDown() override {
        game = nullptr;
        state = nullptr;
        window = nullptr;
    }
    // Steps one frame of 1/60 s and returns the pixel at (x, y) as 0xAARRGGBB.
    uint32_t frame() {
        game->stepFrames(1, 1.0 / 60);
        pixels = game->readPixels(pw, ph);
        return 0;
    }
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * pw + x] | 0xFF000000u; }

    runtime::Ref<lime::ui::Window> window;
    runtime::Ref<flixel::FlxState> state;
    runtime::Ref<flixel::FlxGame> game;
    std::vector<uint32_t> pixels;
    int32_t pw = 0, ph = 0;
};

// Colour channels within a tolerance (software GL rounds differently per driver).
inline ::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tol = 3) {
    for (int s = 0; s < 24; s += 8) {
        const int a = (actual >> s) & 0xFF, e = (expected >> s) & 0xFF;
        if (std::abs(a - e) > tol) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "got %08X, want %08X", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}
