// The dialogue editor from the editors' menu: lines added, removed and scrolled, the typing
// pace, the bubble's look by box type and side, typing in its fields, which files it opens
// and how it saves them; and a portrait and a dialogue made in the two dialogue editors,
// saved into a mod, then shown before the song starts.
#include <gmock/gmock.h>

#include "backend/Song.h"
#include "cutscenes/DialogueBoxLumen.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUIFileDialog.h"
#include "flixel/animation/FlxAnimation.h"
#include "lumenlua/CallbackHandler.h"
#include "runtime/Access.h"
#include "runtime/JsonReader.h"
#include "runtime/Values.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/editors/DialogueCharacterEditorState.h"
#include "states/editors/DialogueEditorState.h"
#include "states/editors/EditorFixture.h"
#include "states/editors/MasterEditorMenu.h"
#include "support/AnsweringDialog.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;
using cutscenes::DialogueBoxLumen;
using flixel::addons::ui::FlxUIFileDialog;
using runtime::Dynamic;
using states::editors::DialogueCharacterEditorState;
using states::editors::DialogueEditorState;
using states::play::field;
using Kind = lime::ui::FileDialogResult::Kind;

class DialogueEditorTest : public editorfixture::EditorTest {
protected:
    // Entry `index` of the editors' menu, opened as a user opens it.
    template <class Editor>
    Editor& openFromMenu(int index, const std::string& className) {
        if (!driver) start(runtime::make<states::editors::MasterEditorMenu>());
        for (int i = 0; i < index; ++i) tap(KeyCode::DOWN);
        skipFades();
        tap(KeyCode::RETURN);
        EXPECT_TRUE(waitFor(className));
        driver->step(2);
        return current<Editor>();
    }
    DialogueEditorState& openEditor() { return openFromMenu<DialogueEditorState>(4, "states.editors.DialogueEditorState"); }
    DialogueEditorState& editor() { return current<DialogueEditorState>(); }
    runtime::ArrayObj& lines() { return *field(editor().dialogueFile, "dialogue").arrayPtr(); }
    std::string lineField(int i, const char* name) { return runtime::toString(field(lines().get(i), name)); }
    std::string counter() { return editor().selectedText->get_text(); }
    double portraitRate() { return editor().character->animation().curAnim()->get_frameRate(); }
    // Opens `text` as a file through the open dialog (a stand-in for the user picks it).
    void load(const std::string& text) {
        folder->write("picked.json", text);
        support::AnsweringDialog answer({Kind::Selected, (folder->root() / "picked.json").string(), ""});
        editor().loadDialogue();
    }
    // Saves through the game's own file dialog into `dir`, checking the name it proposes.
    void saveThroughDialog(const flixel::FlxObject& saveButton, const fs::path& dir, const std::string& proposed) {
        click(saveButton);
        FlxUIFileDialog* dialog = FlxUIFileDialog::current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameField->get_text(), proposed);
        fs::create_directories(dir);
        dialog->enter(dir);
        click(*dialog->confirmButton);
        EXPECT_EQ(FlxUIFileDialog::current(), nullptr);
    }
};

TEST_F(DialogueEditorTest, LinesAreAddedRemovedAndScrolledAcrossBothEnds) {
    DialogueEditorState& screen = openEditor();
    EXPECT_EQ(static_cast<uint32_t>(flixel::FlxG::camera()->bgColor), 0xFF808080u);  // the base create keeps it
    EXPECT_EQ(counter(), "Line: (1 / 1) - Press A or D to scroll");
    tap(KeyCode::O);  // the only line: a new default one takes its place
    ASSERT_EQ(lines().length(), 1);
    const std::pair<const char*, const char*> defaults[] = {
        {"portrait", "bf"}, {"expression", "talk"}, {"text", "coolswag"}, {"boxState", "normal"}, {"speed", "0.05"}, {"sound", ""}};
    for (const auto& [key, value] : defaults) EXPECT_EQ(lineField(0, key), value) << key;
    EXPECT_EQ(counter(), "Line: (1 / 1) - Press A or D to scroll");

    typeInto(*screen.lineInputText, "first");
    tap(KeyCode::P);
    tap(KeyCode::P);  // on the last line: appended and shown
    EXPECT_EQ(lines().length(), 3);
    EXPECT_EQ(screen.curSelected, 2);
    EXPECT_EQ(counter(), "Line: (3 / 3) - Press A or D to scroll");
    tap(KeyCode::D);
    EXPECT_EQ(screen.curSelected, 0);
    EXPECT_EQ(screen.lineInputText->get_text(), "first");
    tap(KeyCode::A);
    EXPECT_EQ(screen.curSelected, 2);
    tap(KeyCode::O);  // the last of several: the first is shown next
    EXPECT_EQ(lines().length(), 2);
    EXPECT_EQ(screen.curSelected, 0);
    EXPECT_EQ(counter(), "Line: (1 / 2) - Press A or D to scroll");

    // Expressions of the default portrait (talk, happy, worried), wrapping both ways.
    tap(KeyCode::W);
    EXPECT_EQ(screen.curAnim, 2);
    EXPECT_EQ(lineField(0, "expression"), "worried");
    EXPECT_EQ(screen.animText->get_text(), "Animation: worried (3 / 3) - Press W or S to scroll");
    tap(KeyCode::S);
    EXPECT_EQ(screen.curAnim, 0);
    EXPECT_EQ(lineField(0, "expression"), "talk");
}

TEST_F(DialogueEditorTest, TheSpeedSetsTheTypingDelayAndThePortraitsPace) {
    DialogueEditorState& screen = openEditor();
    EXPECT_DOUBLE_EQ(portraitRate(), 24);
    tap(KeyCode::P);
    tap(KeyCode::A);  // two lines, the first shown
    const struct {
        const char* typed;
        double speed, rate;
    } cases[] = {{"0.1", 0.1, 19.2}, {"0", 0, 28.8}, {"0.175", 0.175, 12}, {"0.3", 0.3, 12}, {"0.05", 0.05, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Not Ctrl+A: A is the editor's key still while the stepper's field is typed in.
        click(*screen.speedStepper->text_field);
        tap(KeyCode::END);
        for (int i = 0; i < 8; ++i) tap(KeyCode::BACKSPACE);
        type(c.typed);
        click(640, 700);
        EXPECT_DOUBLE_EQ(runtime::toFloat(field(lines().get(0), "speed")), c.speed);
        EXPECT_DOUBLE_EQ(screen.daText->delay, c.speed);
        tap(KeyCode::D);
        tap(KeyCode::A);  // shown again: the portrait talks at the line's pace
        EXPECT_NEAR(portraitRate(), c.rate, 1e-9);
    }
}

TEST_F(DialogueEditorTest, TheBubbleFollowsTheBoxTypeAndTheSpeakersSide) {
    for (const char* side : {"left", "center", "right"})
        folder->write(std::string("mods/images/dialogue/") + side + ".json",
                      R"({"image": "BF_Dialogue", "dialogue_pos": ")" + std::string(side) + R"(", "position": [0, 0], "scale": 1,
                          "animations": [{"anim": "talk", "loop_name": "bf talk talk", "idle_name": "bf talk idle"}]})");
    DialogueEditorState& screen = openEditor();
    const struct {
        const char* side;
        bool angry;
        const char* anim;
        bool mirrored;
    } cases[] = {{"left", true, "angry", true}, {"center", true, "center-angry", false}, {"right", false, "normal", false}, {"left", false, "normal", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + (c.angry ? " angry" : ""));
        typeInto(*screen.characterInputText, c.side);
        if (screen.angryCheckbox->get_checked() != c.angry) click(*screen.angryCheckbox);
        EXPECT_EQ(lineField(0, "boxState"), c.angry ? "angry" : "normal");
        EXPECT_EQ(lineField(0, "portrait"), c.side);
        EXPECT_EQ(screen.box->animation().get_name(), c.anim);
        EXPECT_EQ(screen.box->get_flipX(), c.mirrored);
    }
    // The portrait stands where the dialogue box puts it.
    typeInto(*screen.characterInputText, "right");
    EXPECT_DOUBLE_EQ(screen.character->x, 1280 - screen.character->get_width() - 100);
    EXPECT_DOUBLE_EQ(screen.character->y, 60);
}

TEST_F(DialogueEditorTest, ItsFieldsTakeTheKeysAndEnterMarksALineBreakInTheText) {
    DialogueEditorState& screen = openEditor();
    click(*screen.lineInputText);
    chord(KeyCode::LEFT_CTRL, KeyCode::A);
    type("wop");
    EXPECT_EQ(lines().length(), 1);  // O and P typed, not acted on
    EXPECT_EQ(screen.curAnim, 0);
    tap(KeyCode::ESCAPE);
    EXPECT_EQ(stateName(), "states.editors.DialogueEditorState");
    tap(KeyCode::RETURN);
    EXPECT_TRUE(screen.lineInputText->get_hasFocus());
    EXPECT_EQ(screen.lineInputText->get_text(), "wop\\n");
    EXPECT_EQ(screen.lineInputText->get_caretIndex(), 5);
    EXPECT_EQ(lineField(0, "text"), "wop");  // the mark reaches the line with the next edit
    type("go");
    EXPECT_EQ(lineField(0, "text"), "wop\\ngo");
    EXPECT_EQ(screen.daText->rows, 2);

    click(*screen.soundInputText);
    tap(KeyCode::RETURN);  // ends the typing in the other fields
    EXPECT_FALSE(screen.soundInputText->get_hasFocus());
    click(*screen.lineInputText);
    chord(KeyCode::LEFT_CTRL, KeyCode::A);
    tap(KeyCode::BACKSPACE);
    click(640, 700);
    EXPECT_EQ(lineField(0, "text"), "");
    EXPECT_EQ(screen.daText->get_text(), " ");  // an empty line types one blank

    // An empty sound field silences the typing until the line is shown again.
    typeInto(*screen.soundInputText, "x");
    click(*screen.soundInputText);
    tap(KeyCode::BACKSPACE);
    click(640, 700);
    EXPECT_EQ(screen.daText->sound, "");
    tap(KeyCode::P);
    tap(KeyCode::A);
    EXPECT_EQ(screen.daText->sound, "dialogue");
}

TEST_F(DialogueEditorTest, OnlyADialogueWithLinesIsOpenedAndANewOneSavesItsKeysInOrder) {
    DialogueEditorState& screen = openEditor();
    const Dynamic before = screen.dialogueFile;
    for (const char* text : {R"({"dialogue": []})", R"({"lines": [{"text": "hi"}]})", R"({"dialogue": [{"text": "hi"}],})", R"("dialogue")"}) {
        SCOPED_TRACE(text);
        load(text);
        EXPECT_EQ(screen.dialogueFile.anonPtr(), before.anonPtr());
        EXPECT_EQ(lines().length(), 1);
        EXPECT_EQ(screen._file, nullptr);
    }

    // A good file shows its line at the current index; a missing sound becomes empty.
    load(R"({"dialogue": [{"portrait": "pocklin", "expression": "happy", "text": "Fine.", "boxState": "angry", "speed": 0.02}], "note": 1})");
    EXPECT_EQ(screen.characterInputText->get_text(), "pocklin");
    EXPECT_EQ(screen.lineInputText->get_text(), "Fine.");
    EXPECT_TRUE(screen.angryCheckbox->get_checked());
    EXPECT_DOUBLE_EQ(screen.speedStepper->get_value(), 0.02);
    EXPECT_EQ(lineField(0, "sound"), "");
    EXPECT_EQ(screen.animText->get_text(), "Animation: happy (2 / 3) - Press W or S to scroll");

    tap(KeyCode::P);  // a new line's keys come in their own order
    folder->write("out/.keep", "");
    support::AnsweringDialog answer({Kind::Selected, (folder->root() / "out/dialogue.json").string(), ""});
    screen.saveDialogue();
    EXPECT_EQ(answer.proposed, "dialogue.json");
    const std::string text = support::readText(folder->root() / "out/dialogue.json");
    EXPECT_THAT(text, ::testing::HasSubstr("\t\t{\n\t\t\t\"sound\": \"\",\n\t\t\t\"speed\": 0.05,\n\t\t\t\"portrait\": \"bf\",\n\t\t\t\"boxState\": "
                                           "\"normal\",\n\t\t\t\"expression\": \"talk\",\n\t\t\t\"text\": \"coolswag\"\n\t\t}\n\t]"));
    EXPECT_THAT(text, ::testing::EndsWith("\"note\": 1\n}"));
}

TEST_F(DialogueEditorTest, APortraitAndADialogueMadeInTheEditorsAreShownBeforeTheSong) {
    // The portrait's sheet is a mod's own: a copy of the game's under another name.
    fs::create_directories(folder->root() / "mods/images/dialogue");
    for (const char* ext : {".png", ".xml"})
        fs::copy_file("assets/shared/images/dialogue/Pocklin_Dialogue" + std::string(ext), "mods/images/dialogue/Mentor_Dialogue" + std::string(ext));

    // The portrait: its sheet, the left side, and two expressions in place of the default's.
    auto& portrait = openFromMenu<DialogueCharacterEditorState>(5, "states.editors.DialogueCharacterEditorState");
    typeInto(*portrait.imageInputText, "Mentor_Dialogue");
    click(button(*portrait.UI_mainbox->getGroup("Character"), "Reload Image"));
    click(*portrait.leftCheckbox);
    clickTab(*portrait.UI_mainbox, 0, 2);
    for (const char* old : {"talk", "happy", "worried"}) {
        typeInto(*portrait.animationInputText, old);
        click(button(*portrait.UI_mainbox->getGroup("Animations"), "Remove"));
    }
    const std::pair<const char*, const char*> expressions[] = {{"calm", "talk"}, {"glad", "happy"}};
    for (const auto& [name, sheetName] : expressions) {
        typeInto(*portrait.animationInputText, name);
        typeInto(*portrait.loopInputText, std::string("pocklin ") + sheetName + " talk");
        typeInto(*portrait.idleInputText, std::string("pocklin ") + sheetName + " idle");
        click(button(*portrait.UI_mainbox->getGroup("Animations"), "Add/Update"));
    }
    EXPECT_EQ(runtime::toString(Dynamic(portrait.animationArray)), "[calm,glad]");
    flixel::addons::ui::FlxUIDropDownMenu& list = *portrait.animationDropDown;
    click(*list.header);  // the list opens; its second entry is "glad"
    click(list.x + 20, list.header->y + list.header->get_height() + 1 + flixel::addons::ui::FlxUIDropDownMenu::ROW_HEIGHT * 1.5);
    ASSERT_EQ(portrait.curSelectedAnim, std::optional<std::string>("glad"));
    for (int i = 0; i < 2; ++i) chord(KeyCode::LEFT_SHIFT, KeyCode::A);
    EXPECT_EQ(portrait.offsetLoopText->get_text(), "Loop: [20,0]");
    EXPECT_DOUBLE_EQ(portrait.ghostLoop->offset().x, 20);
    clickTab(*portrait.UI_mainbox, 1, 2);
    saveThroughDialog(button(*portrait.UI_mainbox->getGroup("Character"), "Save Character"), folder->root() / "mods/images/dialogue",
                      "mentor.json");
    const Dynamic savedPortrait = runtime::parseJson(support::readText(folder->root() / "mods/images/dialogue/mentor.json"));
    EXPECT_EQ(runtime::toString(field(savedPortrait, "dialogue_pos")), "left");
    EXPECT_EQ(runtime::toString(field(savedPortrait, "image")), "Mentor_Dialogue");
    skipFades();
    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    driver->step(30);

    // The dialogue: the mentor, glad, then the boyfriend, loud.
    DialogueEditorState& screen = openEditor();
    typeInto(*screen.characterInputText, "mentor");
    EXPECT_EQ(screen.animText->get_text(), "Animation: calm (1 / 2) - Press W or S to scroll");
    typeInto(*screen.lineInputText, "Toll paid. Go on!");
    tap(KeyCode::S);
    EXPECT_EQ(lineField(0, "expression"), "glad");
    tap(KeyCode::P);
    typeInto(*screen.lineInputText, "Beep!");
    click(*screen.angryCheckbox);
    saveThroughDialog(button(*screen.UI_box->getGroup("Dialogue Line"), "Save Dialogue"), folder->root() / "mods/data/tollgate", "dialogue.json");

    // The song's script opens it before the countdown, as songs do; the game's start-up hands
    // script calls to the game as this does.
    runtime::make<lumenlua::CallbackHandler>();
    folder->write("mods/data/tollgate/dialogue.lua", R"(
        local shown = false
        function onStartCountdown()
            if not shown then shown = true; startDialogue('dialogue'); return Function_Stop end
        end)");
    states::PlayState::SONG = backend::Song::loadFromJson("tollgate-hard", "tollgate");
    skipFades();
    flixel::FlxG::switchState(runtime::make<states::PlayState>());
    ASSERT_TRUE(waitFor("states.PlayState"));
    driver->step(30);
    auto* box = states::PlayState::instance->lumenDialogue.as<DialogueBoxLumen>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(states::PlayState::instance->startedCountdown);
    ASSERT_EQ(box->arrayCharacters.size(), 2u);
    cutscenes::DialogueCharacter& mentor = *box->arrayCharacters[0];
    EXPECT_EQ(mentor.curCharacter, "mentor");
    EXPECT_THAT(mentor.get_graphic()->key, ::testing::HasSubstr("Mentor_Dialogue.png"));
    EXPECT_EQ(mentor.animation().get_name(), "glad");
    EXPECT_DOUBLE_EQ(mentor.offset().x, 20);
    EXPECT_LT(mentor.x, 640);  // on the left
    EXPECT_TRUE(box->box->get_flipX());
    for (int i = 0; i < 120 && !box->daText->finishedText; ++i) driver->step();
    EXPECT_EQ(box->daText->get_text(), "Toll paid. Go on!");

    tap(KeyCode::RETURN);  // the next line: the boyfriend, in the loud bubble
    EXPECT_EQ(box->currentText, 2);
    EXPECT_EQ(box->daText->get_text(), "Beep!");
    EXPECT_THAT(box->box->animation().get_name(), ::testing::StartsWith("angry"));
}

// The members both editors take from their shared base keep the names scripts know them by,
// on each editor, and read the editor's own objects.
TEST_F(DialogueEditorTest, SharedMembersKeepTheirScriptNamesOnBothEditors) {
    auto check = [](states::editors::DialogueEditorBase& editor) {
        const Dynamic self{runtime::Ref<runtime::Object>(&editor)};
        EXPECT_EQ(runtime::getField(self, "character").objectPtr(), editor.character.get());
        EXPECT_EQ(runtime::getField(self, "box").objectPtr(), editor.box.get());
        EXPECT_EQ(runtime::getField(self, "daText").objectPtr(), editor.daText.get());
        EXPECT_EQ(runtime::getField(self, "animText").objectPtr(), editor.animText.get());
        EXPECT_EQ(runtime::getField(self, "blockPressWhileTypingOn").objectPtr(), editor.blockPressWhileTypingOn.get());
        runtime::setField(self, "curAnim", 1);
        EXPECT_EQ(editor.curAnim, 1);
        EXPECT_TRUE(runtime::getField(self, "_file").isNull());  // no dialog open
        EXPECT_FALSE(runtime::isTrue(runtime::getField(self, "transitioning")));
        EXPECT_NO_THROW(runtime::callField(self, "onLoadCancel", {}));  // no dialog pending: nothing
    };
    check(openEditor());
    skipFades();
    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    driver->step(30);
    check(openFromMenu<DialogueCharacterEditorState>(5, "states.editors.DialogueCharacterEditorState"));
}

}  // namespace
