/*
 * Manages a separate music track and a group of other sounds under one global volume and mute
 * state. Sounds enter through load(), which play() builds on, and changes of volume or mute are
 * pushed to them by updateAllTransforms(). Each frame, update() handles the hot keys, updates the
 * music and then the listed sounds, and finally drops destroyed ones. Focus loss and return work
 * as a pair through `pausedByFocus_`.
 */
#include "flixel/system/frontEnds/SoundFrontEnd.h"

#include <algorithm>

#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "lime/media/AudioManager.h"
#include "openfl/utils/Assets.h"
#include "runtime/ListSnapshot.h"

namespace flixel::system::frontEnds {

using sound::FlxSound;

namespace {

// Framework key codes of the default hot keys: 0 / keypad 0, - / keypad -, + / keypad +.
runtime::Ref<runtime::ArrayObj> keys(int a, int b) { return runtime::makeArray({runtime::Dynamic(a), runtime::Dynamic(b)}); }

}  // namespace

SoundFrontEnd::SoundFrontEnd()
    : list(runtime::make<group::FlxTypedGroup>()), muteKeys(keys(48, 96)), volumeDownKeys(keys(189, 109)), volumeUpKeys(keys(187, 107)) {}

const runtime::Ref<SoundFrontEnd>& SoundFrontEnd::instance() {
    // Never destroyed, like FlxG's other managers: sounds held by statics outlive main().
    static const runtime::Ref<SoundFrontEnd>& front = *new runtime::Ref<SoundFrontEnd>(runtime::make<SoundFrontEnd>());
    return front;
}

double SoundFrontEnd::set_volume(double v) {
    // Stepping past an end stops there: 0.95 plus 0.1 gives 1.0.
    volume_ = std::clamp(v, 0.0, 1.0);
    updateAllTransforms();
    return volume_;
}

bool SoundFrontEnd::set_muted(bool v) {
    // `volume_` is left alone, so unmuting brings back the earlier level.
    muted = v;
    updateAllTransforms();
    return v;
}

void SoundFrontEnd::updateAllTransforms() {
    if (music) music->updateTransform();
    for (const auto& s : sounds()) s->updateTransform();
}

// Builds a fresh vector of references, so callers can loop over it while the group changes. The
// cast skips null slots and members that are not sounds.
std::vector<runtime::Ref<FlxSound>> SoundFrontEnd::sounds() const {
    std::vector<runtime::Ref<FlxSound>> out;
    for (const auto& m : list->members)
        if (auto* s = dynamic_cast<FlxSound*>(m.get())) out.emplace_back(s);
    return out;
}

void SoundFrontEnd::playMusic(const runtime::Dynamic& track, double volume, bool looped, const runtime::Dynamic&) {
    // The same FlxSound is reused for track after track; a new one is made only when there is none
    // or the old one no longer exists.
    if (!music || !music->exists) music = runtime::make<FlxSound>();
    else if (music->active) music->stop();
    music->loadEmbedded(track, looped, false, nullptr);
    music->set_volume(volume);
    // This makes destroy(false) spare the music, so it can play on.
    music->persist = true;
    music->play(false, 0, std::nullopt);
}

runtime::Ref<FlxSound> SoundFrontEnd::load(const runtime::Dynamic& embedded, double volume, bool looped, const runtime::Dynamic&,
                                           bool autoDestroy, bool autoPlay, const runtime::Dynamic&,
                                           const runtime::Dynamic& onComplete) {
    auto s = runtime::make<FlxSound>();
    s->loadEmbedded(embedded, looped, autoDestroy, onComplete);
    s->set_volume(volume);
    list->add(s);
    if (autoPlay) s->play(false, 0, std::nullopt);
    return s;
}

runtime::Ref<FlxSound> SoundFrontEnd::play(const runtime::Dynamic& embedded, double volume, bool looped, const runtime::Dynamic& group,
                                           bool autoDestroy, const runtime::Dynamic& onComplete) {
    return load(embedded, volume, looped, group, autoDestroy, true, nullptr, onComplete);
}

runtime::Ref<openfl::media::Sound> SoundFrontEnd::cache(const std::string& id) { return openfl::utils::Assets::getSound(id, true); }

void SoundFrontEnd::pause() {
    if (music && music->exists) music->pause();
    for (const auto& s : sounds())
        if (s->exists) s->pause();
}

void SoundFrontEnd::resume() {
    if (music && music->exists) music->resume();
    for (const auto& s : sounds())
        if (s->exists) s->resume();
}

void SoundFrontEnd::destroy(bool forceDestroy) {
    // Persistent music goes only when forced. Clearing the reference makes the next playMusic()
    // start with a new object.
    if (music && (forceDestroy || !music->persist)) {
        music->destroy();
        music = nullptr;
    }
    for (const auto& s : sounds())
        if (forceDestroy || !s->persist) s->destroy();
    dropDestroyed();
}

void SoundFrontEnd::update(double elapsed) {
    lime::media::AudioManager::update(elapsed);
    // The hot keys act on release, so a held key changes the volume once.
    auto* keys = FlxG::keys();
    // One action at most per frame: mute wins over volume up, and up over down, when several keys
    // are released together.
    if (keys->anyJustReleased(muteKeys)) toggleMuted();
    else if (keys->anyJustReleased(volumeUpKeys)) changeVolume(0.1);
    else if (keys->anyJustReleased(volumeDownKeys)) changeVolume(-0.1);
    if (music && music->active) music->update(elapsed);
    for (const auto& m : runtime::ListSnapshot<runtime::Ref<FlxBasic>>(list->members))  // callbacks may play more sounds
        if (auto* s = dynamic_cast<FlxSound*>(m.get()); s && s->exists && s->active) s->update(elapsed);
    // Done after the loop, because a sound may be destroyed during its own update.
    dropDestroyed();
}

void SoundFrontEnd::dropDestroyed() {
    const auto destroyed = [](const runtime::Ref<FlxBasic>& m) { return m && m->isDestroyed(); };
    // Skips the copy below on frames where nothing was destroyed.
    if (std::none_of(list->members.begin(), list->members.end(), destroyed)) return;
    // A copy is walked because remove() changes `list->members`.
    for (const auto& m : std::vector<runtime::Ref<FlxBasic>>(list->members))
        if (destroyed(m)) list->remove(m, true);
}

void SoundFrontEnd::changeVolume(double amount) {
    // Changing the volume also unmutes: muted at 0.5, a step of 0.1 gives an audible 0.6. The flag
    // is set directly because set_volume() refreshes the sounds anyway.
    muted = false;
    set_volume(volume_ + amount);
}

void SoundFrontEnd::toggleMuted() { set_muted(!muted); }

void SoundFrontEnd::onFocusLost() {
    std::vector<runtime::Ref<FlxSound>> all = sounds();
    if (music) all.push_back(music);
    // Only sounds playing at this moment are recorded, so one the game had already paused stays
    // paused when the focus returns.
    for (const auto& s : all)
        if (s->exists && s->get_playing()) {
            s->pause();
            pausedByFocus_.push_back(s);
        }
}

void SoundFrontEnd::onFocus() {
    // A sound that was destroyed or restarted in the meantime is no longer in the paused state and
    // is skipped.
    for (const auto& s : pausedByFocus_)
        if (s->exists && s->get_paused()) s->resume();
    pausedByFocus_.clear();
}

}  // namespace flixel::system::frontEnds

LUMEN_CLASS(flixel::system::frontEnds::SoundFrontEnd, "flixel.system.frontEnds.SoundFrontEnd", void) {
    using flixel::system::frontEnds::SoundFrontEnd;
    b.var<&SoundFrontEnd::music>("music");
    b.var<&SoundFrontEnd::list>("list");
    b.property<&SoundFrontEnd::get_volume, &SoundFrontEnd::set_volume>("volume");
    // Bound through hand-written accessors so that a script's write goes through set_muted() and
    // reaches the sounds; writing the field alone would not.
    b.property("muted", +[](runtime::Object* o) -> runtime::Dynamic { return static_cast<SoundFrontEnd*>(o)->muted; },
               +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<SoundFrontEnd*>(o)->set_muted(runtime::isTrue(v)); });
    b.var<&SoundFrontEnd::muteKeys>("muteKeys");
    b.var<&SoundFrontEnd::volumeDownKeys>("volumeDownKeys");
    b.var<&SoundFrontEnd::volumeUpKeys>("volumeUpKeys");
    b.method<&SoundFrontEnd::playMusic>("playMusic", {1.0, true, nullptr});
    b.method<&SoundFrontEnd::load>("load", {nullptr, 1.0, false, nullptr, false, false, nullptr, nullptr});
    b.method<&SoundFrontEnd::play>("play", {1.0, false, nullptr, true, nullptr});
    b.method<&SoundFrontEnd::cache>("cache");
    b.method<&SoundFrontEnd::pause>("pause");
    b.method<&SoundFrontEnd::resume>("resume");
    b.method<&SoundFrontEnd::destroy>("destroy", {false});
    b.method<&SoundFrontEnd::update>("update");
    b.method<&SoundFrontEnd::changeVolume>("changeVolume");
    b.method<&SoundFrontEnd::toggleMuted>("toggleMuted");
}
