#pragma once
// The dialogue portrait editor: one dialogue portrait file (sheet, side, position offset,
// scale, antialiasing and its expressions) previewed as the dialogue box places it, beside
// the speech bubble and a sample line typed letter by letter. In the "Animations" tab the
// portrait gives way to two tinted copies, the ghosts: red plays the selected expression's
// talking animation and blue its idle one, so their offsets can be lined up by key.
//
// The record is the portrait's own parsed file (`character->jsonFile`), shared with both
// ghosts, and the expression map of each portrait holds the record's entries themselves, so
// an offset moved through the map is moved in the record. Keys this editor does not know
// are saved again as they were read. The class is spread over two files: the screen, its
// tabs and files here and in DialogueCharacterEditorState.cpp, the frame loop in
// DialogueCharacterEditorFrame.cpp.
#include <optional>
#include <string>

#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "states/editors/DialogueEditorBase.h"

namespace states::editors {

class DialogueCharacterEditorState : public DialogueEditorBase {
    LUMEN_OBJECT(DialogueCharacterEditorState)
    DialogueCharacterEditorState() = default;

    static std::string TIP_TEXT_MAIN;
    static std::string TIP_TEXT_OFFSET;
    static std::string DEFAULT_TEXT;

    runtime::Ref<flixel::text::FlxText> tipText;
    runtime::Ref<flixel::text::FlxText> offsetLoopText;
    runtime::Ref<flixel::text::FlxText> offsetIdleText;
    runtime::Ref<backend::LumenCamera> camGame;
    runtime::Ref<flixel::FlxCamera> camHUD;
    runtime::Ref<flixel::group::FlxSpriteGroup> mainGroup;  // holds the portrait: moving it moves the view
    runtime::Ref<flixel::group::FlxSpriteGroup> hudGroup;   // the bubble and the text, following mainGroup
    runtime::Ref<cutscenes::DialogueCharacter> ghostLoop;
    runtime::Ref<cutscenes::DialogueCharacter> ghostIdle;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_typebox;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_mainbox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> leftCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> centerCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> rightCheckbox;
    std::optional<std::string> curSelectedAnim;
    runtime::Ref<runtime::ArrayObj> animationArray = runtime::makeArray();
    runtime::Ref<flixel::addons::ui::FlxUIDropDownMenu> animationDropDown;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> animationInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> loopInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> idleInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> imageInputText;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> scaleStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> xStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> yStepper;
    int32_t currentGhosts = 0;  // 0 both ghosts faint, 1 the idle one alone, 2 the talking one alone
    std::string lastTab = "Character";

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;

    void addEditorBox();
    void addTypeUI();
    void addAnimationsUI();
    void addCharacterUI();
    void updateCharTypeBox();
    void updateTextBox();
    void reloadCharacter();
    void reloadAnimationsDropDown();

    void loadCharacter();
    void saveCharacter();

    // The clipboard's text without its line feeds, after `prefix` less a trailing "v" (so a
    // typed "Ctrl+V" becomes "Ctrl+" and the pasted text).
    static std::string ClipboardAdd(const std::string& prefix = "");

private:
    runtime::Dynamic record() const { return character->jsonFile; }
    void showExpressionCounter();
    void showOffsets(const runtime::Dynamic& entry);
    void playOnGhosts(const std::string& anim);
    void selectAnimation(const std::string& id);
    void addOrUpdateAnimation();
    void removeAnimation();
    void reloadAllAnimations();
    // Frame loop parts.
    void moveOffsets();
    void applyGhostMode();
    void changeTab(const std::string& tab);
    void changeExpression();

};

}  // namespace states::editors
