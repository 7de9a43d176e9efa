/*
 * Edits a dialogue file line by line, with a live preview of the portrait, the bubble and the
 * typed text. `dialogueFile` is the record being edited and `curSelected` picks the line in it;
 * widget events write straight into that line through setLineField, so saving needs no gathering
 * step. changeText goes the other way: it loads the selected line into the widgets and rebuilds
 * the preview from them, and it has to follow whatever changes the selection or the list. update
 * turns keys into those calls, except while a text field has the focus.
 */
#include "states/editors/DialogueEditorState.h"

#include <algorithm>
#include <cmath>

#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "cutscenes/DialogueBoxLumen.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/DialogueBubble.h"
#include "states/editors/EditorKeys.h"
#include "states/editors/EditorTabs.h"
#include "states/editors/EditorWidgets.h"

namespace states::editors {

using cutscenes::DialogueBoxLumen;
using cutscenes::DialogueCharacter;
using flixel::FlxG;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using states::play::field;

std::string DialogueEditorState::DEFAULT_TEXT = "coolswag";
double DialogueEditorState::DEFAULT_SPEED = 0.05;
std::string DialogueEditorState::DEFAULT_BUBBLETYPE = "normal";

namespace {

// Starts the default line and the stepper, and stands in when a line's speed cannot be read as a
// number.
constexpr double kDefaultSpeed = 0.05;
constexpr const char* kNoAnimations = "ERROR! NO ANIMATIONS FOUND";

bool isRecord(const Dynamic& v) { return v.isAnon() || v.isObject(); }

// `index` counts from 0 and the text from 1: "talk" at index 1 of 5 reads "Animation: talk (2 /
// 5)", followed by the key hint.
std::string counter(const std::string& anim, int32_t index, size_t count) {
    return "Animation: " + anim + " (" + std::to_string(index + 1) + " / " + std::to_string(count) + ") - Press W or S to scroll";
}

std::string animOf(const runtime::ArrayObj& list, int32_t index) { return play::text(field(list.get(index), "anim")); }

}  // namespace

// Answers the array held by the file itself, not a copy, so erasing or inserting through it edits
// what saveDialogue writes. A repair needs `defaultLine` to be set already. A file that is still a
// record keeps its other fields; anything else is replaced whole.
runtime::ArrayObj& DialogueEditorState::lines() {
    // Only a script can leave the file without lines: it gets one default line again.
    Dynamic list = field(dialogueFile, "dialogue");
    if (!list.isArray() || list.arrayPtr()->items.empty()) {
        if (!isRecord(dialogueFile)) dialogueFile = Dynamic(play::record({}));
        list = Dynamic(play::list({copyDefaultLine()}));
        runtime::setField(dialogueFile, runtime::Symbol("dialogue"), list);
    }
    return *list.arrayPtr();
}

Dynamic DialogueEditorState::currentLine() { return lines().get(curSelected); }

// Does nothing when the selected entry is not a record, which a loaded file or a script can bring
// about.
void DialogueEditorState::setLineField(const char* name, const Dynamic& value) {
    if (const Dynamic line = currentLine(); isRecord(line)) runtime::setField(line, name, value);
}

// The order matters: `defaultLine` comes before the first copy of it, and the widgets, both
// counters and `daText` come before changeText, which uses them all.
void DialogueEditorState::create() {
    backend::GameOverlays::takeCrtOffForEditor();
    persistentUpdate = persistentDraw = true;
    initGreyCamera();

    defaultLine = Dynamic(play::record({
        {"portrait", Dynamic(DialogueCharacter::DEFAULT_CHARACTER)},
        {"expression", Dynamic("talk")},
        {"text", Dynamic(DEFAULT_TEXT)},
        {"boxState", Dynamic(DEFAULT_BUBBLETYPE)},
        {"speed", Dynamic(kDefaultSpeed)},
        {"sound", Dynamic("")},
    }));
    dialogueFile = Dynamic(play::record({{"dialogue", Dynamic(play::list({copyDefaultLine()}))}}));

    // Members draw in the order they are added, so the bubble covers the portrait and the editor
    // box covers both.
    character = runtime::make<DialogueCharacter>();
    character->scrollFactor().set(0, 0);
    add(character);

    box = DialogueBubble::make();
    add(box);

    addEditorBox();
    FlxG::mouse()->set_visible(true);

    add(outlinedText(10, 10, FlxG::width - 20,
                     "Press O to remove the current dialogue line, Press P to add another line after the current one.", 16, "left"));
    selectedText = outlinedText(10, 32, FlxG::width - 20, "", 24, "left");
    add(selectedText);
    animText = outlinedText(10, 62, FlxG::width - 20, "", 24, "left");
    add(animText);

    daText = runtime::make<objects::TypedAlphabet>(DialogueBoxLumen::DEFAULT_TEXT_X, DialogueBoxLumen::DEFAULT_TEXT_Y, DEFAULT_TEXT);
    daText->setScale(0.7, 0.7);
    add(daText);

    // Adds 0 to the selection, which loads the first line into the widgets and the preview.
    changeText();
    MusicBeatState::create();
}

void DialogueEditorState::addEditorBox() {
    UI_box = runtime::make<flixel::addons::ui::FlxUITabMenu>(nullptr, tabList({"Dialogue Line"}), true);
    UI_box->resize(250, 210);
    UI_box->set_x(FlxG::width - UI_box->get_width() - 10);
    UI_box->set_y(10);
    UI_box->scrollFactor().set(0, 0);
    UI_box->set_alpha(0.8);
    // The page is built with UI_box as its parent and joins it as a group, so the box has to exist
    // by now.
    addDialogueLineUI();
    add(UI_box);
}

void DialogueEditorState::addDialogueLineUI() {
    auto page = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    // The tab menu matches a page to its tab by this name, so it must equal the one given to
    // tabList.
    page->name = "Dialogue Line";

    characterInputText = runtime::make<FlxUIInputText>(10, 20, 80, DialogueCharacter::DEFAULT_CHARACTER, 8);
    // Steps of 0.005 between 0 and 0.5. Three decimals are needed, as rounding to two would lose
    // the half steps.
    speedStepper = runtime::make<FlxUINumericStepper>(10, characterInputText->y + 40, 0.005, kDefaultSpeed, 0, 0.5, 3);
    angryCheckbox = runtime::make<flixel::addons::ui::FlxUICheckBox>(speedStepper->x + 120, speedStepper->y, nullptr, nullptr, "Angry Textbox", 200);
    // updateTextBox reads the checkbox itself, so the bubble follows the click without waiting for
    // the record. The line then stores one of just two values, "angry" or "normal".
    angryCheckbox->callback = runtime::makeAction([this] {
        updateTextBox();
        setLineField("boxState", Dynamic(angryCheckbox->get_checked() ? "angry" : "normal"));
    });
    soundInputText = runtime::make<FlxUIInputText>(10, speedStepper->y + 40, 150, "", 8);
    lineInputText = runtime::make<FlxUIInputText>(10, soundInputText->y + 35, 200, DEFAULT_TEXT, 8);
    // update looks through this list for a field with the focus and holds back the shortcuts while
    // there is one. A text field left out of it would scroll or delete lines as its user types W,
    // A or O.
    for (const auto& field : {characterInputText, soundInputText, lineInputText}) blockPressWhileTypingOn->push(Dynamic(field));
    auto load = runtime::make<flixel::ui::FlxButton>(20, lineInputText->y + 25, std::string("Load Dialogue"),
                                                     runtime::makeAction([this] { loadDialogue(); }));
    auto save = runtime::make<flixel::ui::FlxButton>(load->x + 120, load->y, std::string("Save Dialogue"),
                                                     runtime::makeAction([this] { saveDialogue(); }));

    widgets::addAll(*page, {
        widgets::labelAbove(10, speedStepper->y, "Interval/Speed (ms):"),
        widgets::labelAbove(10, characterInputText->y, "Character:"),
        widgets::labelAbove(10, soundInputText->y, "Sound file name:"),
        widgets::labelAbove(10, lineInputText->y, "Text:"),
        characterInputText, angryCheckbox, speedStepper, soundInputText, lineInputText, load, save,
    });
    UI_box->addGroup(page);
}

// Builds a new record at each call, so two added lines can be edited apart. The sound starts empty
// whatever `defaultLine` holds for it.
Dynamic DialogueEditorState::copyDefaultLine() {
    return Dynamic(play::record({
        {"sound", Dynamic("")},
        {"speed", field(defaultLine, "speed")},
        {"portrait", field(defaultLine, "portrait")},
        {"boxState", field(defaultLine, "boxState")},
        {"expression", field(defaultLine, "expression")},
        {"text", field(defaultLine, "text")},
    }));
}

// Moves the selection by `add` and wraps at both ends: with 3 lines, 2 + 1 = 3 becomes 0, and 0 -
// 1 becomes 2. With 0 it reloads the current line, and the same tests bring back a selection left
// past the end by a removal or a shorter file.
void DialogueEditorState::changeText(int32_t add) {
    const int32_t count = lines().length();
    curSelected += add;
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    const Dynamic line = currentLine();
    characterInputText->set_text(play::text(field(line, "portrait")));
    lineInputText->set_text(play::text(field(line, "text")));
    angryCheckbox->set_checked(play::text(field(line, "boxState")) == "angry");
    speedStepper->set_value(play::number(field(line, "speed"), kDefaultSpeed));
    // Gives a line without a sound field an empty one, so it is saved with the field.
    if (field(line, "sound").isNull()) setLineField("sound", Dynamic(""));
    soundInputText->set_text(play::text(field(line, "sound")));

    // Taken from the stepper rather than the line, so the preview types at a speed within the
    // stepper's limits. The line's own value stays as it was.
    daText->delay = speedStepper->get_value();
    const std::string sound = soundInputText->get_text();
    // An empty name, or one of spaces alone, plays the sound "dialogue".
    daText->sound = runtime::StringTools::trim(sound).empty() ? "dialogue" : sound;

    // The index belongs to the previous portrait's list. It goes back to 0 before the new portrait
    // loads, and the line's expression is looked up further down.
    curAnim = 0;
    character->reloadCharacterJson(characterInputText->get_text());
    reloadCharacter();
    reloadText(false);
    updateTextBox();

    // Finds the line's expression by name. For a list of talk, happy, sad and the expression
    // "sad", curAnim becomes 2 and the counter shows 3 / 3. Without a match the first expression
    // is shown, while the line keeps the name it had.
    if (runtime::ArrayObj* list = expressions(); list && list->length() > 0) {
        const std::string expression = play::text(field(line, "expression"));
        for (int32_t i = 0; i < list->length(); ++i)
            if (animOf(*list, i) == expression) {
                curAnim = i;
                break;
            }
        character->playAnim(animOf(*list, curAnim), daText->finishedText);
        animText->set_text(counter(animOf(*list, curAnim), curAnim, list->items.size()));
    } else {
        animText->set_text(kNoAnimations);
    }
    // The frame rate is set on the animation now playing, so this has to come after playAnim.
    characterAnimSpeed();
    selectedText->set_text("Line: (" + std::to_string(curSelected + 1) + " / " + std::to_string(lines().length()) + ") - Press A or D to scroll");
}

// The bubble depends on the portrait's side as well as the checkbox, so call this after the
// portrait's file has been read.
void DialogueEditorState::updateTextBox() {
    DialogueBubble::show(box, side(), angryCheckbox->get_checked());
}

// Rebuilds the sprite from the file already read by reloadCharacterJson, which callers run first.
// Scaling comes before placing because placeCharacter measures the width.
void DialogueEditorState::reloadCharacter() {
    loadPortrait(*character, play::text(character->fileField("image")), play::number(character->fileField("scale"), 1));
    placeCharacter(0, 0);

    character->playAnim();
    characterAnimSpeed();
    runtime::ArrayObj* list = expressions();
    // A portrait with fewer expressions than the last one can leave curAnim past its list.
    if (character->animation().curAnim() && list && curAnim < list->length())
        animText->set_text(counter(animOf(*list, curAnim), curAnim, list->items.size()));
    else
        animText->set_text(kNoAnimations);
}

// Shows the text field's content in the bubble: finished at once with `skipDialogue`, otherwise
// typed anew with the talking animation. At a delay of 0 that animation is not started, as there
// is no typing to go with it.
void DialogueEditorState::reloadText(bool skipDialogue) {
    const std::string typed = lineInputText->get_text();
    // An empty field puts a single space in the bubble.
    daText->set_text(typed.empty() ? " " : typed);
    if (skipDialogue) {
        daText->finishText();
    } else if (daText->delay > 0) {
        if (runtime::ArrayObj* list = expressions(); list && curAnim < list->length()) character->playAnim(animOf(*list, curAnim));
        characterAnimSpeed();
    }
    // The rows are known once the text is set. Beyond two rows the text starts LONG_TEXT_ADD
    // higher.
    daText->set_y(DialogueBoxLumen::DEFAULT_TEXT_Y - (daText->rows > 2 ? DialogueBoxLumen::LONG_TEXT_ADD : 0));

    std::string shown = typed.empty() ? "(Empty)" : typed;
    // A text of one or two bytes gets three spaces after it, so "Hi" is sent as five characters.
    // An empty one is sent as "(Empty)".
    if (!typed.empty() && typed.size() < 3) shown += "   ";
    backend::DiscordClient::changePresence(std::string("Dialogue Editor"), shown);
}

// Uses the stepper's value, so the mouth keeps pace with the typing. There may be no current
// animation, in which case nothing is set.
void DialogueEditorState::characterAnimSpeed() {
    if (flixel::animation::FlxAnimation* anim = character->animation().curAnim())
        anim->set_frameRate(DialogueBoxLumen::talkingFrameRate(speedStepper->get_value()));
}

// Used after another portrait is typed in: its list has nothing to do with the old index, so the
// first expression is shown. The line's stored expression is left as it is.
void DialogueEditorState::showExpressionCounter() {
    runtime::ArrayObj* list = expressions();
    if (!list || list->length() == 0) {
        animText->set_text(kNoAnimations);
        return;
    }
    curAnim = 0;
    character->playAnim(animOf(*list, 0), daText->finishedText);
    animText->set_text(counter(animOf(*list, 0), 0, list->items.size()));
}

void DialogueEditorState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name == FlxUIInputText::CHANGE_EVENT) {
        // The sender is told apart by identity, so events from other widgets fall through without
        // effect.
        auto* input = sender.as<FlxUIInputText>();
        if (input == characterInputText.get()) {
            // The file is read first, then the sprite rebuilt, then the expression reset; the
            // bubble comes last because the new portrait may stand on another side.
            character->reloadCharacterJson(input->get_text());
            reloadCharacter();
            showExpressionCounter();
            characterAnimSpeed();
            setLineField("portrait", Dynamic(input->get_text()));
            reloadText(false);
            updateTextBox();
        } else if (input == lineInputText.get()) {
            setLineField("text", Dynamic(input->get_text()));
            // Finishes the text at once, so typing in the field does not restart the letter by
            // letter display at each key.
            reloadText(true);
        } else if (input == soundInputText.get()) {
            daText->finishText();
            setLineField("sound", Dynamic(input->get_text()));
            daText->sound = input->get_text();
        }
    } else if (name == FlxUINumericStepper::CHANGE_EVENT && sender.as<FlxUINumericStepper>() == speedStepper.get()) {
        const double value = speedStepper->get_value();
        // NaN needs its own test because comparing it with 0.001 is false. Values under 0.001
        // count as 0: 0.0004 becomes 0, while 0.005 stays.
        const double speed = std::isnan(value) || value < 0.001 ? 0 : value;
        setLineField("speed", Dynamic(speed));
        // Has to be set before reloadText, which decides by the delay whether the portrait talks.
        daText->delay = speed;
        reloadText(false);
    }
}

// A positive step goes back through the list: with 4 expressions, a step of 1 from index 0 gives
// -1, which wraps to 3, and a step of -1 from 3 gives 4, which wraps to 0.
void DialogueEditorState::changeExpression(int32_t step) {
    runtime::ArrayObj* list = expressions();
    if (!list || list->length() == 0) return;
    curAnim -= step;
    if (curAnim < 0) curAnim = list->length() - 1;
    if (curAnim >= list->length()) curAnim = 0;
    const std::string anim = animOf(*list, curAnim);
    // The list and the portrait's animation map can differ. A name missing from the map moves the
    // counter but is neither played nor stored in the line.
    if (character->dialogueAnimations->exists(anim)) {
        character->playAnim(anim, daText->finishedText);
        setLineField("expression", Dynamic(anim));
    }
    animText->set_text(counter(anim, curAnim, list->items.size()));
}

// Runs in a fixed order: the shared first step, then the focused text field, then the shortcuts,
// and the base update last. Each path calls the base update once, beginFrame doing so itself when
// it answers false.
void DialogueEditorState::update(double elapsed) {
    if (!beginFrame(elapsed, false)) return;

    if (FlxUIInputText* typing = widgets::typingField(*blockPressWhileTypingOn)) {
        if (keys::justPressed("ENTER")) {
            if (typing == lineInputText.get()) {
                // A line break mark the bubble shows; the line takes it with the field's next edit.
                lineInputText->set_text(lineInputText->get_text() + "\\n");
                // The mark is a backslash and an n, two characters: a caret at the end of "Hi"
                // goes from 2 to 4.
                lineInputText->set_caretIndex(lineInputText->get_caretIndex() + 2);
            } else {
                // In the other fields ENTER gives up the focus, and the shortcuts work again from
                // the next frame.
                typing->set_hasFocus(false);
            }
        }
        MusicBeatState::update(elapsed);
        return;
    }

    if (keys::justPressed("SPACE")) reloadText(false);
    if (keys::justPressed("ESCAPE")) {
        leaveToEditorMenu();
    }
    // The two calls read the sign differently: D with 1 goes to the next line, while W with 1 goes
    // to the previous expression, since changeExpression subtracts its step.
    const struct {
        int32_t step;
        const char *expressionKey, *lineKey;
    } passes[] = {{1, "W", "D"}, {-1, "S", "A"}};
    for (const auto& pass : passes) {
        if (keys::justPressed(pass.expressionKey)) changeExpression(pass.step);
        if (keys::justPressed(pass.lineKey)) changeText(pass.step);
    }
    if (keys::justPressed("O")) {
        runtime::ArrayObj& all = lines();
        // The bounds are tested because scripts can write curSelected. Removing the last of
        // several lines leaves the selection one past the end, and changeText wraps it to the
        // first line.
        if (curSelected >= 0 && curSelected < all.length()) all.items.erase(all.items.begin() + curSelected);
        // Keeps the rule that a file has at least one line.
        if (all.items.empty()) all.push(copyDefaultLine());
        changeText();
    } else if (keys::justPressed("P")) {
        runtime::ArrayObj& all = lines();
        // Inserts behind the selected line: at selection 1 of 3 the copy lands at index 2, and
        // changeText(1) moves onto it. The clamp keeps the position within the list, its end
        // included.
        all.items.insert(all.items.begin() + std::clamp(curSelected + 1, 0, all.length()), copyDefaultLine());
        changeText(1);
    }
    MusicBeatState::update(elapsed);
}

// The first function accepts a record only if its "dialogue" is a list with at least one entry;
// the second makes it the edited file. The selection is kept where the new file reaches that far,
// and otherwise goes to the first line.
void DialogueEditorState::loadDialogue() {
    files.open(
        [](const Dynamic& record) {
            const Dynamic list = field(record, "dialogue");
            return list.isArray() && !list.arrayPtr()->items.empty();
        },
        [this](const Dynamic& record, const std::string&) {
            dialogueFile = record;
            changeText();
        });
}

// Hands over the live record, so fields this editor does not know are still in it.
void DialogueEditorState::saveDialogue() { files.save(dialogueFile, "dialogue.json"); }

}  // namespace states::editors

// Names the members for scripts, with MusicBeatState given as the parent. The values in braces are
// defaults for trailing arguments: a script's changeText() adds 0, and getEvent may be called
// without its last argument. A renamed C++ member should keep its quoted name, or scripts using it
// lose it.
LUMEN_CLASS(states::editors::DialogueEditorState, "states.editors.DialogueEditorState", backend::MusicBeatState) {
    using states::editors::DialogueEditorState;
    b.constructor<>();
    b.staticVar<&DialogueEditorState::DEFAULT_TEXT>("DEFAULT_TEXT");
    b.staticVar<&DialogueEditorState::DEFAULT_SPEED>("DEFAULT_SPEED");
    b.staticVar<&DialogueEditorState::DEFAULT_BUBBLETYPE>("DEFAULT_BUBBLETYPE");
    b.var<&DialogueEditorState::character>("character");
    b.var<&DialogueEditorState::box>("box");
    b.var<&DialogueEditorState::daText>("daText");
    b.var<&DialogueEditorState::selectedText>("selectedText");
    b.var<&DialogueEditorState::animText>("animText");
    b.var<&DialogueEditorState::defaultLine>("defaultLine");
    b.var<&DialogueEditorState::dialogueFile>("dialogueFile");
    b.var<&DialogueEditorState::UI_box>("UI_box");
    b.var<&DialogueEditorState::characterInputText>("characterInputText");
    b.var<&DialogueEditorState::lineInputText>("lineInputText");
    b.var<&DialogueEditorState::angryCheckbox>("angryCheckbox");
    b.var<&DialogueEditorState::speedStepper>("speedStepper");
    b.var<&DialogueEditorState::soundInputText>("soundInputText");
    b.var<&DialogueEditorState::curSelected>("curSelected");
    b.var<&DialogueEditorState::curAnim>("curAnim");
    b.var<&DialogueEditorState::blockPressWhileTypingOn>("blockPressWhileTypingOn");
    b.var<&DialogueEditorState::transitioning>("transitioning");
    b.var<&DialogueEditorState::_file>("_file");
    b.method<&DialogueEditorState::create>("create");
    b.method<&DialogueEditorState::update>("update");
    b.method<&DialogueEditorState::getEvent>("getEvent", {nullptr});
    b.method<&DialogueEditorState::addEditorBox>("addEditorBox");
    b.method<&DialogueEditorState::addDialogueLineUI>("addDialogueLineUI");
    b.method<&DialogueEditorState::copyDefaultLine>("copyDefaultLine");
    b.method<&DialogueEditorState::updateTextBox>("updateTextBox");
    b.method<&DialogueEditorState::reloadCharacter>("reloadCharacter");
    b.method<&DialogueEditorState::reloadText>("reloadText");
    b.method<&DialogueEditorState::changeText>("changeText", {0});
    b.method<&DialogueEditorState::characterAnimSpeed>("characterAnimSpeed");
    b.method<&DialogueEditorState::loadDialogue>("loadDialogue");
    b.method<&DialogueEditorState::saveDialogue>("saveDialogue");
    states::editors::describeFileOutcomes<DialogueEditorState, &DialogueEditorState::files>(b);
}
