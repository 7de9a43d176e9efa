#pragma once
// The week editor: one story week's file edited in two tabs (Week and Other) and previewed
// with the story menu's own pieces (the week's title picture and lock, the three menu
// characters on the yellow band, the background, the track list and the display name).
//
// The record is the parsed week file itself, edited by key, so keys the editor does not know
// are saved back as they came. It is shared by reference with the free-play view
// (WeekEditorFreeplayState), which edits the songs' icons and colours; the file dialogs and
// what they carry (`_file`, `loadedWeek`, `loadError`, `weekFileName`) are class-level, so a
// file chosen while either screen is open reaches the one that is open on its next update.
//
// Widget closures capture the screen by plain pointer: the widgets are members of the
// screen and go with it.
#include <string>

#include "backend/MusicBeatState.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "objects/MenuItem.h"
#include "openfl/net/FileReference.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class WeekEditorState : public backend::MusicBeatState {
    LUMEN_OBJECT(WeekEditorState)
    // Without a record a new default week starts, saved as "week1" unless renamed.
    explicit WeekEditorState(const runtime::Dynamic& weekFile = nullptr);

    runtime::Ref<flixel::text::FlxText> txtWeekTitle;
    runtime::Ref<flixel::FlxSprite> bgSprite;
    runtime::Ref<flixel::FlxSprite> lock;
    runtime::Ref<flixel::text::FlxText> txtTracklist;
    runtime::Ref<flixel::group::FlxTypedGroup> grpWeekCharacters;
    runtime::Ref<objects::MenuItem> weekThing;
    runtime::Ref<flixel::text::FlxText> missingFileText;
    runtime::Dynamic weekFile;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_box;
    runtime::Ref<runtime::ArrayObj> blockPressWhileTypingOn = runtime::makeArray();
    runtime::Ref<flixel::addons::ui::FlxUIInputText> songsInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> backgroundInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> displayNameInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> weekNameInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> weekFileInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> opponentInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> boyfriendInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> girlfriendInputText;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> hideCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> weekBeforeInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> difficultiesInputText;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> lockedCheckbox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> hiddenUntilUnlockCheckbox;

    static std::string weekFileName;  // the file's name without ".json"
    static runtime::Ref<openfl::net::FileReference> _file;
    static runtime::Dynamic loadedWeek;  // a file chosen in the open dialog, until a screen takes it
    static bool loadError;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;

    void addEditorBox();
    void addWeekUI();
    void addOtherUI();
    void reloadAllShit();
    void updateText();
    void reloadBG();
    void reloadWeekThing();
    void recalculateStuffPosition();

    // The open and save dialogs of week files, shared with the free-play view.
    static void loadWeek();
    static void saveWeek(const runtime::Dynamic& weekFile);
    // The class-level state back at its start, a dialog still open let go.
    static void resetStatics();

private:
    void editSongs(const std::string& text);
    void tickLocked();
};

}  // namespace states::editors
