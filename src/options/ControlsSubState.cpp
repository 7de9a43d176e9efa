/*
 * Builds a scrolling list of rebindable actions and writes captured codes straight into the
 * ClientPrefs bind maps. The constructor fills a fixed row table, and createTexts turns the rows
 * visible in the current mode into texts and boxes, ending in updateText, which places them and
 * calls updateAlt to move the highlight. Each frame, update either navigates or, while binding is
 * set, passes control to bindingStep, which polls KeyCapture until it reports an outcome. Three
 * numberings must stay in step: a row's index in the table, its slot among the visible rows, and
 * curSelected, which counts selectable rows. Binds and boxes sit in their groups in pairs, at 2 *
 * curSelected plus the column.
 */
#include "options/ControlsSubState.h"

#include <algorithm>

#include "backend/ClientPrefs.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/util/FlxAxes.h"
#include "options/KeyCapture.h"
#include "options/OptionsLook.h"
#include "runtime/Values.h"
#include "states/MenuSound.h"
#include "states/PlaySupport.h"

namespace options {

using flixel::FlxG;
using flixel::input::FlxInputState;
using Pad = flixel::input::gamepad::FlxGamepadInputID;
using runtime::Dynamic;

// The reset row is recognised by comparing its label with this string, in createTexts and in
// update, so no header may carry the same label or it would become selectable.
std::string ControlsSubState::defaultKey = "Reset to Default Keys";

namespace {

constexpr int32_t kEscape = 27, kControl = 17, kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
// Longest width a bind name may take before it is squeezed horizontally; the box behind it is 250
// wide.
constexpr double kBindWidth = 230;

bool keyJustPressed(int32_t code) { return FlxG::keys()->checkStatus(code, FlxInputState::JUST_PRESSED); }

// Asks the keyboard first and then the pads, whichever mode is being edited, so either device can
// drive the menu.
bool anyJustPressed(std::initializer_list<int32_t> keys, std::initializer_list<int32_t> buttons) {
    for (int32_t key : keys)
        if (keyJustPressed(key)) return true;
    for (int32_t button : buttons)
        if (FlxG::gamepads()->anyJustPressed(button)) return true;
    return false;
}

// A row: [shown in both modes, label, action, capture name]; a gap has only the flag, a
// header or the reset row a label.
Dynamic row(bool both, std::initializer_list<const char*> texts = {}) {
    // The flag is item 0, so the label is item 1, the action 2 and the capture name 3. The length
    // tells the kinds apart later: 1 is a gap, 2 a header or the reset row, 4 an action.
    auto items = runtime::makeArray({Dynamic(both)});
    for (const char* text : texts) items->push(Dynamic(text));
    return Dynamic(items);
}

}  // namespace

ControlsSubState::ControlsSubState()
    : options(runtime::makeArray({
          row(true, {"NOTES"}),
          row(true, {"Left", "note_left", "Note Left"}),
          row(true, {"Down", "note_down", "Note Down"}),
          row(true, {"Up", "note_up", "Note Up"}),
          row(true, {"Right", "note_right", "Note Right"}),
          row(true),
          row(true, {"UI"}),
          row(true, {"Left", "ui_left", "UI Left"}),
          row(true, {"Down", "ui_down", "UI Down"}),
          row(true, {"Up", "ui_up", "UI Up"}),
          row(true, {"Right", "ui_right", "UI Right"}),
          row(true),
          row(true, {"Reset", "reset", "Reset"}),
          row(true, {"Accept", "accept", "Accept"}),
          row(true, {"Back", "back", "Back"}),
          row(true, {"Pause", "pause", "Pause"}),
          row(false),
          row(false, {"VOLUME"}),
          row(false, {"Mute", "volume_mute", "Volume Mute"}),
          row(false, {"Up", "volume_up", "Volume Up"}),
          row(false, {"Down", "volume_down", "Volume Down"}),
          row(false),
          row(false, {"DEBUG"}),
          row(false, {"Key 1", "debug_1", "Debug Key #1"}),
          row(false, {"Key 2", "debug_2", "Debug Key #2"}),
      })),
      curOptions(runtime::makeArray()),
      curOptionsValid(runtime::makeArray()) {
    backend::DiscordClient::changePresence(std::string("Controls Menu"));
    // Two gaps set the reset row apart in both modes, and it must stay behind all action rows: the
    // pair indexing of binds and boxes counts on selectable rows without binds coming last.
    options->push(row(true));
    options->push(row(true));
    options->push(row(true, {defaultKey.c_str()}));

    bg = look::backdrop("menuBGs");
    add(bg);
    // Members are drawn in the order they are added: labels, then the boxes, then the highlight,
    // then the bind names, so a name stays readable on top of its highlighted box.
    grpDisplay = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpDisplay);
    grpOptions = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpOptions);
    grpBlacks = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpBlacks);
    selectSpr = runtime::make<objects::AttachedSprite>();
    selectSpr->makeGraphic(250, 78, static_cast<int32_t>(0xFF8D009C), false, "");
    selectSpr->set_alpha(0.75);
    selectSpr->copyAlpha = false;
    add(selectSpr);
    grpBinds = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpBinds);

    controllerSpr = runtime::make<flixel::FlxSprite>(50, 40);
    controllerSpr->loadGraphic(Dynamic(backend::Paths::image("controllertype")), true, 82, 60, false, "");
    controllerSpr->antialiasing = backend::ClientPrefs::data->antialiasing;
    controllerSpr->animation().add("keyboard", {0}, 1, false, false, false);
    controllerSpr->animation().add("gamepad", {1}, 1, false, false, false);
    add(controllerSpr);
    add(look::backdrop("optionsMenu"));

    // Comes last because it fills the four groups and, through updateText and updateAlt, points
    // selectSpr at a box; all of them must exist by then.
    createTexts();
}

// Goes from curSelected through curOptions to the row table. In gamepad mode the reset row is
// curSelected 12, which maps to table index 27, because headers and gaps are not selectable and
// nine rows are left out. Valid only after createTexts has filled curOptions.
runtime::ArrayObj& ControlsSubState::selectedRow() const {
    return *options->get(runtime::toInt(curOptions->get(curSelected))).arrayPtr();
}

// Returns the list held by the preferences, not a copy, so what bindingStep writes through it
// changes the stored binds at once. Callers must allow for null.
runtime::ArrayObj* ControlsSubState::bindList(const std::string& action) const {
    const auto& map = onKeyboardMode ? backend::ClientPrefs::keyBinds : backend::ClientPrefs::gamepadBinds;
    return map->get(Dynamic(action)).arrayPtr();
}

// A missing list, or an entry that is not a number, is shown under the name for code -1, the same
// code that marks a deleted bind.
std::string ControlsSubState::bindName(const runtime::ArrayObj* list, int32_t slot) const {
    const Dynamic code = list ? list->get(slot) : Dynamic();
    return KeyCapture::displayName(code.isNumber() ? runtime::toInt(code) : -1, !onKeyboardMode);
}

// Rebuilds the whole list for the current mode. It keeps curSelected, so a caller that switches to
// a shorter list must reset it first, as swapMode does: keyboard mode has 18 selectable rows and
// gamepad mode 13.
void ControlsSubState::createTexts() {
    curOptions = runtime::makeArray();
    curOptionsValid = runtime::makeArray();
    for (const auto& group : {grpDisplay, grpBlacks, grpOptions, grpBinds}) {
        // The old texts and boxes are destroyed before the groups are cleared, since clearing
        // alone only drops them from the group.
        for (const auto& member : group->members)
            if (member && member->alive) member->destroy();
        group->clear();
    }

    int32_t slot = 0;
    for (int32_t i = 0; i < options->length(); ++i) {
        const runtime::ArrayObj& entry = *options->get(i).arrayPtr();
        // A skipped row takes no slot, so the rows after it close up. With the nine keyboard-only
        // rows gone, the reset row moves from slot 27 to slot 18.
        if (!runtime::isTrue(entry.get(0)) && !onKeyboardMode) continue;
        if (entry.length() > 1) {
            const bool centred = entry.length() < 3;
            // Headers and the reset row both have just a label; the reset row alone goes on to be
            // selectable.
            const bool header = centred && runtime::toString(entry.get(1)) != defaultKey;
            auto text = runtime::make<objects::Alphabet>(200, 300, runtime::toString(entry.get(1)), !header);
            text->isMenuItem = true;
            text->changeX = false;
            text->distancePerItem->y = 60;
            text->targetY = slot;
            if (header) {
                grpDisplay->add(text);
            } else {
                grpOptions->add(text);
                // The two lists grow together: entry n of curOptions is the table index and entry
                // n of curOptionsValid the slot of the same row.
                curOptions->push(Dynamic(i));
                curOptionsValid->push(Dynamic(slot));
            }
            text->ID = slot;
            lastID = slot;
            // Runs before snapToPosition because centring also shifts the start position, and
            // addKeyText copies the targetY set above.
            if (centred) addCenteredText(text, options->get(i), slot);
            else addKeyText(text, options->get(i), slot);
            text->snapToPosition();
            // Shifted two screen heights down after snapping, so the rows begin below the visible
            // area; addKeyText gives the bind names the same shift to keep them level with their
            // label.
            text->set_y(text->get_y() + FlxG::height * 2);
        }
        // Gaps count too, which is what leaves an empty line between the sections.
        ++slot;
    }
    updateText(0);
}

void ControlsSubState::addCenteredText(const runtime::Ref<objects::Alphabet>& text, const Dynamic&, int32_t) {
    text->set_x((FlxG::width - text->get_width()) / 2);
    text->set_y(text->get_y() - 55);
    // The start position moves along with y, so the 55 pixel lift is not lost when the text is
    // next placed from its start position.
    text->startPosition->y -= 55;
}

// Column 0 starts at x 560 and column 1 at x 860. changeX is off, so the vertical scrolling leaves
// the columns where they are.
runtime::Ref<objects::Alphabet> ControlsSubState::makeBindText(const std::string& name, int32_t slot) {
    auto text = runtime::make<objects::Alphabet>(350 + 300 * slot + 210, 248, name, false);
    text->isMenuItem = true;
    text->changeX = false;
    text->distancePerItem->y = 60;
    return text;
}

// Adds two names and two boxes for one action, in column order. This must run exactly once per
// action row and in row order, or the 2 * row + column indices used by updateAlt and bindingStep
// point at the wrong bind.
void ControlsSubState::addKeyText(const runtime::Ref<objects::Alphabet>& label, const Dynamic& option, int32_t) {
    const runtime::ArrayObj* list = bindList(runtime::toString(option.arrayPtr()->get(2)));
    for (int32_t n = 0; n < 2; ++n) {
        auto text = makeBindText(bindName(list, n), n);
        text->targetY = label->targetY;
        // Read before the text is added, so both names of a row get the same number: lengths 0 and
        // 1 give ID 0, lengths 2 and 3 give ID 1. That number is the label's index in grpOptions,
        // which updateText uses to find it.
        text->ID = grpBinds->get_length() / 2;
        text->snapToPosition();
        text->set_y(text->get_y() + FlxG::height * 2);
        grpBinds->add(text);
        playstationCheck(text);
        // Shrinks wide names only: a width of 460 gives a scale of 0.5, while a width of 100 stays
        // at 1.
        text->set_scaleX(std::min(1.0, kBindWidth / text->get_width()));

        auto box = runtime::make<objects::AttachedSprite>();
        box->makeGraphic(250, 78, static_cast<int32_t>(0xFF770085), false, "");
        box->alphaMult = 0.4;
        // The box follows the label instead of scrolling by itself, with xAdd putting it 350 or
        // 650 pixels to the right.
        box->sprTracker = label;
        box->yAdd = -6;
        box->xAdd = 350 + 300 * n;
        grpBlacks->add(box);
    }
}

// Moves the selection, wrapping at both ends, and then lays out all rows around it. A move of 0
// leaves the selection alone and just refreshes positions, alpha and highlight, which createTexts
// needs for its new texts.
void ControlsSubState::updateText(int32_t move) {
    const int32_t count = curOptions->length();
    if (move != 0) {
        curSelected += move;
        if (curSelected < 0) curSelected = count - 1;
        else if (curSelected >= count) curSelected = 0;
    }
    const int32_t num = runtime::toInt(curOptionsValid->get(curSelected));
    // The selected row sits in the middle, but the list's ends stay on screen.
    const int32_t adjust = num < 3 ? 3 - num : num > lastID - 4 ? (lastID - 4) - num : 0;
    for (const auto& member : grpDisplay->members)
        if (auto* text = dynamic_cast<objects::Alphabet*>(member.get()); text && text->alive) text->targetY = text->ID - num - adjust;
    for (const auto& member : grpOptions->members)
        if (auto* text = dynamic_cast<objects::Alphabet*>(member.get()); text && text->alive) {
            text->targetY = text->ID - num - adjust;
            text->set_alpha(text->ID == num ? 1 : 0.6);
        }
    // Runs after the labels have been updated, because each bind name copies its label's new
    // targetY and alpha.
    for (const auto& member : grpBinds->members)
        if (auto* text = dynamic_cast<objects::Alphabet*>(member.get()); text && text->alive && text->ID < grpOptions->get_length()) {
            auto* label = dynamic_cast<objects::Alphabet*>(grpOptions->members[text->ID].get());
            text->targetY = label->targetY;
            text->set_alpha(label->get_alpha());
        }
    updateAlt(false);
    states::menuSound("scrollMenu");
}

void ControlsSubState::updateAlt(bool doSwap) {
    if (doSwap) {
        curAlt = !curAlt;
        states::menuSound("scrollMenu");
    }
    // The reset row has no boxes, so its index falls just past the end, 34 of 34 in keyboard mode,
    // and the highlight is hidden. For row 3 with the second column chosen the index is 7.
    const size_t box = 2 * curSelected + (curAlt ? 1 : 0);
    selectSpr->sprTracker = box < grpBlacks->members.size() ? runtime::Ref<flixel::FlxSprite>(dynamic_cast<flixel::FlxSprite*>(grpBlacks->members[box].get())) : nullptr;
    selectSpr->visible = selectSpr->sprTracker != nullptr;
}

void ControlsSubState::update(double elapsed) {
    // No input is read until the 0.1 second delay has run out, so a press that is still fresh when
    // the menu opens does not act here. The frame that brings it to zero is skipped as well.
    if (timeForMoving > 0) {
        timeForMoving = std::max(0.0, timeForMoving - elapsed);
        MusicBeatSubstate::update(elapsed);
        return;
    }
    if (!binding) {
        if (anyJustPressed({kEscape}, {Pad::B})) {
            // Returns without the base update, so nothing more is done in this frame after
            // closing.
            close();
            return;
        }
        // Handled before the movement keys, so those act on the new mode's list if both are
        // pressed in one frame.
        if (anyJustPressed({kControl}, {Pad::LEFT_SHOULDER, Pad::RIGHT_SHOULDER})) swapMode();
        if (anyJustPressed({kLeft, kRight}, {Pad::DPAD_LEFT, Pad::DPAD_RIGHT, Pad::LEFT_STICK_DIGITAL_LEFT, Pad::LEFT_STICK_DIGITAL_RIGHT}))
            updateAlt(true);
        if (anyJustPressed({kUp}, {Pad::DPAD_UP, Pad::LEFT_STICK_DIGITAL_UP})) updateText(-1);
        else if (anyJustPressed({kDown}, {Pad::DPAD_DOWN, Pad::LEFT_STICK_DIGITAL_DOWN})) updateText(1);
        if (anyJustPressed({kEnter}, {Pad::START, Pad::A})) {
            // Must be tested before startBinding, which reads items 2 and 3 that the reset row
            // does not have.
            if (runtime::toString(selectedRow().get(1)) == defaultKey) {
                // Resets just the device being edited. The texts hold names made from the old
                // codes, so the list is rebuilt afterwards.
                backend::ClientPrefs::resetKeys(!onKeyboardMode);
                backend::ClientPrefs::reloadVolumeKeys();
                createTexts();
                updateText(0);
                states::menuSound("cancelMenu");
            } else {
                // Capturing begins on the next frame, because bindingStep is in the other branch;
                // the ENTER press that got here is therefore not taken as the new bind.
                startBinding();
            }
        }
    } else {
        bindingStep(elapsed);
    }
    MusicBeatSubstate::update(elapsed);
}

void ControlsSubState::startBinding() {
    KeyCapture::showVeil(*this, runtime::toString(selectedRow().get(3)), bindingBlack, bindingText, bindingText2);
    binding = true;
    // Time left over from an earlier hold would otherwise count towards cancelling or deleting
    // this one.
    holdingEsc = 0;
    // Keeps the volume keys from acting while one of them may be pressed as the new bind;
    // closeBinding reloads them.
    backend::ClientPrefs::toggleVolumeKeys(false);
    states::menuSound("scrollMenu");
}

// Does nothing until KeyCapture reports an outcome, then stores the code, updates the shown names
// and closes the prompt. Every outcome but Waiting must reach closeBinding, or the menu would stay
// in binding mode.
void ControlsSubState::bindingStep(double elapsed) {
    const KeyCapture::Result result = KeyCapture::step(elapsed, holdingEsc, !onKeyboardMode);
    if (result.outcome == KeyCapture::Outcome::Waiting) return;
    const std::string action = runtime::toString(selectedRow().get(2));
    runtime::ArrayObj* list = bindList(action);
    const int32_t slot = curAlt ? 1 : 0;
    if (result.outcome == KeyCapture::Outcome::Cancelled || !list) {
        states::menuSound("cancelMenu");
        closeBinding();
        return;
    }
    while (list->length() <= slot) list->push(Dynamic(-1));
    // For a deletion the code is -1, so the same line empties the bind.
    list->items[slot] = Dynamic(result.code);
    if (result.outcome == KeyCapture::Outcome::Deleted) {
        backend::ClientPrefs::clearInvalidKeys(action);
        updateBind(2 * curSelected + slot, KeyCapture::displayName(-1, !onKeyboardMode));
        states::menuSound("cancelMenu");
    } else {
        // An action never keeps one code on both of its binds.
        if (runtime::equals(list->get(1 - slot), list->get(slot))) list->items[1 - slot] = Dynamic(-1);
        backend::ClientPrefs::clearInvalidKeys(action);
        for (int32_t n = 0; n < 2; ++n) updateBind(2 * curSelected + n, bindName(list, n));
        states::menuSound("confirmMenu");
    }
    closeBinding();
}

// Shared by all ways out of binding. The reload follows the switch-off in startBinding and comes
// after the new code is stored, as a volume action may be the one just rebound.
void ControlsSubState::closeBinding() {
    binding = false;
    KeyCapture::hideVeil(*this, bindingBlack, bindingText, bindingText2);
    backend::ClientPrefs::reloadVolumeKeys();
}

// Swaps one bind name for a new text without rebuilding the list. An index outside the group, or
// an entry that is not an Alphabet, is ignored.
void ControlsSubState::updateBind(int32_t num, const std::string& text) {
    if (num < 0 || static_cast<size_t>(num) >= grpBinds->members.size()) return;
    runtime::Ref<objects::Alphabet> old(dynamic_cast<objects::Alphabet*>(grpBinds->members[num].get()));
    if (!old) return;
    auto replacement = makeBindText(text, 0);
    replacement->startPosition->set(350 + 300 * (num % 2), 248);
    replacement->targetY = old->targetY;
    // The ID ties the name to its label in updateText, and the copied position lets the new text
    // take over exactly where the old one was, even in mid-scroll.
    replacement->ID = old->ID;
    replacement->set_x(old->get_x());
    replacement->set_y(old->get_y());
    playstationCheck(replacement);
    replacement->set_scaleX(std::min(1.0, kBindWidth / replacement->get_width()));
    old->kill();
    // Removal closes the gap and the insert reopens it at the same index, so the pairs in grpBinds
    // stay aligned. The local reference keeps the old text alive until it is destroyed below.
    grpBinds->remove(old, true);
    grpBinds->insert(num, replacement);
    old->destroy();
}

void ControlsSubState::swapMode() {
    // Ends the previous fade first, so that two tweens never set the background colour at once.
    // The new one starts from the current colour, so a quick second swap does not jump.
    if (colorTween) colorTween->destroy();
    colorTween = flixel::tweens::FlxTween::color(Dynamic(bg), 0.5, bg->get_color(), onKeyboardMode ? gamepadColor : keyboardColor,
                                                 Dynamic(states::play::record({{"ease", states::play::ease(&flixel::tweens::FlxEase::linear)}})));
    // Flipped after the colour was chosen, since that choice tests the mode being left, and before
    // createTexts, which lists rows by the new mode. The selection is reset in between because an
    // index such as 15 does not exist in gamepad mode.
    onKeyboardMode = !onKeyboardMode;
    curSelected = 0;
    curAlt = false;
    controllerSpr->animation().play(onKeyboardMode ? "keyboard" : "gamepad", false, false, 0);
    createTexts();
}

void ControlsSubState::playstationCheck(const runtime::Ref<objects::Alphabet>& alpha) {
    if (alpha) KeyCapture::playstationCheck(*alpha, !onKeyboardMode);
}

}  // namespace options

// Publishes the members under string names, which do not follow a rename in C++. The private
// helpers are left out.
LUMEN_CLASS(options::ControlsSubState, "options.ControlsSubState", backend::MusicBeatSubstate) {
    using options::ControlsSubState;
    b.constructor<>();
    b.staticVar<&ControlsSubState::defaultKey>("defaultKey");
    b.var<&ControlsSubState::curSelected>("curSelected");
    b.var<&ControlsSubState::curAlt>("curAlt");
    b.var<&ControlsSubState::options>("options");
    b.var<&ControlsSubState::curOptions>("curOptions");
    b.var<&ControlsSubState::curOptionsValid>("curOptionsValid");
    b.var<&ControlsSubState::bg>("bg");
    b.var<&ControlsSubState::grpDisplay>("grpDisplay");
    b.var<&ControlsSubState::grpBlacks>("grpBlacks");
    b.var<&ControlsSubState::grpOptions>("grpOptions");
    b.var<&ControlsSubState::grpBinds>("grpBinds");
    b.var<&ControlsSubState::selectSpr>("selectSpr");
    b.var<&ControlsSubState::gamepadColor>("gamepadColor");
    b.var<&ControlsSubState::keyboardColor>("keyboardColor");
    b.var<&ControlsSubState::onKeyboardMode>("onKeyboardMode");
    b.var<&ControlsSubState::controllerSpr>("controllerSpr");
    b.var<&ControlsSubState::lastID>("lastID");
    b.var<&ControlsSubState::binding>("binding");
    b.var<&ControlsSubState::holdingEsc>("holdingEsc");
    b.var<&ControlsSubState::bindingBlack>("bindingBlack");
    b.var<&ControlsSubState::bindingText>("bindingText");
    b.var<&ControlsSubState::bindingText2>("bindingText2");
    b.var<&ControlsSubState::timeForMoving>("timeForMoving");
    b.var<&ControlsSubState::colorTween>("colorTween");
    b.method<&ControlsSubState::update>("update");
    b.method<&ControlsSubState::createTexts>("createTexts");
    b.method<&ControlsSubState::addCenteredText>("addCenteredText");
    b.method<&ControlsSubState::addKeyText>("addKeyText");
    // The default argument is given again here and should match the one in the class declaration,
    // as for updateAlt below.
    b.method<&ControlsSubState::updateText>("updateText", {0});
    b.method<&ControlsSubState::updateAlt>("updateAlt", {false});
    b.method<&ControlsSubState::updateBind>("updateBind");
    b.method<&ControlsSubState::closeBinding>("closeBinding");
    b.method<&ControlsSubState::swapMode>("swapMode");
    b.method<&ControlsSubState::playstationCheck>("playstationCheck");
}
