/*
 * Runs the mods screen: a list of rows on the left, a detail panel for the selected mod and
 * buttons that reorder, toggle or configure it. modsList holds three arrays of folder names,
 * "all", "enabled" and "disabled", and row i of modsGroup must stay the mod at index i of "all".
 * hoveringOnMods says whether input goes to the list or to the button chosen by curSelectedButton.
 * update() turns input into changeSelectedMod(), changeSelectedButton() or a button's action, and
 * updateModDisplayData() then redraws what depends on the selection. Changes stay in memory until
 * leave() or reload() calls saveTxt().
 */
#include "states/ModsMenuState.h"

#include <algorithm>
#include <cmath>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxSpriteUtil.h"
#include "lime/system/System.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"
#include "states/FreeplayState.h"
#include "states/MainMenuState.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuSound.h"
#include "states/TitleState.h"

namespace states {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::util::FlxSpriteUtil;
using Pad = flixel::input::gamepad::FlxGamepadInputID;

namespace {

constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000);
constexpr int32_t kDisabledIcon = static_cast<int32_t>(0xFFFF6666);
constexpr int32_t kDisabledName = static_cast<int32_t>(0xFF808080);
constexpr int32_t kEnableAllPanel = static_cast<int32_t>(0xFF008000);
constexpr int32_t kDisableAllPanel = static_cast<int32_t>(0xFFFF6666);
// Distance from one row's top to the next. Five rows take 5 * 86 = 430 pixels, which fits the list
// panel's 440 with the 5 pixel margin above them.
constexpr int32_t kRowHeight = 86;

// Entries are compared by their string form. The search is linear, and an absent folder simply
// gives false.
bool holds(const runtime::ArrayObj& list, const std::string& folder) {
    return std::any_of(list.items.begin(), list.items.end(), [&](const runtime::Dynamic& d) { return runtime::toString(d) == folder; });
}

// Takes out one entry at most and does nothing if the folder is absent, so callers need not test
// first.
void removeFirst(runtime::ArrayObj& list, const std::string& folder) {
    auto it = std::find_if(list.items.begin(), list.items.end(), [&](const runtime::Dynamic& d) { return runtime::toString(d) == folder; });
    if (it != list.items.end()) list.items.erase(it);
}

void scrollSound() { menuSound("scrollMenu", 0.6); }

// A transparent sprite of the panel's size with a filled rounded rectangle drawn into it.
runtime::Ref<FlxSprite> panel(double x, double y, int32_t w, int32_t h, double tl, double tr, double bl, double br, int32_t colour) {
    auto sprite = runtime::make<FlxSprite>(x, y);
    // The fourth argument asks for a bitmap of its own. With a shared, cached one, the rectangle
    // drawn below would show up in other sprites of the same size and colour.
    sprite->makeGraphic(w, h, 0, true, "");
    FlxSpriteUtil::drawRoundRectComplex(sprite, 0, 0, w, h, tl, tr, bl, br, colour, nullptr, nullptr);
    return sprite;
}

bool keyJustPressed(const char* name) { return FlxG::keys()->justPressed->check(flixel::input::keyboard::FlxKey::fromString(name)); }
bool keyPressed(const char* name) { return FlxG::keys()->pressed->check(flixel::input::keyboard::FlxKey::fromString(name)); }

}  // namespace

ModsMenuState::ModsMenuState(std::optional<std::string> startMod) : startMod(std::move(startMod)) {}

// These three return references into modsList and do not check for a missing array, so create()
// must have filled modsList first. A reference taken earlier must not be used once modsList is
// replaced, as emptyListTick() does.
runtime::ArrayObj& ModsMenuState::allMods() const { return *runtime::getField(modsList, "all").arrayPtr(); }
runtime::ArrayObj& ModsMenuState::enabledMods() const { return *runtime::getField(modsList, "enabled").arrayPtr(); }
runtime::ArrayObj& ModsMenuState::disabledMods() const { return *runtime::getField(modsList, "disabled").arrayPtr(); }

// Gives null for an index outside the group and for a member that is not a ModItem. Loops over
// centerMod - 2 to centerMod + 2 rely on this, since they run past both ends of a short list.
runtime::Ref<ModItem> ModsMenuState::row(int32_t index) const {
    if (!modsGroup || index < 0 || index >= static_cast<int32_t>(modsGroup->members.size())) return nullptr;
    return runtime::Ref<ModItem>(dynamic_cast<ModItem*>(modsGroup->members[index].get()));
}

// Tints by the flag it is given and does not look at the lists, so the caller must pass the state
// that holds after its change.
void ModsMenuState::paintRow(ModItem& item, bool enabled) {
    item.icon->set_color(enabled ? kWhite : kDisabledIcon);
    item.text->set_color(enabled ? kWhite : kDisabledName);
}

void ModsMenuState::create() {
    backend::Paths::clearStoredMemory();
    backend::Paths::clearUnusedMemory();
    persistentUpdate = false;
    modsList = backend::Mods::parseList();
    backend::Mods::currentModDirectory = allMods().items.empty() ? std::string() : runtime::toString(allMods().items[0]);
    backend::DiscordClient::changePresence(std::string("In the Menus"));

    bg = runtime::make<FlxSprite>();
    bg->loadGraphic(runtime::Dynamic(backend::Paths::image("menuDesat")), false, 0, 0, false, "");
    bg->set_color(static_cast<int32_t>(0xFF665AFF));
    bg->antialiasing = backend::ClientPrefs::data->antialiasing;
    add(bg);
    bg->screenCenterAxes(flixel::util::FlxAxes::XY);

    // Made first because the positions of the buttons, the panels and the rows derive from it,
    // though it joins the screen only after the detail panel.
    bgList = panel(40, 40, 340, 440, 15, 15, 15, 15, kBlack);
    bgList->set_alpha(0.6);
    modsGroup = runtime::make<flixel::group::FlxTypedGroup>();

    for (int32_t i = 0; i < static_cast<int32_t>(allMods().items.size()); ++i) {
        const std::string folder = runtime::toString(allMods().items[i]);
        // Selects the mod the screen was opened for; a folder that is no longer in the list leaves
        // curSelectedMod at its initial value.
        if (startMod && folder == *startMod) curSelectedMod = i;
        auto item = runtime::make<ModItem>(folder);
        if (holds(disabledMods(), folder)) paintRow(*item, false);
        modsGroup->add(item);
    }
    // Sets the colour at once, so the tween that the first changeSelectedMod() starts has no
    // visible change to make.
    if (auto selected = row(curSelectedMod)) bg->set_color(selected->bgColor);

    const double listRight = bgList->get_x() + bgList->get_width();
    buttonReload = runtime::make<MenuButton>(bgList->get_x(), bgList->get_y() + bgList->get_height() + 20, static_cast<int32_t>(bgList->get_width()), 80,
                                             std::string("RELOAD"), nullptr, menuCallback([this] { reload(); }));
    add(buttonReload);
    // RELOAD sits at y 40 + 440 + 20 = 500 and is 80 high, which puts this at 600. Both toggle
    // buttons take this same place, and checkToggleButtons() decides which one is shown.
    const double allY = buttonReload->get_y() + buttonReload->bg->get_height() + 20;
    buttonEnableAll = runtime::make<MenuButton>(bgList->get_x(), allY, 340, 80, std::string("ENABLE ALL"), nullptr, menuCallback([this] { setAll(true); }));
    buttonEnableAll->bg->set_color(kEnableAllPanel);
    // Runs after each repaint of the button. Without the focus it puts the green panel back; with
    // the focus it leaves the highlight alone. The colour is also set directly above because no
    // repaint has called this yet.
    buttonEnableAll->focusChangeCallback = runtime::Dynamic(runtime::makeFunction([this](runtime::Args a) {
        if (!a.empty() && !runtime::isTrue(a[0])) buttonEnableAll->bg->set_color(kEnableAllPanel);
        return runtime::Dynamic();
    }));
    add(buttonEnableAll);
    buttonDisableAll = runtime::make<MenuButton>(bgList->get_x(), allY, 340, 80, std::string("DISABLE ALL"), nullptr, menuCallback([this] { setAll(false); }));
    buttonDisableAll->bg->set_color(kDisableAllPanel);
    buttonDisableAll->focusChangeCallback = runtime::Dynamic(runtime::makeFunction([this](runtime::Args a) {
        if (!a.empty() && !runtime::isTrue(a[0])) buttonDisableAll->bg->set_color(kDisableAllPanel);
        return runtime::Dynamic();
    }));
    add(buttonDisableAll);
    checkToggleButtons();

    if (allMods().items.empty()) {
        // With nothing disabled, checkToggleButtons() has just chosen DISABLE ALL. Here ENABLE ALL
        // takes its place and stays disabled, so neither can act on an empty list.
        buttonDisableAll->set_enabled(false);
        buttonDisableAll->visible = false;
        buttonEnableAll->visible = true;
        const double x = listRight + 20;
        noModsTxt = runtime::make<flixel::text::FlxText>(x, 0, FlxG::width - x - 20, "NO MODS INSTALLED\nPRESS BACK TO EXIT OR INSTALL A MOD", 48);
        noModsTxt->setFormat(runtime::Dynamic(backend::Paths::font("mono.ttf")), 32, kWhite, runtime::Dynamic("center"), runtime::Dynamic("outline"),
                             kBlack, true);
        noModsTxt->set_borderSize(2);
        add(noModsTxt);
        // Centred after the format is set, because the font size and the wrapping decide the
        // text's height.
        noModsTxt->screenCenterAxes(flixel::util::FlxAxes::Y);
        auto none = runtime::make<flixel::text::FlxText>(bgList->get_x() + 15, bgList->get_y() + 15, bgList->get_width() - 30, "No Mods found.", 16);
        none->set_font(backend::Paths::font("mono.ttf"));
        add(none);
        // Keeps the game updating while its window is in the background, so that emptyListTick()
        // can notice a mod being copied in. reload() and leave() restore the player's setting.
        FlxG::autoPause = false;
        changeSelectedMod();
    } else {
        bgTitle = panel(listRight + 20, 40, 840, 180, 15, 15, 0, 0, kBlack);
        bgTitle->set_alpha(0.6);
        add(bgTitle);
        icon = runtime::make<FlxSprite>(bgTitle->get_x() + 15, bgTitle->get_y() + 15);
        add(icon);
        // The vertical middle of the name, not its top: updateModDisplayData() subtracts half the
        // name's height, so a shrunken name stays centred beside the icon.
        modNameInitialY = icon->get_y() + 80;
        modName = runtime::make<objects::Alphabet>(icon->get_x() + 165, modNameInitialY, "", true);
        modName->set_scaleY(0.8);
        add(modName);
        bgDescription = panel(bgTitle->get_x(), bgTitle->get_y() + 200, 840, 450, 0, 0, 15, 15, kBlack);
        bgDescription->set_alpha(0.6);
        add(bgDescription);
        const std::string font = backend::Paths::font("mono.ttf");
        modDesc = runtime::make<flixel::text::FlxText>(bgDescription->get_x() + 15, bgDescription->get_y() + 15, bgDescription->get_width() - 30, "", 24);
        modDesc->setFormat(runtime::Dynamic(font), 24, kWhite, runtime::Dynamic("left"), nullptr, 0, true);
        add(modDesc);
        modRestartText = runtime::make<flixel::text::FlxText>(bgDescription->get_x() + 15, bgDescription->get_y() + bgDescription->get_height() - 100 - 25,
                                                               bgDescription->get_width() - 30, "* Moving or Toggling On/Off this Mod will restart the game.", 16);
        modRestartText->setFormat(runtime::Dynamic(font), 16, kWhite, runtime::Dynamic("right"), nullptr, 0, true);
        add(modRestartText);
        // Drawn in white because a sprite's colour multiplies its pixels: white can be tinted
        // black or left white as the focus moves, whereas a black drawing would stay black.
        bgButtons = panel(bgDescription->get_x(), bgDescription->get_y() + bgDescription->get_height() - 100, 840, 100, 0, 0, 15, 15, kWhite);
        bgButtons->set_color(kBlack);
        bgButtons->set_alpha(0.2);
        add(bgButtons);

        // The order of these calls matters: each button is appended to the buttons array, and its
        // place there is the value of curSelectedButton that selects it. Positions one past either
        // end are fine, as moveModToPosition() wraps them.
        bottomButton(0, menuCallback([this] { moveModToPosition(std::nullopt, 0); }));
        bottomButton(1, menuCallback([this] { moveModToPosition(std::nullopt, curSelectedMod - 1); }));
        bottomButton(2, menuCallback([this] { moveModToPosition(std::nullopt, curSelectedMod + 1); }));
        // A single mod has nowhere to move. The three move buttons are the first three entries at
        // this point.
        if (allMods().items.size() < 2)
            for (int32_t i = 0; i < 3; ++i) buttons->items[i].as<MenuButton>()->set_enabled(false);
        settingsButton = bottomButton(3, menuCallback([this] { openSettings(); }));
        if (auto selected = row(curSelectedMod); selected) {
            runtime::ArrayObj* list = selected->settings.arrayPtr();
            if (!list || list->items.empty()) settingsButton->set_enabled(false);
        }
        runtime::Ref<MenuButton> toggle = bottomButton(4, menuCallback([this] { toggleSelected(); }));
        MenuButton* toggleButton = toggle.get();
        // Shows the selected mod's state on the unfocused button: green if enabled, red if not.
        // The callback is stored in the button itself, so capturing a Ref instead of the plain
        // pointer would make the button refer to itself.
        toggle->focusChangeCallback = runtime::Dynamic(runtime::makeFunction([this, toggleButton](runtime::Args a) {
            if (a.empty() || runtime::isTrue(a[0])) return runtime::Dynamic();
            auto selected = row(curSelectedMod);
            const bool on = selected && holds(enabledMods(), selected->folder);
            toggleButton->bg->set_color(on ? kEnableAllPanel : kDisableAllPanel);
            return runtime::Dynamic();
        }));

        // Sprites are drawn in the order they are added, so with the list last, a row dragged to
        // the right passes over the detail panel instead of under it.
        add(bgList);
        add(modsGroup);
        _lastControllerMode = controllerMode();
        // A step of 0 only refreshes. It must wait until here because updateModDisplayData() uses
        // the icon, the texts, the rows and settingsButton without checking that they exist.
        changeSelectedMod();
    }
    backend::MusicBeatState::create();
}

// Creates one button of the bottom row and appends it to buttons. The index sets both the frame of
// the icon sheet and the x position, 100 pixels apart: with the panel at x 400, index 0 lands at
// 720 and index 4 at 1120. Calls must therefore come in index order from 0, or the position on
// screen and the keyboard order would disagree.
runtime::Ref<MenuButton> ModsMenuState::bottomButton(int32_t index, const runtime::Dynamic& action) {
    auto button = runtime::make<MenuButton>(bgButtons->get_x() + 320 + 100 * index, bgButtons->get_y() + 10, 80, 80, std::nullopt,
                                            runtime::Dynamic(backend::Paths::image("modsMenuButtons")), action, 54, 54);
    button->icon->animation().add("icon", {index}, 24, true, false, false);
    button->icon->animation().play("icon", false, false, 0);
    add(button);
    buttons->items.emplace_back(button);
    return button;
}

// Moves the mods of one list to the other in row order. The loop walks the rows and not the source
// list, so erasing from that list does not disturb it. Rows already in the target state are
// skipped and so never entered twice.
void ModsMenuState::setAll(bool enable) {
    MenuButton& button = enable ? *buttonEnableAll : *buttonDisableAll;
    // Gives the button back to the mouse check, because checkToggleButtons() below may hide it and
    // show its counterpart.
    button.ignoreCheck = false;
    runtime::ArrayObj& from = enable ? disabledMods() : enabledMods();
    runtime::ArrayObj& to = enable ? enabledMods() : disabledMods();
    for (int32_t i = 0; i < modsGroup->get_length(); ++i) {
        runtime::Ref<ModItem> item = row(i);
        if (!item || !holds(from, item->folder)) continue;
        removeFirst(from, item->folder);
        to.items.emplace_back(item->folder);
        paintRow(*item, enable);
    }
    // Needed even though the selection is the same: it runs the focus callbacks, which recolour
    // the toggle button for the new state.
    updateModDisplayData();
    checkToggleButtons();
    scrollSound();
}

void ModsMenuState::toggleSelected() {
    runtime::Ref<ModItem> item = row(curSelectedMod);
    if (!item) return;
    // The disabled list decides: a folder found in neither list counts as enabled and is moved to
    // disabled. saveTxt() follows the same rule.
    if (!holds(disabledMods(), item->folder)) {
        removeFirst(enabledMods(), item->folder);
        disabledMods().items.emplace_back(item->folder);
    } else {
        removeFirst(disabledMods(), item->folder);
        enabledMods().items.emplace_back(item->folder);
    }
    paintRow(*item, !holds(disabledMods(), item->folder));
    // Nothing here clears this again, so toggling the mod back still leads to a restart in
    // leave().
    if (item->mustRestart) waitingToRestart = true;
    updateModDisplayData();
    checkToggleButtons();
    scrollSound();
}

void ModsMenuState::openSettings() {
    runtime::Ref<ModItem> item = row(curSelectedMod);
    runtime::ArrayObj* list = item ? item->settings.arrayPtr() : nullptr;
    // This check is needed besides the disabled button, because ACCEPT in update() calls onClick
    // without asking whether the button is enabled.
    if (!list || list->items.empty()) return;
    runtime::Dynamic args[] = {item->settings, runtime::Dynamic(item->folder), runtime::Dynamic(item->name)};
    if (auto sub = backend::byname::screen("options.ModSettingsSubState", args))
        openSubState(runtime::Ref<flixel::FlxSubState>(dynamic_cast<flixel::FlxSubState*>(sub.get())));
}

// Takes the focus from a button and lets it follow the mouse again. Null is accepted because
// getButton() can return it.
void ModsMenuState::blur(const runtime::Ref<MenuButton>& button) {
    if (!button) return;
    button->set_onFocus(false);
    button->ignoreCheck = false;
}

// Moves the selection by add rows, or refreshes the current one when add is 0, which is how
// callers that set curSelectedMod themselves use it. A large or wheel step stops at the ends: from
// row 8 of 10, a step of 4 gives 12 and is cut to 9. A single key step past an end leaves the list
// for the buttons instead.
void ModsMenuState::changeSelectedMod(int32_t add, bool isMouseWheel) {
    const int32_t max = static_cast<int32_t>(allMods().items.size()) - 1;
    if (max < 0) return;
    if (hoveringOnMods) blur(getButton());
    const int32_t previous = curSelectedMod;
    curSelectedMod += add;
    bool limited = false;
    if (curSelectedMod < 0) {
        curSelectedMod = 0;
        limited = true;
    } else if (curSelectedMod > max) {
        curSelectedMod = max;
        limited = true;
    }
    if (limited && !isMouseWheel && std::abs(add) == 1) {
        curSelectedMod = previous;
        hoveringOnMods = false;
        // Up from the first row goes to the ENABLE/DISABLE ALL place, down from the last row to
        // RELOAD, so the list and the two buttons under it form a ring.
        curSelectedButton = add < 0 ? -1 : -2;
        changeSelectedButton();
        return;
    }
    holdingMod = false;
    holdingElapsed = 0;
    // A mouse button still held must not start dragging the newly selected row; update() clears
    // this on the next press.
    gottaClickAgain = true;
    updateModDisplayData();
    scrollSound();
    if (hoveringOnMods) {
        if (auto item = row(curSelectedMod)) item->selectBg->visible = true;
        if (bgButtons) {
            bgButtons->set_color(kBlack);
            bgButtons->set_alpha(0.2);
        }
    }
}

// Moves the button focus and stops at the ends without wrapping. -2 is RELOAD, -1 the visible one
// of ENABLE ALL and DISABLE ALL, and 0 and up are the bottom buttons. So -1 from index 0 returns
// to the left column, and with five buttons +1 from index 4 stays at 4.
void ModsMenuState::changeSelectedButton(int32_t add) {
    const int32_t max = static_cast<int32_t>(buttons->items.size()) - 1;
    // Must come before the index changes, since getButton() reads it and would otherwise hand back
    // the new button while the old one kept its highlight.
    blur(getButton());
    curSelectedButton = std::min(std::max(curSelectedButton + add, -2), max);
    if (auto button = getButton()) {
        button->set_onFocus(true);
        // Without this the button would go by the mouse position, and a pointer resting elsewhere
        // would take the keyboard focus away.
        button->ignoreCheck = true;
    }
    if (auto item = row(curSelectedMod)) item->selectBg->visible = false;
    // The bar exists only when there are mods. It turns bright while one of its buttons has the
    // focus.
    if (bgButtons) {
        bgButtons->set_color(curSelectedButton < 0 ? kBlack : kWhite);
        bgButtons->set_alpha(curSelectedButton < 0 ? 0.2 : 0.8);
    }
    scrollSound();
}

runtime::Ref<MenuButton> ModsMenuState::getButton() {
    if (curSelectedButton == -2) return buttonReload;
    // checkToggleButtons() keeps exactly one of the two enabled while there are mods, so this
    // picks the one on screen.
    if (curSelectedButton == -1) return buttonEnableAll->get_enabled() ? buttonEnableAll : buttonDisableAll;
    if (allMods().items.empty()) return buttonReload;
    if (buttons->items.empty()) return nullptr;
    const int32_t index = std::clamp(curSelectedButton, 0, static_cast<int32_t>(buttons->items.size()) - 1);
    return runtime::Ref<MenuButton>(buttons->items[index].as<MenuButton>());
}

// Redraws what depends on the selected mod: backdrop colour, row positions, large icon, name,
// description and button states. Without a selected row it does nothing, which also covers the
// empty list, where the detail panel was not built.
void ModsMenuState::updateModDisplayData() {
    runtime::Ref<ModItem> item = row(curSelectedMod);
    if (!item) return;
    if (colorTween) {
        // Two running tweens would both write the backdrop's colour. onComplete below forgets a
        // finished tween, so only an unfinished one gets here.
        colorTween->cancel();
        colorTween->destroy();
    }
    auto options = runtime::makeAnon();
    options->set("onComplete", menuCallback([this] { colorTween = nullptr; }));
    colorTween = flixel::tweens::FlxTween::color(runtime::Dynamic(bg), 1, bg->get_color(), item->bgColor, runtime::Dynamic(options));

    // Scrolls only when the selection leaves the five rows in view, and then just far enough: with
    // the centre at 2, selecting row 5 moves it to 3, which makes row 5 the lowest one shown.
    if (std::abs(centerMod - curSelectedMod) > 2) centerMod = centerMod < curSelectedMod ? curSelectedMod - 2 : curSelectedMod + 2;
    updateItemPositions();

    icon->loadGraphic(runtime::Dynamic(item->icon->get_graphic()), true, ModItem::kIconFrame, ModItem::kIconFrame, false, "");
    icon->antialiasing = item->icon->antialiasing;
    if (item->totalFrames > 0) {
        std::vector<int32_t> frames;
        for (int32_t i = 0; i < item->totalFrames; ++i) frames.push_back(i);
        icon->animation().add("icon", frames, item->iconFps, true, false, false);
        icon->animation().play("icon", false, false, 0);
        // Starts the large icon on the frame its row is showing, so the two run in step. It has to
        // follow play(), which gives the icon a current animation.
        if (auto* shown = item->icon->animation().curAnim(); shown && icon->animation().curAnim())
            icon->animation().curAnim()->set_curFrame(shown->get_curFrame());
    }

    // The name is measured at the known scale of 0.8, and dividing by that gives its unscaled
    // width. For 1240 pixels, s is 620 / 1240 = 0.5 and the height scale 0.5 * 1.35 = 0.675; at
    // 600 pixels both stop at 0.8. The scale left by the previous name must be undone first, or
    // the division would be wrong.
    if (modName->get_scaleX() != 0.8) modName->setScale(0.8);
    modName->set_text(item->name);
    const double s = std::min(620 / (modName->get_width() / 0.8), 0.8);
    modName->set_scaleX(s);
    modName->set_scaleY(std::min(s * 1.35, 0.8));
    modName->set_y(modNameInitialY - modName->get_height() / 2);
    modRestartText->visible = item->mustRestart;
    modDesc->set_text(item->desc);

    // No button has changed focus, but the selected mod or its state may have, so the callbacks
    // are run by hand to recolour the unfocused buttons.
    for (const runtime::Dynamic& b : buttons->items) {
        MenuButton* button = b.as<MenuButton>();
        if (!button || button->focusChangeCallback.isNull()) continue;
        runtime::Dynamic focused(button->get_onFocus());
        runtime::call(button->focusChangeCallback, {&focused, 1});
    }
    runtime::ArrayObj* settings = item->settings.arrayPtr();
    settingsButton->set_enabled(settings && !settings->items.empty());
}

// Puts the rows into their slots and hides those outside the window. The row at centerMod takes
// the third slot, at y 40 + 5 + 2 * 86 = 217. A dropped row also returns to its slot this way,
// since x and y are both reset.
void ModsMenuState::updateItemPositions() {
    const int32_t maxVisible = std::max(4, centerMod + 2);
    const int32_t minVisible = std::max(0, centerMod - 2);
    for (int32_t i = 0; i < static_cast<int32_t>(modsGroup->members.size()); ++i) {
        runtime::Ref<ModItem> item = row(i);
        if (!item) {
            const std::string folder = i < static_cast<int32_t>(allMods().items.size()) ? runtime::toString(allMods().items[i]) : "null";
            LUMEN_LOG("Mod #" + std::to_string(i) + " is null, maybe it was " + folder);
            continue;
        }
        item->visible = i >= minVisible && i <= maxVisible;
        item->set_x(bgList->get_x() + 5);
        item->set_y(bgList->get_y() + 5 + (i - centerMod + 2) * kRowHeight);
        item->set_alpha(i == curSelectedMod ? 1 : 0.6);
        item->selectBg->visible = i == curSelectedMod && hoveringOnMods;
    }
}

// Moves a mod, by default the selected one, and selects it at its new place. A position past the
// end wraps to the first, a negative one to the last. It refreshes through updateModDisplayData()
// and not changeSelectedMod(), which would clear holdingMod and end a drag in progress.
void ModsMenuState::moveModToPosition(std::optional<std::string> mod, int32_t position) {
    runtime::ArrayObj& all = allMods();
    if (!mod) {
        if (curSelectedMod < 0 || curSelectedMod >= static_cast<int32_t>(all.items.size())) return;
        mod = runtime::toString(all.items[curSelectedMod]);
    }
    const int32_t length = static_cast<int32_t>(all.items.size());
    if (position >= length) position = 0;
    else if (position < 0) position = length - 1;
    LUMEN_LOG("Moved mod " + *mod + " to position " + std::to_string(position));

    int32_t id = -1;
    for (int32_t i = 0; i < length && id < 0; ++i)
        if (runtime::toString(all.items[i]) == *mod) id = i;
    if (position == id) return;
    runtime::Ref<ModItem> item = row(id);
    // A folder that is not in the list leaves id at -1, for which row() gives null, so the erase
    // below never sees a bad index.
    if (!item) return;
    runtime::Ref<ModItem> there = row(position);
    if (item->mustRestart || (there && there->mustRestart)) waitingToRestart = true;

    // The group and the "all" list change in step, as row numbers index both. The true closes the
    // gap in the group instead of leaving an empty slot. position is the final index: moving A to
    // 2 in A B C D leaves B C D, then gives B C A D.
    modsGroup->remove(item, true);
    all.items.erase(all.items.begin() + id);
    modsGroup->insert(position, item);
    all.items.insert(all.items.begin() + position, runtime::Dynamic(*mod));
    curSelectedMod = position;
    updateModDisplayData();
    updateItemPositions();
    scrollSound();
}

// Shows ENABLE ALL as soon as one mod is disabled and DISABLE ALL otherwise. Call it after each
// change to the disabled list.
void ModsMenuState::checkToggleButtons() {
    const bool anyDisabled = !disabledMods().items.empty();
    buttonEnableAll->visible = anyDisabled;
    buttonEnableAll->set_enabled(anyDisabled);
    buttonDisableAll->visible = !buttonEnableAll->visible;
    buttonDisableAll->set_enabled(!buttonEnableAll->visible);
}

// Starts the screen afresh without transitions and selects the same mod again. Saving comes first
// because the new screen parses the mod list anew in create().
void ModsMenuState::reload() {
    saveTxt();
    FlxG::autoPause = backend::ClientPrefs::data->autoPause;
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    runtime::Ref<ModItem> item = row(curSelectedMod);
    switchState(runtime::make<ModsMenuState>(item ? std::optional<std::string>(item->folder) : std::nullopt));
}

// Writes one line per mod in display order, the folder followed by |1 or |0: A enabled and B
// disabled give "A|1" and "B|0". Blank names are left out. The order of the enabled and disabled
// lists has no effect.
void ModsMenuState::saveTxt() {
    std::string text;
    for (const runtime::Dynamic& entry : allMods().items) {
        const std::string folder = runtime::toString(entry);
        if (backend::CoolUtil::trim(folder).empty()) continue;
        if (!text.empty()) text += "\n";
        text += folder + "|" + (holds(disabledMods(), folder) ? "0" : "1");
    }
    try {
        backend::Mods::writeListFile(text);
    } catch (const std::exception& e) {
        // The player's changes are not kept: say so instead of leaving as if they were.
        LUMEN_LOG(e.what());
        lime::system::System::alert(std::string("Your mod list was not saved.\n") + e.what(), "Mods");
    }
}

void ModsMenuState::emptyListTick(double elapsed) {
    noModsSine += 180 * elapsed;
    // noModsSine grows by 180 degrees a second. The text is gone at 0.5 s and back at 1 s; in the
    // next second the sine is negative, the result exceeds 1 and the text stays fully visible.
    noModsTxt->set_alpha(1 - std::sin(M_PI * noModsSine / 180));
    nextAttempt -= elapsed;
    if (nextAttempt < 0) {
        nextAttempt = 1;
        // Looks for new mods about once a second. modsList is replaced as a whole, so the lists
        // must be fetched again through allMods() afterwards.
        backend::Mods::updateModList();
        modsList = backend::Mods::parseList();
        if (!allMods().items.empty()) {
            LUMEN_LOG("mod(s) found! reloading");
            reload();
        }
    }
}

// Saves, then goes to the main menu, or restarts the game if a mod that needs it was moved or
// toggled.
void ModsMenuState::leave() {
    if (colorTween) colorTween->cancel();
    saveTxt();
    menuSound("cancelMenu");
    if (waitingToRestart) {
        // Static flags keep their values through resetGame(), so they are cleared by hand before
        // the restart.
        TitleState::initialized = false;
        TitleState::closedState = false;
        auto fadeOut = [](const runtime::Ref<flixel::sound::FlxSound>& sound) {
            if (!sound) return;
            // An older fade still running would compete with the new one for the volume.
            if (sound->fadeTween) sound->fadeTween->cancel();
            sound->fadeOut(0.3, 0, nullptr);
        };
        fadeOut(FlxG::sound()->music);
        if (FreeplayState::vocals) {
            fadeOut(FreeplayState::vocals);
            FreeplayState::vocals = nullptr;
        }
        // The reset waits for the end of this half-second fade, by which time the 0.3 second sound
        // fades are over.
        FlxG::camera()->fade(kBlack, 0.5, false, menuCallback([] { FlxG::resetGame(); }), false);
    } else {
        switchState(runtime::make<MainMenuState>());
    }
    persistentUpdate = false;
    FlxG::autoPause = backend::ClientPrefs::data->autoPause;
    FlxG::mouse()->set_visible(false);
}

// First settles the input device, then handles the list, then the buttons, and updates the
// screen's members last, so they see the new focus in the same frame. With an empty list only
// BACK, the device switch and emptyListTick() are at work.
void ModsMenuState::update(double elapsed) {
    if (menuAction("BACK") && hoveringOnMods) {
        leave();
        return;
    }
    auto* mouse = FlxG::mouse();
    // More than 10 pixels in one frame counts as using the mouse; a slight jitter does not take
    // over from the controller.
    if (std::abs(mouse->deltaScreenX) > 10 || std::abs(mouse->deltaScreenY) > 10) {
        setControllerMode(false);
        if (!mouse->get_visible()) mouse->set_visible(true);
    }
    if (controllerMode() != _lastControllerMode) {
        if (controllerMode()) mouse->set_visible(false);
        _lastControllerMode = controllerMode();
    }
    if (menuAction("UI_DOWN_R") || menuAction("UI_UP_R")) holdTime = 0;
    if (allMods().items.empty()) {
        emptyListTick(elapsed);
        backend::MusicBeatState::update(elapsed);
        return;
    }
    // The release of the mouse will not be followed any more, so a row in mid-drag goes back to
    // its slot.
    if (controllerMode() && holdingMod) {
        holdingMod = false;
        holdingElapsed = 0;
        updateItemPositions();
    }

    // Remembered so that one key press is not handled twice. Down on the last row moves the focus
    // to RELOAD; without the comparison further below, the same press would at once move on to the
    // next button.
    const bool startedOnMods = hoveringOnMods;
    if (allMods().items.size() >= 2) {
        if (mouse->get_justPressed()) {
            for (int32_t i = centerMod - 2; i <= centerMod + 2; ++i) {
                runtime::Ref<ModItem> item = row(i);
                if (item && item->visible && mouse->overlaps(item, nullptr)) {
                    hoveringOnMods = true;
                    blur(getButton());
                    // Where in the row it was grabbed; dragSelected() subtracts this so the row
                    // does not jump to put its corner under the pointer.
                    mouseOffsets->set(mouse->x - item->get_x(), mouse->y - item->get_y());
                    curSelectedMod = i;
                    changeSelectedMod();
                    break;
                }
            }
            // A press anywhere, not just on a row, returns the focus to the list. gottaClickAgain
            // is cleared after the loop because changeSelectedMod() sets it, and a drag could
            // otherwise never begin.
            hoveringOnMods = true;
            blur(getButton());
            gottaClickAgain = false;
        }
        if (hoveringOnMods) {
            const bool fast = keyPressed("SHIFT") || FlxG::gamepads()->anyPressed(Pad::LEFT_SHOULDER) || FlxG::gamepads()->anyPressed(Pad::RIGHT_SHOULDER);
            const int32_t step = fast ? 4 : 1;
            if (menuAction("UI_DOWN_P")) {
                changeSelectedMod(step);
            } else if (menuAction("UI_UP_P")) {
                changeSelectedMod(-step);
            } else if (mouse->wheel != 0) {
                // Turning the wheel up gives a positive value, while up in the list means a
                // smaller index.
                changeSelectedMod(-step * mouse->wheel, true);
            } else if (keyJustPressed("HOME") || keyJustPressed("END") || FlxG::gamepads()->anyJustPressed(Pad::LEFT_TRIGGER) ||
                       FlxG::gamepads()->anyJustPressed(Pad::RIGHT_TRIGGER)) {
                const bool last = keyJustPressed("END") || FlxG::gamepads()->anyJustPressed(Pad::RIGHT_TRIGGER);
                curSelectedMod = last ? static_cast<int32_t>(allMods().items.size()) - 1 : 0;
                changeSelectedMod();
            } else if (menuAction("UI_UP") || menuAction("UI_DOWN")) {
                const double before = holdTime;
                holdTime += elapsed;
                // Repeats eight times a second once the key has been held for half a second: going
                // from 0.62 to 0.63 s takes the product from 4.96 to 5.04, a new whole number, so
                // one step is made.
                if (holdTime > 0.5 && std::floor(holdTime * 8) != std::floor(before * 8)) changeSelectedMod(menuAction("UI_UP") ? -step : step);
            } else if (mouse->get_pressed() && !gottaClickAgain) {
                dragSelected(elapsed);
            } else if (mouse->get_justReleased() && holdingMod) {
                holdingMod = false;
                holdingElapsed = 0;
                updateItemPositions();
            }
        }
    }

    if (hoveringOnMods == startedOnMods) {
        if (hoveringOnMods) {
            if (menuAction("UI_RIGHT_P")) {
                // The old button is blurred before curSelectedButton changes, for the same reason
                // as in changeSelectedButton().
                hoveringOnMods = false;
                blur(getButton());
                curSelectedButton = 0;
                changeSelectedButton();
            }
        } else if (menuAction("BACK")) {
            hoveringOnMods = true;
            blur(getButton());
            changeSelectedMod();
        } else if (menuAction("ACCEPT")) {
            if (auto button = getButton(); button && !button->onClick.isNull()) runtime::call(button->onClick, {});
        } else if (curSelectedButton < 0) {
            // Both ways out of the left column, up from RELOAD and down from the button below it,
            // lead to the first row. hoveringOnMods is set before changeSelectedMod() so that the
            // row gets its highlight.
            auto backToFirstRow = [this] {
                curSelectedMod = 0;
                hoveringOnMods = true;
                blur(getButton());
                changeSelectedMod();
            };
            if (menuAction("UI_UP_P")) {
                if (curSelectedButton == -2) backToFirstRow();
                else changeSelectedButton(-1);
            } else if (menuAction("UI_DOWN_P")) {
                if (curSelectedButton == -2) changeSelectedButton(1);
                else backToFirstRow();
            } else if (menuAction("UI_RIGHT_P")) {
                blur(getButton());
                curSelectedButton = 0;
                changeSelectedButton();
            }
        } else if (menuAction("UI_LEFT_P")) {
            // From the first bottom button this reaches -1, the left column.
            changeSelectedButton(-1);
        } else if (menuAction("UI_RIGHT_P")) {
            changeSelectedButton(1);
        }
    }
    backend::MusicBeatState::update(elapsed);
}

// Called each frame while the mouse button is held after a fresh press. The drag begins once the
// pointer moves over the selected row; from then on the row follows it and trades places with the
// rows it passes.
void ModsMenuState::dragSelected(double elapsed) {
    runtime::Ref<ModItem> item = row(curSelectedMod);
    if (!item) return;
    auto* mouse = FlxG::mouse();
    if (!holdingMod && mouse->justMoved && mouse->overlaps(item, nullptr)) holdingMod = true;
    if (!holdingMod) return;
    bool moved = false;
    for (int32_t i = centerMod - 2; i <= centerMod + 2 && !moved; ++i) {
        runtime::Ref<ModItem> other = row(i);
        if (other && other != item && other->visible && mouse->overlaps(other, nullptr)) {
            moveModToPosition(std::nullopt, i);
            // One move ends the loop, because it changes the row numbers and perhaps centerMod.
            moved = true;
        }
    }
    const double top = bgList->get_y(), bottom = bgList->get_y() + bgList->get_height();
    if (!moved && (mouse->y < top || mouse->y > bottom)) {
        const bool above = mouse->y < top;
        // Beyond the panel's edge the row keeps moving on a timer, faster with distance: 0.5 s
        // between moves at the edge, 0.4 s at 10 pixels, and 0.2 s from 30 pixels on.
        const double interval = std::clamp(0.5 - (above ? top - mouse->y : mouse->y - bottom) / 100, 0.2, 0.5);
        holdingElapsed += elapsed;
        if (holdingElapsed >= interval) {
            holdingElapsed = 0;
            // Clamped so that at either end the target is the row's own position, where
            // moveModToPosition() returns at once instead of wrapping round.
            const int32_t target = std::clamp(curSelectedMod + (above ? -1 : 1), 0, modsGroup->get_length() - 1);
            moveModToPosition(std::nullopt, target);
        }
    }
    // Done last, because a move has just put the rows into their slots. item still refers to the
    // dragged row even though its index has changed.
    item->set_x(mouse->x - mouseOffsets->x);
    item->set_y(mouse->y - mouseOffsets->y);
}

}  // namespace states

// Registers the class and its members by name. The braces after a method or constructor hold
// default arguments: changeSelectedMod without arguments gets 0 and false, a plain refresh.
LUMEN_CLASS(states::ModsMenuState, "states.ModsMenuState", backend::MusicBeatState) {
    using states::ModsMenuState;
    b.constructor<std::optional<std::string>>({nullptr});
    b.var<&ModsMenuState::bg>("bg");
    b.var<&ModsMenuState::icon>("icon");
    b.var<&ModsMenuState::modName>("modName");
    b.var<&ModsMenuState::modDesc>("modDesc");
    b.var<&ModsMenuState::modRestartText>("modRestartText");
    b.var<&ModsMenuState::modsList>("modsList");
    b.var<&ModsMenuState::bgList>("bgList");
    b.var<&ModsMenuState::buttonReload>("buttonReload");
    b.var<&ModsMenuState::buttonEnableAll>("buttonEnableAll");
    b.var<&ModsMenuState::buttonDisableAll>("buttonDisableAll");
    b.var<&ModsMenuState::buttons>("buttons");
    b.var<&ModsMenuState::settingsButton>("settingsButton");
    b.var<&ModsMenuState::bgTitle>("bgTitle");
    b.var<&ModsMenuState::bgDescription>("bgDescription");
    b.var<&ModsMenuState::bgButtons>("bgButtons");
    b.var<&ModsMenuState::modsGroup>("modsGroup");
    b.var<&ModsMenuState::curSelectedMod>("curSelectedMod");
    b.var<&ModsMenuState::hoveringOnMods>("hoveringOnMods");
    b.var<&ModsMenuState::curSelectedButton>("curSelectedButton");
    b.var<&ModsMenuState::modNameInitialY>("modNameInitialY");
    b.var<&ModsMenuState::noModsSine>("noModsSine");
    b.var<&ModsMenuState::noModsTxt>("noModsTxt");
    b.var<&ModsMenuState::_lastControllerMode>("_lastControllerMode");
    b.var<&ModsMenuState::startMod>("startMod");
    b.method<&ModsMenuState::create>("create");
    b.var<&ModsMenuState::nextAttempt>("nextAttempt");
    b.var<&ModsMenuState::holdingMod>("holdingMod");
    b.var<&ModsMenuState::mouseOffsets>("mouseOffsets");
    b.var<&ModsMenuState::holdingElapsed>("holdingElapsed");
    b.var<&ModsMenuState::gottaClickAgain>("gottaClickAgain");
    b.var<&ModsMenuState::holdTime>("holdTime");
    b.method<&ModsMenuState::update>("update");
    b.method<&ModsMenuState::changeSelectedButton>("changeSelectedButton", {0});
    b.method<&ModsMenuState::getButton>("getButton");
    b.method<&ModsMenuState::changeSelectedMod>("changeSelectedMod", {0, false});
    b.var<&ModsMenuState::colorTween>("colorTween");
    b.method<&ModsMenuState::updateModDisplayData>("updateModDisplayData");
    b.var<&ModsMenuState::centerMod>("centerMod");
    b.method<&ModsMenuState::updateItemPositions>("updateItemPositions");
    b.var<&ModsMenuState::waitingToRestart>("waitingToRestart");
    b.method<&ModsMenuState::moveModToPosition>("moveModToPosition", {nullptr, 0});
    b.method<&ModsMenuState::checkToggleButtons>("checkToggleButtons");
    b.method<&ModsMenuState::reload>("reload");
    b.method<&ModsMenuState::saveTxt>("saveTxt");
}
