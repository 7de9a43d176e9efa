#pragma once
// Drives the real game loop from a test: an offscreen window, a FlxGame stepped frame by
// frame with a fixed elapsed time, key, pad and mouse input injected as the window's events
// (so they take the same path as a player's), the framebuffer read back, and what was played
// recorded by OpenAL Soft's wave writer.
//
//   support::GameDriver game([] { return runtime::make<MyState>(); });
//   game.key(KeyCode::SPACE, true);
//   game.step(2);
//   support::Wav played = game.recordedAudio();
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "ApplicationMain.h"
#include "Main.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lime/media/AudioManager.h"
#include "lime/ui/Window.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassInfo.h"
#include "support/HiddenWindow.h"
#include "support/VirtualPad.h"
#include "support/WaitUntil.h"
#include "support/WaveFile.h"

// Tests name keys and buttons by the platform layer's own codes.
using lime::ui::GamepadButton;
using lime::ui::KeyCode;
using lime::ui::MouseButton;

namespace support {

// A key press or release queued as the platform delivers a player's, so it takes the same
// path into the game; every test's key input comes through here.
inline void pushKey(lime::ui::KeyCode key, bool down) { lime::ui::Window::inject(lime::ui::WindowEvent::keyPress(key, down)); }

// The class name of the running screen, "" before the first.
inline std::string screenName() {
    runtime::Ref<flixel::FlxState> state = flixel::FlxG::state();
    return state && state->classInfo() ? state->classInfo()->name : std::string();
}

class GameDriver {
public:
    // Wave: the wave writer at real speed. NoDevice: the silent output, on the game's clock.
    // Recorded: the silent output written to the same file as Wave, on the game's clock.
    enum class Audio { Wave, NoDevice, Recorded };

    GameDriver(std::function<runtime::Ref<flixel::FlxState>()> initial, int32_t width = 320, int32_t height = 180,
               Audio audio = Audio::Wave)
        : GameDriver(audio, std::filesystem::temp_directory_path() / ("lumen-driver-" + std::to_string(::getpid()))) {
        window_ = hiddenWindow(width, height);
        game_ = runtime::make<flixel::FlxGame>(width, height, std::move(initial));
        game_->start();
    }
    // The whole game as its entry starts it in the working folder, with no sound device: its
    // window (hidden), the main sprite with its first screen, settings and keys. The entry's
    // game is never taken down in the process, so this runs in a child process of its own,
    // and the driver's files go with the working folder.
    struct FromEntry {};
    explicit GameDriver(FromEntry) : GameDriver(Audio::NoDevice, std::filesystem::current_path() / "driver") {
        auto config = runtime::makeAnon();
        config->set("hidden", true);
        window_ = ApplicationMain::create(runtime::Dynamic(config));
        ApplicationMain::start();
        game_ = Main::instance->gameObject;
    }
    ~GameDriver() {
        flixel::FlxG::sound()->destroy(true);
        game_ = nullptr;
        window_ = nullptr;
        lime::media::AudioManager::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs frames: pending events are polled into the inputs, then one update and one draw.
    void step(int frames = 1, double elapsed = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            pollEvents();
            game_->step(elapsed);
            game_->draw();
        }
    }
    // As step, without the draw: long stretches of play where no pixel is looked at.
    void update(int frames = 1, double elapsed = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            window_->pollEvents();
            game_->step(elapsed);
        }
    }
    // Steps at about real speed until `done` holds, so a real-time output (the wave writer)
    // hears the frames; the failure names `what`.
    ::testing::AssertionResult runUntil(const std::function<bool()>& done, const std::string& what) {
        return waitUntil(
            [&] {
                step(1);
                return done();
            },
            what, kWaitDeadline, std::chrono::milliseconds(16));
    }

    // Pending window events into the inputs, as a frame starts.
    void pollEvents() { window_->pollEvents(); }
    void key(KeyCode key, bool down) { pushKey(key, down); }
    // Window pixels.
    void mouseMove(int32_t x, int32_t y) { lime::ui::Window::inject(lime::ui::WindowEvent::mouseMove(x, y)); }
    void mouseButton(lime::ui::MouseButton button, bool down, int32_t x, int32_t y) {
        lime::ui::Window::inject(lime::ui::WindowEvent::mousePress(button, down, x, y));
    }
    void mouseWheel(int32_t steps) { lime::ui::Window::inject(lime::ui::WindowEvent::mouseWheel(steps)); }
    // How a click's press and release fall: a frame each, or both before one frame (a click
    // quicker than a frame, as most are on a slow screen).
    enum class Click { FrameEach, WithinOneFrame };
    // The left button clicked at a window point: the pointer moved there in a frame of its
    // own, then pressed and released.
    void click(int32_t x, int32_t y, Click how = Click::FrameEach) {
        mouseMove(x, y);
        step();
        mouseButton(lime::ui::MouseButton::LEFT, true, x, y);
        if (how == Click::FrameEach) step();
        mouseButton(lime::ui::MouseButton::LEFT, false, x, y);
        step();
    }
    // A virtual pad; it connects on the next step.
    std::unique_ptr<VirtualPad> attachPad(const char* name = "Driver Pad", lime::ui::GamepadFamily family = lime::ui::GamepadFamily::XBOX) {
        return std::make_unique<VirtualPad>(&lime::ui::Window::inject, name, family);
    }

    // 0xAARRGGBB of a pixel of the last drawn frame.
    uint32_t pixel(int32_t x, int32_t y) {
        int32_t w = 0, h = 0;
        auto pixels = game_->readPixels(w, h);
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return pixels[static_cast<size_t>(y) * w + x];
    }
    // Ends the audio output (the wave writer finishes its file) and reads what was played.
    Wav recordedAudio() {
        flixel::FlxG::sound()->destroy(true);
        lime::media::AudioManager::shutdown();
        return readWav(wavePath());
    }

    flixel::FlxGame& game() { return *game_; }
    std::filesystem::path wavePath() const { return dir_ / "played.wav"; }
    const std::filesystem::path& folder() const { return dir_; }

private:
    // The sound output, its files in `dir`; the window and the game come after.
    GameDriver(Audio audio, std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // OpenAL reads this when it first starts: a wave file, or a config without drivers
        // so a machine without a sound device falls back to the silent output.
        std::ofstream ini(dir_ / "alsoft.ini");
        if (audio == Audio::Wave) ini << "[general]\ndrivers=wave\n[wave]\nfile=" << wavePath().string() << "\n";
        else ini << "[general]\n";
        ini.close();
        setenv("ALSOFT_CONF", (dir_ / "alsoft.ini").c_str(), 1);
        lime::media::AudioManager::shutdown();
        if (audio == Audio::Recorded) lime::media::AudioManager::recordSilentOutput(wavePath().string());
    }

    std::filesystem::path dir_;
    runtime::Ref<lime::ui::Window> window_;
    runtime::Ref<flixel::FlxGame> game_;
};

}  // namespace support
