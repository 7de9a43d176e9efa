#pragma once
// One playing instance of a sound: a channel (an OpenAL source) over a shared openfl.media.Sound.
//
// A sound made with nothing loaded is silent and harmless: play does nothing, time and
// length read 0. `volume` is the sound's own (0 to 1); what reaches the device is that times
// the global volume of FlxG.sound, 0 while muted. `pitch` is a real change of playback rate.
// `time` is the play position in ms, readable and writable in every state: a paused sound
// resumes from it. End of play is noticed in update(), which FlxG.sound runs every frame for
// the music and its list: onComplete runs at the end of every pass (each loop of a looped
// sound), then a sound that is not looped stops, and destroys itself when autoDestroy is set.
#include <memory>
#include <optional>

#include "flixel/FlxBasic.h"
#include "openfl/media/Sound.h"
#include "openfl/media/SoundChannel.h"

namespace flixel::tweens {
class FlxTween;
}

namespace flixel::sound {

class FlxSound : public FlxBasic {
    LUMEN_OBJECT(FlxSound)
    FlxSound();
    ~FlxSound() override;

    bool autoDestroy = false;
    bool persist = false;  // survives FlxG.sound.destroy() between states
    runtime::Dynamic onComplete;  // function(), at the end of every pass
    runtime::Ref<tweens::FlxTween> fadeTween;
    std::optional<double> endTime;  // ms; the sound ends there instead of at its end

    // Loads a sound: an openfl.media.Sound or an asset path.
    runtime::Ref<FlxSound> loadEmbedded(const runtime::Dynamic& sound, bool looped, bool autoDestroy,
                                        const runtime::Dynamic& onComplete);
    // Starts from startTime unless it is playing (then nothing, without forceRestart) or
    // paused (then it continues from where it paused).
    runtime::Ref<FlxSound> play(bool forceRestart, double startTime, const std::optional<double>& endTime);
    runtime::Ref<FlxSound> pause();
    runtime::Ref<FlxSound> resume();
    // Stops and rewinds; destroys the sound when autoDestroy is set.
    runtime::Ref<FlxSound> stop();
    // Starts the sound when it is not playing, then tweens the volume from `from` to `to`.
    runtime::Ref<FlxSound> fadeIn(double duration, double from, double to, const runtime::Dynamic& onComplete);
    runtime::Ref<FlxSound> fadeOut(double duration, double to, const runtime::Dynamic& onComplete);
    void update(double elapsed) override;
    void destroy() override;
    // Stops (without destroying) and leaves the sound dead until revived.
    void kill() override;

    double get_volume() const { return volume_; }
    double set_volume(double v);
    double get_pitch() const { return pitch_; }
    double set_pitch(double v);
    double get_time() const;
    double set_time(double ms);
    double get_length() const { return sound_ ? sound_->get_length() : 0; }
    bool get_playing() const;
    bool get_paused() const { return paused_; }
    bool get_looped() const { return looped_; }
    bool set_looped(bool v);
    const runtime::Ref<openfl::media::Sound>& get_sound() const { return sound_; }

    // Re-applies the device gain (the global volume or mute changed).
    void updateTransform();

private:
    bool ensureChannel();
    // The channel when it belongs to the open audio context.
    openfl::media::SoundChannel* channel() const { return channel_ && channel_->current() ? channel_.get() : nullptr; }
    void startAt(double ms);
    void fadeVolume(double from, double to, double duration, const runtime::Dynamic& onComplete);
    // The end of a pass: callback, then loop, stop or destroy.
    void reachedEnd();

    runtime::Ref<openfl::media::Sound> sound_;
    std::unique_ptr<openfl::media::SoundChannel> channel_;
    double volume_ = 1;
    double pitch_ = 1;
    bool looped_ = false;
    bool paused_ = false;
    bool started_ = false;   // playing as far as the game is concerned (not paused, not ended)
    double time_ = 0;        // position while not playing, ms
    double lastOffset_ = 0;  // position at the last update, to notice loops, ms
};

}  // namespace flixel::sound
