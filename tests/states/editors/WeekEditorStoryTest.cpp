// A week made end to end in the week editor: two songs typed in, their icons and colours set
// in the free-play view, saved into a mod through the game's save dialog, then found in the
// story menu and in free play as it was made.
#include <gtest/gtest.h>

#include "backend/WeekData.h"
#include "flixel/addons/ui/FlxUIFileDialog.h"
#include "lime/system/Clipboard.h"
#include "objects/HealthIcon.h"
#include "objects/MenuCharacter.h"
#include "runtime/JsonReader.h"
#include "states/FreeplayState.h"
#include "states/SongMetadata.h"
#include "states/StoryMenuState.h"
#include "states/editors/WeekEditorFixture.h"

namespace {

using runtime::Dynamic;
using weekeditor::WeekEditorFreeplayState;
using weekeditor::WeekEditorState;
using WeekEditorStoryTest = weekeditor::WeekEditorTest;

// The record passes through two screens here, and each screen switch makes a new state object, so
// the screen is fetched again after every switch instead of being used through an old reference.
TEST_F(WeekEditorStoryTest, AWeekMadeAndSavedInTheEditorIsInTheStoryMenuAndFreeplay) {
    // The pack has to be listed and its weeks folder has to exist before the save, because the
    // dialog later enters that folder and both menus look the week up under "Harbour Pack".
    folder->write("modsList.txt", "Harbour Pack|1");
    std::filesystem::create_directories(folder->root() / "mods" / "Harbour Pack" / "weeks");

    WeekEditorState& editor = start(runtime::make<WeekEditorState>());
    typeInto(*editor.songsInputText, "Lantern Walk, Tide Song");
    typeInto(*editor.displayNameInputText, "Harbour Lights");
    typeInto(*editor.weekFileInputText, "harbourweek");
    typeInto(*editor.opponentInputText, "gf");
    // The empty third name matters at the end: it is what makes the third character of the story
    // menu hidden.
    typeInto(*editor.girlfriendInputText, "");

    click(button(editor, "Freeplay"));
    ASSERT_TRUE(waitFor("states.editors.WeekEditorFreeplayState"));
    driver->step(60);  // past the fade-in
    auto& view = screen<WeekEditorFreeplayState>();
    // The first song: its icon typed, its colour by the steppers.
    typeInto(*view.iconInputText, "bf", 640, 600);
    for (auto* stepper : {view.bgColorStepperR.get(), view.bgColorStepperG.get(), view.bgColorStepperB.get()}) {
        // Each stepper gets its own channel value, R 40, G 200 and B 120, so two swapped channels
        // would show up in the row check below.
        const char* value = stepper == view.bgColorStepperR.get() ? "40" : stepper == view.bgColorStepperG.get() ? "200" : "120";
        typeOver(*stepper->text_field, value);
        tap(KeyCode::RETURN);
    }
    // A click where no widget lies ends the typing, so that the DOWN that follows moves the
    // selection and does not go to a field.
    click(640, 600);
    // The second: its icon, and a colour pasted.
    tap(KeyCode::DOWN);
    // The icon and the pasted colour go to the selected row. With the selection still at 0 they
    // would overwrite the first song, so the test stops here.
    ASSERT_EQ(view.curSelected, 1);
    typeInto(*view.iconInputText, "gf", 640, 600);
    lime::system::Clipboard::set_text("255,128,0");
    click(button(*view.UI_box->getGroup("Freeplay"), "Paste Color"));
    EXPECT_EQ(songs(view.weekFile), (std::vector<std::string>{"Lantern Walk bf [40,200,120]", "Tide Song gf [255,128,0]"}));

    click(button(view, "Story Mode"));
    ASSERT_TRUE(waitFor("states.editors.WeekEditorState"));
    driver->step(60);
    auto& back = screen<WeekEditorState>();
    click(button(back, "Save Week"));
    auto* dialog = flixel::addons::ui::FlxUIFileDialog::current();
    ASSERT_NE(dialog, nullptr);
    // The proposed name is the week file name typed in the editor, carried through both screen
    // switches, with ".json" added.
    EXPECT_EQ(dialog->nameField->get_text(), "harbourweek.json");
    dialog->enter(folder->root() / "mods" / "Harbour Pack" / "weeks");
    click(*dialog->confirmButton);
    EXPECT_EQ(flixel::addons::ui::FlxUIFileDialog::current(), nullptr);
    EXPECT_EQ(WeekEditorState::_file, nullptr);
    const std::string written = support::readText(folder->root() / "mods" / "Harbour Pack" / "weeks" / "harbourweek.json");
    // The first 12 characters show that the file is indented with a tab and begins with the songs.
    // The next check prints both sides in the same way, so it compares content and not layout.
    ASSERT_EQ(written.substr(0, 12), "{\n\t\"songs\": ");
    EXPECT_EQ(runtime::printJson(runtime::parseJson(written)), runtime::printJson(back.weekFile));

    // The story menu: the week with its tracks, title and characters.
    states::StoryMenuState::curWeek = 0;
    // Both statics outlive a single screen. Setting them makes the menu start from the first week
    // with no week completed.
    states::StoryMenuState::weekCompleted = runtime::makeMap(runtime::MapObj::Flavor::String);
    flixel::FlxG::switchState(runtime::make<states::StoryMenuState>());
    ASSERT_TRUE(waitFor("states.StoryMenuState"));
    driver->step(60);
    auto& story = screen<states::StoryMenuState>();
    // curWeek is read at each call, so the result follows the selection as the loop below moves
    // it.
    auto shown = [&story] { return story.loadedWeeks->get(states::StoryMenuState::curWeek).as<backend::WeekData>(); };
    // Eight presses at most: if the week is not in the menu, the ASSERT after the loop fails and
    // the test does not hang.
    for (int i = 0; i < 8 && shown()->fileName != "harbourweek"; ++i) tap(KeyCode::DOWN);
    ASSERT_EQ(shown()->fileName, "harbourweek");
    EXPECT_EQ(shown()->folder, "Harbour Pack");
    EXPECT_EQ(story.txtTracklist->get_text(), "LANTERN WALK\nTIDE SONG\n");
    EXPECT_EQ(story.txtWeekTitle->get_text(), "HARBOUR LIGHTS");
    std::vector<std::string> characters;
    for (const auto& m : story.grpWeekCharacters->members) {
        auto* c = dynamic_cast<objects::MenuCharacter*>(m.get());
        characters.push_back(c->visible ? c->character.value_or("?") : "(hidden)");
    }
    EXPECT_EQ(characters, (std::vector<std::string>{"gf", "bf", "(hidden)"}));

    // Free play: both songs with their icons and colours.
    states::FreeplayState::curSelected = 0;
    flixel::FlxG::switchState(runtime::make<states::FreeplayState>());
    ASSERT_TRUE(waitFor("states.FreeplayState"));
    driver->step(60);
    auto& freeplay = screen<states::FreeplayState>();
    std::vector<std::string> rows;
    for (size_t i = 0; i < freeplay.songs->items.size(); ++i) {
        auto* song = freeplay.songs->items[i].as<states::SongMetadata>();
        // Other songs may be listed as well, so rows are picked by the folder they came from.
        if (song->folder != "Harbour Pack") continue;
        char colour[16];
        std::snprintf(colour, sizeof colour, "%08X", static_cast<uint32_t>(song->color));
        rows.push_back(song->songName + " " + freeplay.iconArray->get(static_cast<int32_t>(i)).as<objects::HealthIcon>()->getCharacter() + " " + colour);
    }
    // The colours are alpha first, then red, green and blue in hex: 40, 200, 120 is 28 C8 78, and
    // the pasted 255, 128, 0 is FF 80 00.
    EXPECT_EQ(rows, (std::vector<std::string>{"Lantern Walk bf FF28C878", "Tide Song gf FFFF8000"}));
}

}  // namespace
