#pragma once
// The delay and combo calibration: a full screen (it replaces the options menu) on the first
// week's stage, with a looping beat at 128 BPM. In combo mode the player moves a sample
// rating and three sample digits (keys, mouse drag or pad) and so sets `comboOffset`; in
// delay mode Left and Right set `noteOffset` (-500 to 500 ms), which shifts the song
// position before it becomes beats, so the dancing and "Beat Hit!" move against the music.
// Both go straight into the settings record; back leads to a new options menu, which saves.
#include <optional>

#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/Alphabet.h"
#include "objects/Bar.h"
#include "objects/Character.h"

namespace options {

class NoteOffsetState : public backend::MusicBeatState {
    LUMEN_OBJECT(NoteOffsetState)
    NoteOffsetState();

    std::string stageDirectory = "week1";
    runtime::Ref<objects::Character> boyfriend;
    runtime::Ref<objects::Character> gf;
    runtime::Ref<flixel::FlxCamera> camHUD;
    runtime::Ref<backend::LumenCamera> camGame;
    runtime::Ref<flixel::FlxCamera> camOther;
    runtime::Ref<flixel::text::FlxText> coolText;
    runtime::Ref<flixel::FlxSprite> rating;
    runtime::Ref<flixel::group::FlxSpriteGroup> comboNums;
    runtime::Ref<flixel::group::FlxTypedGroup> dumbTexts;
    double barPercent = 0;
    int32_t delayMin = -500;
    int32_t delayMax = 500;
    runtime::Ref<objects::Bar> timeBar;
    runtime::Ref<flixel::text::FlxText> timeTxt;
    runtime::Ref<objects::Alphabet> beatText;
    runtime::Ref<flixel::tweens::FlxTween> beatTween;
    runtime::Ref<flixel::text::FlxText> changeModeText;
    runtime::Ref<flixel::FlxSprite> controllerPointer;
    bool _lastControllerMode = false;
    double holdTime = 0;
    bool onComboMenu = true;
    std::optional<bool> holdingObjectType;  // true: the digits, false: the rating
    runtime::Ref<flixel::math::FlxPoint> startMousePos = runtime::make<flixel::math::FlxPoint>(0, 0);
    runtime::Ref<flixel::math::FlxPoint> startComboOffset = runtime::make<flixel::math::FlxPoint>(0, 0);
    runtime::Ref<flixel::tweens::FlxTween> zoomTween;
    int32_t lastBeatHit = -1;

    void update(double elapsed) override;
    void create() override;
    void beatHit() override;
    void repositionCombo();
    void createTexts();
    void reloadTexts();
    void updateNoteDelay();
    void updateMode();

private:
    void comboStep(double elapsed, double step);
    void delayStep(double elapsed, double step);
    void pointerPosition(double& x, double& y) const;
    int32_t offset(size_t i) const;
    void setOffset(size_t i, int32_t value);
    void leave();
};

}  // namespace options
