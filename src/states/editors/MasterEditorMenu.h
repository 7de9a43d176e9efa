#pragma once
// The editors' menu: the hub from which every editor of the game is opened and to which each
// returns, with a selector for the mod folder the editors work in (Mods.currentModDirectory).
#include <string>

#include "backend/MusicBeatState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class MasterEditorMenu : public backend::MusicBeatState {
    LUMEN_OBJECT(MasterEditorMenu)
    MasterEditorMenu();

    runtime::Ref<runtime::ArrayObj> options;
    runtime::Ref<flixel::group::FlxTypedGroup> grpTexts;
    runtime::Ref<runtime::ArrayObj> directories;  // entry 0 is null: no mod folder
    int32_t curSelected = 0;
    int32_t curDirectory = 0;
    runtime::Ref<flixel::text::FlxText> directoryTxt;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t change = 0);
    void changeDirectory(int32_t change = 0);

private:
    // Switches to the editor of an entry, the one place that knows which class each opens.
    void openEditor(const std::string& entry);
};

}  // namespace states::editors
