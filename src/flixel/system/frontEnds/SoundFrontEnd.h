#pragma once
// FlxG.sound: the music track, the list of other sounds, the global volume and mute with
// their hot keys, and sounds by asset ID. update() runs once a frame
// from the game loop: it advances a silent output, notices sounds that ended and drops the
// destroyed ones from the list.
#include <string>
#include <vector>

#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "runtime/ArrayObj.h"

namespace flixel::system::frontEnds {

class SoundFrontEnd : public runtime::Object {
    LUMEN_OBJECT(SoundFrontEnd)
    SoundFrontEnd();

    runtime::Ref<sound::FlxSound> music;
    // Every other sound made through the front end; scripts add their own. Destroyed sounds
    // leave it at the next update.
    const runtime::Ref<group::FlxTypedGroup> list;
    bool muted = false;
    // Key codes of the volume hot keys; the game replaces these arrays (an empty one turns
    // a hot key off).
    runtime::Ref<runtime::ArrayObj> muteKeys;
    runtime::Ref<runtime::ArrayObj> volumeDownKeys;
    runtime::Ref<runtime::ArrayObj> volumeUpKeys;

    double get_volume() const { return volume_; }
    double set_volume(double v);
    bool set_muted(bool v);

    // Stops what the music track played and plays the new one on it.
    void playMusic(const runtime::Dynamic& music, double volume, bool looped, const runtime::Dynamic& group);
    runtime::Ref<sound::FlxSound> load(const runtime::Dynamic& sound, double volume, bool looped, const runtime::Dynamic& group,
                                       bool autoDestroy, bool autoPlay, const runtime::Dynamic& url,
                                       const runtime::Dynamic& onComplete);
    // A one-shot: loaded, added to the list and played; it destroys itself at its end by default.
    runtime::Ref<sound::FlxSound> play(const runtime::Dynamic& sound, double volume, bool looped, const runtime::Dynamic& group,
                                       bool autoDestroy, const runtime::Dynamic& onComplete);
    // The decoded sound of an asset ID, loaded once (the asset libraries' cache).
    runtime::Ref<openfl::media::Sound> cache(const std::string& id);
    void pause();
    void resume();
    // Destroys the sounds that do not persist (all with forceDestroy) and the music unless
    // it persists.
    void destroy(bool forceDestroy);
    void update(double elapsed);
    void changeVolume(double amount);
    // The window lost the focus: pauses what plays; onFocus resumes just those sounds.
    void onFocusLost();
    void onFocus();
    void toggleMuted();

    // The sounds on the list, in the order they were added.
    std::vector<runtime::Ref<sound::FlxSound>> sounds() const;

    static const runtime::Ref<SoundFrontEnd>& instance();

private:
    void updateAllTransforms();
    void dropDestroyed();

    double volume_ = 1;
    std::vector<runtime::Ref<sound::FlxSound>> pausedByFocus_;
};

}  // namespace flixel::system::frontEnds
