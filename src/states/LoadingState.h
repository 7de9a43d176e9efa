#pragma once
// The way into a song. getNextState picks the asset folder for the state a menu has just
// built (the stage folder the last chart load asked for, once, else "shared") and hands the
// same state back: no screen of the game waits on a loading screen (a play screen's pictures
// start decoding there, on worker threads, while the menu fades out). The screen itself
// exists for scripts: it shows a logo and a bar while a group of one-shots (a shortest wait,
// the song's tracks, the week library) fires, then switches to its target.
#include "backend/MusicBeatState.h"
#include "flixel/FlxSprite.h"
#include "openfl/media/Sound.h"
#include "states/MultiCallback.h"

namespace states {

class LoadingState : public backend::MusicBeatState {
    LUMEN_OBJECT(LoadingState)
    LoadingState(runtime::Ref<flixel::FlxState> target, bool stopMusic, std::optional<std::string> directory);

    runtime::Ref<flixel::FlxState> target;
    bool stopMusic = false;
    std::optional<std::string> directory;
    runtime::Ref<MultiCallback> callbacks;
    double targetShit = 0;  // the loaded fraction the bar moves toward
    runtime::Ref<flixel::FlxSprite> zestray;
    runtime::Ref<flixel::FlxSprite> loadBar;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void checkLoadSong(const std::string& path);
    void checkLibrary(const std::string& library);
    void onLoad();

    static runtime::Ref<flixel::FlxState> getNextState(runtime::Ref<flixel::FlxState> target, bool stopMusic = false);
    static void loadAndSwitchState(runtime::Ref<flixel::FlxState> target, bool stopMusic = false);
    static runtime::Ref<openfl::media::Sound> getSongPath();
    static runtime::Ref<openfl::media::Sound> getVocalPath();
    // Our asset libraries are folder views, ready once registered: the songs library is
    // there at once, or missing.
    static bool initSongsManifest();

private:
    void setUpWait();
    // The asset identifier of a track of the current chart in the songs library.
    static std::string songTrackId(const std::string& track);
};

}  // namespace states
