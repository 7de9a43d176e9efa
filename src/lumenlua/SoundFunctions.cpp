/*
 * Registers the Lua functions that play, pause, fade and adjust the music track and the sounds
 * scripts keep by tag. Tagged sounds live in the play screen's modchartSounds map: playSound puts
 * them there, and they leave it when they finish or stopSound takes them out. The other functions
 * look the sound up again on each call, so a tag that is no longer there does nothing or reads as
 * 0. In the fade and volume functions an empty tag means the music track.
 */
#include "lumenlua/SoundFunctions.h"

#include "backend/ByClassName.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/ScriptScreen.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"

namespace lumenlua {

using flixel::sound::FlxSound;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Null without a music track. The volume functions use this directly, so they answer 0 or do
// nothing, while the fade functions go through musicTrack and raise an error.
FlxSound* music() { return flixel::FlxG::sound()->music.get(); }

// The functions that need the music track fail without one, as a callback error.
FlxSound& musicTrack() {
    FlxSound* track = music();
    if (!track) runtime::throwError("Null Object Reference");
    return *track;
}

// The tagged sound, when the tag is at least `shortest` characters long and in the map.
FlxSound* tagged(const std::string& tag, size_t shortest = 1) {
    // The length is checked before the map is touched. Stopping, pausing and resuming pass 2, so a
    // tag such as "a" is ignored there, while the default of 1 only rules out the empty tag.
    if (tag.size() < shortest) return nullptr;
    return ScriptScreen::tagged("modchartSounds", tag).as<FlxSound>();
}

// The music track for an empty tag, else the tagged sound (or none).
FlxSound* musicOrTagged(const std::string& tag) { return tag.empty() ? &musicTrack() : tagged(tag); }

// A tween object can still be set on the sound after its fade is over, so its presence alone is
// not enough: it must also have a manager and be unfinished.
bool fading(const FlxSound& sound) { return sound.fadeTween && sound.fadeTween->manager && !sound.fadeTween->finished; }

void cancelFade(FlxSound& sound) {
    if (sound.fadeTween) sound.fadeTween->cancel();
}

// At the sound's own end: the tag leaves the map, then every Lua script hears of it. A
// screen that has gone meanwhile hears nothing.
Dynamic whenFinished(const std::string& tag) {
    // The tag is captured by value because the action runs after playSound has returned. The
    // screen is looked up when the sound ends, not captured, so the action does not hold on to an
    // old one.
    return runtime::makeAction([tag] {
        const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
        if (game.isNull()) return;
        // The tag goes before the hook runs. In the other order, a script that plays the same tag
        // again from onSoundFinished would lose its new entry.
        if (runtime::MapObj* sounds = runtime::getField(game, "modchartSounds").mapPtr()) sounds->remove(Dynamic(tag));
        // callOnLuas gets the hook's name and then a list of the hook's arguments, hence the array
        // around the single tag.
        const Dynamic args[] = {Dynamic("onSoundFinished"), Dynamic(runtime::makeArray({Dynamic(tag)}))};
        runtime::callField(game, runtime::Symbol("callOnLuas"), args);
    });
}

void playSound(const LuaFunctionArgs& a) {
    const Dynamic sound(backend::Paths::sound(a.text(0, "")));
    const double volume = a.number(1, 1);
    const std::string asked = a.text(2, "");
    // A sound without a tag is not put in the map and gets no completion action, so the tag
    // functions cannot reach it and onSoundFinished is not called for it.
    if (asked.empty()) {
        flixel::FlxG::sound()->play(sound, volume, false, nullptr, true, nullptr);
        return;
    }
    const std::string tag = ScriptScreen::withoutDots(asked);
    runtime::MapObj& sounds = binding::screenMap("modchartSounds");
    if (auto* old = sounds.get(Dynamic(tag)).as<FlxSound>()) old->stop();  // stopped, not finished: no hook
    // Replaces any earlier entry under the tag. The completion action gets the tag without dots
    // too, so a sound asked for as "my.hit" is stored and reported as "myhit".
    sounds.set(Dynamic(tag), Dynamic(flixel::FlxG::sound()->play(sound, volume, false, nullptr, true, whenFinished(tag))));
}

// Pauses the sound around a change and plays it again when it was playing.
template <class Change>
void pausedWhile(FlxSound& sound, Change change) {
    // Read before pause(), which changes the answer. A sound that was not playing is changed but
    // not started.
    const bool wasPlaying = sound.get_playing();
    sound.pause();
    change();
    if (wasPlaying) sound.play(false, 0, std::nullopt);
}

}  // namespace

void SoundFunctions::implement(ZestroLua& script) {
    binding::addGlobal(script, "playMusic", [](const LuaFunctionArgs& a) {
        // With only a name given, the music plays at volume 1 and does not loop.
        flixel::FlxG::sound()->playMusic(Dynamic(backend::Paths::music(a.text(0, ""))), a.number(1, 1), a.flag(2, false), nullptr);
        return Dynamic();
    });
    binding::addGlobal(script, "playSound", [](const LuaFunctionArgs& a) {
        playSound(a);
        return Dynamic();
    });
    binding::addGlobal(script, "stopSound", [](const LuaFunctionArgs& a) {
        const std::string tag = a.text(0, "");
        if (FlxSound* sound = tagged(tag, 2)) {
            // Holds the sound while the map drops it, so that stop() still has a live object to
            // work on.
            const Ref<FlxSound> keep(sound);
            binding::screenMap("modchartSounds").remove(Dynamic(tag));
            sound->stop();
        }
        return Dynamic();
    });
    binding::addGlobal(script, "pauseSound", [](const LuaFunctionArgs& a) {
        if (FlxSound* sound = tagged(a.text(0, ""), 2)) sound->pause();
        return Dynamic();
    });
    binding::addGlobal(script, "resumeSound", [](const LuaFunctionArgs& a) {
        // The false means no forced restart: a paused sound goes on from where it was, and one
        // already playing is left alone.
        if (FlxSound* sound = tagged(a.text(0, ""), 2)) sound->play(false, 0, std::nullopt);
        return Dynamic();
    });
    binding::addGlobal(script, "soundFadeIn", [](const LuaFunctionArgs& a) {
        // The arguments after the tag are the duration, the starting volume and the final volume,
        // which is 1 when left out.
        if (FlxSound* sound = musicOrTagged(a.text(0, ""))) sound->fadeIn(a.number(1), a.number(2), a.number(3, 1), nullptr);
        return Dynamic();
    });
    binding::addGlobal(script, "soundFadeOut", [](const LuaFunctionArgs& a) {
        if (FlxSound* sound = musicOrTagged(a.text(0, ""))) sound->fadeOut(a.number(1), a.number(2), nullptr);
        return Dynamic();
    });
    binding::addGlobal(script, "soundFadeCancel", [](const LuaFunctionArgs& a) {
        const std::string tag = a.text(0, "");
        if (tag.empty()) {
            FlxSound& track = musicTrack();
            if (fading(track)) cancelFade(track);
        } else if (FlxSound* sound = tagged(tag); sound && fading(*sound)) {
            cancelFade(*sound);
            binding::screenMap("modchartSounds").remove(Dynamic(tag));
        }
        return Dynamic();
    });
    binding::addGlobal(script, "getSoundVolume", [](const LuaFunctionArgs& a) {
        const std::string tag = a.text(0, "");
        const FlxSound* sound = tag.empty() ? music() : tagged(tag);
        return Dynamic(sound ? sound->get_volume() : 0.0);
    });
    binding::addGlobal(script, "setSoundVolume", [](const LuaFunctionArgs& a) {
        const std::string tag = a.text(0, "");
        if (FlxSound* sound = tag.empty() ? music() : tagged(tag)) sound->set_volume(a.number(1));
        return Dynamic();
    });
    binding::addGlobal(script, "getSoundTime", [](const LuaFunctionArgs& a) {
        const FlxSound* sound = tagged(a.text(0, ""));
        // There is no music fallback here: tagged refuses an empty tag, so the answer is 0.
        return Dynamic(sound ? sound->get_time() : 0.0);
    });
    binding::addGlobal(script, "setSoundTime", [](const LuaFunctionArgs& a) {
        if (FlxSound* sound = tagged(a.text(0, ""))) pausedWhile(*sound, [&] { sound->set_time(a.number(1)); });
        return Dynamic();
    });
    binding::addGlobal(script, "getSoundPitch", [](const LuaFunctionArgs& a) {
        const FlxSound* sound = tagged(a.text(0, ""));
        return Dynamic(sound ? sound->get_pitch() : 0.0);
    });
    binding::addGlobal(script, "setSoundPitch", [](const LuaFunctionArgs& a) {
        FlxSound* sound = tagged(a.text(0, ""));
        if (!sound) return Dynamic();
        // The third argument chooses whether the sound is paused around the change; otherwise the
        // pitch is set directly.
        if (a.flag(2)) pausedWhile(*sound, [&] { sound->set_pitch(a.number(1)); });
        else sound->set_pitch(a.number(1));
        return Dynamic();
    });
}

}  // namespace lumenlua
