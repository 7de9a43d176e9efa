#pragma once
// The free-play menu's listening mode: a panel at the top right with the previewed song's
// name, its position (text and bar) and the playback rate. While on, the menu's left/right
// keys seek, up/down change the rate and reset starts over at normal speed; the vocals are
// kept in step with the music. The menu loads and stops the sounds and switches the mode.
//
// The player reaches its menu (`instance`) only by field name, so any object with the
// free-play menu's fields can own it; the menu holds the player and the player the menu
// until destroy() lets go.
#include <vector>

#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/ui/FlxBar.h"

namespace objects {

class MusicPlayer : public flixel::group::FlxTypedGroup {
    LUMEN_OBJECT(MusicPlayer)
    explicit MusicPlayer(const runtime::Dynamic& instance = nullptr);

    runtime::Dynamic instance;
    bool playingMusic = false;
    double curTime = 0;
    runtime::Ref<flixel::FlxSprite> songBG;
    runtime::Ref<flixel::text::FlxText> songTxt;
    runtime::Ref<flixel::text::FlxText> timeTxt;
    runtime::Ref<flixel::ui::FlxBar> progressBar;
    runtime::Ref<flixel::FlxSprite> playbackBG;
    std::vector<runtime::Ref<flixel::text::FlxText>> playbackSymbols;
    runtime::Ref<flixel::text::FlxText> playbackTxt;
    bool wasPlaying = false;
    double holdPitchTime = 0;

    bool get_playing() const;
    bool get_paused() const;
    double get_playbackRate() const { return playbackRate_; }
    double set_playbackRate(double value);

    void update(double elapsed) override;
    void pauseOrResume(bool resume = false);
    void switchPlayMusic();
    void updatePlaybackTxt();
    void positionSong();
    void updateTimeTxt();
    void setPlaybackRate();
    void destroy() override;

private:
    runtime::Dynamic menu(const char* field) const;
    void setMenu(const char* field, const runtime::Dynamic& value);
    bool key(const char* action) const;
    std::string songName() const;
    // Music time and vocals time written together.
    void seekBoth(double ms);
    double playbackRate_ = 1;
};

}  // namespace objects
