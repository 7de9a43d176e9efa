#pragma once
// The "Visuals and UI" list: note and splash skins, HUD elements, the frame counter, the
// pause-screen song and the presence client. The skin rows take their choices from the
// skins' list files (shared assets first, then the mods'), and are left out when those give
// none; a name that would lead out of the skin folder is not offered. Four receptors slide
// in while the note-skin row is selected and take the chosen skin; the chosen pause song
// plays while that row changes, and the menu music comes back when the list closes (unless
// the options were opened from a running song).
#include "flixel/group/FlxTypedGroup.h"
#include "objects/StrumNote.h"
#include "options/BaseOptionsMenu.h"

namespace options {

class VisualsUISubState : public BaseOptionsMenu {
    LUMEN_OBJECT(VisualsUISubState)
    VisualsUISubState();

    int32_t noteOptionID = -1;
    runtime::Ref<flixel::group::FlxTypedGroup> notes;
    runtime::Ref<runtime::ArrayObj> notesTween;
    double noteY = 90;
    bool changedMusic = false;

    void changeSelection(int32_t change = 0) override;
    void onChangeNoteSkin();
    void onChangeFPSCounter();
    void onChangePauseMusic();
    void changeNoteSkin(const runtime::Ref<objects::StrumNote>& note);
    void destroy() override;

    // The skin names that the list files at `path` give (shared assets first, then the mods).
    static runtime::Ref<runtime::ArrayObj> skinChoices(const std::string& path);
};

}  // namespace options
