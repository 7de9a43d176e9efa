#pragma once
// The dialogue editor: a dialogue file's lines (speaker portrait, expression, text, box type,
// typing speed and sound) edited one at a time in a panel, with the line previewed as the
// dialogue box shows it in play: the speech bubble on the speaker's side, the portrait
// playing the expression and the text typed letter by letter. The file is held as parsed
// JSON and never left without a line; it reaches a file only through the save dialog.
//
// Lines read from a file are taken as they are: a line that is not a record still shows (as
// the default portrait with an empty text), and edits to it change nothing.
#include <string>

#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "states/editors/DialogueEditorBase.h"

namespace states::editors {

class DialogueEditorState : public DialogueEditorBase {
    LUMEN_OBJECT(DialogueEditorState)
    DialogueEditorState() = default;

    static std::string DEFAULT_TEXT;
    static double DEFAULT_SPEED;  // for scripts: new lines and the stepper start at 0.05 whatever it holds
    static std::string DEFAULT_BUBBLETYPE;

    runtime::Ref<flixel::text::FlxText> selectedText;
    runtime::Dynamic defaultLine;
    runtime::Dynamic dialogueFile;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_box;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> characterInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> lineInputText;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> angryCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> speedStepper;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> soundInputText;
    int32_t curSelected = 0;

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;

    void addEditorBox();
    void addDialogueLineUI();
    runtime::Dynamic copyDefaultLine();
    void updateTextBox();
    void reloadCharacter();
    void reloadText(bool skipDialogue);
    void changeText(int32_t add = 0);
    void characterAnimSpeed();

    void loadDialogue();
    void saveDialogue();

private:
    runtime::ArrayObj& lines();
    runtime::Dynamic currentLine();
    void setLineField(const char* name, const runtime::Dynamic& value);
    void showExpressionCounter();
    void changeExpression(int32_t step);

};

}  // namespace states::editors
