#pragma once
// Asks whether to erase the saved score of one song, or of one story week, at one
// difficulty, and erases it on "Yes". Opens on "No"; the title, name and icon fade in.
#include <string>
#include <vector>

#include "backend/MusicBeatSubstate.h"
#include "flixel/FlxSprite.h"
#include "objects/Alphabet.h"
#include "objects/HealthIcon.h"

namespace substates {

class ResetScoreSubState : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(ResetScoreSubState)
    ResetScoreSubState(const std::string& song, int32_t difficulty, const std::string& character, int32_t week = -1);

    std::string song;
    int32_t difficulty = 0;
    int32_t week = -1;
    bool onYes = false;
    runtime::Ref<flixel::FlxSprite> bg;
    std::vector<runtime::Ref<objects::Alphabet>> alphabetArray;
    runtime::Ref<objects::HealthIcon> icon;
    runtime::Ref<objects::Alphabet> yesText;
    runtime::Ref<objects::Alphabet> noText;

    void updateOptions();
    void update(double elapsed) override;

private:
    std::string weekFileName() const;
};

}  // namespace substates
