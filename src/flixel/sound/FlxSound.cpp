/*
 * Plays a loaded sound through a channel that is opened only when playback first needs one. Two
 * flags carry the state: started_ while playing, paused_ while held, neither when stopped. While
 * started_ is set the position comes from the channel, otherwise from time_. update() has to run
 * regularly, since it alone notices ends and loop passes and hands ends to reachedEnd(). Setters
 * store their value first and pass it to the channel if there is one, so settings made without a
 * channel reach it when it opens.
 */
#include "flixel/sound/FlxSound.h"

#include <algorithm>

#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "lime/media/AudioManager.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

namespace flixel::sound {

using lime::media::AudioManager;

FlxSound::FlxSound() = default;

// Defined here because cancel() needs the full FlxTween type, which the header only declares.
FlxSound::~FlxSound() {
    if (fadeTween) fadeTween->cancel();
}

// Makes sure there is a usable channel, replacing one left from an earlier audio context. A new
// channel knows nothing of this sound, so looping, pitch and gain are applied to it at once.
bool FlxSound::ensureChannel() {
    if (!sound_ || !AudioManager::init()) return false;
    if (channel()) return true;
    channel_ = openfl::media::SoundChannel::open(sound_);  // null when out of sources: this sound stays silent
    if (!channel_) return false;
    channel_->setLooping(looped_);
    channel_->setPitch(pitch_);
    updateTransform();
    return true;
}

runtime::Ref<FlxSound> FlxSound::loadEmbedded(const runtime::Dynamic& sound, bool looped, bool autoDestroySound,
                                              const runtime::Dynamic& callback) {
    // Dropping the channel first keeps the old sound from being played on under the new one.
    // Volume and pitch are not reset and carry over.
    channel_ = nullptr;
    started_ = paused_ = false;
    time_ = lastOffset_ = 0;
    if (auto* s = sound.as<openfl::media::Sound>()) sound_ = s;
    else if (sound.isString()) sound_ = system::frontEnds::SoundFrontEnd::instance()->cache(sound.stringValue());
    else sound_ = nullptr;
    looped_ = looped;
    autoDestroy = autoDestroySound;
    onComplete = callback;
    return this;
}

void FlxSound::startAt(double ms) {
    if (!ensureChannel()) return;
    ms = std::clamp(ms, 0.0, get_length());
    channel_->playFrom(ms);
    started_ = true;
    paused_ = false;
    // Moves with the start, so that play(true, 0) at 2900 ms is not taken by update() for a loop
    // pass.
    lastOffset_ = ms;
}

runtime::Ref<FlxSound> FlxSound::play(bool forceRestart, double startTime, const std::optional<double>& end) {
    if (!sound_ || !exists) return this;
    // Set before the check for a running sound, so play() on one that is already playing still
    // replaces its end time, and clears it when none is given.
    endTime = end;
    if (forceRestart) {
        // With both flags cleared the code below goes to startAt() and not to resume().
        paused_ = false;
        started_ = false;
    } else if (started_) {
        return this;
    }
    if (paused_) resume();
    else startAt(startTime);
    return this;
}

runtime::Ref<FlxSound> FlxSound::pause() {
    if (!started_) return this;
    // Must be read while started_ is still set; after that get_time() would return the old time_.
    time_ = get_time();
    if (auto* c = channel()) c->pause();
    started_ = false;
    paused_ = true;
    return this;
}

runtime::Ref<FlxSound> FlxSound::resume() {
    // If no channel can be opened the sound stays paused and keeps its position, so a later
    // resume() can try again.
    if (!paused_ || !ensureChannel()) return this;
    channel_->playFrom(time_);
    started_ = true;
    paused_ = false;
    lastOffset_ = time_;
    return this;
}

runtime::Ref<FlxSound> FlxSound::stop() {
    // Holds the sound through destroy(), so the object is still there for the return.
    runtime::Ref<FlxSound> keep(this);
    if (auto* c = channel()) c->stop();
    started_ = paused_ = false;
    time_ = lastOffset_ = 0;
    if (autoDestroy) destroy();
    return this;
}

runtime::Ref<FlxSound> FlxSound::fadeIn(double duration, double from, double to, const runtime::Dynamic& callback) {
    // A paused sound continues from its position. The empty end time passed here clears an earlier
    // endTime.
    if (!get_playing()) play(false, 0, std::nullopt);
    fadeVolume(from, to, duration, callback);
    return this;
}

runtime::Ref<FlxSound> FlxSound::fadeOut(double duration, double to, const runtime::Dynamic& callback) {
    // Starts from the sound's own volume. Nothing here stops the sound when the fade is over; that
    // is left to the callback.
    fadeVolume(volume_, to, duration, callback);
    return this;
}

void FlxSound::fadeVolume(double from, double to, double duration, const runtime::Dynamic& callback) {
    // Two running fades would both write the volume, so the earlier one ends first.
    if (fadeTween) fadeTween->cancel();
    auto options = runtime::makeAnon();
    options->set("onComplete", callback);
    // The tween must not own the sound (the sound owns the tween); a dying sound cancels it.
    FlxSound* self = this;
    fadeTween = tweens::FlxTween::num(from, to, duration, runtime::Dynamic(options), runtime::Dynamic(runtime::makeFunction([self](runtime::Args a) {
                                          self->set_volume(runtime::toFloat(a[0]));
                                          return runtime::Dynamic();
                                      }, 1)));
}

void FlxSound::update(double) {
    auto* c = channel();
    if (!started_ || !c) return;
    const bool ended = c->ended();
    double now = get_time();
    if (endTime && now >= *endTime) {
        reachedEnd();
    } else if (ended) {
        reachedEnd();
    } else if (looped_ && now + 1 < lastOffset_) {
        // The position fell by more than 1 ms, so the channel looped by itself: 2990 then 12 is a
        // pass, 500 then 499.5 is not. The offset is stored before the callback and the return
        // skips the line at the end, so a callback that seeks keeps the offset its seek has set.
        lastOffset_ = now;
        if (onComplete.isFunction()) runtime::call(onComplete, {});  // one pass of the loop ended
        return;
    }
    lastOffset_ = now;
}

void FlxSound::reachedEnd() {
    // The callback may drop the last outside reference to this sound.
    runtime::Ref<FlxSound> keep(this);
    if (looped_) {
        if (onComplete.isFunction()) runtime::call(onComplete, {});
        // The callback may have stopped or paused the sound, so started_ is read again before the
        // restart.
        if (exists && started_) startAt(0);
        return;
    }
    // The state is cleared before the callback, so a play() made inside it takes effect; started_
    // is then true again and the autoDestroy check leaves the sound alone.
    started_ = false;
    time_ = 0;
    if (auto* c = channel()) c->stop();
    if (onComplete.isFunction()) runtime::call(onComplete, {});
    if (autoDestroy && !started_ && exists) destroy();
}

// Unlike destroy(), keeps the loaded sound, the callback and the settings, so the sound can be
// played again once revived.
void FlxSound::kill() {
    FlxBasic::kill();
    if (auto* c = channel()) c->stop();
    started_ = paused_ = false;
    time_ = lastOffset_ = 0;
}

void FlxSound::destroy() {
    runtime::Ref<FlxSound> keep(this);
    if (fadeTween) fadeTween->cancel();
    fadeTween = nullptr;
    channel_ = nullptr;
    started_ = paused_ = false;
    active = false;
    // Without a loaded sound play() returns at once, so a destroyed sound stays silent until
    // something is loaded again.
    sound_ = nullptr;
    onComplete = nullptr;
    FlxBasic::destroy();
}

double FlxSound::set_volume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    updateTransform();
    return volume_;
}

double FlxSound::set_pitch(double v) {
    // Negative values become 0, and so does NaN, for which the comparison is false.
    pitch_ = v > 0 ? v : 0;
    if (auto* c = channel()) c->setPitch(pitch_);
    return pitch_;
}

bool FlxSound::set_looped(bool v) {
    looped_ = v;
    if (auto* c = channel()) c->setLooping(v);
    return v;
}

double FlxSound::get_time() const {
    auto* c = channel();
    if (!started_ || !c) return time_;
    return c->position();  // the length once ended, before update() has seen it
}

double FlxSound::set_time(double ms) {
    ms = std::clamp(ms, 0.0, get_length());
    auto* c = channel();
    if (started_ && c && ms >= get_length()) {
        c->stop();  // at the end: update() sees it end
    } else if (started_ && c) {
        c->seek(ms);
        // Keeps a seek backwards, such as from 2000 to 500 ms, from counting as a loop pass in
        // update().
        lastOffset_ = ms;
    } else {
        // Used by resume(). On a stopped sound play() starts from its own startTime instead.
        time_ = ms;
    }
    return ms;
}

bool FlxSound::get_playing() const {
    auto* c = channel();
    // started_ alone is not enough: the channel may have run out before update() has cleared the
    // flag.
    return started_ && c && c->playing();
}

void FlxSound::updateTransform() {
    auto* c = channel();
    if (!c) return;
    auto front = system::frontEnds::SoundFrontEnd::instance();
    double global = front->muted ? 0 : front->get_volume();
    // volume_ stays untouched by muting, so the level returns on unmute: 0.5 under a global 0.8
    // gives 0.4, and 0 while muted.
    c->setGain(volume_ * global);
}

}  // namespace flixel::sound

LUMEN_CLASS(flixel::sound::FlxSound, "flixel.sound.FlxSound", flixel::FlxBasic) {
    using flixel::sound::FlxSound;
    b.constructor<>();
    b.var<&FlxSound::autoDestroy>("autoDestroy");
    b.var<&FlxSound::persist>("persist");
    b.var<&FlxSound::onComplete>("onComplete");
    b.var<&FlxSound::fadeTween>("fadeTween");
    b.var<&FlxSound::endTime>("endTime");
    b.property<&FlxSound::get_volume, &FlxSound::set_volume>("volume");
    b.property<&FlxSound::get_pitch, &FlxSound::set_pitch>("pitch");
    b.property<&FlxSound::get_time, &FlxSound::set_time>("time");
    b.property<&FlxSound::get_length>("length");
    b.property<&FlxSound::get_playing>("playing");
    b.property<&FlxSound::get_paused>("paused");
    b.property<&FlxSound::get_looped, &FlxSound::set_looped>("looped");
    b.method<&FlxSound::loadEmbedded>("loadEmbedded", {false, false, nullptr});
    b.method<&FlxSound::play>("play", {false, 0.0, nullptr});
    b.method<&FlxSound::pause>("pause");
    b.method<&FlxSound::resume>("resume");
    b.method<&FlxSound::stop>("stop");
    b.method<&FlxSound::fadeIn>("fadeIn", {1.0, 0.0, 1.0, nullptr});
    b.method<&FlxSound::fadeOut>("fadeOut", {1.0, 0.0, nullptr});
    b.method<&FlxSound::update>("update");
    b.method<&FlxSound::destroy>("destroy");
}
