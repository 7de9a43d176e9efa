#pragma once
// The free-play menu: one row per song of the unlocked weeks, with its icon and colour; the
// chosen song and difficulty show their best score and accuracy, can be previewed (Space)
// and started outside a story run. The selection, the last difficulty and the preview's
// vocal track outlive the screen in statics.
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/MusicPlayer.h"
#include "states/SongMetadata.h"

namespace states {

class FreeplayState : public backend::MusicBeatState {
    LUMEN_OBJECT(FreeplayState)
    FreeplayState() = default;

    // These live in backend::FreeplaySelection.
    static int32_t& curSelected;
    static std::string& lastDifficultyName;
    static runtime::Ref<flixel::sound::FlxSound>& vocals;
    static void destroyFreeplayVocals();

    runtime::Ref<runtime::ArrayObj> songs = runtime::makeArray();  // SongMetadata rows
    runtime::Ref<flixel::text::FlxText> selector;
    double lerpSelected = 0;
    int32_t curDifficulty = -1;
    runtime::Ref<flixel::FlxSprite> scoreBG;
    runtime::Ref<flixel::text::FlxText> scoreText;
    runtime::Ref<flixel::text::FlxText> diffText;
    int32_t lerpScore = 0;
    double lerpRating = 0;
    int32_t intendedScore = 0;
    double intendedRating = 0;
    runtime::Ref<flixel::group::FlxTypedGroup> grpSongs;
    bool curPlaying = false;
    runtime::Ref<runtime::ArrayObj> iconArray = runtime::makeArray();
    runtime::Ref<flixel::FlxSprite> bg;
    int32_t intendedColor = 0;
    runtime::Ref<flixel::tweens::FlxTween> colorTween;
    runtime::Ref<flixel::FlxSprite> missingTextBG;
    runtime::Ref<flixel::text::FlxText> missingText;
    std::optional<std::string> bottomString;
    runtime::Ref<flixel::text::FlxText> bottomText;
    runtime::Ref<flixel::FlxSprite> bottomBG;
    runtime::Ref<objects::MusicPlayer> player;
    int32_t instPlaying = -1;
    double holdTime = 0;
    int32_t _drawDistance = 4;
    runtime::Ref<runtime::ArrayObj> _lastVisibles = runtime::makeArray();

    void destroy() override;
    void update(double elapsed) override;
    void create() override;
    void closeSubState() override;
    void addSong(const std::string& songName, int32_t weekNum, const std::string& songCharacter, int32_t color);
    bool weekIsLocked(const std::string& name) const;
    void changeSelection(int32_t change = 0, bool playSound = true);
    void changeDiff(int32_t change = 0);
    void _updateSongLastDifficulty();
    void positionHighscore();
    void updateTexts(double elapsed = 0);

private:
    SongMetadata& row(int32_t i) const;
    void togglePreview();
    void stopPreview();
    void startSong();
    void showLoadError(const std::string& message);
};

}  // namespace states
