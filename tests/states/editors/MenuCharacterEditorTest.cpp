// The menu character editor from the editors' menu: a story-menu character made from a sheet
// of a mod's own, saved through the file dialog and then standing in the story menu; the
// preview's slots, keys and typing; and which files it opens.
#include <gmock/gmock.h>

#include "flixel/addons/ui/FlxUIFileDialog.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/JsonReader.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/StoryMenuState.h"
#include "states/editors/EditorFixture.h"
#include "states/editors/MasterEditorMenu.h"
#include "states/editors/MenuCharacterEditorState.h"
#include "support/AnsweringDialog.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;
using flixel::addons::ui::FlxUIFileDialog;
using objects::MenuCharacter;
using runtime::Dynamic;
using states::editors::MenuCharacterEditorState;
using states::play::field;
using Kind = lime::ui::FileDialogResult::Kind;

class MenuCharacterEditorTest : public editorfixture::EditorTest {
protected:
    // The editor as a user reaches it: the fourth entry of the editors' menu.
    MenuCharacterEditorState& openFromMenu() {
        start(runtime::make<states::editors::MasterEditorMenu>());
        for (int i = 0; i < 3; ++i) tap(KeyCode::DOWN);
        skipFades();
        tap(KeyCode::RETURN);
        EXPECT_TRUE(waitFor("states.editors.MenuCharacterEditorState"));
        driver->step(2);
        return editor();
    }
    MenuCharacterEditorState& editor() { return current<MenuCharacterEditorState>(); }
    MenuCharacter& slot(int i) { return *dynamic_cast<MenuCharacter*>(editor().grpWeekCharacters->members.at(i).get()); }
    static std::string anim(flixel::FlxSprite& s) { return s.animation().get_name(); }
    static std::string sheet(const flixel::FlxSprite& s) { return s.get_graphic() ? s.get_graphic()->key : std::string(); }
    std::string offsets() { return editor().txtOffsets->get_text(); }
    // Opens `text` as a file through the open dialog (a stand-in for the user picks it).
    void load(const std::string& text) {
        folder->write("picked.json", text);
        support::AnsweringDialog answer({Kind::Selected, (folder->root() / "picked.json").string(), ""});
        editor().loadCharacter();
    }
};

TEST_F(MenuCharacterEditorTest, ANewRecordStandsInTheOpponentSlotBesideTheFadedDefaults) {
    MenuCharacterEditorState& screen = openFromMenu();
    EXPECT_TRUE(screen.opponentCheckbox->get_checked());
    EXPECT_FALSE(screen.boyfriendCheckbox->get_checked());
    EXPECT_EQ(offsets(), "[0,0]");
    EXPECT_DOUBLE_EQ(slot(0).get_alpha(), 1);
    EXPECT_THAT(sheet(slot(0)), ::testing::HasSubstr("menucharacters/Menu_Dad.png"));
    EXPECT_EQ(anim(slot(0)), "idle");
    EXPECT_DOUBLE_EQ(slot(0).offset().x, 0);  // the record's, not the dad file's
    for (int i : {1, 2}) EXPECT_DOUBLE_EQ(slot(i).get_alpha(), 0.2);
    EXPECT_EQ(slot(1).character, "bf");
    EXPECT_EQ(slot(2).character, "gf");

    // Another type takes the same record; the slot left gets its default back, faded.
    click(*screen.girlfriendCheckbox);
    EXPECT_TRUE(screen.girlfriendCheckbox->get_checked());
    EXPECT_FALSE(screen.opponentCheckbox->get_checked());
    EXPECT_EQ(screen.curTypeSelected, 2);
    EXPECT_THAT(sheet(slot(2)), ::testing::HasSubstr("Menu_Dad"));
    EXPECT_DOUBLE_EQ(slot(0).get_alpha(), 0.2);
    EXPECT_DOUBLE_EQ(slot(0).offset().x, -130);  // the dad's own file again
    click(*screen.girlfriendCheckbox);  // the ticked box stays ticked
    EXPECT_TRUE(screen.girlfriendCheckbox->get_checked());

    // Space plays the confirm animation only on the boyfriend type.
    tap(KeyCode::SPACE);
    EXPECT_EQ(anim(slot(1)), "idle");
    EXPECT_THROW(runtime::setField(Dynamic(runtime::Ref<MenuCharacterEditorState>(&screen)), runtime::Symbol("curTypeSelected"), Dynamic(3)),
                 std::exception);
    EXPECT_EQ(screen.curTypeSelected, 2);
}

TEST_F(MenuCharacterEditorTest, ArrowsMoveTheOffsetUnlessAFieldHasTheKeyboard) {
    MenuCharacterEditorState& screen = openFromMenu();
    chord(KeyCode::LEFT_SHIFT, KeyCode::LEFT);
    EXPECT_EQ(offsets(), "[10,0]");
    EXPECT_DOUBLE_EQ(slot(0).offset().x, 10);
    tap(KeyCode::UP);
    tap(KeyCode::RIGHT);
    EXPECT_EQ(offsets(), "[9,1]");
    EXPECT_DOUBLE_EQ(slot(0).offset().y, 1);

    // Typing: the arrows, Space and Escape do nothing; Enter gives the keyboard back.
    click(*screen.imageInputText);
    ASSERT_TRUE(screen.imageInputText->get_hasFocus());
    for (KeyCode k : {KeyCode::LEFT, KeyCode::ESCAPE}) tap(k);
    EXPECT_EQ(offsets(), "[9,1]");
    EXPECT_EQ(stateName(), "states.editors.MenuCharacterEditorState");
    EXPECT_TRUE(flixel::FlxG::sound()->volumeUpKeys->items.empty());
    tap(KeyCode::RETURN);
    EXPECT_FALSE(screen.imageInputText->get_hasFocus());
    EXPECT_FALSE(flixel::FlxG::sound()->volumeUpKeys->items.empty());
    tap(KeyCode::LEFT);
    EXPECT_EQ(offsets(), "[10,1]");

    // A typed image name is the record's at once, the preview's only on reload.
    typeInto(*screen.imageInputText, "Menu_gf");
    EXPECT_EQ(runtime::toString(field(screen.characterFile, "image")), "Menu_gf");
    EXPECT_THAT(sheet(slot(0)), ::testing::HasSubstr("Menu_Dad"));
    typeInto(*screen.idleInputText, "M gf Idle");
    click(button(*screen.UI_mainbox->getGroup("Character"), "Reload Char"));
    EXPECT_THAT(sheet(slot(0)), ::testing::HasSubstr("Menu_gf"));
    EXPECT_EQ(anim(slot(0)), "idle");

    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    ASSERT_TRUE(flixel::FlxG::sound()->music);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound(), backend::Paths::music("menuTheme"));
}

TEST_F(MenuCharacterEditorTest, OnlyAMenuCharacterFileIsOpenedAndItIsShownAsRead) {
    MenuCharacterEditorState& screen = openFromMenu();
    click(*screen.boyfriendCheckbox);
    const Dynamic before = screen.characterFile;
    for (const char* text : {R"({"image": "Menu_bf", "idle_anim": "M bf Idle"})", R"({"image": "Menu_bf", "idle_anim": "x", "confirm_anim": null})",
                             R"([{"idle_anim": "x", "confirm_anim": "y"}])", R"({"idle_anim": "x", "confirm_anim": "y",})"}) {
        SCOPED_TRACE(text);
        load(text);
        EXPECT_EQ(screen.characterFile.anonPtr(), before.anonPtr());
        EXPECT_EQ(screen._file, nullptr);
        EXPECT_EQ(screen.imageInputText->get_text(), "Menu_Dad");
    }

    load(R"({"image": "Menu_bf", "idle_anim": "M bf Idle", "confirm_anim": "M bf HEY", "position": [12.7, 3], "scale": 0.05,
             "flipX": true, "mood": "cheerful"})");
    EXPECT_EQ(screen.imageInputText->get_text(), "Menu_bf");
    EXPECT_EQ(screen.confirmInputText->get_text(), "M bf HEY");
    EXPECT_DOUBLE_EQ(screen.scaleStepper->get_value(), 0.1);  // shown within the stepper's range
    EXPECT_DOUBLE_EQ(slot(1).scale().x, 0.05);                // used as read
    EXPECT_TRUE(slot(1).get_flipX());
    EXPECT_TRUE(screen.flipXCheckbox->get_checked());
    EXPECT_EQ(offsets(), "[12.7,3]");
    EXPECT_DOUBLE_EQ(slot(1).offset().x, 12.7);
    tap(KeyCode::RIGHT);  // the first step makes the entries whole
    EXPECT_EQ(offsets(), "[11,3]");

    // The confirm animation plays once and gives way to the idle.
    tap(KeyCode::SPACE);
    EXPECT_EQ(anim(slot(1)), "confirm");
    for (int i = 0; i < 240 && anim(slot(1)) == "confirm"; ++i) driver->step();
    EXPECT_EQ(anim(slot(1)), "idle");

    // A script may end a pending dialog by the outcome's name; the dialog then tells no one.
    screen.loadCharacter();
    ASSERT_NE(screen._file, nullptr);
    runtime::callField(Dynamic(runtime::Ref<MenuCharacterEditorState>(&screen)), runtime::Symbol("onLoadCancel"), {});
    EXPECT_EQ(screen._file, nullptr);
    ASSERT_NE(FlxUIFileDialog::current(), nullptr);
    click(*FlxUIFileDialog::current()->cancelButton);
    EXPECT_EQ(FlxUIFileDialog::current(), nullptr);

    // What it writes back keeps the key it does not know.
    support::AnsweringDialog answer({Kind::Selected, (folder->root() / "saved.json").string(), ""});
    screen.saveCharacter();
    EXPECT_EQ(answer.proposed, "bf.json");
    EXPECT_EQ(screen._file, nullptr);
    const Dynamic saved = runtime::parseJson(support::readText(folder->root() / "saved.json"));
    EXPECT_EQ(runtime::toString(field(saved, "mood")), "cheerful");
    EXPECT_EQ(runtime::toString(field(saved, "position")), "[11,3]");
}

TEST_F(MenuCharacterEditorTest, TheProposedFileNameComesFromTheLastPartOfTheImageName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Menu_Dad", "dad.json"}, {" Menu_Boy Friend ", "boyfriend.json"}, {"NoUnderscore", "nounderscore.json"}, {"", ".json"}, {"a_b_", ".json"}};
    for (const auto& [image, name] : cases) EXPECT_EQ(MenuCharacterEditorState::suggestedFileName(image), name) << image;
}

TEST_F(MenuCharacterEditorTest, ACharacterMadeAndSavedStandsInTheStoryMenu) {
    // A sheet of the mod's own: a copy of the game's boyfriend under another name.
    fs::create_directories(folder->root() / "mods/images/menucharacters");
    for (const char* ext : {".png", ".xml"})
        fs::copy_file("assets/shared/images/menucharacters/Menu_bf" + std::string(ext), "mods/images/menucharacters/Menu_Juniper" + std::string(ext));

    MenuCharacterEditorState& screen = openFromMenu();
    click(*screen.boyfriendCheckbox);
    typeInto(*screen.imageInputText, "Menu_Juniper");
    typeInto(*screen.idleInputText, "M bf Idle");
    typeInto(*screen.confirmInputText, "M bf HEY");
    typeInto(*screen.scaleStepper->text_field, "0.9");
    EXPECT_THAT(sheet(slot(1)), ::testing::HasSubstr("mods/images/menucharacters/Menu_Juniper.png"));
    click(*screen.flipXCheckbox);
    chord(KeyCode::LEFT_SHIFT, KeyCode::LEFT);
    for (int i = 0; i < 3; ++i) tap(KeyCode::UP);
    EXPECT_EQ(offsets(), "[10,3]");

    flixel::FlxObject* save = nullptr;
    for (const auto& m : screen.members)
        if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(m.get()); b && b->label->get_text() == "Save Character") save = b;
    ASSERT_NE(save, nullptr);
    click(*save);
    FlxUIFileDialog* dialog = FlxUIFileDialog::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameField->get_text(), "juniper.json");
    dialog->enter(folder->root() / "mods/images/menucharacters");
    click(*dialog->confirmButton);
    EXPECT_EQ(FlxUIFileDialog::current(), nullptr);
    EXPECT_EQ(screen._file, nullptr);

    const std::string written = support::readText(folder->root() / "mods/images/menucharacters/juniper.json");
    EXPECT_EQ(written,
              "{\n\t\"idle_anim\": \"M bf Idle\",\n\t\"image\": \"Menu_Juniper\",\n\t\"position\": [\n\t\t10,\n\t\t3\n\t],\n\t\"flipX\": true,\n"
              "\t\"scale\": 0.9,\n\t\"confirm_anim\": \"M bf HEY\"\n}");

    skipFades();
    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));

    // A week of the mod names it as its boyfriend; the story menu shows it as saved.
    folder->write("mods/weeks/lanterns.json", R"({"songs": [["Tollgate", "dad", [90, 90, 200]]], "difficulties": "Hard",
        "startUnlocked": true, "weekCharacters": ["dad", "juniper", "gf"], "storyName": "Lanterns", "weekName": "Lanterns"})");
    states::StoryMenuState::weekCompleted = runtime::makeMap(runtime::MapObj::Flavor::String);
    states::StoryMenuState::curWeek = 1;  // the mod's week, after the build's
    skipFades();
    backend::MusicBeatState::switchState(runtime::make<states::StoryMenuState>());
    ASSERT_TRUE(waitFor("states.StoryMenuState"));
    driver->step(2);
    auto& menu = current<states::StoryMenuState>();
    auto& juniper = *dynamic_cast<MenuCharacter*>(menu.grpWeekCharacters->members.at(1).get());
    EXPECT_EQ(juniper.character, "juniper");
    EXPECT_THAT(sheet(juniper), ::testing::HasSubstr("Menu_Juniper.png"));
    EXPECT_TRUE(juniper.get_flipX());
    EXPECT_DOUBLE_EQ(juniper.scale().x, 0.9);
    EXPECT_DOUBLE_EQ(juniper.offset().x, 10);
    EXPECT_DOUBLE_EQ(juniper.offset().y, 3);
    EXPECT_EQ(anim(juniper), "idle");
    EXPECT_TRUE(juniper.hasConfirmAnimation);
    tap(KeyCode::RETURN);  // choosing the week: it cheers
    EXPECT_EQ(anim(juniper), "confirm");
}

}  // namespace
