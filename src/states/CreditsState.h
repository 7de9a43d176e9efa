#pragma once
// The credits: the rows of every enabled mod's data/credits.txt, then the game's own, as a
// column of large texts with a highlight bar behind the selected one, its description in a
// box near the bottom and the background tinted to its colour. Accept opens the row's web
// link; back returns to the main menu. Under the visible texts every row also keeps a hidden
// bitmap-font item (and selectable rows a hidden icon) that scripts can reach.
#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/AttachedSprite.h"

namespace states {

class CreditsState : public backend::MusicBeatState {
    LUMEN_OBJECT(CreditsState)
    CreditsState() = default;

    int32_t curSelected = -1;
    runtime::Ref<flixel::group::FlxTypedGroup> grpOptions;
    runtime::Ref<runtime::ArrayObj> iconArray = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> creditsStuff = runtime::makeArray();  // rows: lists of texts
    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Ref<flixel::FlxSprite> bg2;
    runtime::Ref<flixel::text::FlxText> descText;
    int32_t intendedColor = 0;
    runtime::Ref<flixel::tweens::FlxTween> colorTween;
    runtime::Ref<objects::AttachedSprite> descBox;
    double offsetThing = -75;
    runtime::Ref<runtime::ArrayObj> texts = runtime::makeArray();
    runtime::Ref<flixel::FlxSprite> s;
    runtime::Dynamic crt;
    runtime::Ref<backend::LumenCamera> camGame;
    runtime::Ref<runtime::ArrayObj> gameeff = runtime::makeArray();
    bool quitting = false;
    double holdTime = 0;
    runtime::Ref<flixel::tweens::FlxTween> moveTween;

    void update(double elapsed) override;
    void create() override;
    void changeSelection(int32_t change = 0);
    void addCamEffect(const runtime::Ref<flixel::FlxCamera>& camera, const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& effects);
    void pushModCreditsToList(const std::optional<std::string>& folder);
    bool unselectableCheck(int32_t num) const;

private:
    // Text `index` of row `row`, or none when the row is shorter.
    std::optional<std::string> rowText(int32_t row, size_t index) const;
    flixel::text::FlxText& text(int32_t i) const;
};

}  // namespace states
