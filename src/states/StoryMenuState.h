#pragma once
// The story menu: weeks as a list of title pictures with lock marks, the current week's
// three characters on a coloured band, its track list, difficulty and week score; a chosen
// week starts its first song in story mode. It also owns the record of completed weeks on
// which every week lock rests.
#include "backend/MusicBeatState.h"
#include "backend/WeekData.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "runtime/MapObj.h"

namespace states {

class StoryMenuState : public backend::MusicBeatState {
    LUMEN_OBJECT(StoryMenuState)
    StoryMenuState() = default;

    runtime::Ref<flixel::text::FlxText> scoreText;
    int32_t curDifficulty = 1;
    runtime::Ref<flixel::text::FlxText> txtWeekTitle;
    runtime::Ref<flixel::FlxSprite> bgSprite;
    runtime::Ref<flixel::text::FlxText> txtTracklist;
    runtime::Ref<flixel::group::FlxTypedGroup> grpWeekText;
    runtime::Ref<flixel::group::FlxTypedGroup> grpWeekCharacters;
    runtime::Ref<flixel::group::FlxTypedGroup> grpLocks;
    runtime::Ref<flixel::group::FlxTypedGroup> difficultySelectors;
    runtime::Ref<flixel::FlxSprite> sprDifficulty;
    runtime::Ref<flixel::FlxSprite> leftArrow;
    runtime::Ref<flixel::FlxSprite> rightArrow;
    runtime::Ref<runtime::ArrayObj> loadedWeeks = runtime::makeArray();  // the shown weeks
    bool movedBack = false;
    bool selectedWeek = false;
    bool stopspamming = false;
    // Why the week's first chart did not load, shown over the menu.
    runtime::Ref<flixel::FlxSprite> missingTextBG;
    runtime::Ref<flixel::text::FlxText> missingText;
    runtime::Ref<flixel::tweens::FlxTween> tweenDifficulty;
    int32_t lerpScore = 0;
    int32_t intendedScore = 0;

    // Week file name -> completed.
    static runtime::Ref<runtime::MapObj> weekCompleted;
    static std::string lastDifficultyName;
    static int32_t curWeek;

    void update(double elapsed) override;
    void create() override;
    void closeSubState() override;
    void selectWeek();
    void changeDifficulty(int32_t change = 0);
    void changeWeek(int32_t change = 0);
    bool weekIsLocked(const std::string& name) const;
    void updateText();

private:
    backend::WeekData& week() const;
    // The current week's position in WeekData.weeksList.
    int32_t listPosition() const;
};

}  // namespace states
