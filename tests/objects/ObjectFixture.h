#pragma once
// A working directory holding a copy of the game's HUD images (so tests can add mod files
// beside them), an offscreen game to draw into, and the play screen's statics that the HUD
// objects read by name: the real play screen's when it is registered, else a stand-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "lime/ui/Window.h"
#include "objects/Note.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"
#include "support/HiddenWindow.h"
#include "support/TextFiles.h"

namespace standin {

inline runtime::Dynamic SONG, instance;
inline bool isPixelStage = false;

inline runtime::Member staticVar(const char* name, runtime::Member::Get get, runtime::Member::Set set) {
    runtime::Member m;
    m.kind = runtime::Member::Kind::Var;
    m.isStatic = true;
    m.name = runtime::Symbol(name);
    m.get = get;
    m.set = set;
    return m;
}

inline const runtime::ClassInfo* playState() {
    if (auto* real = runtime::Registry::findClass("states.PlayState")) return real;
    static runtime::ClassInfo info("states.PlayState", nullptr);
    info.members.push_back(staticVar("SONG", +[](runtime::Object*) { return SONG; }, +[](runtime::Object*, const runtime::Dynamic& v) { SONG = v; }));
    info.members.push_back(
        staticVar("instance", +[](runtime::Object*) { return instance; }, +[](runtime::Object*, const runtime::Dynamic& v) { instance = v; }));
    info.members.push_back(staticVar(
        "isPixelStage", +[](runtime::Object*) { return runtime::Dynamic(isPixelStage); },
        +[](runtime::Object*, const runtime::Dynamic& v) { isPixelStage = v.isBool() && v.boolValue(); }));
    runtime::Registry::addClass(&info);
    return &info;
}

}  // namespace standin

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
        backend::Mods::currentModDirectory.clear();
        backend::Mods::globalMods = runtime::makeArray();
        backend::Mods::updatedOnState = false;
        backend::Paths::currentLevel.reset();
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        backend::Conductor::songPosition = 0;
        backend::Conductor::safeZoneOffset = 10.0 / 60 * 1000;
        objects::Note::globalRgbShaders = runtime::makeArray();
        objects::Note::_lastValidChecked = "";
        setPlay("SONG", nullptr);
        setPlay("isPixelStage", false);
        setPlay("instance", nullptr);
    }
    void TearDown() override {
        game = nullptr;
        state = nullptr;
        if (window) window->close();  // others may still hold it
        window = nullptr;
        setPlay("SONG", nullptr);
        setPlay("isPixelStage", false);
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }

    static void setPlay(const char* name, const runtime::Dynamic& v) {
        const runtime::Dynamic play(standin::playState());
        // The real play screen derives isPixelStage from its UI set.
        if (std::string(name) == "isPixelStage" && runtime::hasField(play, runtime::Symbol("stageUI")))
            runtime::setField(play, runtime::Symbol("stageUI"), runtime::isTrue(v) ? "pixel" : "normal");
        else
            runtime::setField(play, runtime::Symbol(name), v);
    }
    static runtime::Ref<runtime::AnonObj> chart() {
        auto c = runtime::makeAnon();
        c->set(runtime::Symbol("song"), "test");
        setPlay("SONG", runtime::Dynamic(c));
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
