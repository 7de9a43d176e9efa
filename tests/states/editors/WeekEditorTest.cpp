// The week editor on its own: a new week's preview, song edits that keep each row's look, the
// lock boxes, the keys while a field is typed in, and files opened through the open dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "flixel/sound/FlxSound.h"
#include "lime/system/Clipboard.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/MenuCharacter.h"
#include "runtime/AnonObj.h"
#include "runtime/JsonReader.h"
#include "states/editors/WeekEditorFixture.h"
#include "support/AnsweringDialog.h"

namespace {

using Kind = lime::ui::FileDialogResult::Kind;
using runtime::Dynamic;
using support::AnsweringDialog;
using weekeditor::WeekEditorState;
using WeekEditorTest = weekeditor::WeekEditorTest;

// Lists the preview's characters from left to right as one string each. A hidden one keeps its
// place as "(hidden)", so a comparison also checks positions, and "?" stands for a visible
// character without a name.
std::vector<std::string> shownCharacters(const WeekEditorState& editor) {
    std::vector<std::string> out;
    for (const auto& m : editor.grpWeekCharacters->members) {
        auto* c = dynamic_cast<objects::MenuCharacter*>(m.get());
        out.push_back(c->visible ? c->character.value_or("?") : "(hidden)");
    }
    return out;
}

// One editor is used from start to end, so each block starts from the record the block before it
// left.
TEST_F(WeekEditorTest, ANewWeekIsPreviewedAndRenamedSongsKeepTheirIconsAndColours) {
    WeekEditorState& editor = start(runtime::make<WeekEditorState>());
    EXPECT_EQ(editor.txtWeekTitle->get_text(), "YOUR NEW WEEK");
    EXPECT_EQ(editor.txtTracklist->get_text(), "KICKOFF\nBREEZE\nDUEL\n");
    EXPECT_EQ(shownCharacters(editor), (std::vector<std::string>{"dad", "bf", "gf"}));
    EXPECT_EQ(editor.weekFileInputText->get_text(), "week1");
    EXPECT_EQ(editor.songsInputText->get_text(), "Kickoff, Breeze, Duel");
    EXPECT_TRUE(editor.bgSprite->visible);  // menubackgrounds/menu_stage
    EXPECT_TRUE(editor.weekThing->visible);  // the content's storymenu/week1 picture
    EXPECT_FALSE(editor.missingFileText->visible);

    // A week file name without a picture says so.
    typeInto(*editor.weekFileInputText, "nopicture");
    EXPECT_FALSE(editor.weekThing->visible);
    EXPECT_TRUE(editor.missingFileText->visible);
    EXPECT_EQ(editor.missingFileText->get_text(), "MISSING FILE: images/storymenu/nopicture.png");

    // A week file name with a picture shows it, centred, with the lock beside it.
    typeInto(*editor.weekFileInputText, "tollgate");
    EXPECT_EQ(WeekEditorState::weekFileName, "tollgate");
    EXPECT_TRUE(editor.weekThing->visible);
    EXPECT_FALSE(editor.missingFileText->visible);
    // Centred on a screen 1280 wide: a picture 400 wide would stand at 440, and the lock at 440 +
    // 400 + 10 = 850.
    EXPECT_DOUBLE_EQ(editor.weekThing->x, (1280 - editor.weekThing->get_width()) / 2);
    EXPECT_DOUBLE_EQ(editor.lock->x, editor.weekThing->x + editor.weekThing->get_width() + 10);

    // The second song gets a look of its own; rows are matched by place.
    auto* rows = states::play::field(editor.weekFile, "songs").as<runtime::ArrayObj>();
    // A row is name, icon, colour, at 0, 1 and 2. The look is written straight into the record, so
    // it differs from the dad and [146,113,253] that new rows get, and a kept look can be told
    // from a fresh one.
    rows->items[1].as<runtime::ArrayObj>()->items[1] = Dynamic("bf");
    rows->items[1].as<runtime::ArrayObj>()->items[2] = runtime::parseJson("[1,2,3]");
    struct Case {
        const char* pasted;
        std::vector<std::string> rows;
        const char* tracks;
    };
    // The cases build on each other. The first cuts the list to two rows and trims the blanks
    // round the names; the second renames those two, which keep their looks, and adds two rows
    // with the default look; the third is blank text, which still leaves one row, with an empty
    // name.
    const Case cases[] = {
        {"Kickoff,  Breeze ", {"Kickoff dad [146,113,253]", "Breeze bf [1,2,3]"}, "KICKOFF\nBREEZE\n"},
        {"One, Two, Three, Four", {"One dad [146,113,253]", "Two bf [1,2,3]", "Three dad [146,113,253]", "Four dad [146,113,253]"},
         "ONE\nTWO\nTHREE\nFOUR\n"},
        {"  ", {" dad [146,113,253]"}, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        // Pasted in one edit: typed letter by letter, every keystroke is an edit of its own.
        lime::system::Clipboard::set_text(c.pasted);
        click(*editor.songsInputText);
        // Selecting everything first makes the paste replace the whole text at once. Typed by
        // letter, "O" alone would already be a list of one song, and the second row would be
        // dropped with its look before its new name arrived.
        chord(KeyCode::LEFT_CTRL, KeyCode::A);
        chord(KeyCode::LEFT_CTRL, KeyCode::V);
        click(640, 700);
        EXPECT_EQ(songs(editor.weekFile), c.rows);
        EXPECT_EQ(editor.txtTracklist->get_text(), c.tracks);
    }

    // Characters, background, display name: the record and the preview follow.
    typeInto(*editor.opponentInputText, "gf");
    typeInto(*editor.girlfriendInputText, "");
    // The empty name stays in the list as "", so the three places keep their meaning, and the
    // preview hides that character.
    EXPECT_EQ(key(editor.weekFile, "weekCharacters"), R"(["gf","bf",""])");
    EXPECT_EQ(shownCharacters(editor), (std::vector<std::string>{"gf", "bf", "(hidden)"}));
    typeInto(*editor.backgroundInputText, "nowhere");
    EXPECT_EQ(key(editor.weekFile, "weekBackground"), R"("nowhere")");
    // No picture has this name, so the background is hidden, while the record still keeps the name
    // as typed.
    EXPECT_FALSE(editor.bgSprite->visible);
    typeInto(*editor.displayNameInputText, "Lantern Night");
    EXPECT_EQ(editor.txtWeekTitle->get_text(), "LANTERN NIGHT");
    // The title is set against the right edge with a gap of 10, so its x depends on its width: a
    // title 500 wide stands at 770.
    EXPECT_DOUBLE_EQ(editor.txtWeekTitle->x, 1280 - editor.txtWeekTitle->get_width() - 10);
}

TEST_F(WeekEditorTest, TheLockBoxesAndTheKeysWhileTyping) {
    WeekEditorState& editor = start(runtime::make<WeekEditorState>());
    clickTab(*editor.UI_box, 1, 2);
    EXPECT_FALSE(editor.lock->visible);
    // Hiding a week until it is unlocked has a meaning just for a locked week, so the box is
    // dimmed to 0.4 while the week starts unlocked.
    EXPECT_DOUBLE_EQ(editor.hiddenUntilUnlockCheckbox->get_alpha(), 0.4);
    click(*editor.lockedCheckbox);
    // The box and the key are opposites: a checked "locked" box writes startUnlocked as false.
    EXPECT_EQ(key(editor.weekFile, "startUnlocked"), "false");
    EXPECT_TRUE(editor.lock->visible);
    EXPECT_DOUBLE_EQ(editor.hiddenUntilUnlockCheckbox->get_alpha(), 1);
    click(*editor.hiddenUntilUnlockCheckbox);
    EXPECT_EQ(key(editor.weekFile, "hiddenUntilUnlocked"), "true");
    click(*editor.lockedCheckbox);
    EXPECT_EQ(key(editor.weekFile, "startUnlocked"), "true");
    EXPECT_FALSE(editor.lock->visible);
    EXPECT_DOUBLE_EQ(editor.hiddenUntilUnlockCheckbox->get_alpha(), 0.4);
    typeInto(*editor.difficultiesInputText, "");
    // An emptied field writes an empty string; the key stays in the record.
    EXPECT_EQ(key(editor.weekFile, "difficulties"), R"("")");
    typeInto(*editor.weekBeforeInputText, "tollgate");
    EXPECT_EQ(key(editor.weekFile, "weekBefore"), R"("tollgate")");

    // While a field has the keyboard, Escape stays and the volume keys are off; Enter lets go.
    click(*editor.weekBeforeInputText);
    ASSERT_TRUE(editor.weekBeforeInputText->get_hasFocus());
    tap(KeyCode::ESCAPE);
    // A few updates are run so that a screen change started by Escape would have time to show.
    driver->step(5);
    EXPECT_EQ(stateName(), "states.editors.WeekEditorState");
    EXPECT_EQ(flixel::FlxG::sound()->volumeUpKeys->length(), 0);
    tap(KeyCode::RETURN);
    EXPECT_FALSE(editor.weekBeforeInputText->get_hasFocus());
    // The volume keys come back in an update after the field has let go, so one is run before they
    // are checked.
    driver->step();
    EXPECT_GT(flixel::FlxG::sound()->volumeUpKeys->length(), 0);
    tap(KeyCode::ESCAPE);
    EXPECT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    // Compares the sound object itself: the menu theme is what plays once the editor is left.
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound().get(), backend::Paths::music("menuTheme").get());
}

TEST_F(WeekEditorTest, OnlyAWeekFileThatParsesReplacesTheWeekBeingEdited) {
    WeekEditorState& editor = start(runtime::make<WeekEditorState>());
    typeInto(*editor.displayNameInputText, "Kept");
    // This handle refers to the same record object, so comparing the pointers later shows whether
    // the record was replaced, which equal contents would not.
    const Dynamic before = editor.weekFile;
    // Two different ways to be refused: the first file is valid JSON with weekCharacters but no
    // weekName, and the second has both key names but breaks off before the value of weekName.
    folder->write("other.json", R"({"image": "x", "idle_anim": "idle", "confirm_anim": "ok", "weekCharacters": ["a", "b", "c"]})");
    folder->write("broken.json", R"({"weekCharacters": ["a", "b", "c"], "weekName": )");
    for (const char* file : {"other.json", "broken.json"}) {
        SCOPED_TRACE(file);
        {
            AnsweringDialog dialog({Kind::Selected, (folder->root() / file).string(), ""});
            click(button(editor, "Load Week"));
        }
        driver->step(2);
        EXPECT_TRUE(WeekEditorState::loadError);
        EXPECT_TRUE(editor.weekFile.as<runtime::AnonObj>() == before.as<runtime::AnonObj>());
        EXPECT_EQ(editor.displayNameInputText->get_text(), "Kept");
        EXPECT_EQ(WeekEditorState::_file, nullptr);
    }

    // This file leaves out "difficulties" and carries a "custom" key, to check a missing key on
    // loading and an unknown one on saving.
    folder->write("harbour.json", R"({"songs": [["Tide", "bf", [0, 128, 255]]], "weekCharacters": ["bf", "", "gf"],
        "weekBackground": "stage", "storyName": "Harbour", "weekName": "Harbour Week", "weekBefore": "", "startUnlocked": false,
        "hiddenUntilUnlocked": true, "hideStoryMode": true, "custom": {"kept": 1}})");
    {
        AnsweringDialog dialog({Kind::Selected, (folder->root() / "harbour.json").string(), ""});
        click(button(editor, "Load Week"));
    }
    driver->step(2);
    EXPECT_FALSE(WeekEditorState::loadError);
    // loadedWeek just hands the record over: it is null again once the editor has taken the week.
    EXPECT_TRUE(WeekEditorState::loadedWeek.isNull());
    EXPECT_EQ(WeekEditorState::weekFileName, "harbour");
    EXPECT_EQ(editor.weekFileInputText->get_text(), "harbour");
    EXPECT_EQ(editor.songsInputText->get_text(), "Tide");
    // The title comes from storyName, "Harbour", and not from weekName, "Harbour Week".
    EXPECT_EQ(editor.txtWeekTitle->get_text(), "HARBOUR");
    EXPECT_EQ(editor.difficultiesInputText->get_text(), "");  // the file has none
    EXPECT_TRUE(editor.lockedCheckbox->get_checked());
    EXPECT_TRUE(editor.lock->visible);
    EXPECT_TRUE(editor.hiddenUntilUnlockCheckbox->get_checked());
    EXPECT_TRUE(editor.hideCheckbox->get_checked());
    EXPECT_EQ(shownCharacters(editor), (std::vector<std::string>{"bf", "(hidden)", "gf"}));

    // Saved as it came, the key the editor does not know included, under the file's name.
    {
        AnsweringDialog dialog({Kind::Selected, (folder->root() / "saved.json").string(), ""});
        click(button(editor, "Save Week"));
        EXPECT_EQ(dialog.proposed, "harbour.json");
    }
    const Dynamic saved = runtime::parseJson(support::readText(folder->root() / "saved.json"));
    // Both sides are printed by the same printer, so the layout of the saved file plays no part.
    EXPECT_EQ(runtime::printJson(saved), runtime::printJson(editor.weekFile));
    EXPECT_EQ(key(saved, "custom"), R"({"kept":1})");
}

}  // namespace
