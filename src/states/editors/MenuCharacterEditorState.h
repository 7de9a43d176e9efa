#pragma once
// The menu character editor: one story-menu character file (atlas image, idle and confirm
// prefixes, scale, mirroring, draw offset) previewed on the story menu's yellow band in the
// slot of the chosen character type, the other two slots showing their default characters
// faded. The record is held as parsed JSON, so keys this editor does not know are written
// back as they were read; it reaches a file only through the save dialog.
#include <array>
#include <string>

#include "backend/MusicBeatState.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "objects/MenuCharacter.h"
#include "openfl/net/FileReference.h"
#include "states/editors/EditorFileDialog.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class MenuCharacterEditorState : public backend::MusicBeatState {
    LUMEN_OBJECT(MenuCharacterEditorState)
    MenuCharacterEditorState() = default;

    runtime::Ref<flixel::group::FlxTypedGroup> grpWeekCharacters;  // member index = character type
    runtime::Dynamic characterFile;
    runtime::Ref<flixel::text::FlxText> txtOffsets;
    runtime::Ref<runtime::ArrayObj> defaultCharacters = runtime::makeArray({"dad", "bf", "gf"});
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_typebox;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_mainbox;
    runtime::Ref<runtime::ArrayObj> blockPressWhileTypingOn = runtime::makeArray();
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> opponentCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> boyfriendCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> girlfriendCheckbox;
    int32_t curTypeSelected = 0;  // 0 opponent, 1 boyfriend, 2 girlfriend
    runtime::Ref<flixel::addons::ui::FlxUIInputText> imageInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> idleInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> confirmInputText;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> scaleStepper;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> flipXCheckbox;
    runtime::Ref<openfl::net::FileReference> _file;
    EditorFileDialog files{_file};  // fills and empties _file; its outcomes are this screen's

    void update(double elapsed) override;
    void create() override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;
    // Also lets go of a file dialog still open: its outcome then finds no screen to tell.
    void destroy() override;

    void addEditorBox();
    void addTypeUI();
    void addCharacterUI();
    void updateCharTypeBox();
    void updateCharacters();
    void reloadSelectedCharacter();
    void updateOffset();

    void loadCharacter();
    void saveCharacter();

    // The file name the save dialog proposes for an image name: its last "_" piece, trimmed,
    // lower-cased and without spaces, plus ".json".
    static std::string suggestedFileName(const std::string& image);

    int32_t get_curTypeSelected() const { return curTypeSelected; }
    // Scripts may choose the type too, but only one of the three slots.
    int32_t set_curTypeSelected(int32_t type);

private:
    objects::MenuCharacter& slot(int32_t type) const;
    // The record's position list, made a list of two when it is not one.
    runtime::ArrayObj& position();
    void moveOffset(int32_t entry, int32_t by);

};

}  // namespace states::editors
