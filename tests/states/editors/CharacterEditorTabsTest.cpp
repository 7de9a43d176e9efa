// The character editor's tabs and files: the character file's text, the save dialog's
// outcomes, the side guess, the character list, the widgets' reactions, the animation
// fields and the ghost, for sheet and atlas characters.
#include <gtest/gtest.h>

#include <filesystem>

#include "animatlas/AtlasSprite.h"
#include "animatlas/animate/FlxAnim.h"
#include "backend/CoolUtil.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUIFileDialog.h"
#include "flixel/animation/FlxAnimation.h"
#include "openfl/geom/ColorTransform.h"
#include "states/editors/CharacterEditorFixture.h"

namespace {

using chareditor::CharacterEditorTest;
using runtime::Dynamic;
using states::editors::CharacterEditorState;
using states::play::field;

// Sets the editor's text fields directly but clicks its real buttons, so the handlers run as they
// do for a user without the slow typing.
class CharacterEditorTabs : public CharacterEditorTest {
protected:
    // The name must be that of an existing tab, since the result is dereferenced. Clicks land by
    // screen position, so the tests bring the Animations tab to the front with clickTab before
    // they use its buttons.
    flixel::addons::ui::FlxUI& page(const flixel::addons::ui::FlxUITabMenu& menu, const char* name) { return *menu.getGroup(name); }
    // Raises the value by one step of that stepper, such as 0.1 for the scale and the sing
    // duration, 10 for the x position and 20 for a health colour.
    void plus(const flixel::addons::ui::FlxUINumericStepper& stepper) { click(*stepper.button_plus); }
    // Shows how the typed indices were parsed, since it reads the list stored in the animation's
    // record and not the text field.
    std::string indicesOf(const std::string& anim) { return runtime::toString(field(record(anim), "indices")); }
    // Adds or updates an animation through the tab's fields and button.
    void addAnimation(const std::string& anim, const std::string& name, const std::string& indices) {
        // All three fields are written each time because they keep what the last call or selection
        // left in them. The frame rate and loop widgets are not touched, so their present values
        // go into the animation.
        CharacterEditorState& e = editor();
        e.animationInputText->set_text(anim);
        e.animationNameInputText->set_text(name);
        e.animationIndicesInputText->set_text(indices);
        click(button(page(*e.UI_characterbox, "Animations"), "Add/Update"));
    }
    // Removal goes by the name in the animation field, so the other fields can keep whatever they
    // hold.
    void removeAnimation(const std::string& anim) {
        editor().animationInputText->set_text(anim);
        click(button(page(*editor().UI_characterbox, "Animations"), "Remove"));
    }
};

// Uses plain TEST because the guess is a static function of the name and needs no running game.
TEST(CharacterEditorSide, TheNameGuessesTheSide) {
    // True means opponent. Some names set one rule against another: bf-opponent and bf-gf begin
    // like a player and gf-player ends like one, yet all three count as opponents. BF shows that
    // case matters.
    const std::pair<const char*, bool> cases[] = {
        {"bf", false},          {"bf-car", false}, {"gunner-player", false}, {"bf-dead", false}, {"bf-opponent", true},
        {"gf-player", true},    {"dad", true},     {"gf", true},             {"BF", true},       {"bf-gf", true},
    };
    // The name is printed on a failure to tell which pair broke, and the loop still goes on to the
    // rest.
    for (const auto& [name, opponent] : cases) EXPECT_EQ(CharacterEditorState::predictCharacterIsNotPlayer(name), opponent) << name;
}

TEST_F(CharacterEditorTabs, TheFileIsWrittenWithEveryKeyItReadAndTheEditorsValues) {
    // Holds a key the editor has no widget for, "extra", and leaves out vocals_file and
    // _editor_isPlayer. The written text must keep the first and fill in the other two, as null
    // and false.
    folder->write("mods/characters/tiny.json", R"({"animations": [{"anim": "idle", "name": "opponent idle dance", "fps": 24, "loop": false,
        "indices": [], "offsets": [1, 2], "extra": "kept"}], "image": "characters/OPPONENT", "scale": 0.5, "sing_duration": 6,
        "healthicon": "dad", "position": [0, 0], "camera_position": [0, 0], "flip_x": false, "no_antialiasing": false,
        "healthbar_colors": [1, 2, 3]})");
    CharacterEditorState& screen = open("tiny");
    // The timing and scale steppers start at the file's values.
    EXPECT_EQ(screen.singDurationStepper->get_value(), 6);
    EXPECT_EQ(screen.scaleStepper->get_value(), 0.5);
    EXPECT_EQ(screen.character->singDuration, 6);
    EXPECT_EQ(screen.character->jsonScale, 0.5);
    // Compares the whole text, so key order, tabs and number format all count: 6 must not turn
    // into 6.0, and an empty list stays on one line while a filled one is spread over several.
    EXPECT_EQ(screen.characterFileText(),
              "{\n\t\"animations\": [\n\t\t{\n\t\t\t\"anim\": \"idle\",\n\t\t\t\"name\": \"opponent idle dance\",\n\t\t\t\"fps\": 24,\n"
              "\t\t\t\"loop\": false,\n\t\t\t\"indices\": [],\n\t\t\t\"offsets\": [\n\t\t\t\t1,\n\t\t\t\t2\n\t\t\t],\n"
              "\t\t\t\"extra\": \"kept\"\n\t\t}\n\t],\n\t\"vocals_file\": null,\n\t\"no_antialiasing\": false,\n"
              "\t\"image\": \"characters/OPPONENT\",\n\t\"position\": [\n\t\t0,\n\t\t0\n\t],\n\t\"healthicon\": \"dad\",\n"
              "\t\"flip_x\": false,\n\t\"healthbar_colors\": [\n\t\t1,\n\t\t2,\n\t\t3\n\t],\n\t\"camera_position\": [\n\t\t0,\n\t\t0\n\t],\n"
              "\t\"sing_duration\": 6,\n\t\"scale\": 0.5,\n\t\"_editor_isPlayer\": false\n}");

    plus(*screen.singDurationStepper);
    EXPECT_DOUBLE_EQ(screen.character->singDuration, 6.1);
    // Reloading goes back to the file, so the 6.1 just set is dropped and the stepper shows 6
    // again.
    click(button(page(*screen.UI_box, "Settings"), "Reload Char"));
    EXPECT_EQ(screen.singDurationStepper->get_value(), 6);
    EXPECT_EQ(screen.scaleStepper->get_value(), 0.5);

    // A player drawn flipped whose file does not flip.
    click(*screen.check_player);
    // Changing the side turns the drawn sprite, but flip_x in the text keeps the file's own false.
    // Writing the drawn value instead would turn the character round on the next load.
    EXPECT_TRUE(screen.character->isPlayer);
    EXPECT_TRUE(screen.character->get_flipX());
    const std::string text = screen.characterFileText();
    EXPECT_NE(text.find("\"flip_x\": false"), std::string::npos);
    EXPECT_NE(text.find("\"_editor_isPlayer\": true"), std::string::npos);
}

// Opened on a file whose every field differs from the editor's defaults, every field of both
// tabs shows the file's value, and a step of a stepper goes from there into what is saved.
TEST_F(CharacterEditorTabs, EveryFieldShowsTheLoadedFilesValueOnOpen) {
    // Picks values away from the usual ones, including a negative position and a different number
    // in each colour channel, so a field left unfilled or filled from its neighbour shows up.
    folder->write("mods/characters/odd.json", R"({"animations": [{"anim": "idle", "name": "opponent idle dance", "fps": 30, "loop": true,
        "indices": [1, 2], "offsets": [1, 2]}, {"anim": "singLEFT", "name": "opponent left", "fps": 12, "loop": false, "indices": [],
        "offsets": [0, 0]}], "image": "characters/OPPONENT", "scale": 2, "sing_duration": 6, "healthicon": "dad", "vocals_file": "tune",
        "position": [30, -40], "camera_position": [50, 60], "flip_x": true, "no_antialiasing": true, "healthbar_colors": [10, 20, 30],
        "_editor_isPlayer": true})");
    CharacterEditorState& screen = open("odd");
    EXPECT_EQ(screen.imageInputText->get_text(), "characters/OPPONENT");
    EXPECT_EQ(screen.healthIconInputText->get_text(), "dad");
    EXPECT_EQ(screen.vocalsInputText->get_text(), "tune");
    EXPECT_EQ(screen.singDurationStepper->get_value(), 6);
    EXPECT_EQ(screen.scaleStepper->get_value(), 2);
    EXPECT_TRUE(screen.flipXCheckBox->get_checked());
    EXPECT_TRUE(screen.noAntialiasingCheckBox->get_checked());
    EXPECT_TRUE(screen.check_player->get_checked());
    EXPECT_EQ(screen.positionXStepper->get_value(), 30);
    EXPECT_EQ(screen.positionYStepper->get_value(), -40);
    EXPECT_EQ(screen.positionCameraXStepper->get_value(), 50);
    EXPECT_EQ(screen.positionCameraYStepper->get_value(), 60);
    EXPECT_EQ(screen.healthColorStepperR->get_value(), 10);
    EXPECT_EQ(screen.healthColorStepperG->get_value(), 20);
    EXPECT_EQ(screen.healthColorStepperB->get_value(), 30);
    // The label is optional, so value_or turns a missing selection into a failed comparison.
    EXPECT_EQ(screen.animationDropDown->get_selectedLabel().value_or(""), "idle");
    EXPECT_EQ(screen.animationInputText->get_text(), "idle");
    EXPECT_EQ(screen.animationNameInputText->get_text(), "opponent idle dance");
    // The list [1, 2] is shown joined by commas, the same form that addAnimation types in.
    EXPECT_EQ(screen.animationIndicesInputText->get_text(), "1,2");
    EXPECT_EQ(screen.animationFramerate->get_value(), 30);
    EXPECT_TRUE(screen.animationLoopCheckBox->get_checked());
    // The step has to start at the loaded 2 and give 2.1; a stepper still standing at 1 would send
    // 1.1 to the character and into the file.
    plus(*screen.scaleStepper);
    EXPECT_DOUBLE_EQ(screen.character->jsonScale, 2.1);
    EXPECT_NE(screen.characterFileText().find("\"scale\": 2.1"), std::string::npos);
}

TEST_F(CharacterEditorTabs, TheSaveDialogIsOneAtATimeAndACancelAllowsTheNext) {
    CharacterEditorState& screen = open("dad");
    // The reference is kept because the same button is clicked again after the first dialog has
    // been cancelled.
    flixel::ui::FlxButton& save = button(page(*screen.UI_characterbox, "Character"), "Save Character");
    click(save);
    auto* first = flixel::addons::ui::FlxUIFileDialog::current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameField->get_text(), "dad.json");
    const auto dialogFile = screen._file;
    // Asks for a second save while the dialog is open, by calling the method directly. Both the
    // file object and the dialog must stay the very same ones, which is why pointers are compared.
    screen.saveCharacter();
    EXPECT_EQ(screen._file, dialogFile);
    EXPECT_EQ(flixel::addons::ui::FlxUIFileDialog::current(), first);
    // Cancelling has to clear _file as well as close the dialog, since a _file still set would
    // stand for a save in progress.
    click(*first->cancelButton);
    EXPECT_EQ(screen._file, nullptr);
    EXPECT_EQ(flixel::addons::ui::FlxUIFileDialog::current(), nullptr);
    click(save);
    EXPECT_NE(screen._file, nullptr);
    ASSERT_NE(flixel::addons::ui::FlxUIFileDialog::current(), nullptr);
    // Closes the dialog before the test ends, because current() belongs to the dialog class and
    // not to this editor.
    click(*flixel::addons::ui::FlxUIFileDialog::current()->cancelButton);
}

TEST_F(CharacterEditorTabs, AFolderInTheCharactersNameIsNotProposedToTheDialog) {
    CharacterEditorState& screen = open("../../outside");
    // Opaque black is the tint of the character shown when no file was read for the name.
    EXPECT_EQ(screen.character->get_color(), static_cast<int32_t>(0xFF000000));  // nothing read out there
    click(button(page(*screen.UI_characterbox, "Character"), "Save Character"));
    ASSERT_NE(flixel::addons::ui::FlxUIFileDialog::current(), nullptr);
    // Only the part after the last slash is proposed: "../../outside" gives "outside.json".
    EXPECT_EQ(flixel::addons::ui::FlxUIFileDialog::current()->nameField->get_text(), "outside.json");
    click(*flixel::addons::ui::FlxUIFileDialog::current()->cancelButton);
}

TEST_F(CharacterEditorTabs, TheListHoldsListedNamesThenCharacterFilesOnceEachAndRefusesAMissingOne) {
    // The three names cover different cases: dad is listed and also has a file, so it must appear
    // once; ghostly is listed without a file; Kite, written below, has a file but is not listed,
    // and its extension is in capitals.
    folder->write("mods/data/characterList.txt", "zed\ndad\nghostly\n");
    folder->write("mods/characters/Kite.JSON", R"({"image": "characters/OPPONENT", "animations": []})");
    CharacterEditorState& screen = open("dad");
    std::vector<std::string> names;
    for (const Dynamic& n : screen.characterList->items) names.push_back(runtime::toString(n));
    ASSERT_GE(names.size(), 4u);
    // The listed names come first and in the order of the list file, unsorted.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"zed", "dad", "ghostly"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "dad"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Kite"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "bf"), 1);

    // "ghostly" has no file: nothing changes and the list shows the edited character again.
    click(*screen.charDropDown->header);
    // Rows are 18 px high and start under the header, so 18 * 2 + 9 = 45 px down is the middle of
    // the third row, "ghostly".
    click(screen.charDropDown->header->x + 10, screen.charDropDown->header->y + screen.charDropDown->header->get_height() + 18 * 2 + 9);
    EXPECT_EQ(screen._char, "dad");
    EXPECT_EQ(screen.charDropDown->get_selectedLabel(), "dad");
    EXPECT_EQ(screen.character->curCharacter, "dad");
}

TEST_F(CharacterEditorTabs, TheSideSwitchesBackAndForthWithoutMovingTheCamera) {
    CharacterEditorState& screen = open("dad");
    objects::Character& dad = *screen.character;
    // Keeps the starting values to compare with exactly after two switches; a position that
    // drifted by a fraction would fail.
    const double x = dad.x, y = dad.y, scrollX = flixel::FlxG::camera()->scroll().x;
    const bool flip = dad.get_flipX();
    click(*screen.check_player);
    EXPECT_TRUE(dad.isPlayer);
    // A player stands at the player's base point plus the offset from the character's own file.
    EXPECT_EQ(dad.x, screen.bfPosition->x + states::play::element(dad.positionArray, 0));
    EXPECT_NE(dad.get_flipX(), flip);
    click(*screen.check_player);
    EXPECT_FALSE(dad.isPlayer);
    EXPECT_EQ(dad.get_flipX(), flip);
    EXPECT_EQ(dad.x, x);
    EXPECT_EQ(dad.y, y);
    EXPECT_EQ(flixel::FlxG::camera()->scroll().x, scrollX);
}

TEST_F(CharacterEditorTabs, TheCharacterTabsFieldsAndSteppersReachTheCharacter) {
    CharacterEditorState& screen = open("dad");
    objects::Character& dad = *screen.character;

    // Typed key by key and not set directly, so the field's change handler runs and passes the
    // name on to the character and its icon.
    typeInto(*screen.healthIconInputText, "bf");
    EXPECT_EQ(dad.healthIcon, "bf");
    EXPECT_EQ(screen.healthIcon->getCharacter(), "bf");

    const double x = dad.x, scrollX = flixel::FlxG::camera()->scroll().x;
    plus(*screen.positionXStepper);
    // Moving the character must not drag the view along; only the camera steppers below do that.
    EXPECT_EQ(dad.x, x + 10);
    EXPECT_EQ(flixel::FlxG::camera()->scroll().x, scrollX);
    plus(*screen.positionCameraXStepper);
    const flixel::FlxSprite& pointer = *screen.cameraFollowPointer;
    // The view is centred on the pointer: its middle less 640, half of the 1280 px width.
    EXPECT_NEAR(flixel::FlxG::camera()->scroll().x, pointer.x + pointer.get_width() / 2 - 640, 1e-9);

    for (int i = 0; i < 3; ++i) plus(*screen.healthColorStepperB);  // 206 + 60, held at 255
    EXPECT_EQ(runtime::toInt(dad.healthColorArray.arrayPtr()->get(2)), 255);
    // The lowest byte of the bar's colour is blue, so the bar must follow the clamped value too.
    EXPECT_EQ(static_cast<uint32_t>(screen.healthBar->leftBar->get_color()) & 0xFF, 255u);
    click(button(page(*screen.UI_characterbox, "Character"), "Get Icon Color"));
    const auto icon = static_cast<uint32_t>(backend::CoolUtil::dominantColor(screen.healthIcon));
    // The colour is packed as ARGB: red is in bits 16 to 23 and green in bits 8 to 15. The shift
    // binds tighter than the mask, so no brackets are needed.
    EXPECT_EQ(runtime::toInt(dad.healthColorArray.arrayPtr()->get(0)), static_cast<int32_t>(icon >> 16 & 0xFF));
    EXPECT_EQ(screen.healthColorStepperG->get_value(), icon >> 8 & 0xFF);

    // A typed image path changes nothing until a reload; one out of the content trees loads nothing.
    const std::filesystem::path sheets = folder->root() / "mods" / "images" / "characters";
    // Copies the sheet and its XML under another name, so that a reload from the new path gives a
    // frames object that can be told from the old one.
    std::filesystem::create_directories(sheets);
    for (const char* ext : {".png", ".xml"})
        std::filesystem::copy_file(folder->root() / "assets" / "shared" / "images" / "characters" / (std::string("OPPONENT") + ext),
                                   sheets / (std::string("copy") + ext));
    const auto frames = dad.get_frames();
    typeInto(*screen.imageInputText, "characters/copy");
    EXPECT_EQ(dad.imageFile, "characters/copy");
    EXPECT_EQ(dad.get_frames(), frames);
    // A change of scale reloads the image, which is when the path typed earlier takes effect. The
    // scale goes from 1 to 1.1 and the idle animation is kept.
    plus(*screen.scaleStepper);
    EXPECT_NE(dad.get_frames(), frames);
    EXPECT_DOUBLE_EQ(dad.scale().x, 1.1);
    EXPECT_EQ(dad.getAnimationName(), "idle");
    // The path climbs out of the content folders, so the reload finds no picture and leaves the
    // character with null frames.
    screen.imageInputText->set_text("../../../../etc/hostname");
    click(button(page(*screen.UI_characterbox, "Character"), "Reload Image"));
    EXPECT_EQ(dad.get_frames(), nullptr);
    driver->step(3);  // and the next frames draw without it

    click(*screen.flipXCheckBox);
    EXPECT_TRUE(dad.originalFlipX);
    EXPECT_TRUE(dad.get_flipX());
    // The character holds both the setting and its effect, and they are opposites: ticking the box
    // sets noAntialiasing and clears antialiasing.
    click(*screen.noAntialiasingCheckBox);
    EXPECT_TRUE(dad.noAntialiasing);
    EXPECT_FALSE(dad.antialiasing);
    click(*screen.noAntialiasingCheckBox);
    EXPECT_TRUE(dad.antialiasing);
}

TEST_F(CharacterEditorTabs, AnimationsAreAddedUpdatedAndRemovedByTheirFields) {
    CharacterEditorState& screen = open("dad");
    // Brings the second of the two tabs, Animations, to the front so that its buttons can be
    // clicked.
    clickTab(*screen.UI_characterbox, 1, 2);
    // Four pieces between commas give just two indices, [3,0], and so an animation of two frames.
    // A new animation starts with offsets [0,0].
    addAnimation("odd", "opponent idle dance", "3,,x,-1");
    EXPECT_EQ(indicesOf("odd"), "[3,0]");
    EXPECT_EQ(screen.character->animation().get_curAnim()->frameList().size(), 2u);
    EXPECT_EQ(runtime::toString(field(record("odd"), "offsets")), "[0,0]");
    addAnimation("whole", "opponent idle dance", "7");  // no comma: the whole prefix
    EXPECT_EQ(indicesOf("whole"), "[]");
    // With an empty index list the animation takes all 14 frames whose names begin with the
    // prefix.
    EXPECT_EQ(screen.character->animation().get_curAnim()->frameList().size(), 14u);

    // An update keeps the offsets, moves to the end and is selected.
    field(record("singLEFT"), "offsets").arrayPtr()->items = {Dynamic(5), Dynamic(6)};
    // The offsets were changed in the record beforehand, so [5,6] afterwards shows that the update
    // carried them over and did not start again from zero.
    addAnimation("singLEFT", "opponent NOTE LEFT", "0,1");
    EXPECT_EQ(animNames().back(), "singLEFT");
    EXPECT_EQ(runtime::toString(field(record("singLEFT"), "offsets")), "[5,6]");
    EXPECT_EQ(screen.curAnim, static_cast<int32_t>(animNames().size()) - 1);
    EXPECT_EQ(line(screen.curAnim), "singLEFT: [5,6]");
    // Opaque green marks the selected line. The members are held by a general type, so the cast is
    // needed to reach the text's colour.
    EXPECT_EQ(dynamic_cast<flixel::text::FlxText*>(screen.animsTxtGroup->members[screen.curAnim].get())->get_color(),
              static_cast<int32_t>(0xFF00FF00));
    // An update moves curAnim but not the drop-down, whose label still reads idle; the pick below
    // goes through the list itself.
    EXPECT_EQ(screen.animationDropDown->get_selectedLabel().value_or(""), "idle");

    // Picking from the list fills the fields.
    click(*screen.animationDropDown->header);
    const auto& header = *screen.animationDropDown->header;
    // Aims at the middle of the last row, where singLEFT now stands: one 18 px row for each
    // animation before it, and 9 px more.
    click(header.x + 10, header.y + header.get_height() + 18 * (animNames().size() - 1) + 9);
    EXPECT_EQ(screen.animationIndicesInputText->get_text(), "0,1");
    EXPECT_EQ(screen.animationNameInputText->get_text(), "opponent NOTE LEFT");

    removeAnimation("nothing");
    const size_t count = animNames().size();
    EXPECT_EQ(animNames().size(), count);
    // animNames returns a fresh vector, so removing animations inside the loop does not disturb
    // the names it walks over.
    for (const std::string& anim : animNames()) removeAnimation(anim);
    EXPECT_TRUE(animNames().empty());
    EXPECT_EQ(screen.animationDropDown->get_selectedLabel(), "NO ANIMATIONS");
    // The read-out is refreshed as frames run, and these steps also show that the editor keeps
    // going with no animation left.
    driver->step(3);
    EXPECT_EQ(screen.frameAdvanceText->get_text(), "ERROR: No Animation Found");
}

TEST_F(CharacterEditorTabs, AGhostHoldsTheFrameItWasMadeOn) {
    CharacterEditorState& screen = open("dad");
    EXPECT_FALSE(screen.ghost->visible);
    // The editor opens on the last frame, so the first press wraps to 0 and the next three lead to
    // 3.
    for (int i = 0; i < 4; ++i) tap(KeyCode::D);  // idle, frame 3
    clickTab(*screen.UI_box, 0, 2);
    click(button(page(*screen.UI_box, "Ghost"), "Make Ghost"));
    // Moves the character to another animation and lets ten frames pass, so a ghost that shared
    // its animation or kept playing would no longer be at idle, frame 3.
    tap(KeyCode::S);
    ASSERT_EQ(screen.character->getAnimationName(), "singLEFT");
    driver->step(10);
    EXPECT_TRUE(screen.ghost->visible);
    EXPECT_DOUBLE_EQ(screen.ghost->get_alpha(), 0.6);
    EXPECT_EQ(screen.ghost->animation().get_name(), "idle");
    EXPECT_EQ(screen.ghost->animation().get_curAnim()->get_curFrame(), 3);
    EXPECT_EQ(screen.ghost->x, screen.character->x);

    // "Highlight Ghost" brightens it.
    auto& ghostPage = page(*screen.UI_box, "Ghost");
    flixel::addons::ui::FlxUICheckBox* highlight = nullptr;
    // Keeps the first check box found on the page; the other members fail the cast and give null.
    for (const auto& m : ghostPage.members()) highlight = highlight ? highlight : dynamic_cast<flixel::addons::ui::FlxUICheckBox*>(m.get());
    ASSERT_NE(highlight, nullptr);
    click(*highlight);
    // The highlight adds 125 to the red channel and leaves the alpha at 0.6; the second click
    // takes it back to 0.
    EXPECT_EQ(screen.ghost->get_colorTransform()->redOffset, 125);
    EXPECT_DOUBLE_EQ(screen.ghost->get_alpha(), 0.6);
    click(*highlight);
    EXPECT_EQ(screen.ghost->get_colorTransform()->redOffset, 0);
}

TEST_F(CharacterEditorTabs, AnAtlasCharacterTakesSymbolsAndGetsAnAtlasGhost) {
    CharacterEditorState& screen = open("pocklin2");
    objects::Character& pocklin = *screen.character;
    // Ends the test here if the character is a sheet one, because the atlas is dereferenced below.
    ASSERT_TRUE(pocklin.isAnimateAtlas);
    clickTab(*screen.UI_characterbox, 1, 2);
    addAnimation("partial", "pocklin2 sing", "");  // the first symbol whose name begins so
    EXPECT_EQ(pocklin.getAnimationName(), "partial");
    EXPECT_TRUE(pocklin.atlas->anim->animsMap->exists(Dynamic("partial")));
    addAnimation("picked", "pocklin2 idle", "0,2");
    EXPECT_TRUE(pocklin.atlas->anim->animsMap->exists(Dynamic("picked")));
    // Two indices were typed, so the animation now playing is two frames long and not the length
    // of the whole symbol.
    EXPECT_EQ(pocklin.atlas->anim->get_length(), 2);

    clickTab(*screen.UI_characterbox, 0, 2);
    // The reload must build the added animations again and go back to the one that was playing,
    // "picked".
    click(button(page(*screen.UI_characterbox, "Character"), "Reload Image"));
    EXPECT_TRUE(pocklin.isAnimateAtlas);
    EXPECT_EQ(pocklin.getAnimationName(), "picked");

    clickTab(*screen.UI_box, 0, 2);
    click(button(page(*screen.UI_box, "Ghost"), "Make Ghost"));
    ASSERT_TRUE(screen.animateGhost);
    EXPECT_TRUE(screen.animateGhost->visible);
    // Only one kind of ghost is shown at a time: the atlas ghost appears and the sheet ghost stays
    // hidden.
    EXPECT_FALSE(screen.ghost->visible);
    EXPECT_EQ(screen.animateGhostImage, "characters/pocklin2");
    // The atlas ghost sits directly before the sheet ghost among the state's members. Members are
    // drawn in order, so this place decides what covers it.
    EXPECT_EQ(screen.indexOf(screen.animateGhost) + 1, screen.indexOf(screen.ghost));
    // Lets the new ghost go through a few updates and draws.
    driver->step(3);
}

}  // namespace
