// Music and tagged sounds played and controlled by a Lua script on the running play screen:
// what the game's output recorded (each test sound a tone of its own pitch, found in the
// recording by that pitch), the sounds' state, and the hook of a sound that ends by itself.
#include <cmath>
#include <cstdlib>

#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "LuaLibraryFixture.h"

using flixel::sound::FlxSound;
using runtime::Dynamic;

namespace {

// How much of a window's energy lies at one frequency (1 for a pure tone of it).
double toneShare(const support::Wav& w, size_t from, size_t count, double hz) {
    const double k = 2 * std::cos(2 * M_PI * hz / w.rate);
    double s1 = 0, s2 = 0, energy = 0;
    for (size_t i = from; i < from + count; ++i) {
        const double s = w.left[i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
        energy += double(w.left[i]) * w.left[i];
    }
    return energy > 0 ? 2 * (s1 * s1 + s2 * s2 - k * s1 * s2) / (double(count) * energy) : 0;
}

// Milliseconds of the recording where the tone sounds, in 10 ms windows.
int toneMs(const support::Wav& w, double hz) {
    const size_t window = static_cast<size_t>(w.rate / 100);
    int windows = 0;
    for (size_t at = 0; window && at + window <= w.left.size(); at += window) windows += toneShare(w, at, window, hz) > 0.3;
    return windows * 10;
}

class LuaSounds : public LuaLibrary {
protected:
    support::GameDriver::Audio audio() const override { return support::GameDriver::Audio::Recorded; }
    std::string moreSource() override {
        for (int hz : {2000, 3000, 4000}) {
            const std::string file = (folder->root() / "mods" / "sounds" / ("tone" + std::to_string(hz) + ".ogg")).string();
            std::filesystem::create_directories(folder->root() / "mods" / "sounds");
            const std::string make = "sox -q -n -r 44100 -c 1 " + file + " synth 0.5 sine " + std::to_string(hz) + " vol 0.5";
            EXPECT_EQ(std::system(make.c_str()), 0) << make;
        }
        return "finished = ''\nfunction onSoundFinished(tag) finished = finished .. tag .. ';' end\n";
    }
    FlxSound* sound(const char* tag) { return tagged("modchartSounds", tag).as<FlxSound>(); }
};

}  // namespace

TEST_F(LuaSounds, TaggedSoundsPlayToTheirEndOrStopAndOnlyAnEndCallsTheHook) {
    lua("setSoundVolume('', 0)");  // the song's music out of the way
    lua("playSound('tone2000', 1, 'whole.tone')");
    EXPECT_TRUE(runtime::isTrue(lua("return luaSoundExists('wholetone')")));
    step(50);
    EXPECT_EQ(luaText("return finished"), "wholetone;");
    EXPECT_FALSE(runtime::isTrue(lua("return luaSoundExists('wholetone')")));

    lua("playSound('tone3000', 1, 'cut') stopSound('c')");  // too short a tag: nothing stops
    step(6);
    lua("stopSound('cut')");
    EXPECT_TRUE(tagged("modchartSounds", "cut").isNull());
    lua("playSound('tone4000', 0)");  // untagged and silent
    step(50);
    EXPECT_EQ(luaText("return finished"), "wholetone;");

    const support::Wav played = driver->recordedAudio();
    ASSERT_EQ(played.rate, 44100);
    EXPECT_NEAR(toneMs(played, 2000), 500, 40);
    EXPECT_NEAR(toneMs(played, 3000), 100, 40);
    EXPECT_EQ(toneMs(played, 4000), 0);
}

TEST_F(LuaSounds, ATagPlayedAgainStopsTheFirstSoundWithoutItsHook) {
    lua("playSound('tone2000', 1, 'again') playSound('tone3000', 1, 'again')");
    step(50);
    EXPECT_EQ(luaText("return finished"), "again;");
    const support::Wav played = driver->recordedAudio();
    EXPECT_LT(toneMs(played, 2000), 40);
    EXPECT_NEAR(toneMs(played, 3000), 500, 40);
}

TEST_F(LuaSounds, PauseResumeTimeAndPitchActOnTheTaggedSound) {
    lua("playSound('tone2000', 1, 'tone') playSound('tone3000', 1, 'x')");
    step(6);
    FlxSound* tone = sound("tone");
    ASSERT_TRUE(tone);
    lua("pauseSound('tone') pauseSound('x')");
    EXPECT_TRUE(tone->get_paused());
    EXPECT_TRUE(sound("x")->get_playing());  // one character is too short for pause
    const double pausedAt = runtime::toFloat(lua("return getSoundTime('tone')"));
    EXPECT_NEAR(pausedAt, 100, 20);
    step(10);
    EXPECT_EQ(runtime::toFloat(lua("return getSoundTime('tone')")), pausedAt);
    lua("resumeSound('tone')");
    EXPECT_TRUE(tone->get_playing());

    lua("setSoundTime('tone', 300)");
    EXPECT_NEAR(tone->get_time(), 300, 1);
    EXPECT_TRUE(tone->get_playing());
    lua("setSoundPitch('tone', 1.5)");
    EXPECT_EQ(tone->get_pitch(), 1.5);
    EXPECT_TRUE(tone->get_playing());
    lua("pauseSound('tone') setSoundPitch('tone', 0.5, true)");
    EXPECT_EQ(runtime::toFloat(lua("return getSoundPitch('tone')")), 0.5);
    EXPECT_TRUE(tone->get_paused());  // paused before, paused after

    // Nothing under a tag: the getters answer 0, the rest does nothing.
    EXPECT_EQ(luaText("return getSoundTime('nothing') .. getSoundPitch('') .. getSoundVolume('nothing') .. getSoundTime('')"), "0000");
    lua("setSoundTime('', 500) setSoundPitch('nothing', 2) resumeSound('nothing') stopSound(nil)");
    // A name outside the content trees finds no sound: the tag holds a sound that plays nothing.
    lua("playSound('../../../../etc/passwd', 1, 'outside') playSound('no-such-sound')");
    step();
    ASSERT_TRUE(sound("outside"));
    EXPECT_FALSE(sound("outside")->get_sound());
    EXPECT_FALSE(shown("CALLBACK ERROR"));
}

TEST_F(LuaSounds, FadesAndVolumesReachTheMusicForAnEmptyTag) {
    // Before the song starts there is no music track: the fades need one, the volumes do not.
    ASSERT_FALSE(flixel::FlxG::sound()->music);
    EXPECT_EQ(runtime::toFloat(lua("return getSoundVolume('')")), 0);
    lua("setSoundVolume('', 1) soundFadeOut('', 1)");
    EXPECT_TRUE(shown("CALLBACK ERROR! Null Object Reference"));

    lua("playMusic('lull')");
    FlxSound* music = flixel::FlxG::sound()->music.get();
    ASSERT_TRUE(music && music->get_sound());
    EXPECT_FALSE(music->get_looped());
    EXPECT_TRUE(music->get_playing());
    lua("setSoundVolume('', 0.5) playMusic('lull', nil, true)");
    EXPECT_EQ(music->get_volume(), 1);
    EXPECT_TRUE(music->get_looped());
    lua("setSoundVolume('', 2)");
    EXPECT_EQ(music->get_volume(), 1);
    EXPECT_EQ(runtime::toFloat(lua("return getSoundVolume()")), 1);
    lua("soundFadeOut('', 0.1)");
    step(12);
    EXPECT_EQ(music->get_volume(), 0);
    EXPECT_TRUE(music->get_playing());  // faded out, not stopped

    lua("playSound('tone2000', 0.5, 'fading') soundFadeIn('fading', 0.1, 0.2, 0.8)");
    FlxSound* fading = sound("fading");
    step();
    EXPECT_LT(fading->get_volume(), 0.45);  // from 0.2, not from where it was
    step(12);
    EXPECT_NEAR(runtime::toFloat(lua("return getSoundVolume('fading')")), 0.8, 1e-9);
    // Without a fade running the tag stays; cancelling a running fade lets go of the tag.
    lua("soundFadeCancel('fading')");
    EXPECT_EQ(sound("fading"), fading);
    lua("soundFadeOut('fading', 1, 0) soundFadeCancel('fading')");
    step(3);
    EXPECT_TRUE(tagged("modchartSounds", "fading").isNull());
    EXPECT_NEAR(fading->get_volume(), 0.8, 0.01);
    EXPECT_TRUE(fading->get_playing());
    EXPECT_EQ(runtime::toFloat(lua("return getSoundVolume('fading')")), 0);
}
