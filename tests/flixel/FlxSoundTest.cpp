// Sound tests play through OpenAL Soft's wave writer (a config with drivers=wave), which
// mixes in real time into a WAV file that the tests read back once the device closes. Times
// are measured on the device's own clock (how far it has mixed), not on the wall: a busy
// machine mixes late and then catches up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "lime/media/AudioManager.h"
#include "openfl/utils/Assets.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"
#include "support/WaitUntil.h"
#include "support/WaveFile.h"

using flixel::sound::FlxSound;
using flixel::system::frontEnds::SoundFrontEnd;
using lime::media::AudioManager;
using openfl::media::Sound;
using runtime::Dynamic;
namespace fs = std::filesystem;

namespace {

// Made once per process and removed when the process ends.
struct SoundFolder {
    fs::path path;
    ~SoundFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

fs::path fixtureDir() {
    static const SoundFolder dir{[] {
        fs::path d = fs::temp_directory_path() / ("lumen-sound-" + std::to_string(::getpid()));
        fs::create_directories(d / "assets" / "sounds");
        auto tone = [&](const char* name, double seconds, int hz) {
            std::string cmd = "sox -q -n -r 44100 -c 1 " + (d / "assets" / "sounds" / name).string() + " synth " + std::to_string(seconds) +
                              " sine " + std::to_string(hz) + " vol 0.5";
            EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        };
        tone("a440.ogg", 3, 440);
        tone("short.ogg", 0.2, 660);
        std::ofstream(d / "assets" / "sounds" / "notogg.ogg") << "this is not an ogg file";
        std::ofstream(d / "alsoft.ini") << "[general]\ndrivers=wave\n[wave]\nfile=" << (d / "out.wav").string() << "\n";
        return d;
    }()};
    return dir.path;
}

using support::frequency;
using support::onset;
using support::readWav;
using support::rms;
using support::Wav;

class FlxSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_CONF", (fixtureDir() / "alsoft.ini").c_str(), 1);
        openfl::utils::Assets::rootPath = fixtureDir().string() + "/";
        if (support::openalConfiguredSilent()) GTEST_SKIP() << "OpenAL already started without drivers in this process";
        ASSERT_TRUE(AudioManager::init());
        ASSERT_FALSE(AudioManager::get_silent());
        front = SoundFrontEnd::instance();
        front->set_volume(1);
        front->set_muted(false);
        tone = front->cache("assets/sounds/a440.ogg");
        ASSERT_TRUE(tone);
    }
    void TearDown() override {
        if (!front) return;
        if (clock) clock->destroy();
        front->destroy(true);
        flixel::tweens::FlxTween::globalManager->clear();
        openfl::utils::Assets::rootPath = "./";
    }
    // Closes the device so the wave writer finishes its file, and reads it.
    Wav recorded() {
        AudioManager::shutdown();
        Wav w = readWav(fixtureDir() / "out.wav");
        EXPECT_GT(w.rate, 0);
        return w;
    }
    // The device's clock from now on: a silent sound of its own, outside the front end's list,
    // whose position is how far the device has mixed.
    void startClock() {
        clock = runtime::make<FlxSound>();
        clock->loadEmbedded(Dynamic(tone), false, false, nullptr);
        clock->set_volume(0);
        clock->play(false, 0, std::nullopt);
    }
    double deviceMs() const { return clock->get_time(); }
    // Waits until the device has mixed `ms` more.
    void waitForDevice(double ms) {
        const double from = deviceMs();
        ASSERT_TRUE(support::waitUntil([&] { return deviceMs() - from >= ms; }, std::to_string(ms) + " ms of the device's output"));
    }
    // Runs the sound and tween updates, as frames would, each by the time the device mixed
    // since the last, until `done` holds.
    ::testing::AssertionResult runUntil(const std::function<bool()>& done, const std::string& what) {
        double last = deviceMs();
        return support::waitUntil(
            [&] {
                const double now = deviceMs();
                front->update((now - last) / 1000);
                flixel::tweens::FlxTween::globalManager->update((now - last) / 1000);
                last = now;
                if (onUpdate) onUpdate(now);
                return done();
            },
            what);
    }
    // As runUntil, for `ms` of the device's output.
    void run(double ms) {
        const double until = deviceMs() + ms;
        ASSERT_TRUE(runUntil([&] { return deviceMs() >= until; }, std::to_string(ms) + " ms of the device's output"));
    }
    runtime::Ref<SoundFrontEnd> front;
    runtime::Ref<Sound> tone;
    runtime::Ref<FlxSound> clock;
    // Called after each update of runUntil with the device's time.
    std::function<void(double)> onUpdate;
};

}  // namespace

TEST_F(FlxSoundTest, DecodedPcmIsThereForWaveformsBeforeAndAfterTheBufferIsMade) {
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->sampleRate(), 44100);
    EXPECT_EQ(tone->frames(), 3 * 44100);
    EXPECT_NEAR(tone->get_length(), 3000, 0.01);
    int16_t peak = 0;
    for (int16_t v : tone->pcm()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
    EXPECT_NEAR(peak, 16384, 1000);  // the generator's "vol 0.5"
    EXPECT_EQ(front->cache("assets/sounds/a440.ogg").get(), tone.get());  // cached
    // Once the device holds the samples the clip lets them go and reads its file again.
    const std::vector<int16_t> before = tone->pcm();
    ASSERT_NE(tone->alBuffer(), 0u);
    EXPECT_EQ(tone->frames(), 3 * 44100);
    EXPECT_EQ(tone->pcm(), before);
}

TEST_F(FlxSoundTest, MissingAndBrokenFilesGiveNoSound) {
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(front->cache("assets/sounds/missing.ogg"));
    EXPECT_FALSE(front->cache("assets/sounds/notogg.ogg"));
    EXPECT_FALSE(Sound::fromFile((fixtureDir() / "missing.ogg").string()));
    std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("missing.ogg not found"), std::string::npos) << log;
    EXPECT_NE(log.find("not Ogg Vorbis"), std::string::npos) << log;
    EXPECT_FALSE(Sound::fromBytes("OggS but not really", "bytes"));
}

TEST_F(FlxSoundTest, EmptySoundIsSilentAndHarmless) {
    auto sp = runtime::make<FlxSound>();
    FlxSound& s = *sp;
    s.play(false, 0, std::nullopt);
    s.update(0.1);
    EXPECT_FALSE(s.get_playing());
    EXPECT_EQ(s.get_time(), 0);
    EXPECT_EQ(s.get_length(), 0);
    s.pause();
    s.resume();
    s.stop();
    s.fadeOut(1, 0, nullptr);
    EXPECT_EQ(s.set_volume(2), 1);
    EXPECT_EQ(s.set_volume(-3), 0);
    EXPECT_EQ(s.set_time(500), 0);
}

TEST_F(FlxSoundTest, PitchTwoPlaysAnOctaveUp) {
    AudioManager::shutdown();  // a fresh wave file for this test alone
    ASSERT_TRUE(AudioManager::init());
    startClock();
    auto s = front->play(Dynamic(tone), 1, false, nullptr, true, nullptr);
    s->set_pitch(2);
    const double at0 = s->get_time(), device0 = deviceMs();
    waitForDevice(700);
    const double at = s->get_time(), device = deviceMs();
    EXPECT_NEAR(at - at0, 2 * (device - device0), 100);  // the position runs at twice the device's time
    Wav w = recorded();
    size_t start = onset(w);
    ASSERT_LT(start + w.rate / 2, w.left.size());
    double hz = frequency(w, start + w.rate / 20, w.rate * 2 / 5);
    EXPECT_NEAR(hz, 880, 10);
}

TEST_F(FlxSoundTest, TimeAfterASeekAndAcrossPause) {
    auto s = front->load(Dynamic(tone), 1, false, nullptr, false, false, nullptr, nullptr);
    s->set_time(1000);  // before playing: where a resume would start
    s->play(false, 0, std::nullopt);
    EXPECT_NEAR(s->get_time(), 0, 30);  // a fresh play starts at its start time
    s->set_time(1500);
    EXPECT_NEAR(s->get_time(), 1500, 30);
    startClock();
    const double device0 = deviceMs();
    waitForDevice(200);
    EXPECT_NEAR(s->get_time(), 1500 + deviceMs() - device0, 60);
    s->pause();
    double at = s->get_time();
    waitForDevice(150);
    EXPECT_EQ(s->get_time(), at);
    EXPECT_FALSE(s->get_playing());
    s->set_time(500);
    s->play(false, 0, std::nullopt);  // continues from the paused position just set
    EXPECT_TRUE(s->get_playing());
    EXPECT_NEAR(s->get_time(), 500, 30);
    s->set_time(99999);
    EXPECT_NEAR(s->get_time(), 3000, 30);  // clamped to the length
}

TEST_F(FlxSoundTest, FadeOutFollowsItsCurveInTheOutput) {
    AudioManager::shutdown();
    ASSERT_TRUE(AudioManager::init());
    startClock();
    auto s = front->play(Dynamic(tone), 1, false, nullptr, false, nullptr);
    const double started = deviceMs();
    run(300);
    bool faded = false;
    s->fadeOut(1, 0, Dynamic(runtime::makeFunction([&](runtime::Args) {
                   faded = true;
                   return Dynamic();
               })));
    const double fadeStart = deviceMs() - started;
    // The volume each update left, by the device's time since the sound started.
    std::vector<std::pair<double, double>> volumes;
    onUpdate = [&](double now) { volumes.emplace_back(now - started, s->get_volume()); };
    run(500);
    run(700);
    EXPECT_TRUE(faded);
    EXPECT_EQ(s->get_volume(), 0);
    EXPECT_TRUE(s->get_playing());  // a fade out leaves the sound playing, silent
    Wav w = recorded();
    size_t t0 = onset(w);
    size_t window = w.rate / 20;
    double plateau = rms(w, t0 + w.rate / 10, window);
    ASSERT_GT(plateau, 0.05);
    auto heard = [&](double ms) { return rms(w, t0 + static_cast<size_t>(ms / 1000 * w.rate) - window / 2, window) / plateau; };
    // The fade is a line on the device's time, whenever the updates came.
    double farthest = 0;
    for (const auto& [when, volume] : volumes)
        if (when <= fadeStart + 1000) farthest = std::max(farthest, std::abs(volume - (1 - (when - fadeStart) / 1000)));
    EXPECT_LT(farthest, 0.03) << "the fade is a line on the device's time";
    // What the output carries at a moment is the volume set last before it.
    auto set = [&](double ms) {
        double v = 1;
        for (const auto& [when, volume] : volumes)
            if (when <= ms) v = volume;
        return v;
    };
    for (double into : {250.0, 500.0, 750.0}) EXPECT_NEAR(heard(fadeStart + into), set(fadeStart + into), 0.08) << into << " ms into the fade";
    EXPECT_LT(heard(fadeStart + 1100), 0.02);
}

TEST_F(FlxSoundTest, FadeInStartsTheSoundAndCapsVolume) {
    auto s = front->load(Dynamic(tone), 1, false, nullptr, false, false, nullptr, nullptr);
    s->fadeIn(0.2, 1, 4, nullptr);  // volumes above 1 are capped
    EXPECT_TRUE(s->get_playing());
    flixel::tweens::FlxTween::globalManager->update(0.1);
    EXPECT_EQ(s->get_volume(), 1);
    s->fadeOut(1, 0, nullptr);
    flixel::tweens::FlxTween::globalManager->update(0.5);
    EXPECT_NEAR(s->get_volume(), 0.5, 1e-9);
    s->fadeTween->cancel();  // a cancelled fade leaves the volume where it was
    flixel::tweens::FlxTween::globalManager->update(0.5);
    EXPECT_NEAR(s->get_volume(), 0.5, 1e-9);
}

TEST_F(FlxSoundTest, OneShotEndsCallsBackAndDestroysItself) {
    int completes = 0;
    auto s = front->play(Dynamic(front->cache("assets/sounds/short.ogg")), 1, false, nullptr, true,
                         Dynamic(runtime::makeFunction([&](runtime::Args) {
                             ++completes;
                             return Dynamic();
                         })));
    EXPECT_EQ(front->sounds().size(), 1u);
    startClock();
    ASSERT_TRUE(runUntil([&] { return completes > 0; }, "the end of the sound"));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s->exists);
    EXPECT_TRUE(front->sounds().empty());
}

TEST_F(FlxSoundTest, LoopedSoundCallsBackEveryPass) {
    int completes = 0;
    auto s = front->play(Dynamic(front->cache("assets/sounds/short.ogg")), 1, true, nullptr, true,
                         Dynamic(runtime::makeFunction([&](runtime::Args) {
                             ++completes;
                             return Dynamic();
                         })));
    startClock();
    ASSERT_TRUE(runUntil([&] { return completes >= 3; }, "three passes of the looped sound"));
    const int passes = static_cast<int>(deviceMs() / 200);  // the sound is 0.2 s long
    EXPECT_LE(completes, passes) << "once every pass";
    EXPECT_GE(completes, passes - 1) << "once every pass";
    EXPECT_TRUE(s->exists);
    EXPECT_TRUE(s->get_playing());
    s->stop();  // stopping a self-destroying sound releases it
    EXPECT_FALSE(s->exists);
}

TEST_F(FlxSoundTest, MusicTrackAndPauseResumeAll) {
    front->playMusic(Dynamic(tone), 0.5, true, nullptr);
    auto first = front->music;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->get_playing());
    EXPECT_TRUE(first->get_looped());
    EXPECT_EQ(first->get_volume(), 0.5);
    auto effect = front->play(Dynamic(tone), 1, false, nullptr, true, nullptr);
    front->pause();
    EXPECT_FALSE(first->get_playing());
    EXPECT_FALSE(effect->get_playing());
    front->resume();
    EXPECT_TRUE(first->get_playing());
    EXPECT_TRUE(effect->get_playing());
    front->playMusic(Dynamic(front->cache("assets/sounds/short.ogg")), 1, false, nullptr);
    EXPECT_EQ(front->music.get(), first.get());  // the same track object plays the new music
    EXPECT_NEAR(front->music->get_length(), 200, 1);
    front->destroy(false);
    EXPECT_TRUE(front->music);  // the music persists across states
    EXPECT_FALSE(effect->exists);
}

TEST_F(FlxSoundTest, GlobalVolumeAndMute) {
    EXPECT_EQ(front->set_volume(1.5), 1);
    front->changeVolume(-0.3);
    EXPECT_NEAR(front->get_volume(), 0.7, 1e-9);
    front->toggleMuted();
    EXPECT_TRUE(front->muted);
    front->changeVolume(0.1);  // a volume key unmutes
    EXPECT_FALSE(front->muted);
    Dynamic cls(runtime::Registry::findClass("flixel.system.frontEnds.SoundFrontEnd"));
    EXPECT_FALSE(cls.isNull());
    Dynamic f(front);
    runtime::setField(f, "muted", true);
    EXPECT_TRUE(front->muted);
    EXPECT_EQ(runtime::getField(runtime::getField(f, "volumeUpKeys"), "length").intValue(), 2);
}

// Last in this file: OpenAL reads its configuration once per process, and this test gives
// it one without drivers.
TEST_F(FlxSoundTest, WithoutADeviceSoundsPlayToASilentOutputOnTheGameClock) {
    AudioManager::shutdown();
    support::openalConfiguredSilent() = true;
    if (fs::exists("/dev/snd") || std::getenv("PULSE_SERVER")) GTEST_SKIP() << "this machine has a sound device";
    std::ofstream(fixtureDir() / "plain.ini") << "[general]\n";
    setenv("ALSOFT_CONF", (fixtureDir() / "plain.ini").c_str(), 1);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(AudioManager::init());
    AudioManager::shutdown();
    ASSERT_TRUE(AudioManager::init());
    std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(AudioManager::get_silent());
    EXPECT_EQ(log, "Audio: no sound device found, playing to a silent output\n");  // said once
    int completes = 0;
    auto s = front->play(Dynamic(front->cache("assets/sounds/short.ogg")), 1, false, nullptr, true,
                         Dynamic(runtime::makeFunction([&](runtime::Args) {
                             ++completes;
                             return Dynamic();
                         })));
    // The mixing is the game's update: however long the wall waits, nothing moves.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_NEAR(s->get_time(), 0, 1);
    front->update(0.1);
    EXPECT_NEAR(s->get_time(), 100, 25);
    front->update(0.15);
    EXPECT_EQ(completes, 1);
}

TEST(SoundFrontEndKeys, VolumeHotKeysActOnRelease) {
    auto front = SoundFrontEnd::instance();
    auto* keys = flixel::FlxG::keys();
    front->set_volume(0.5);
    front->set_muted(false);
    auto tap = [&](int code) {
        keys->onKeyDown(code);
        keys->update();
        front->update(0);
        keys->onKeyUp(code);
        keys->update();
        front->update(0);
        keys->update();
    };
    tap(187);  // PLUS
    EXPECT_NEAR(front->get_volume(), 0.6, 1e-9);
    tap(109);  // NUMPADMINUS
    tap(189);  // MINUS
    EXPECT_NEAR(front->get_volume(), 0.4, 1e-9);
    tap(48);  // ZERO
    EXPECT_TRUE(front->muted);
    front->volumeUpKeys = runtime::makeArray();  // an empty list turns the hot key off
    tap(187);
    EXPECT_NEAR(front->get_volume(), 0.4, 1e-9);
    EXPECT_TRUE(front->muted);
    tap(96);  // NUMPADZERO
    EXPECT_FALSE(front->muted);
    front->volumeUpKeys = runtime::makeArray({Dynamic(187), Dynamic(107)});
    front->set_volume(1);
}
