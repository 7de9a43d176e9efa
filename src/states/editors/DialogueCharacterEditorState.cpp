/*
 * Builds the dialogue portrait editor and keeps its widgets, the portrait and two tinted ghosts in
 * step with one portrait record. create() makes the cameras, sprites and labels first and the tab
 * boxes last, because the boxes read the portrait's record. Checkbox callbacks, getEvent() and the
 * animation buttons write into that record, and reloadCharacter() or reloadAllAnimations() then
 * brings the three portraits up to date. Loading puts another record in its place and runs the
 * same refreshes, while saving writes the record out. The block at the end describes the class to
 * the runtime by name.
 */
#include "states/editors/DialogueCharacterEditorState.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "cutscenes/DialogueBoxLumen.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/ui/FlxButton.h"
#include "lime/system/Clipboard.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/DialogueBubble.h"
#include "states/editors/EditorTabs.h"
#include "states/editors/EditorWidgets.h"

namespace states::editors {

using cutscenes::DialogueCharacter;
using flixel::FlxG;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using runtime::StringTools;
using states::play::field;

// changeTab() swaps this text with TIP_TEXT_OFFSET. The keys named in both are handled in update()
// and moveOffsets(), so a changed key needs its text changed too.
std::string DialogueCharacterEditorState::TIP_TEXT_MAIN =
    "JKLI - Move camera (Hold Shift to move 4x faster)\n\t\nQ/E - Zoom out/in\n\t\nR - Reset Camera\n\t\nH - Toggle Speech Bubble\n\t\nSpace - "
    "Reset text";
std::string DialogueCharacterEditorState::TIP_TEXT_OFFSET =
    "JKLI - Move camera (Hold Shift to move 4x faster)\n\t\nQ/E - Zoom out/in\n\t\nR - Reset Camera\n\t\nH - Toggle Ghosts\n\t\nWASD - Move "
    "Looping animation offset (Red)\n\t\nArrow Keys - Move Idle/Finished animation offset (Blue)\n\t\nHold Shift to move offsets 10x faster";
std::string DialogueCharacterEditorState::DEFAULT_TEXT = "Lorem ipsum dolor sit amet";

namespace {

// A value that is no record is left alone and the write is dropped without an error.
// addOrUpdateAnimation() finds that out by reading its list back after the write.
void setField(const Dynamic& record, const char* name, const Dynamic& value) {
    if (record.isAnon() || record.isObject()) runtime::setField(record, name, value);
}

// Names are compared without surrounding blanks because the name typed in the editor is trimmed as
// well: an entry called " happy " matches "happy".
std::string trimmedAnim(const Dynamic& entry) { return StringTools::trim(play::text(field(entry, "anim"))); }

// Whether the editor can show a portrait file: a sheet name, a scale, a position of two
// numbers and a list of expressions. A file without them leaves the record being edited.
bool showable(const Dynamic& record) {
    const Dynamic position = field(record, "position");
    const runtime::ArrayObj* pair = position.arrayPtr();
    // The pair is tested for null before its size and elements are read. An empty expression list
    // passes, so code that takes the first expression has to check the length itself.
    return field(record, "image").isString() && field(record, "scale").isNumber() && field(record, "animations").isArray() && pair &&
           pair->items.size() >= 2 && pair->items[0].isNumber() && pair->items[1].isNumber();
}

}  // namespace

void DialogueCharacterEditorState::create() {
    backend::GameOverlays::takeCrtOffForEditor();
    camGame = initGreyCamera();
    camHUD = runtime::make<flixel::FlxCamera>();
    // A clear background lets the portrait's camera show through beneath the HUD.
    camHUD->bgColor = 0;
    // With false the camera is not a default draw target: an object appears on it only after
    // setCameras() names it, which is why the labels and tab boxes below do so.
    FlxG::cameras()->add(camHUD, false);

    // Draw order follows the order of adding: the portrait's group, then the bubble's group over
    // it, then the ghosts. Both groups use camGame, so the zoom keys act on the bubble as well as
    // on the portrait.
    mainGroup = runtime::make<flixel::group::FlxSpriteGroup>();
    mainGroup->setCameras({camGame});
    hudGroup = runtime::make<flixel::group::FlxSpriteGroup>();
    hudGroup->setCameras({camGame});
    add(mainGroup);
    add(hudGroup);

    character = runtime::make<DialogueCharacter>(0, 0, DialogueCharacter::DEFAULT_CHARACTER);
    character->scrollFactor().set(0, 0);
    mainGroup->add(character);

    // Makes a tinted copy of the portrait on the same record. It starts at alpha 0 and changeTab()
    // raises it to 0.6 on the Animations tab. It is added to the state and not to mainGroup, so
    // update() has to copy the portrait's position to it.
    auto ghost = [this](int32_t tint) {
        auto copy = runtime::make<DialogueCharacter>(0, 0, DialogueCharacter::DEFAULT_CHARACTER);
        copy->scrollFactor().set(0, 0);
        copy->set_alpha(0);
        copy->set_color(tint);
        copy->isGhost = true;
        copy->jsonFile = character->jsonFile;
        copy->setCameras({camGame});
        add(copy);
        return copy;
    };
    // Red is the talking animation and blue the idle one, as TIP_TEXT_OFFSET tells the user. The
    // casts are there because these colour values are larger than an int32_t can hold as positive
    // numbers.
    ghostLoop = ghost(static_cast<int32_t>(0xFFFF0000));
    ghostIdle = ghost(static_cast<int32_t>(0xFF0000FF));

    box = DialogueBubble::make();
    hudGroup->add(box);

    // Puts the label on the HUD camera, where panning and zooming the portrait do not move it. The
    // caller still has to add it to the state.
    auto hudText = [this](double x, double y, double width, int32_t size, const char* align) {
        auto text = outlinedText(x, y, width, "", size, align);
        text->setCameras({camHUD});
        return text;
    };
    tipText = hudText(10, 10, FlxG::width - 20, 16, "right");
    tipText->set_text(TIP_TEXT_MAIN);
    add(tipText);
    offsetLoopText = hudText(10, 10, 0, 32, "left");
    offsetLoopText->visible = false;
    add(offsetLoopText);
    offsetIdleText = hudText(10, 46, 0, 32, "left");
    offsetIdleText->visible = false;
    add(offsetIdleText);
    animText = hudText(10, 22, FlxG::width - 20, 24, "left");
    add(animText);

    // This needs the portrait, both ghosts and the labels, since it fills in the counter and
    // offset texts; updateTextBox() needs the bubble. Neither call may move above the code that
    // makes those objects.
    reloadCharacter();
    updateTextBox();

    daText = runtime::make<objects::TypedAlphabet>(cutscenes::DialogueBoxLumen::DEFAULT_TEXT_X, cutscenes::DialogueBoxLumen::DEFAULT_TEXT_Y, "", 0.05, false);
    daText->setScale(0.7, 0.7);
    daText->set_text(DEFAULT_TEXT);
    // Added to the group after the bubble so that the letters are drawn over it.
    hudGroup->add(daText);

    addEditorBox();
    FlxG::mouse()->set_visible(true);
    // Has to follow addEditorBox(), which creates the three checkboxes that this call ticks from
    // the record.
    updateCharTypeBox();
    MusicBeatState::create();
}

void DialogueCharacterEditorState::addEditorBox() {
    using flixel::addons::ui::FlxUITabMenu;
    UI_typebox = runtime::make<FlxUITabMenu>(nullptr, tabList({"Character Type"}), true);
    UI_typebox->setCameras({camHUD});
    UI_typebox->resize(120, 180);
    UI_typebox->set_x(900);
    // The height is read back after resize(), so the two calls must stay in this order for the box
    // to end 50 pixels above the bottom edge.
    UI_typebox->set_y(FlxG::height - UI_typebox->get_height() - 50);
    UI_typebox->scrollFactor().set(0, 0);
    addTypeUI();
    add(UI_typebox);

    UI_mainbox = runtime::make<FlxUITabMenu>(nullptr, tabList({"Animations", "Character"}), true);
    UI_mainbox->setCameras({camHUD});
    UI_mainbox->resize(200, 250);
    // The main box starts where the type box ends, so the type box has to be sized and placed
    // first.
    UI_mainbox->set_x(UI_typebox->x + UI_typebox->get_width());
    UI_mainbox->set_y(FlxG::height - UI_mainbox->get_height() - 50);
    UI_mainbox->scrollFactor().set(0, 0);
    addAnimationsUI();
    addCharacterUI();
    add(UI_mainbox);
    UI_mainbox->set_selected_tab_id("Character");
    // Taking lastTab from the box keeps the first update() from seeing a tab change and running
    // changeTab() for nothing.
    lastTab = UI_mainbox->get_selected_tab_id();
}

void DialogueCharacterEditorState::addTypeUI() {
    auto page = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_typebox));
    // FlxUITabMenu matches a page to its tab by this name, so it must equal the id given to
    // tabList(). The same goes for the pages "Animations" and "Character".
    page->name = "Character Type";
    // Makes the three checkboxes act as one choice. A click writes its side to the record, and
    // updateCharTypeBox() then sets all three marks from the record, so clicking a box that is
    // already ticked leaves it ticked. The captured side is a pointer to a string literal and
    // stays valid after this function returns.
    auto sideBox = [this](double y, const char* label, const char* side) {
        auto check = runtime::make<FlxUICheckBox>(10, y, nullptr, nullptr, label, 100);
        check->callback = runtime::makeAction([this, side] {
            setField(record(), "dialogue_pos", Dynamic(side));
            updateCharTypeBox();
        });
        return check;
    };
    leftCheckbox = sideBox(20, "Left", "left");
    centerCheckbox = sideBox(leftCheckbox->y + 40, "Center", "center");
    rightCheckbox = sideBox(centerCheckbox->y + 40, "Right", "right");
    page->add(leftCheckbox);
    page->add(centerCheckbox);
    page->add(rightCheckbox);
    UI_typebox->addGroup(page);
}

void DialogueCharacterEditorState::addAnimationsUI() {
    auto page = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_mainbox));
    page->name = "Animations";
    // The list starts with a single blank label; reloadAnimationsDropDown() fills in the real
    // names at the end of this function.
    animationDropDown = runtime::make<flixel::addons::ui::FlxUIDropDownMenu>(
        10, 30, Dynamic(flixel::addons::ui::FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(play::list({Dynamic("")})), true)),
        Dynamic(runtime::makeFunction([this](runtime::Args args) {
            selectAnimation(args.empty() ? std::string() : runtime::toString(args[0]));
            return Dynamic();
        })));
    // Registers the field in blockPressWhileTypingOn, the list update() searches for a focused
    // field. A text field left out of it would let typed letters pan, zoom or reset the view.
    auto input = [this](double y, int32_t width) {
        auto field = runtime::make<FlxUIInputText>(15, y, width, "", 8);
        blockPressWhileTypingOn->push(Dynamic(field));
        return field;
    };
    animationInputText = input(85, 80);
    loopInputText = input(animationInputText->y + 35, 150);
    idleInputText = input(loopInputText->y + 40, 150);
    auto addUpdate = runtime::make<flixel::ui::FlxButton>(10, idleInputText->y + 30, std::string("Add/Update"),
                                                          runtime::makeAction([this] { addOrUpdateAnimation(); }));
    auto remove = runtime::make<flixel::ui::FlxButton>(100, addUpdate->y, std::string("Remove"), runtime::makeAction([this] { removeAnimation(); }));

    widgets::addAll(*page, {
        widgets::labelAbove(10, animationDropDown->y, "Animations:"),
        widgets::labelAbove(15, animationInputText->y, "Animation name:"),
        widgets::labelAbove(15, loopInputText->y, "Loop name on .XML file:"),
        widgets::labelAbove(15, idleInputText->y, "Idle/Finished name on .XML file:"),
        animationInputText, loopInputText, idleInputText, addUpdate, remove,
        animationDropDown,  // last, so that its open list covers the rest
    });
    UI_mainbox->addGroup(page);
    reloadAnimationsDropDown();
}

// The widgets take their starting values from the portrait's record, so the portrait must exist by
// now. Later widgets are placed relative to earlier ones, which fixes the order in which they are
// made.
void DialogueCharacterEditorState::addCharacterUI() {
    auto page = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_mainbox));
    page->name = "Character";
    imageInputText = runtime::make<FlxUIInputText>(10, 30, 80, play::text(character->fileField("image")), 8);
    blockPressWhileTypingOn->push(Dynamic(imageInputText));
    const Dynamic position = character->fileField("position");
    // Steps of 10 between -2000 and 2000 with no decimals. The scale below goes from 0.1 to 10 in
    // steps of 0.05 with two decimals, and starts at 1 when the record has no number for it.
    xStepper = runtime::make<FlxUINumericStepper>(imageInputText->x, imageInputText->y + 50, 10, play::element(position, 0), -2000, 2000, 0);
    yStepper = runtime::make<FlxUINumericStepper>(imageInputText->x + 80, xStepper->y, 10, play::element(position, 1), -2000, 2000, 0);
    scaleStepper = runtime::make<FlxUINumericStepper>(imageInputText->x, xStepper->y + 50, 0.05, play::number(character->fileField("scale"), 1),
                                                      0.1, 10, 2);
    auto noAntialiasing = runtime::make<FlxUICheckBox>(scaleStepper->x + 80, scaleStepper->y, nullptr, nullptr, "No Antialiasing", 100);
    noAntialiasing->set_checked(runtime::isTrue(character->fileField("no_antialiasing")));
    // A plain pointer is enough because the checkbox holds this callback. The tick means the
    // opposite of the sprite's flag, so ticking it stores true and turns the portrait's
    // antialiasing off at once, without a reload.
    noAntialiasing->callback = runtime::makeAction([this, check = noAntialiasing.get()] {
        setField(record(), "no_antialiasing", Dynamic(check->get_checked()));
        character->antialiasing = !check->get_checked();
    });
    auto button = [](double x, double y, const char* label, std::function<void()> action) {
        return runtime::make<flixel::ui::FlxButton>(x, y, std::string(label), runtime::makeAction(std::move(action)));
    };

    widgets::addAll(*page, {
        widgets::labelAbove(10, imageInputText->y, "Image file name:"), imageInputText,
        widgets::labelAbove(10, xStepper->y, "Position Offset:"), xStepper, yStepper,
        widgets::labelAbove(10, scaleStepper->y, "Scale:"), scaleStepper, noAntialiasing,
        button(10, 190, "Reload Image", [this] { reloadCharacter(); }),
        button(110, 190, "Load Character", [this] { loadCharacter(); }),
        button(110, 165, "Save Character", [this] { saveCharacter(); }),
    });
    UI_mainbox->addGroup(page);
}

// Receives the widgets' change events and tells them apart by comparing the sender with the known
// widgets. The name and loop fields on the Animations tab are not handled here; their text is read
// when Add/Update or Remove is pressed.
void DialogueCharacterEditorState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name == FlxUIInputText::CHANGE_EVENT && sender.as<FlxUIInputText>() == imageInputText.get()) {
        // Only the record changes here. The sheet is not loaded while the user is typing, so a
        // half-written name is not looked up; the Reload Image button does that.
        setField(record(), "image", Dynamic(imageInputText->get_text()));
        return;
    }
    if (name != FlxUINumericStepper::CHANGE_EVENT) return;
    auto* stepper = sender.as<FlxUINumericStepper>();
    if (stepper == scaleStepper.get()) {
        setField(record(), "scale", Dynamic(stepper->get_value()));
    } else if (stepper == xStepper.get() || stepper == yStepper.get()) {
        Dynamic position = character->fileField("position");
        // A record without a position list gets one, stored before it is edited, so that the
        // number below lands in the record and not in a temporary.
        if (!position.isArray()) {
            position = Dynamic(play::list({Dynamic(0), Dynamic(0)}));
            setField(record(), "position", position);
        }
        runtime::ArrayObj& pair = *position.arrayPtr();
        while (pair.length() < 2) pair.push(Dynamic(0));
        // The list is changed in place: setting the y stepper to 30 on [0, 0] leaves [0, 30] in
        // the record, which the reload below then applies.
        pair.items[stepper == xStepper.get() ? 0 : 1] = Dynamic(stepper->get_value());
    } else {
        // A stepper that is none of the three changes nothing and causes no reload.
        return;
    }
    reloadCharacter();
}

// Applies the record to the portrait and both ghosts, then starts over at the first expression.
// Because curAnim and curSelectedAnim are reset here, a change of scale, position or side also
// takes the preview back to that expression.
void DialogueCharacterEditorState::reloadCharacter() {
    const std::string image = play::text(character->fileField("image"));
    const double fileScale = play::number(character->fileField("scale"), 1);
    for (DialogueCharacter* portrait : {character.get(), ghostLoop.get(), ghostIdle.get()}) {
        // The ghosts are handed the record again because loadCharacter() replaces it on the
        // portrait alone.
        portrait->jsonFile = character->jsonFile;
        loadPortrait(*portrait, image, fileScale);
    }
    placeCharacter(mainGroup->x, mainGroup->y);

    runtime::ArrayObj* list = expressions();
    // With an empty list no animation is started and curSelectedAnim keeps its value; update()
    // looks that name up before it moves any offsets.
    if (list && list->length() > 0) {
        const std::string first = play::text(field(list->get(0), "anim"));
        character->playAnim(first);
        curSelectedAnim = first;
        playOnGhosts(first);
    }
    curAnim = 0;
    showExpressionCounter();
    backend::DiscordClient::changePresence(std::string("Dialogue Character Editor"), "Editting: " + image);
}

void DialogueCharacterEditorState::showExpressionCounter() {
    runtime::ArrayObj* list = expressions();
    // curAnim can lie past the end after a removal, and then the label is left as it is. The index
    // counts from 0 and the label from 1, so index 0 of three entries reads "(1 / 3)".
    if (!list || list->length() == 0 || curAnim >= list->length()) return;
    animText->set_text("Animation: " + play::text(field(list->get(curAnim), "anim")) + " (" + std::to_string(curAnim + 1) + " / " +
                       std::to_string(list->length()) + ") - Press W or S to scroll");
}

// Shows one expression in both forms at once, talking on the red ghost and idle on the blue one.
// An unknown name changes neither the ghosts nor the labels.
void DialogueCharacterEditorState::playOnGhosts(const std::string& anim) {
    if (!character->dialogueAnimations->exists(anim)) return;
    ghostLoop->playAnim(anim);
    ghostIdle->playAnim(anim, true);
    showOffsets(character->dialogueAnimations->get(anim));
}

// Changes the two labels only; moveOffsets() sets the offsets of the ghosts themselves.
void DialogueCharacterEditorState::showOffsets(const Dynamic& entry) {
    offsetLoopText->set_text("Loop: " + runtime::toString(field(entry, "loop_offsets")));
    offsetIdleText->set_text("Idle: " + runtime::toString(field(entry, "idle_offsets")));
}

// The marks are derived from side(), so at most one of them can be set. The reload that follows
// also returns the preview to the first expression.
void DialogueCharacterEditorState::updateCharTypeBox() {
    leftCheckbox->set_checked(side() == "left");
    centerCheckbox->set_checked(side() == "center");
    rightCheckbox->set_checked(side() == "right");
    reloadCharacter();
    updateTextBox();
}

// Passing false for the mood means that the editor shows "normal" or "center" and not the angry
// bubbles.
void DialogueCharacterEditorState::updateTextBox() { DialogueBubble::show(box, side(), false); }

// Rebuilds animationArray, whose positions are the ids that the drop-down hands to
// selectAnimation(). Null entries are skipped, so a position here can differ from the one in the
// record's list; entries are therefore looked up by name and not by this index.
void DialogueCharacterEditorState::reloadAnimationsDropDown() {
    animationArray = runtime::makeArray();
    if (runtime::ArrayObj* list = expressions())
        for (const Dynamic& entry : list->items)
            if (!entry.isNull()) animationArray->push(Dynamic(runtime::toString(field(entry, "anim"))));
    // An empty list is replaced by one blank label, so the drop-down has at least one item to
    // show.
    if (animationArray->items.empty()) animationArray->push(Dynamic(""));
    animationDropDown->setData(Dynamic(flixel::addons::ui::FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(animationArray), true)));
}

// Takes the drop-down's id, a position written as text: "2" picks the third name. Text that does
// not start with a number counts as 0, and a position outside animationArray is ignored.
void DialogueCharacterEditorState::selectAnimation(const std::string& id) {
    char* end = nullptr;
    const long index = std::strtol(id.c_str(), &end, 10);
    const int32_t at = end == id.c_str() ? 0 : static_cast<int32_t>(index);
    if (at < 0 || at >= animationArray->length()) return;
    const std::string anim = runtime::toString(animationArray->get(at));
    // The blank placeholder normally ends here, since it stands for no expression. Returning
    // before anything is assigned keeps the earlier selection and field texts.
    if (!character->dialogueAnimations->exists(anim)) return;
    playOnGhosts(anim);
    curSelectedAnim = anim;
    const Dynamic entry = character->dialogueAnimations->get(anim);
    // Filling the fields from the entry lets the user change a sheet name and press Add/Update,
    // which finds the same expression again by its name.
    animationInputText->set_text(play::text(field(entry, "anim")));
    loopInputText->set_text(play::text(field(entry, "loop_name")));
    idleInputText->set_text(play::text(field(entry, "idle_name")));
}

// Each of the three portraits has its own set of animations, so a change to the shared list has to
// be reloaded on all of them.
void DialogueCharacterEditorState::reloadAllAnimations() {
    for (DialogueCharacter* portrait : {character.get(), ghostLoop.get(), ghostIdle.get()}) portrait->reloadAnimations();
}

// The trimmed name decides what happens: a name the portrait already knows gets new sheet names,
// and any other name is appended as a new expression.
void DialogueCharacterEditorState::addOrUpdateAnimation() {
    const std::string name = StringTools::trim(animationInputText->get_text());
    if (character->dialogueAnimations->exists(name)) {
        if (runtime::ArrayObj* list = expressions())
            for (const Dynamic& entry : list->items)
                if (trimmedAnim(entry) == name) {
                    // Only the two sheet names are replaced, so offsets already set for this
                    // expression are kept. The loop stops at the first entry with a matching name.
                    setField(entry, "loop_name", Dynamic(loopInputText->get_text()));
                    setField(entry, "idle_name", Dynamic(idleInputText->get_text()));
                    break;
                }
        reloadAllAnimations();
        // The ghosts' animations have just been rebuilt, so the expression is started again on
        // them, but only if it is the one they are showing.
        if (curSelectedAnim == name) {
            ghostLoop->playAnim(name);
            ghostIdle->playAnim(name, true);
        }
        return;
    }
    runtime::ArrayObj* list = expressions();
    if (!list) {
        // A record without a list gets an empty one. It is then read back through expressions(),
        // because the write has no effect on a value that is no record.
        setField(record(), "animations", Dynamic(play::list()));
        list = expressions();
        if (!list) return;  // the record is not an object
    }
    list->push(Dynamic(play::record({
        {"anim", Dynamic(name)},
        {"loop_name", Dynamic(loopInputText->get_text())},
        {"loop_offsets", Dynamic(play::list({Dynamic(0), Dynamic(0)}))},
        {"idle_name", Dynamic(idleInputText->get_text())},
        {"idle_offsets", Dynamic(play::list({Dynamic(0), Dynamic(0)}))},
    })));
    // The label is read before the rebuild and put back afterwards, because setData() gives the
    // drop-down a new set of items and the user's choice should survive that.
    const std::optional<std::string> selected = animationDropDown->get_selectedLabel();
    reloadAllAnimations();
    reloadAnimationsDropDown();
    animationDropDown->set_selectedLabel(selected);
}

// Removes the first entry whose trimmed name equals the one typed in the name field, which need
// not be the one chosen in the drop-down. Without a match nothing changes and the fields keep
// their text.
void DialogueCharacterEditorState::removeAnimation() {
    const std::string name = StringTools::trim(animationInputText->get_text());
    runtime::ArrayObj* list = expressions();
    if (!list) return;
    for (size_t i = 0; i < list->items.size(); ++i) {
        const Dynamic entry = list->items[i];
        if (entry.isNull() || trimmedAnim(entry) != name) continue;
        const std::optional<std::string> selected = animationDropDown->get_selectedLabel();
        list->items.erase(list->items.begin() + static_cast<std::ptrdiff_t>(i));
        reloadAllAnimations();
        reloadAnimationsDropDown();
        // If the removed expression was the one chosen in the drop-down, the ghosts move on to the
        // first one left. With another one chosen, or with an empty list, they are not switched.
        if (list->length() > 0 && selected == name) {
            const std::string first = play::text(field(list->get(0), "anim"));
            ghostLoop->playAnim(first);
            ghostIdle->playAnim(first, true);
        }
        animationDropDown->set_selectedLabel(selected);
        for (FlxUIInputText* input : {animationInputText.get(), loopInputText.get(), idleInputText.get()}) input->set_text("");
        // Returning right after the erase means that the loop does not go on over a list whose
        // elements have shifted. A second entry of the same name would need another press.
        return;
    }
}

void DialogueCharacterEditorState::loadCharacter() {
    // A file is accepted only if it has the portrait's own field and passes showable(); the
    // callback below can therefore rely on an image name, a scale and a position of two numbers.
    files.open([](const Dynamic& record) { return EditorFileDialog::holds(record, {"dialogue_pos"}) && showable(record); },
                [this](const Dynamic& record, const std::string&) {
                    // The record is replaced first because the steps after it read from it: the
                    // reload, the drop-down, the side marks and finally the input fields.
                    character->jsonFile = record;
                    reloadCharacter();
                    reloadAnimationsDropDown();
                    updateCharTypeBox();
                    updateTextBox();
                    daText->resetDialogue();
                    imageInputText->set_text(play::text(character->fileField("image")));
                    scaleStepper->set_value(play::number(character->fileField("scale"), 1));
                    const Dynamic position = character->fileField("position");
                    xStepper->set_value(play::element(position, 0));
                    yStepper->set_value(play::element(position, 1));
                });
}

void DialogueCharacterEditorState::saveCharacter() {
    std::string name = StringTools::trim(imageInputText->get_text());
    // The suggested file name is the part of the image name before the first underscore:
    // "hero_portrait" gives "hero". Without an underscore find() returns npos, and substr() then
    // keeps the whole name.
    name = name.substr(0, name.find('_'));
    files.save(record(), widgets::plainFileName(name));
}

// Returns the prefix with the clipboard's text after it. One trailing "v" or "V" is dropped from
// the prefix, as the paste shortcut can leave that letter behind; line feeds are removed from the
// pasted text. A prefix of "abv" and a clipboard of "c\nd" give "abcd".
std::string DialogueCharacterEditorState::ClipboardAdd(const std::string& prefix) {
    std::string start = prefix;
    // The cast matters because tolower() is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    if (!start.empty() && std::tolower(static_cast<unsigned char>(start.back())) == 'v') start.pop_back();
    std::string pasted = lime::system::Clipboard::get_text();
    pasted.erase(std::remove(pasted.begin(), pasted.end(), '\n'), pasted.end());
    return start + pasted;
}

}  // namespace states::editors

// The strings are the names under which the runtime knows these members, so renaming a C++ member
// should leave its string as it is. Helpers such as selectAnimation() and addOrUpdateAnimation()
// are not listed and so are not described here.
LUMEN_CLASS(states::editors::DialogueCharacterEditorState, "states.editors.DialogueCharacterEditorState", backend::MusicBeatState) {
    using states::editors::DialogueCharacterEditorState;
    b.constructor<>();
    b.staticVar<&DialogueCharacterEditorState::TIP_TEXT_MAIN>("TIP_TEXT_MAIN");
    b.staticVar<&DialogueCharacterEditorState::TIP_TEXT_OFFSET>("TIP_TEXT_OFFSET");
    b.staticVar<&DialogueCharacterEditorState::DEFAULT_TEXT>("DEFAULT_TEXT");
    b.var<&DialogueCharacterEditorState::box>("box");
    b.var<&DialogueCharacterEditorState::daText>("daText");
    b.var<&DialogueCharacterEditorState::tipText>("tipText");
    b.var<&DialogueCharacterEditorState::offsetLoopText>("offsetLoopText");
    b.var<&DialogueCharacterEditorState::offsetIdleText>("offsetIdleText");
    b.var<&DialogueCharacterEditorState::animText>("animText");
    b.var<&DialogueCharacterEditorState::camGame>("camGame");
    b.var<&DialogueCharacterEditorState::camHUD>("camHUD");
    b.var<&DialogueCharacterEditorState::mainGroup>("mainGroup");
    b.var<&DialogueCharacterEditorState::hudGroup>("hudGroup");
    b.var<&DialogueCharacterEditorState::character>("character");
    b.var<&DialogueCharacterEditorState::ghostLoop>("ghostLoop");
    b.var<&DialogueCharacterEditorState::ghostIdle>("ghostIdle");
    b.var<&DialogueCharacterEditorState::curAnim>("curAnim");
    b.var<&DialogueCharacterEditorState::UI_typebox>("UI_typebox");
    b.var<&DialogueCharacterEditorState::UI_mainbox>("UI_mainbox");
    b.var<&DialogueCharacterEditorState::leftCheckbox>("leftCheckbox");
    b.var<&DialogueCharacterEditorState::centerCheckbox>("centerCheckbox");
    b.var<&DialogueCharacterEditorState::rightCheckbox>("rightCheckbox");
    b.var<&DialogueCharacterEditorState::curSelectedAnim>("curSelectedAnim");
    b.var<&DialogueCharacterEditorState::animationArray>("animationArray");
    b.var<&DialogueCharacterEditorState::animationDropDown>("animationDropDown");
    b.var<&DialogueCharacterEditorState::animationInputText>("animationInputText");
    b.var<&DialogueCharacterEditorState::loopInputText>("loopInputText");
    b.var<&DialogueCharacterEditorState::idleInputText>("idleInputText");
    b.var<&DialogueCharacterEditorState::imageInputText>("imageInputText");
    b.var<&DialogueCharacterEditorState::scaleStepper>("scaleStepper");
    b.var<&DialogueCharacterEditorState::xStepper>("xStepper");
    b.var<&DialogueCharacterEditorState::yStepper>("yStepper");
    b.var<&DialogueCharacterEditorState::blockPressWhileTypingOn>("blockPressWhileTypingOn");
    b.var<&DialogueCharacterEditorState::currentGhosts>("currentGhosts");
    b.var<&DialogueCharacterEditorState::lastTab>("lastTab");
    b.var<&DialogueCharacterEditorState::transitioning>("transitioning");
    b.var<&DialogueCharacterEditorState::_file>("_file");
    b.method<&DialogueCharacterEditorState::create>("create");
    b.method<&DialogueCharacterEditorState::update>("update");
    b.method<&DialogueCharacterEditorState::getEvent>("getEvent", {nullptr});
    b.method<&DialogueCharacterEditorState::addEditorBox>("addEditorBox");
    b.method<&DialogueCharacterEditorState::addTypeUI>("addTypeUI");
    b.method<&DialogueCharacterEditorState::addAnimationsUI>("addAnimationsUI");
    b.method<&DialogueCharacterEditorState::addCharacterUI>("addCharacterUI");
    b.method<&DialogueCharacterEditorState::updateCharTypeBox>("updateCharTypeBox");
    b.method<&DialogueCharacterEditorState::updateTextBox>("updateTextBox");
    b.method<&DialogueCharacterEditorState::reloadCharacter>("reloadCharacter");
    b.method<&DialogueCharacterEditorState::reloadAnimationsDropDown>("reloadAnimationsDropDown");
    b.method<&DialogueCharacterEditorState::loadCharacter>("loadCharacter");
    b.method<&DialogueCharacterEditorState::saveCharacter>("saveCharacter");
    states::editors::describeFileOutcomes<DialogueCharacterEditorState, &DialogueCharacterEditorState::files>(b);
    // The braces give the default for the prefix: called without one, ClipboardAdd returns just
    // the pasted text.
    b.staticMethod<&DialogueCharacterEditorState::ClipboardAdd>("ClipboardAdd", {""});
}
