// The dialogue portrait editor: where the portrait and the bubble stand by side, the
// expressions added, updated and removed, the ghosts' offsets and modes, the view keys, and
// which files it opens and the name it proposes.
#include <gmock/gmock.h>

#include "lime/system/Clipboard.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/DialogueCharacterEditorState.h"
#include "states/editors/EditorFixture.h"
#include "support/AnsweringDialog.h"

namespace {

using runtime::Dynamic;
using states::editors::DialogueCharacterEditorState;
using states::play::field;
using Kind = lime::ui::FileDialogResult::Kind;

// The helpers look up the running editor on each call, so a test has to call open() first. Tests
// then drive the screen with simulated clicks and keys and read its public fields, which makes the
// order of steps within a test matter: later expectations build on what earlier input left behind.
class DialogueCharacterEditorTest : public editorfixture::EditorTest {
protected:
    DialogueCharacterEditorState& open() { return start(runtime::make<DialogueCharacterEditorState>()); }
    DialogueCharacterEditorState& editor() { return current<DialogueCharacterEditorState>(); }
    // The result refers to the stored entry and is no copy: a test can write a field through it
    // and the editor sees the change.
    Dynamic entry(const std::string& anim) { return editor().character->dialogueAnimations->get(anim); }
    // A tab chosen, and the frame after it that shows its view.
    void animationsTab() {
        // The last two arguments are the tab's index and the number of tabs, so Animations is the
        // first of two and Character the second.
        clickTab(*editor().UI_mainbox, 0, 2);
        driver->step();
    }
    void characterTab() {
        clickTab(*editor().UI_mainbox, 1, 2);
        driver->step();
    }
    void press(const char* label) {
        // Both pages have their own buttons, so the page is chosen from the label: the two
        // expression buttons are on Animations, and any other label is looked for on Character.
        // The label is wrapped in a std::string because == on two char pointers would compare
        // addresses.
        const char* page = std::string(label) == "Add/Update" || std::string(label) == "Remove" ? "Animations" : "Character";
        click(button(*editor().UI_mainbox->getGroup(page), label));
    }
    // Keeps the key down for the given number of frames, then runs one more frame so the editor
    // sees the release before the test goes on.
    void holdFor(KeyCode key, int frames) {
        driver->key(key, true);
        driver->step(frames);
        driver->key(key, false);
        driver->step();
    }
};

// Walks the Character tab as it opens, then the side boxes, the expression keys and the view keys,
// all on one screen.
TEST_F(DialogueCharacterEditorTest, ThePortraitAndTheBubbleStandWhereTheDialogueBoxPutsThem) {
    DialogueCharacterEditorState& screen = open();
    EXPECT_EQ(screen.lastTab, "Character");
    EXPECT_EQ(screen.UI_mainbox->get_selected_tab_id(), "Character");
    EXPECT_DOUBLE_EQ(screen.ghostLoop->get_alpha(), 0);
    EXPECT_DOUBLE_EQ(screen.ghostIdle->get_alpha(), 0);
    EXPECT_TRUE(screen.rightCheckbox->get_checked());  // the default portrait's side
    EXPECT_EQ(screen.animText->get_text(), "Animation: talk (1 / 3) - Press W or S to scroll");
    EXPECT_EQ(screen.tipText->get_text(), DialogueCharacterEditorState::TIP_TEXT_MAIN);

    // These two offsets stay in force for all the cases below: each expected x carries the + 30,
    // and y is 60 - 20 = 40 whichever side is chosen.
    typeInto(*screen.xStepper->text_field, "30");
    typeInto(*screen.yStepper->text_field, "-20");
    // The centre and right positions depend on the portrait's width, so it is read from the loaded
    // portrait. With the offset of 30, the left side gives x = -30 whatever the width.
    const double width = screen.character->get_width();
    const struct {
        flixel::addons::ui::FlxUICheckBox* box;
        const char* side;
        double x;
        const char* bubble;
        bool mirrored;
    } cases[] = {{screen.leftCheckbox.get(), "left", -60 + 30, "normal", true},
                 {screen.centerCheckbox.get(), "center", 640 - width / 2 + 30, "center", false},
                 {screen.rightCheckbox.get(), "right", 1280 - width - 100 + 30, "normal", false},
                 {screen.rightCheckbox.get(), "right", 1280 - width - 100 + 30, "normal", false}};  // clicked again: still ticked
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        click(*c.box);
        EXPECT_EQ(runtime::toString(field(screen.character->jsonFile, "dialogue_pos")), c.side);
        EXPECT_TRUE(c.box->get_checked());
        // The ticks add up as 0 or 1 each, so a sum of 1 means the boxes exclude each other,
        // including after the second click on the right one.
        EXPECT_EQ(screen.leftCheckbox->get_checked() + screen.centerCheckbox->get_checked() + screen.rightCheckbox->get_checked(), 1);
        EXPECT_DOUBLE_EQ(screen.character->x, c.x);
        EXPECT_DOUBLE_EQ(screen.character->y, 60 - 20);
        EXPECT_EQ(screen.box->animation().get_name(), c.bubble);
        EXPECT_EQ(screen.box->get_flipX(), c.mirrored);
    }

    // W and S step through the expressions, wrapping; Space plays the talking one again.
    tap(KeyCode::W);
    // curAnim counts from 0 while the label counts from 1: W from index 0 wraps to 2, shown as "3
    // / 3", and S from there wraps back to 0.
    EXPECT_EQ(screen.curAnim, 2);
    EXPECT_EQ(screen.animText->get_text(), "Animation: worried (3 / 3) - Press W or S to scroll");
    tap(KeyCode::S);
    EXPECT_EQ(screen.curAnim, 0);
    tap(KeyCode::SPACE);
    EXPECT_EQ(screen.character->animation().get_name(), "talk");
    // An unfinished text shows that Space started the sample line again along with the animation.
    EXPECT_FALSE(screen.daText->finishedText);

    // The view: J moves it, R puts it back; the bubble and the text follow it.
    holdFor(KeyCode::J, 30);
    EXPECT_GT(screen.mainGroup->x, 100);
    EXPECT_DOUBLE_EQ(screen.hudGroup->x, screen.mainGroup->x);
    // The holds are long enough to run into the zoom's limits, so the exact values 0.1 and 1 are
    // the ends of its range and do not depend on the speed of the zoom.
    holdFor(KeyCode::Q, 300);
    EXPECT_DOUBLE_EQ(screen.camGame->get_zoom(), 0.1);
    holdFor(KeyCode::E, 600);
    EXPECT_DOUBLE_EQ(screen.camGame->get_zoom(), 1);
    tap(KeyCode::H);
    EXPECT_FALSE(screen.hudGroup->visible);
    // R has two things to undo here: the position that J moved and the bubble that H hid.
    tap(KeyCode::R);
    EXPECT_DOUBLE_EQ(screen.mainGroup->x, 0);
    EXPECT_TRUE(screen.hudGroup->visible);
}

TEST_F(DialogueCharacterEditorTest, ExpressionsAreAddedUpdatedRemovedAndAlignedByTheGhosts) {
    DialogueCharacterEditorState& screen = open();
    animationsTab();
    // Changing the tab swaps what is seen: the ghosts come up at 0.6 and the main group fades to
    // 0. The end of this test checks the way back.
    EXPECT_DOUBLE_EQ(screen.ghostLoop->get_alpha(), 0.6);
    EXPECT_DOUBLE_EQ(screen.mainGroup->get_alpha(), 0);
    EXPECT_EQ(screen.tipText->get_text(), DialogueCharacterEditorState::TIP_TEXT_OFFSET);
    EXPECT_EQ(screen.curSelectedAnim, std::optional<std::string>("talk"));

    // An expression that exists (after trimming) changes its prefixes and keeps its offsets.
    field(entry("happy"), "loop_offsets").arrayPtr()->items[0] = Dynamic(4);
    typeInto(*screen.animationInputText, " happy ");
    typeInto(*screen.loopInputText, "bf worried talk");
    typeInto(*screen.idleInputText, "bf worried idle");
    press("Add/Update");
    EXPECT_EQ(runtime::toString(field(entry("happy"), "loop_name")), "bf worried talk");
    // The 4 was written into the entry beforehand, so finding it here proves that the update kept
    // the offsets; a rebuilt entry would read [0,0].
    EXPECT_EQ(runtime::toString(field(entry("happy"), "loop_offsets")), "[4,0]");
    // Still three: the trimmed name matched "happy", and no second entry named " happy " was made.
    EXPECT_EQ(screen.animationArray->length(), 3);

    typeInto(*screen.animationInputText, "calm");
    press("Add/Update");
    // A name not in the list is appended at its end and starts with zero offsets.
    EXPECT_EQ(runtime::toString(Dynamic(screen.animationArray)), "[talk,happy,worried,calm]");
    EXPECT_EQ(runtime::toString(field(entry("calm"), "idle_offsets")), "[0,0]");
    typeInto(*screen.animationInputText, "talk");
    press("Remove");
    EXPECT_EQ(runtime::toString(Dynamic(screen.animationArray)), "[happy,worried,calm]");
    // Removal has to reach both the ordered name list and the map of entries; the name field is
    // emptied as well.
    EXPECT_FALSE(screen.character->dialogueAnimations->exists("talk"));
    EXPECT_EQ(screen.animationInputText->get_text(), "");
    typeInto(*screen.animationInputText, "nobody");
    press("Remove");
    // Removing a name that does not exist leaves the list as it was.
    EXPECT_EQ(screen.animationArray->length(), 3);

    // Offsets of the selected expression ("talk" is gone: the keys do nothing until one is chosen).
    tap(KeyCode::A);
    auto& list = *screen.animationDropDown;
    click(*list.header);
    // The header click opened the list, so this one lands one pixel below the header plus half a
    // row, the middle of the first row. With "talk" removed, that row is "happy".
    click(list.x + 20, list.header->y + list.header->get_height() + 1 + flixel::addons::ui::FlxUIDropDownMenu::ROW_HEIGHT * 0.5);
    ASSERT_EQ(screen.curSelectedAnim, std::optional<std::string>("happy"));
    EXPECT_EQ(screen.loopInputText->get_text(), "bf worried talk");
    for (int i = 0; i < 2; ++i) chord(KeyCode::LEFT_SHIFT, KeyCode::A);
    tap(KeyCode::W);
    tap(KeyCode::RIGHT);
    // Worked through: the loop x starts at 4, Shift+A adds 10 twice for 24, and W raises y to 1.
    // The single A pressed while nothing was selected must not count, or x would be 25. The right
    // arrow changes the idle pair alone, taking its x to -1.
    EXPECT_EQ(runtime::toString(field(entry("happy"), "loop_offsets")), "[24,1]");
    EXPECT_EQ(runtime::toString(field(entry("happy"), "idle_offsets")), "[-1,0]");
    EXPECT_EQ(screen.offsetLoopText->get_text(), "Loop: [24,1]");
    EXPECT_EQ(screen.offsetIdleText->get_text(), "Idle: [-1,0]");
    EXPECT_DOUBLE_EQ(screen.ghostLoop->offset().x, 24);
    EXPECT_DOUBLE_EQ(screen.ghostIdle->offset().x, -1);

    // H cycles the ghosts: the blue alone, the red alone, both faint.
    const struct {
        bool loopShown;
        double loopAlpha;
        bool idleShown;
        double idleAlpha;
    } modes[] = {{false, 0.6, true, 1}, {true, 1, false, 0.6}, {true, 0.6, true, 0.6}};
    // A ghost shown alone is opaque, while the hidden one keeps 0.6. The third press returns to
    // the mode the tab opened with, so the cycle has three steps.
    for (const auto& m : modes) {
        tap(KeyCode::H);
        EXPECT_EQ(screen.ghostLoop->visible, m.loopShown);
        EXPECT_DOUBLE_EQ(screen.ghostLoop->get_alpha(), m.loopAlpha);
        EXPECT_EQ(screen.ghostIdle->visible, m.idleShown);
        EXPECT_DOUBLE_EQ(screen.ghostIdle->get_alpha(), m.idleAlpha);
    }
    // One extra press leaves the cycle off its start, so the currentGhosts of 0 checked below must
    // come from the tab change.
    tap(KeyCode::H);
    characterTab();
    EXPECT_EQ(screen.currentGhosts, 0);
    EXPECT_DOUBLE_EQ(screen.ghostLoop->get_alpha(), 0);
    EXPECT_DOUBLE_EQ(screen.mainGroup->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(screen.character->get_alpha(), 1);
    EXPECT_TRUE(screen.animText->visible);
}

// The same keys are pressed while the editor should ignore them and again once it should listen,
// so that an ignored key is told apart from a dead one.
TEST_F(DialogueCharacterEditorTest, TypingAndAnOpenListKeepTheKeysFromTheEditor) {
    DialogueCharacterEditorState& screen = open();
    click(*screen.imageInputText);
    tap(KeyCode::ESCAPE);
    tap(KeyCode::R);
    EXPECT_EQ(stateName(), "states.editors.DialogueCharacterEditorState");
    EXPECT_FALSE(screen.transitioning);
    // Return gives up the field's focus, which the later key presses rely on.
    tap(KeyCode::RETURN);
    EXPECT_FALSE(screen.imageInputText->get_hasFocus());

    animationsTab();
    click(*screen.animationDropDown->header);
    ASSERT_TRUE(screen.animationDropDown->isOpen());
    tap(KeyCode::A);
    EXPECT_EQ(runtime::toString(field(entry("talk"), "loop_offsets")), "[0,0]");
    // A click on an empty part of the screen closes the list; after it the same A key moves the
    // loop x from 0 to 1.
    click(640, 700);
    tap(KeyCode::A);
    EXPECT_EQ(runtime::toString(field(entry("talk"), "loop_offsets")), "[1,0]");

    tap(KeyCode::ESCAPE);
    // Leaving only begins on this frame: the flag is set at once, while the menu appears after the
    // transition and has to be waited for.
    EXPECT_TRUE(screen.transitioning);
    EXPECT_TRUE(waitFor("states.editors.MasterEditorMenu"));
}

TEST_F(DialogueCharacterEditorTest, OnlyAPortraitFileIsOpenedAndTheSaveNameComesFromTheImage) {
    DialogueCharacterEditorState& screen = open();
    // Keeps a reference to the loaded data, so the pointer comparison below fails if a refused
    // file replaces it, even with equal contents.
    const Dynamic before = screen.character->jsonFile;
    const char* refused[] = {
        R"({"image": "Pocklin_Dialogue", "scale": 2, "position": [0, 0], "animations": []})",                           // no side
        R"({"image": "Pocklin_Dialogue", "dialogue_pos": "left", "scale": 2, "position": [0, 0]})",                     // no expressions
        R"({"image": "Pocklin_Dialogue", "dialogue_pos": "left", "scale": 2, "position": [0], "animations": []})",      // half a position
        R"({"image": "Pocklin_Dialogue", "dialogue_pos": "left", "scale": "big", "position": [0, 0], "animations": []})",  // no number
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        folder->write("picked.json", text);
        // The prepared answer must exist before loadCharacter asks for a file, and the block
        // limits it to this one case.
        support::AnsweringDialog answer({Kind::Selected, (folder->root() / "picked.json").string(), ""});
        screen.loadCharacter();
        EXPECT_EQ(screen.character->jsonFile.anonPtr(), before.anonPtr());
        EXPECT_EQ(screen.imageInputText->get_text(), "BF_Dialogue");
    }

    // An unknown key such as "mood" and an expression without offset lists do not stop a file from
    // being opened.
    folder->write("picked.json", R"({"image": "Pocklin_Dialogue", "dialogue_pos": "center", "position": [40, -10], "scale": 0.8, "mood": 1,
        "animations": [{"anim": "talk", "loop_name": "pocklin talk talk", "idle_name": "pocklin talk idle"}]})");
    {
        support::AnsweringDialog answer({Kind::Selected, (folder->root() / "picked.json").string(), ""});
        screen.loadCharacter();
    }
    EXPECT_EQ(screen.imageInputText->get_text(), "Pocklin_Dialogue");
    EXPECT_TRUE(screen.centerCheckbox->get_checked());
    EXPECT_DOUBLE_EQ(screen.xStepper->get_value(), 40);
    EXPECT_DOUBLE_EQ(screen.scaleStepper->get_value(), 0.8);
    EXPECT_EQ(runtime::toString(Dynamic(screen.animationArray)), "[talk]");
    // The ghost must point at the very same data object as the portrait; one still holding the
    // earlier file would show the old picture.
    EXPECT_EQ(screen.ghostLoop->jsonFile.anonPtr(), screen.character->jsonFile.anonPtr());
    EXPECT_EQ(screen.character->animation().get_name(), "talk");

    // The proposed name is the image's in lower case, without spaces and without the part from the
    // underscore on: "Mentor Mad_alt" becomes "mentormad". An empty image leaves just the
    // extension.
    const std::pair<const char*, const char*> names[] = {{"Mentor Mad_alt", "mentormad.json"}, {"", ".json"}, {" Solo ", "solo.json"}};
    for (const auto& [image, proposed] : names) {
        typeInto(*screen.imageInputText, image);
        // The dialog is cancelled, so the test reads the name that was proposed and expects no
        // file object to be left over.
        support::AnsweringDialog answer({Kind::Cancelled, "", ""});
        screen.saveCharacter();
        EXPECT_EQ(answer.proposed, proposed) << image;
        EXPECT_EQ(screen._file, nullptr);
    }
}

// Only line feeds are dropped, so the carriage return of "\r\n" stays in the result. A prefix
// ending in "V" loses that letter, one without it is kept whole, and the default adds nothing.
TEST_F(DialogueCharacterEditorTest, ClipboardAddJoinsThePrefixAndTheClipboardWithoutLineFeeds) {
    open();
    lime::system::Clipboard::set_text("one\ntwo\r\nthree");
    EXPECT_EQ(DialogueCharacterEditorState::ClipboardAdd("Ctrl+V"), "Ctrl+onetwo\rthree");
    EXPECT_EQ(DialogueCharacterEditorState::ClipboardAdd(), "onetwo\rthree");
    EXPECT_EQ(DialogueCharacterEditorState::ClipboardAdd("x"), "xonetwo\rthree");
}

}  // namespace
