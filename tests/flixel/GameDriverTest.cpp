// The whole loop, as a player meets it: input events through the window, the state's
// update, the picture and the sound.
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxColor.h"
#include "openfl/display/Stage.h"
#include "openfl/events/KeyboardEvent.h"
#include "openfl/media/Sound.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "support/GameDriver.h"

using flixel::FlxG;
using runtime::Dynamic;
namespace fs = std::filesystem;

namespace {

// The file is made on the first call and its path kept in a static, so later calls in the process
// skip sox. The process id in the name keeps test processes running side by side from writing over
// each other's tone.
fs::path toneFile() {
    static fs::path path = [] {
        fs::path p = fs::temp_directory_path() / ("lumen-driver-tone-" + std::to_string(::getpid()) + ".ogg");
        // Two seconds of a 440 Hz mono sine, encoded by sox from the .ogg extension. Played at
        // pitch 2 it lasts one second and sounds at 880 Hz, the figures both tests count on.
        std::string cmd = "sox -q -n -r 44100 -c 1 " + p.string() + " synth 2 sine 440 vol 0.5";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        return p;
    }();
    return path;
}

// A screen that answers the three devices: space plays a tone an octave up, the pad's A
// button turns the backdrop red, a click records where in the world it landed.
class ProbeState : public flixel::FlxState {
public:
    void create() override {
        flixel::FlxState::create();
        backdrop = runtime::make<flixel::FlxSprite>(0, 0);
        backdrop->makeGraphic(320, 180, static_cast<int32_t>(0xFF000000u), false, "");
        add(backdrop);
        tone = openfl::media::Sound::fromFile(toneFile().string());
        // The closure holds a bare pointer to this state, and the function is kept in a field
        // because destroy() has to hand the same object back to unregister it.
        onKey = Dynamic(runtime::makeFunction([this](runtime::Args a) {
            stageKeys.push_back(runtime::getField(a[0], "keyCode").intValue());
            return Dynamic();
        }));
        FlxG::stage()->addEventListener(openfl::events::KeyboardEvent::KEY_DOWN, onKey);
    }
    void destroy() override {
        // Unregistered while the state is still whole: a listener left on the stage would run with
        // a pointer to a state that is gone.
        FlxG::stage()->removeEventListener(openfl::events::KeyboardEvent::KEY_DOWN, onKey);
        flixel::FlxState::destroy();
    }
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        // 32 is the code of the space key, the same number the stage listener records.
        if (FlxG::keys()->justPressed->check(32)) {
            auto s = FlxG::sound()->play(Dynamic(tone), 1, false, nullptr, true, nullptr);
            s->set_pitch(2);
        }
        auto pad = FlxG::gamepads()->get_firstActive();
        if (pad && pad->checkStatus(flixel::input::gamepad::FlxGamepadInputID::A, flixel::input::FlxInputState::JUST_PRESSED))
            backdrop->makeGraphic(320, 180, static_cast<int32_t>(0xFFFF0000u), false, "");
        // The position is copied at the press, so later mouse movement does not change what the
        // test reads.
        if (FlxG::mouse()->get_justPressed()) {
            clickX = FlxG::mouse()->x;
            clickY = FlxG::mouse()->y;
            clicked = FlxG::mouse()->overlaps(backdrop, nullptr);
        }
        // Summed over the frames, so the test can read the total after any number of steps.
        wheel += FlxG::mouse()->wheel;
    }
    runtime::Ref<flixel::FlxSprite> backdrop;
    runtime::Ref<openfl::media::Sound> tone;
    Dynamic onKey;
    std::vector<int> stageKeys;
    // Starts at -1 so that a click that never arrived cannot pass for one at the origin.
    double clickX = -1, clickY = -1;
    bool clicked = false;
    int wheel = 0;
};

}  // namespace

TEST(GameDriver, KeysPadAndMouseReachTheStateAndItsSoundIsHeard) {
    if (support::openalConfiguredSilent()) GTEST_SKIP() << "OpenAL already started without drivers in this process";
    runtime::Ref<ProbeState> state;
    // The factory also stores the state in the test's own variable, which is how the test later
    // reads what the state recorded.
    support::GameDriver game([&] { return state = runtime::make<ProbeState>(); });
    game.step(2);
    ASSERT_TRUE(state);
    EXPECT_EQ(game.pixel(10, 10) & 0xFFFFFF, 0x000000u);

    auto pad = game.attachPad();
    // A step of its own lets the pad be counted as active before its button goes down.
    game.step(1);
    ASSERT_EQ(FlxG::gamepads()->get_numActiveGamepads(), 1);
    pad->button(GamepadButton::A, true);
    game.step(1);
    EXPECT_EQ(game.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);

    // Scrolling makes world and screen positions differ: the click at (100, 50) must be reported
    // as (100 + 40, 50 + 20) = (140, 70).
    FlxG::camera()->scroll().set(40, 20);
    game.mouseMove(100, 50);
    game.mouseButton(MouseButton::LEFT, true, 100, 50);
    game.mouseWheel(3);
    game.step(1);
    EXPECT_EQ(state->clickX, 140);
    EXPECT_EQ(state->clickY, 70);
    EXPECT_TRUE(state->clicked);
    EXPECT_EQ(state->wheel, 3);

    game.key(KeyCode::SPACE, true);
    game.step(1);
    EXPECT_EQ(state->stageKeys, std::vector<int>{32});
    ASSERT_EQ(FlxG::sound()->sounds().size(), 1u);
    // Holding a reference keeps the sound readable after it has ended, when the wait below looks
    // at its exists flag.
    const runtime::Ref<flixel::sound::FlxSound> tone = FlxG::sound()->sounds()[0];
    game.key(KeyCode::SPACE, false);
    ASSERT_TRUE(game.runUntil([&] { return !tone->exists; }, "the end of the tone"));
    support::Wav played = game.recordedAudio();
    size_t start = support::onset(played);
    // The stretch measured next starts 0.05 s after the onset and lasts 0.4 s, so half a second of
    // recording past the onset is enough to hold it.
    ASSERT_LT(start + played.rate / 2, played.left.size());
    EXPECT_NEAR(support::frequency(played, start + played.rate / 20, played.rate * 2 / 5), 880, 10);
}

TEST(GameDriver, RunsWithoutASoundDeviceAndSaysSoOnce) {
    if (fs::exists("/dev/snd") || std::getenv("PULSE_SERVER")) GTEST_SKIP() << "this machine has a sound device";
    if (support::openalConfiguredSilent()) GTEST_SKIP() << "the fallback was already announced in this process";
    // Set before the game starts, so a test that needs real audio skips itself if it runs later in
    // this process.
    support::openalConfiguredSilent() = true;
    ::testing::internal::CaptureStdout();
    {
        runtime::Ref<ProbeState> state;
        support::GameDriver game([&] { return state = runtime::make<ProbeState>(); }, 320, 180, support::GameDriver::Audio::NoDevice);
        game.step(2);
        game.key(KeyCode::SPACE, true);
        game.step(1);
        auto sounds = FlxG::sound()->sounds();
        // Not an ASSERT, which would leave the function with stdout still captured; the check for
        // an empty list guards the indexing instead.
        EXPECT_EQ(sounds.size(), 1u);
        if (!sounds.empty()) {
            auto s = sounds[0];
            game.step(30);  // half a second of game time, at any real speed
            // 30 steps of 1/60 s at pitch 2 make 1000 ms of tone. One step is about 33 ms of it,
            // so the tolerance allows the sound to be one frame off.
            EXPECT_NEAR(s->get_time(), 1000, 40);  // pitch 2
            // Another 60 steps would bring the position to 3000 ms, well past the 2000 ms the tone
            // lasts.
            game.step(60);
            EXPECT_FALSE(s->exists);  // ended and destroyed itself on the game's clock
        }
    }
    std::string out = ::testing::internal::GetCapturedStdout();
    size_t first = out.find("no sound device");
    EXPECT_NE(first, std::string::npos) << out;
    // If the first search failed, npos + 1 wraps to 0 and this one scans the whole text, so only
    // the check above fails.
    EXPECT_EQ(out.find("no sound device", first + 1), std::string::npos) << out;
}
