#pragma once
// The gameplay modifiers menu: eight rows (scroll type and speed, playback rate, health gain
// and loss, instakill, practice, bot) over the settings' gameplay map. A change is written
// into the map at once; the settings reach the disk when the menu is left with back.
// Value keys are ignored for the first five updates after opening.
#include <vector>

#include "backend/MusicBeatSubstate.h"
#include "flixel/group/FlxTypedGroup.h"
#include "substates/GameplayOption.h"

namespace substates {

class GameplayChangersSubstate : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(GameplayChangersSubstate)
    GameplayChangersSubstate();

    std::vector<runtime::Ref<GameplayOption>> optionsArray;
    int32_t curSelected = 0;
    runtime::Ref<GameplayOption> curOption;
    runtime::Ref<flixel::group::FlxTypedGroup> grpOptions;
    runtime::Ref<flixel::group::FlxTypedGroup> grpTexts;
    runtime::Ref<flixel::group::FlxTypedGroup> checkboxGroup;
    int32_t nextAccept = 5;
    double holdTime = 0;
    double holdValue = 0;

    void getOptions();
    runtime::Ref<GameplayOption> getOptionByName(const std::string& name) const;
    void changeSelection(int32_t change = 0);
    void clearHold();
    void reloadCheckboxes();
    void updateTextFrom(const runtime::Ref<GameplayOption>& option);
    void update(double elapsed) override;

private:
    void step(GameplayOption& option);
    void holdStep(GameplayOption& option, double elapsed);
    void resetAll();
    // The scroll speed's bounds and format follow the scroll type; `lower` caps a stored speed.
    void applyScrollType(bool constant, bool lower);
    double bounded(const GameplayOption& option, double value) const;
};

}  // namespace substates
