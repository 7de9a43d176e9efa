#pragma once
// Rebinding the named input actions: one row per action with its two binds side by side,
// grouped under headers, and a last row that restores the defaults. Keyboard mode edits
// ClientPrefs.keyBinds, gamepad mode (CONTROL or a shoulder button switches) the gamepad
// binds, both in place; the options menu underneath saves them when this closes. A code
// bound to both binds of one action keeps only the new one; other actions may share it.
// The menu reads fixed keys and buttons, never its own binds.
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/tweens/FlxTween.h"
#include "backend/MusicBeatSubstate.h"
#include "objects/Alphabet.h"
#include "objects/AttachedSprite.h"

namespace options {

class ControlsSubState : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(ControlsSubState)
    ControlsSubState();

    static std::string defaultKey;

    int32_t curSelected = 0;
    bool curAlt = false;
    runtime::Ref<runtime::ArrayObj> options;
    runtime::Ref<runtime::ArrayObj> curOptions;
    runtime::Ref<runtime::ArrayObj> curOptionsValid;
    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Ref<flixel::group::FlxTypedGroup> grpDisplay;
    runtime::Ref<flixel::group::FlxTypedGroup> grpBlacks;
    runtime::Ref<flixel::group::FlxTypedGroup> grpOptions;
    runtime::Ref<flixel::group::FlxTypedGroup> grpBinds;
    runtime::Ref<objects::AttachedSprite> selectSpr;
    int32_t gamepadColor = static_cast<int32_t>(0xFFFD7194);
    int32_t keyboardColor = static_cast<int32_t>(0xFF7192FD);
    bool onKeyboardMode = true;
    runtime::Ref<flixel::FlxSprite> controllerSpr;
    int32_t lastID = 0;
    bool binding = false;
    double holdingEsc = 0;
    runtime::Ref<flixel::FlxSprite> bindingBlack;
    runtime::Ref<objects::Alphabet> bindingText;
    runtime::Ref<objects::Alphabet> bindingText2;
    double timeForMoving = 0.1;
    runtime::Ref<flixel::tweens::FlxTween> colorTween;

    void update(double elapsed) override;
    void createTexts();
    void addCenteredText(const runtime::Ref<objects::Alphabet>& text, const runtime::Dynamic& option, int32_t id);
    void addKeyText(const runtime::Ref<objects::Alphabet>& text, const runtime::Dynamic& option, int32_t id);
    void updateText(int32_t move = 0);
    void updateAlt(bool doSwap = false);
    void updateBind(int32_t num, const std::string& text);
    void closeBinding();
    void swapMode();
    void playstationCheck(const runtime::Ref<objects::Alphabet>& alpha);

private:
    runtime::ArrayObj& selectedRow() const;
    runtime::ArrayObj* bindList(const std::string& action) const;
    std::string bindName(const runtime::ArrayObj* list, int32_t slot) const;
    void startBinding();
    void bindingStep(double elapsed);
    runtime::Ref<objects::Alphabet> makeBindText(const std::string& name, int32_t slot);
};

}  // namespace options
