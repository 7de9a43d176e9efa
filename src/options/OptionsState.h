#pragma once
// The options menu: six category labels over a selection bar. Five categories open their
// screen as an overlay on top of this one, the delay and combo calibration replaces it.
// This is where settings reach the disk: they are saved when the menu is built and each
// time an overlay over it closes, and read back from the save when it is left. Back leads
// to the main menu, or into a new play screen of the same chart when the menu was opened
// from the pause menu (`onPlayState`, set by whoever switches here).
#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "objects/Alphabet.h"

namespace options {

class OptionsState : public backend::MusicBeatState {
    LUMEN_OBJECT(OptionsState)
    OptionsState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    runtime::Ref<runtime::ArrayObj> options;
    runtime::Ref<flixel::group::FlxTypedGroup> grpOptions;
    runtime::Ref<flixel::FlxSprite> bg2;
    runtime::Ref<runtime::ArrayObj> texts;
    runtime::Ref<flixel::FlxSprite> s;
    runtime::Dynamic crt;
    runtime::Ref<backend::LumenCamera> camGame;
    runtime::Ref<runtime::ArrayObj> gameeff;
    runtime::Ref<objects::Alphabet> selectorLeft;
    runtime::Ref<objects::Alphabet> selectorRight;

    static int32_t curSelected;
    static runtime::Ref<flixel::FlxSprite> menuBG;
    static bool onPlayState;

    void destroy() override;
    void update(double elapsed) override;
    void create() override;
    void closeSubState() override;
    void changeSelection(int32_t change = 0);
    void openSelectedSubstate(const std::string& label);
    void addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<flixel::FlxCamera>& camera, const runtime::Ref<runtime::ArrayObj>& effects);

private:
    flixel::text::FlxText& label(int32_t i) const;
    // Widens the selection bar when a label at its selected size would stick out of it.
    void fitHighlightToLabels();
    void leave();
};

}  // namespace options
