#pragma once
// The real play screen in an offscreen game: the one harness of every test that plays a
// song. Each test gets a game folder of its own (the repository's assets, and what the test
// writes there: a song's chart and music under mods/, its scripts), the game's statics at
// their start values before and after it (GameStatics::reset), default settings and key
// bindings, no screen fades (unless it keeps them), and a driver that steps 60 fps frames
// on the game's clock. Without a sound device the silent output plays every sound on that
// clock, so music time and song clock can be compared frame by frame. A menu or overlay may
// come before the song (launchOn, then start); the whole game from its entry runs on it as
// PlayerSession.
//
//   class ScriptedSong : public support::PlayHarness {};
//   TEST_F(ScriptedSong, PrintsOnCreate) {
//       write("mods/scripts/hello.lua", "function onCreatePost() debugPrint('hi') end");
//       useSong("tollgate-hard", "tollgate");
//       start();
//       tap(KeyCode::LEFT);
//       EXPECT_EQ(debugLines(), std::vector<std::string>{"hi"});
//   }
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lumenlua/DebugLuaText.h"
#include "states/PlayState.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"

namespace support {

class PlayHarness : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<GameFolder>();
        resetGame();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }

public:
    // The game's statics as a test starts with them; a table of cases runs it between cases.
    static void resetGame() {
        GameStatics::reset();
        startInput();
    }
    // Default key bindings and controls, and no fade over the next screen: the tests look at
    // the screen itself.
    static void startInput() {
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        skipFades();
    }
    // The next switch of screens shows no fade.
    static void skipFades() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    // The game's own fades between screens, for a test that looks at them: start then goes
    // to the play screen as the game does, through the fade.
    void keepFades() {
        fades = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = false;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = false;
    }

    // ---- the song ----
    // A file of the game folder, such as a chart or script under mods/.
    void write(const std::string& path, const std::string& text) const { folder->write(path, text); }
    // The chart to play: data/<folder>/<name>.json of the assets or a mod.
    static void useSong(const std::string& name, const std::string& songFolder) {
        states::PlayState::SONG = backend::Song::loadFromJson(name, songFolder);
    }
    static void setting(const char* key, const runtime::Dynamic& v) { backend::ClientPrefs::data->gameplaySettings->set(key, v); }

    // A new play screen of the chart in PlayState.SONG, and its first frame: the game's first
    // screen, or the next one when a game already runs (a menu or an overlay's host before it).
    states::PlayState& start(GameDriver::Audio audio = GameDriver::Audio::NoDevice) {
        if (!driver) {
            launch(audio);
            step();
        } else if (fades) {
            backend::MusicBeatState::switchState(makePlayScreen());
            waitFor("states.PlayState");
        } else {
            flixel::FlxG::switchState(makePlayScreen());
            step();
        }
        return play();
    }
    // The game with the play screen set up, before its first frame.
    void launch(GameDriver::Audio audio = GameDriver::Audio::NoDevice, int32_t width = 1280, int32_t height = 720) {
        launchOn([this] { return makePlayScreen(); }, audio, width, height);
    }
    // The game on another first screen, before its first frame.
    void launchOn(std::function<runtime::Ref<flixel::FlxState>()> first, GameDriver::Audio audio = GameDriver::Audio::NoDevice,
                  int32_t width = 1280, int32_t height = 720) {
        driver = std::make_unique<GameDriver>(std::move(first), width, height, audio);
    }
    // Runs `scenario` in a child process, so that its game starts as cold as a real start
    // does (fresh statics, files read back from disk), and shuts that game down before the
    // child ends. "" when it passed, else its message or how the child ended; `exitCode` as
    // for inChildProcess.
    std::string inChild(const std::function<std::string()>& scenario, int exitCode = 0) {
        return inChildProcess(
            [&] {
                std::string message = scenario();
                driver.reset();
                return message;
            },
            exitCode);
    }
    // The first screen; a test may hand it what a song's scripts would.
    virtual runtime::Ref<states::PlayState> makePlayScreen() { return runtime::make<states::PlayState>(); }

    // ---- frames ----
    // Frames as the main loop runs them: pending input, one update, one draw. A test may
    // look at every frame as it passes.
    virtual void step(int frames = 1) { driver->step(frames, frameTime); }
    // Frames for `seconds` of game time.
    void wait(double seconds) { step(static_cast<int>(seconds / frameTime + 0.5)); }
    // One frame of update alone, drawing only when asked (judging needs no pixels); input
    // waits for the next step.
    void frame(bool draw = false) {
        driver->game().step(frameTime);
        if (draw) driver->game().draw();
    }
    // Frames until the song clock passes a time (ms), at most `limit` frames.
    void runUntil(double songMs, int limit = 2000) {
        for (int i = 0; i < limit && backend::Conductor::songPosition < songMs; ++i) step();
    }
    // Steps until the running screen is of that class, at most `seconds` of game time.
    bool waitFor(const std::string& className, double seconds = 2) {
        for (int frames = static_cast<int>(seconds / frameTime); frames > 0 && stateName() != className; --frames) step();
        return stateName() == className;
    }
    // As waitFor at ten frames a second (the longest frame the game takes whole), drawing
    // only every `drawEvery`-th frame: a whole song in a test's time.
    bool runUntil(const std::string& className, double seconds, int drawEvery) {
        constexpr double kLongFrame = 0.1;
        for (int frames = 0; frames < static_cast<int>(seconds / kLongFrame) && stateName() != className; ++frames) {
            driver->pollEvents();
            driver->game().step(kLongFrame);
            if (frames % drawEvery == 0) driver->game().draw();
        }
        return stateName() == className;
    }

    // ---- input: every key reaches the game through here ----
    void key(KeyCode keycode, bool down) { driver->key(keycode, down); }
    // The left button clicked at a point of the window (GameDriver::click).
    void clickAt(int32_t x, int32_t y, GameDriver::Click how = GameDriver::Click::FrameEach) { driver->click(x, y, how); }
    // A key pressed for one frame and released in the next.
    void tap(KeyCode keycode) {
        key(keycode, true);
        step();
        key(keycode, false);
        step();
    }

    // ---- state ----
    states::PlayState& play() { return *states::PlayState::instance; }
    flixel::FlxSubState* overlay() { return states::PlayState::instance ? states::PlayState::instance->openSub() : nullptr; }
    // How many sounds playing now came from the sound `key`.
    static int playing(const std::string& key) {
        runtime::Ref<openfl::media::Sound> wanted = backend::Paths::sound(key);
        int n = 0;
        for (const auto& s : flixel::FlxG::sound()->sounds()) n += s->exists && s->get_sound() == wanted;
        return n;
    }
    // The class name of the running screen.
    static std::string stateName() { return screenName(); }
    // The lines on the screen's script debug text, oldest first.
    std::vector<std::string> debugLines() {
        std::vector<std::string> out;
        for (const auto& m : play().luaDebugGroup->members)
            if (auto* t = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); t && t->alive) out.push_back(t->get_text());
        return out;
    }
    // The share of the last drawn frame's pixels that are not black, 0 to 1.
    double litShare() {
        int32_t w = 0, h = 0;
        std::vector<uint32_t> pixels = driver->game().readPixels(w, h);
        if (pixels.empty()) return 0;
        size_t lit = 0;
        for (uint32_t p : pixels) lit += (p & 0xFFFFFFu) != 0;
        return static_cast<double>(lit) / pixels.size();
    }

    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<GameDriver> driver;
    // The game time of a frame: 60 fps.
    double frameTime = 1.0 / 60;
    // Whether screens fade as in the game (keepFades).
    bool fades = false;
};

}  // namespace support
