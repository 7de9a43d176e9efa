// The dialogue portrait editor's frame loop: the portrait's talking and idle animation, the
// view keys, the ghosts' offsets, the switch between the two tabs and leaving.
#include <algorithm>
#include <cmath>

#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/DialogueCharacterEditorState.h"
#include "states/editors/EditorKeys.h"
#include "states/editors/EditorWidgets.h"

namespace states::editors {

using runtime::Dynamic;
using states::play::field;

namespace {

// The entry's offset list, made a pair when the file left it out.
runtime::ArrayObj& offsets(const Dynamic& entry, const char* name) {
    // The entry must be a record, which moveOffsets() checks first. A new pair is stored in the
    // entry before the reference goes back, because the local handle ends with this function and
    // the entry has to keep the array alive.
    Dynamic list = field(entry, name);
    if (!list.isArray()) {
        list = Dynamic(play::list({Dynamic(0), Dynamic(0)}));
        runtime::setField(entry, name, list);
    }
    runtime::ArrayObj& pair = *list.arrayPtr();
    while (pair.length() < 2) pair.push(Dynamic(0));
    return pair;
}

void nudge(runtime::ArrayObj& pair, size_t i, int32_t by) { pair.items[i] = Dynamic(static_cast<int32_t>(std::trunc(play::number(pair.items[i]))) + by); }

}  // namespace

void DialogueCharacterEditorState::update(double elapsed) {
    if (!beginFrame(elapsed, true)) return;

    // A focused text field or an open drop-down takes the keyboard: both branches run the base
    // update and return, so typing a "W" or "R" cannot trigger the shortcuts below.
    if (auto* typing = widgets::typingField(*blockPressWhileTypingOn)) {
        if (keys::justPressed("ENTER")) typing->set_hasFocus(false);
        MusicBeatState::update(elapsed);
        return;
    }
    if (animationDropDown->isOpen()) {
        MusicBeatState::update(elapsed);
        return;
    }

    const std::string tab = UI_mainbox->get_selected_tab_id();
    const bool onAnimations = tab == "Animations";
    runtime::ArrayObj* list = expressions();
    const bool hasExpressions = list && list->length() > 0;

    if (!onAnimations && keys::justPressed("SPACE")) {
        // curAnim is tested against the length because removeAnimation() shortens the list without
        // changing curAnim.
        if (hasExpressions && curAnim < list->length()) character->playAnim(play::text(field(list->get(curAnim), "anim")));
        daText->resetDialogue();
        updateTextBox();
    }

    // Speed is in pixels per second: a frame of 1/60 s pans 5 pixels, or 20 with Shift. The
    // content moves against the view, so J (view left) adds to x.
    const double pan = elapsed * (keys::held("SHIFT") ? 1200 : 300);
    if (keys::held("J")) mainGroup->set_x(mainGroup->x + pan);
    if (keys::held("I")) mainGroup->set_y(mainGroup->y + pan);
    if (keys::held("L")) mainGroup->set_x(mainGroup->x - pan);
    if (keys::held("K")) mainGroup->set_y(mainGroup->y - pan);

    if (onAnimations && curSelectedAnim && character->dialogueAnimations->exists(*curSelectedAnim)) moveOffsets();

    const double zoom = camGame->get_zoom();
    if (keys::held("Q") && zoom > 0.1) camGame->set_zoom(std::max(zoom - elapsed * zoom, 0.1));
    // The step is proportional to the zoom, and the range is 0.1 to 1. The zoom is read again here
    // so that, with both keys held, E works on what Q has just set.
    if (keys::held("E") && camGame->get_zoom() < 1) camGame->set_zoom(std::min(camGame->get_zoom() + elapsed * camGame->get_zoom(), 1.0));

    if (keys::justPressed("H")) {
        if (onAnimations) {
            currentGhosts = (currentGhosts + 1) % 3;
            applyGhostMode();
        } else {
            hudGroup->visible = !hudGroup->visible;
        }
    }
    if (keys::justPressed("R")) {
        camGame->set_zoom(1);
        mainGroup->set_x(0);
        mainGroup->set_y(0);
        hudGroup->visible = true;
    }

    if (tab != lastTab) changeTab(tab);
    // Limited to the character tab because W and S move the talking offsets on the Animations tab.
    if (!onAnimations && (keys::justPressed("W") || keys::justPressed("S"))) changeExpression();

    if (keys::justPressed("ESCAPE")) {
        leaveToEditorMenu();
    }

    // The ghosts and the bubble's group are not members of mainGroup, so its panning does not
    // reach them; their positions are copied after the keys have moved it and before the base
    // update.
    for (cutscenes::DialogueCharacter* ghost : {ghostLoop.get(), ghostIdle.get()}) {
        ghost->set_x(character->x);
        ghost->set_y(character->y);
    }
    hudGroup->set_x(mainGroup->x);
    hudGroup->set_y(mainGroup->y);
    MusicBeatState::update(elapsed);
}

// Flixel subtracts a sprite's offset from its position, so the keys for left and up add to the
// pair. Shift+D on loop offsets of [5, 0] gives [-5, 0], which draws the ghost 10 pixels further
// right.
void DialogueCharacterEditorState::moveOffsets() {
    const int32_t step = keys::held("SHIFT") ? 10 : 1;
    const Dynamic entry = character->dialogueAnimations->get(*curSelectedAnim);
    if (!entry.isAnon() && !entry.isObject()) return;  // an entry of the file that is no record has no offsets to move
    const struct {
        const char* key;
        const char* list;
        size_t index;
        int32_t sign;
    } moves[] = {
        {"A", "loop_offsets", 0, 1},    {"W", "loop_offsets", 1, 1},  {"D", "loop_offsets", 0, -1},  {"S", "loop_offsets", 1, -1},
        {"LEFT", "idle_offsets", 0, 1}, {"UP", "idle_offsets", 1, 1}, {"RIGHT", "idle_offsets", 0, -1}, {"DOWN", "idle_offsets", 1, -1},
    };
    bool moved = false;
    // The loop goes on after a hit, so two keys pressed in the same frame both count.
    for (const auto& move : moves) {
        if (!keys::justPressed(move.key)) continue;
        nudge(offsets(entry, move.list), move.index, move.sign * step);
        moved = true;
    }
    if (!moved) return;
    showOffsets(entry);
    // Going through offsets() guarantees two elements in both lists, including the one that no key
    // touched, before they are indexed.
    const runtime::ArrayObj& loop = offsets(entry, "loop_offsets");
    const runtime::ArrayObj& idle = offsets(entry, "idle_offsets");
    ghostLoop->offset().set(play::number(loop.items[0]), play::number(loop.items[1]));
    ghostIdle->offset().set(play::number(idle.items[0]), play::number(idle.items[1]));
}

// Mode 0 shows both ghosts at 0.6, mode 1 the idle ghost alone at full alpha, and mode 2 the
// talking ghost alone at full alpha.
void DialogueCharacterEditorState::applyGhostMode() {
    ghostLoop->visible = currentGhosts != 1;
    ghostLoop->set_alpha(currentGhosts == 2 ? 1 : 0.6);
    ghostIdle->visible = currentGhosts != 2;
    ghostIdle->set_alpha(currentGhosts == 1 ? 1 : 0.6);
}

void DialogueCharacterEditorState::changeTab(const std::string& tab) {
    const bool toAnimations = tab == "Animations";
    // The tabs hide things through alpha while the H key uses the visible flag, so a bubble hidden
    // with H stays hidden after a visit to the other tab.
    hudGroup->set_alpha(toAnimations ? 0 : 1);
    mainGroup->set_alpha(toAnimations ? 0 : 1);
    ghostLoop->set_alpha(toAnimations ? 0.6 : 0);
    ghostIdle->set_alpha(toAnimations ? 0.6 : 0);
    tipText->set_text(toAnimations ? TIP_TEXT_OFFSET : TIP_TEXT_MAIN);
    offsetLoopText->visible = offsetIdleText->visible = toAnimations;
    animText->visible = !toAnimations;
    if (!toAnimations) {
        updateTextBox();
        daText->resetDialogue();
        runtime::ArrayObj* list = expressions();
        const int32_t count = list ? list->length() : 0;
        // The list may have shrunk on the Animations tab: a curAnim of 4 with three entries left
        // goes back to 0.
        if (curAnim < 0) curAnim = count - 1;
        if (curAnim >= count) curAnim = 0;
        if (count > 0) {
            character->playAnim(play::text(field(list->get(curAnim), "anim")));
            showExpressionCounter();
        }
    }
    lastTab = tab;
    currentGhosts = 0;
}

void DialogueCharacterEditorState::changeExpression() {
    runtime::ArrayObj* list = expressions();
    for (const auto& [key, step] : {std::pair{"W", -1}, std::pair{"S", 1}}) {
        if (!keys::justPressed(key) || !list || list->length() == 0) continue;
        curAnim += step;
        // Stepping wraps at both ends: with three entries, W from 0 goes to -1 and then 2, and S
        // from 2 goes to 3 and then 0.
        if (curAnim < 0) curAnim = list->length() - 1;
        if (curAnim >= list->length()) curAnim = 0;
        const std::string anim = play::text(field(list->get(curAnim), "anim"));
        // The second argument picks the idle animation, so the portrait talks while the text is
        // still being typed out and rests once it has finished.
        if (character->dialogueAnimations->exists(anim)) character->playAnim(anim, daText->finishedText);
    }
    showExpressionCounter();
}

}  // namespace states::editors
