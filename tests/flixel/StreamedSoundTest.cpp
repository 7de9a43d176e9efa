// Long clips play from their file a piece at a time. These tests run on the silent output,
// recorded, so the clock is the game's and what was heard can be checked at exact times. The
// clip is a sweep whose pitch rises all along: the frequency heard names the position.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lime/media/AudioManager.h"
#include "openfl/media/Sound.h"
#include "runtime/FunctionObj.h"
#include "support/TextFiles.h"
#include "support/WaveFile.h"

using flixel::sound::FlxSound;
using flixel::system::frontEnds::SoundFrontEnd;
using lime::media::AudioManager;
using openfl::media::Sound;
using runtime::Dynamic;
namespace fs = std::filesystem;

namespace {

constexpr double kClipSeconds = 12;

class StreamedSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (fs::exists("/dev/snd") || std::getenv("PULSE_SERVER")) GTEST_SKIP() << "this machine has a sound device";
        dir = fs::temp_directory_path() / ("lumen-stream-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        clip = (dir / "sweep.ogg").string();
        const std::string cmd = "sox -q -n -r 44100 -c 1 " + clip + " synth " + std::to_string(kClipSeconds) + " sine 200-2600 vol 0.5";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        support::writeText(dir / "alsoft.ini", "[general]\n");
        setenv("ALSOFT_CONF", (dir / "alsoft.ini").c_str(), 1);
        AudioManager::shutdown();
        AudioManager::recordSilentOutput((dir / "out.wav").string());
        ASSERT_TRUE(AudioManager::init());
        ASSERT_TRUE(AudioManager::get_silent());
        front = SoundFrontEnd::instance();
        front->set_volume(1);
        front->set_muted(false);
    }
    void TearDown() override {
        if (front) front->destroy(true);
        AudioManager::shutdown();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    runtime::Ref<FlxSound> load(bool looped) {
        auto sound = Sound::fromFile(clip);
        EXPECT_TRUE(sound && sound->streamed());
        return front->load(Dynamic(sound), 1, looped, nullptr, false, false, nullptr, Dynamic(runtime::makeFunction([this](runtime::Args) {
                                                                                               ++completes;
                                                                                               return Dynamic();
                                                                                           })));
    }
    // Game frames at 60 fps.
    void step(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) front->update(1.0 / 60);
    }
    support::Wav recorded() {
        AudioManager::shutdown();
        return support::readWav(dir / "out.wav");
    }
    // The frequency of the clip itself around a position.
    double sweepHz(double clipSeconds) {
        if (decoded.left.empty()) {
            decoded.rate = 44100;
            auto sound = Sound::fromFile(clip);
            for (int16_t v : sound->pcm()) decoded.left.push_back(v / 32768.0f);
        }
        return hzAt(decoded, clipSeconds);
    }
    // Frequency and loudness heard around a time of the recording.
    static double hzAt(const support::Wav& w, double seconds) {
        return support::frequency(w, static_cast<size_t>((seconds - 0.05) * w.rate), static_cast<size_t>(0.1 * w.rate));
    }
    static double rmsAt(const support::Wav& w, double seconds, double window = 0.1) {
        return support::rms(w, static_cast<size_t>((seconds - window / 2) * w.rate), static_cast<size_t>(window * w.rate));
    }
    // The shortest 10 ms stretch of a span of the recording, to catch gaps between pieces.
    static double quietestIn(const support::Wav& w, double from, double to) {
        double least = 1;
        for (double t = from; t + 0.01 <= to; t += 0.01) least = std::min(least, rmsAt(w, t + 0.005, 0.01));
        return least;
    }

    fs::path dir;
    std::string clip;
    runtime::Ref<SoundFrontEnd> front;
    support::Wav decoded;
    int completes = 0;
};

}  // namespace

TEST_F(StreamedSoundTest, LongClipsAreNotHeldDecodedAndStillGiveTheirSamples) {
    auto shortClip = dir / "short.ogg";
    ASSERT_EQ(std::system(("sox -q -n -r 22050 -c 2 " + shortClip.string() + " synth 3 sine 440").c_str()), 0);
    EXPECT_FALSE(Sound::fromFile(shortClip.string())->streamed());

    auto sound = Sound::fromFile(clip);
    ASSERT_TRUE(sound->streamed());
    EXPECT_EQ(sound->frames(), static_cast<int64_t>(kClipSeconds * 44100));
    EXPECT_NEAR(sound->get_length(), kClipSeconds * 1000, 0.01);
    EXPECT_EQ(sound->alBuffer(), 0u);  // no buffer holds it whole
    // The waveform's samples are the clip's, as a whole decode gives them.
    const std::string bytes = support::readText(clip);
    auto whole = Sound::fromBytes(bytes, "sweep");
    ASSERT_FALSE(whole->streamed());
    EXPECT_EQ(sound->pcm(), whole->pcm());
}

TEST_F(StreamedSoundTest, PlaysOnTheGameClockThroughSeekPauseAndPitch) {
    auto s = load(false);
    s->play(false, 0, std::nullopt);
    step(1);
    EXPECT_NEAR(s->get_time(), 1000, 1);
    s->set_time(6000);  // while playing
    EXPECT_NEAR(s->get_time(), 6000, 1);
    step(0.5);
    EXPECT_NEAR(s->get_time(), 6500, 1);
    s->pause();
    step(0.5);
    EXPECT_NEAR(s->get_time(), 6500, 1);
    EXPECT_FALSE(s->get_playing());
    s->play(false, 0, std::nullopt);  // resumes where it paused
    EXPECT_TRUE(s->get_playing());
    step(0.5);
    EXPECT_NEAR(s->get_time(), 7000, 1);
    s->set_pitch(2);
    step(0.5);
    EXPECT_NEAR(s->get_time(), 8000, 2);
    s->set_pitch(1);
    step(0.5);
    EXPECT_NEAR(s->get_time(), 8500, 2);

    support::Wav w = recorded();
    ASSERT_EQ(w.rate, 44100);
    struct Heard {
        double at;  // s of the recording
        double hz;  // 0: silence
    };
    for (const Heard& h : {Heard{0.5, sweepHz(0.5)}, Heard{1.25, sweepHz(6.25)}, Heard{1.75, 0}, Heard{2.25, sweepHz(6.75)},
                           Heard{2.75, 2 * sweepHz(7.5)}, Heard{3.25, sweepHz(8.25)}}) {
        SCOPED_TRACE(h.at);
        if (h.hz == 0) {
            EXPECT_LT(rmsAt(w, h.at), 0.001);
        } else {
            EXPECT_NEAR(hzAt(w, h.at), h.hz, 40);
        }
    }
    // No gap anywhere the clip played, pieces and restarts included.
    EXPECT_GT(quietestIn(w, 0.02, 1.48), 0.1);
    EXPECT_GT(quietestIn(w, 2.02, 3.48), 0.1);
}

TEST_F(StreamedSoundTest, LoopedStreamWrapsWithoutAGapAndCallsBackEachPass) {
    auto s = load(true);
    s->play(false, 11000, std::nullopt);
    step(2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(s->get_playing());
    EXPECT_NEAR(s->get_time(), 1000, 1);
    support::Wav w = recorded();
    EXPECT_NEAR(hzAt(w, 0.5), sweepHz(11.5), 40);
    EXPECT_NEAR(hzAt(w, 1.5), sweepHz(0.5), 40);
    EXPECT_GT(quietestIn(w, 0.9, 1.1), 0.1);
}

TEST_F(StreamedSoundTest, EndsOnTimeAndPlaysNothingQueuedPastTheEnd) {
    struct Case {
        const char* name;
        bool loopedUntilNearTheEnd;  // the start of the clip is already queued behind its end
    };
    for (const Case& c : {Case{"plain", false}, Case{"loop turned off", true}}) {
        SCOPED_TRACE(c.name);
        completes = 0;
        auto s = load(c.loopedUntilNearTheEnd);
        s->play(false, 11000, std::nullopt);
        step(0.5);
        s->set_looped(false);
        step(0.45);
        EXPECT_TRUE(s->get_playing());
        EXPECT_EQ(completes, 0);
        step(0.1);
        EXPECT_FALSE(s->get_playing());
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(s->get_time(), 0);  // rewound
        step(0.5);
        EXPECT_EQ(completes, 1);
        s->destroy();
    }
    support::Wav w = recorded();
    for (double start : {0.0, 1.55}) {
        EXPECT_GT(rmsAt(w, start + 0.9), 0.1);
        EXPECT_LT(rmsAt(w, start + 1.3, 0.4), 0.001);  // after the end: nothing
    }
}

TEST_F(StreamedSoundTest, DamagedOrShortenedFilesPlaySilenceToTheirLengthAndSaySo) {
    const auto size = fs::file_size(clip);
    struct Case {
        const char* name;
        std::function<void()> spoil;  // done to the file once the clip is loaded
        const char* said;
    };
    const Case cases[] = {
        {"bytes overwritten midway",
         [&] {
             std::fstream f(clip, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(size / 2));
             f << std::string(4096, 'U');
         },
         "has damaged Ogg data: silence from "},
        {"cut in half", [&] { fs::resize_file(clip, size / 2); }, "ends before its length: silence from "},
        {"gone", [&] { fs::remove(clip); }, "not found: silence from 0 ms to its end"},
    };
    const std::string pristine = (dir / "pristine.ogg").string();
    fs::copy_file(clip, pristine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::copy_file(pristine, clip, fs::copy_options::overwrite_existing);
        completes = 0;
        auto s = load(false);
        c.spoil();
        ::testing::internal::CaptureStdout();
        s->play(false, 0, std::nullopt);
        step(kClipSeconds - 0.1);
        EXPECT_TRUE(s->get_playing());
        EXPECT_NEAR(s->get_time(), kClipSeconds * 1000 - 100, 1);  // the clock runs on through the silence
        step(0.2);
        EXPECT_EQ(completes, 1);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(clip + " " + c.said), std::string::npos) << log;
        s->destroy();
    }
    support::Wav w = recorded();
    const double pass = kClipSeconds + 0.1;
    EXPECT_GT(rmsAt(w, 2), 0.1);             // heard until the damage
    EXPECT_LT(rmsAt(w, 9, 2), 0.001);        // silent after it
    EXPECT_GT(rmsAt(w, pass + 2), 0.1);      // the cut file too
    EXPECT_LT(rmsAt(w, pass + 9, 2), 0.001);
    EXPECT_LT(rmsAt(w, 2 * pass + 6, 10), 0.001);  // and nothing at all from a file gone

    // Cut before it is loaded, a file is simply shorter.
    fs::copy_file(pristine, clip, fs::copy_options::overwrite_existing);
    fs::resize_file(clip, size * 9 / 10);
    auto cut = Sound::fromFile(clip);
    ASSERT_TRUE(cut);
    EXPECT_LT(cut->get_length(), kClipSeconds * 1000 * 0.95);
    EXPECT_GT(cut->get_length(), kClipSeconds * 1000 * 0.5);
}

TEST_F(StreamedSoundTest, MixesLouderThanFullScaleClipInTheRecording) {
    // Three full-scale squares in phase: their sum is well past what 16 bits hold.
    const std::string loud = (dir / "loud.ogg").string();
    ASSERT_EQ(std::system(("sox -q -n -r 44100 -c 2 " + loud + " synth 1 square 50 vol 0.9").c_str()), 0);
    for (int i = 0; i < 3; ++i) front->play(Dynamic(Sound::fromFile(loud)), 1, false, nullptr, true, nullptr);
    step(0.5);
    support::Wav w = recorded();
    ASSERT_GE(w.left.size(), 22050u);
    size_t atTheRails = 0;
    double last = 0;
    bool wrapped = false;
    for (size_t i = 2000; i < 20000; ++i) {
        const double v = w.left[i];
        if (std::abs(v) > 0.99) ++atTheRails;
        // A square changes sign only every 441 samples; a sample that wrapped round flips it
        // in the middle of a half wave.
        if (i % 441 > 20 && i % 441 < 420 && last * v < 0) wrapped = true;
        last = v;
    }
    EXPECT_GT(atTheRails, 17000u);
    EXPECT_FALSE(wrapped);
}
