#pragma once
// The week editor's free-play view: the week's songs as the free-play menu lists them (a
// bold name and its health icon each, on the desaturated background tinted with the
// selected song's colour), where each song's icon and colour and whether the week hides from
// free play are edited. It works on the very record the week editor holds, and opens and
// saves files through the week editor's class-level dialogs.
//
// Widget closures capture the screen by plain pointer: the widgets are members of the
// screen and go with it.
#include "backend/MusicBeatState.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxTypedGroup.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class WeekEditorFreeplayState : public backend::MusicBeatState {
    LUMEN_OBJECT(WeekEditorFreeplayState)
    // Without a record a new default week is shown.
    explicit WeekEditorFreeplayState(const runtime::Dynamic& weekFile = nullptr);

    runtime::Dynamic weekFile;
    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Ref<flixel::group::FlxTypedGroup> grpSongs;
    runtime::Ref<runtime::ArrayObj> iconArray = runtime::makeArray();
    int32_t curSelected = 0;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_box;
    runtime::Ref<runtime::ArrayObj> blockPressWhileTypingOn = runtime::makeArray();
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> bgColorStepperR;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> bgColorStepperG;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> bgColorStepperB;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> iconInputText;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;

    void addEditorBox();
    void addFreeplayUI();
    void changeSelection(int32_t change = 0);
    void updateBG();

private:
    // The selected song's row [name, icon, colour], or null when the week has none.
    runtime::ArrayObj* selectedRow() const;
    void copyColor();
    void pasteColor();
};

}  // namespace states::editors
