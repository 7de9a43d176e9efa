#pragma once
// A working directory holding a copy of the game's HUD images (so tests can add mod files
// beside them), an offscreen game to draw into, and the song being played that the HUD
// objects read (the play session).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "lime/ui/Window.h"
#include "objects/Note.h"
#include "runtime/Access.h"
#include "runtime/Values.h"
#include "support/HiddenWindow.h"
#include "support/TextFiles.h"

class ObjectTest : public ::testing::Test {
protected:
    static constexpr int32_t W = 480, H = 200;

    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        char pattern[] = "/tmp/lumen-objects-XXXXXX";
        root_ = mkdtemp(pattern);
        const fs::path src = fs::path(LUMEN_SOURCE_DIR) / "assets/shared/images";
        for (const char* part : {"noteSkins", "noteSplashes", "pixelUI/noteSkins", "icons", "healthBar.png", "timeBar.png"}) {
            const fs::path to = root_ / "assets/shared/images" / part;
            fs::create_directories(to.parent_path());
            fs::copy(src / part, to, fs::copy_options::recursive);
        }
        fs::current_path(root_);
        GameStatics::reset();
        backend::Conductor::safeZoneOffset = 10.0 / 60 * 1000;
    }
    void TearDown() override {
        game = nullptr;
        state = nullptr;
        if (window) window->close();  // others may still hold it
        window = nullptr;
        GameStatics::reset();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }

    // A pixel-art stage's UI set, or the normal one.
    static void pixelStage(bool on) { backend::PlaySession::stageUI = on ? "pixel" : "normal"; }
    static runtime::Ref<runtime::AnonObj> chart() {
        auto c = runtime::makeAnon();
        c->set(runtime::Symbol("song"), "test");
        backend::PlaySession::chart = runtime::Dynamic(c);
        return c;
    }
    static void write(const std::string& path, const std::string& bytes) { support::writeText(path, bytes); }
    static void copy(const std::string& from, const std::string& to) {
        std::filesystem::create_directories(std::filesystem::path(to).parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }

    // Starts an offscreen game of W x H with a black camera.
    void startGame() {
        window = support::hiddenWindow(W, H);
        state = runtime::make<flixel::FlxState>();
        game = runtime::make<flixel::FlxGame>(W, H, [this] { return state; });
        game->start();
    }
    void frame(double elapsed = 0) {
        game->stepFrames(1, elapsed);
        pixels = game->readPixels(pw, ph);
    }
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * pw + x] | 0xFF000000u; }
    // How many pixels of a rectangle are within `tol` of a colour on every channel.
    int count(int x0, int y0, int x1, int y1, uint32_t color, int tol = 6) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(ph, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(pw, x1); ++x) {
                const uint32_t c = at(x, y);
                bool ok = true;
                for (int s = 0; s < 24; s += 8) ok = ok && std::abs(int((c >> s) & 0xFF) - int((color >> s) & 0xFF)) <= tol;
                n += ok;
            }
        return n;
    }

    runtime::Ref<lime::ui::Window> window;
    runtime::Ref<flixel::FlxState> state;
    runtime::Ref<flixel::FlxGame> game;
    std::vector<uint32_t> pixels;
    int32_t pw = 0, ph = 0;

private:
    std::filesystem::path old_, root_;
};
