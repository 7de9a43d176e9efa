/*
 * Captures one key or button for a rebinding menu and converts codes to names. The menu calls
 * showVeil, then step once per frame until the outcome is no longer Waiting, then hideVeil.
 * Nothing is remembered here between calls: the caller keeps the hold time and the three veil
 * objects and passes them in by reference. Cancel and delete are long presses, so a short tap of
 * those same keys can still be bound.
 */
#include "options/KeyCapture.h"

#include <algorithm>

#include "backend/InputFormatter.h"
#include "flixel/FlxG.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/gamepad/FlxGamepadModel.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"

namespace options {

using flixel::FlxG;
using flixel::input::FlxInputState;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::keyboard::FlxKey;

namespace {

// Seconds a cancel or delete key must be held; the test is strict, so exactly 0.5 still waits.
constexpr double kHoldToAct = 0.5;
constexpr int32_t kEscape = 27, kBackspace = 8;

// A pad's first button pressed and released in this frame, over the pads in ID order.
void padButtons(int32_t& pressed, int32_t& released) {
    auto* pads = FlxG::gamepads();
    pressed = released = FlxGamepadInputID::NONE;
    // Triggers are asked for before the other buttons, over all pads at once, and win over
    // anything else pressed in the frame; released then stays NONE.
    if (pads->anyJustPressed(FlxGamepadInputID::LEFT_TRIGGER)) {
        pressed = FlxGamepadInputID::LEFT_TRIGGER;
        return;
    }
    if (pads->anyJustPressed(FlxGamepadInputID::RIGHT_TRIGGER)) {
        pressed = FlxGamepadInputID::RIGHT_TRIGGER;
        return;
    }
    for (int32_t id = 0; id < pads->get_numActiveGamepads(); ++id) {
        runtime::Ref<flixel::input::gamepad::FlxGamepad> pad = pads->getByID(id);
        if (!pad) continue;
        pressed = pad->firstJustPressedID();
        released = pad->firstJustReleasedID();
        // Stops at the first pad with any activity, or an idle pad later in the loop would
        // overwrite the result with NONE.
        if (pressed != FlxGamepadInputID::NONE || released != FlxGamepadInputID::NONE) return;
    }
}

}  // namespace

// Overwrites the three references, so an earlier veil must be hidden first, or its objects would
// stay in the owner with nothing left to remove them by.
void KeyCapture::showVeil(flixel::FlxState& owner, const std::string& name, runtime::Ref<flixel::FlxSprite>& black,
                          runtime::Ref<objects::Alphabet>& text, runtime::Ref<objects::Alphabet>& help) {
    // Dark, so the prompt's white letters read on it.
    black = runtime::make<flixel::FlxSprite>();
    black->makeGraphic(1, 1, static_cast<int32_t>(0xFF000000), false, "");
    // A single pixel stretched over the screen. updateHitbox has to follow the scaling, as it
    // corrects the offset so that the sprite covers the screen from its top left corner.
    black->scale().set(FlxG::width, FlxG::height);
    black->updateHitbox();
    black->set_alpha(0);
    flixel::tweens::FlxTween::tween(runtime::Dynamic(black), runtime::Dynamic(states::play::record({{"alpha", 0.6}})), 0.35,
                                    runtime::Dynamic(states::play::record({{"ease", states::play::ease(&flixel::tweens::FlxEase::linear)}})));
    owner.add(black);

    text = runtime::make<objects::Alphabet>(FlxG::width / 2.0, 160, "Rebinding " + name, false);
    text->set_alignment(objects::Alignment::CENTERED);
    owner.add(text);
    help = runtime::make<objects::Alphabet>(FlxG::width / 2.0, 340, "Hold ESC to Cancel\nHold Backspace to Delete", true);
    help->set_alignment(objects::Alignment::CENTERED);
    owner.add(help);
}

void KeyCapture::hideVeil(flixel::FlxState& owner, runtime::Ref<flixel::FlxSprite>& black, runtime::Ref<objects::Alphabet>& text,
                          runtime::Ref<objects::Alphabet>& help) {
    // The list holds its own references, so each object survives its removal until it is
    // destroyed. Null entries are skipped, which makes a second call harmless.
    for (runtime::Ref<flixel::FlxBasic> object : {runtime::Ref<flixel::FlxBasic>(black), runtime::Ref<flixel::FlxBasic>(text), runtime::Ref<flixel::FlxBasic>(help)}) {
        if (!object) continue;
        owner.remove(object, true);
        object->destroy();
    }
    black = nullptr;
    text = help = nullptr;
}

// Checks long presses first, then fresh input. It returns Waiting, the default result, on frames
// where nothing was decided.
KeyCapture::Result KeyCapture::step(double elapsed, double& holding, bool gamepadMode) {
    auto* keys = FlxG::keys();
    auto* pads = FlxG::gamepads();
    // Both devices are checked in either mode, so ESC cancels while a pad button is being captured
    // too.
    const bool cancelHeld = keys->checkStatus(kEscape, FlxInputState::PRESSED) || pads->anyPressed(FlxGamepadInputID::B);
    const bool deleteHeld = keys->checkStatus(kBackspace, FlxInputState::PRESSED) || pads->anyPressed(FlxGamepadInputID::BACK);
    if (cancelHeld || deleteHeld) {
        // One timer serves both keys. With frames of 0.2 seconds it reads 0.2, 0.4, 0.6, and the
        // third frame acts. If both are held, cancelling wins.
        holding += elapsed;
        if (holding <= kHoldToAct) return {};
        return {cancelHeld ? Outcome::Cancelled : Outcome::Deleted, -1};
    }
    holding = 0;

    int32_t pressed = -1, released = -1;
    if (!gamepadMode) {
        pressed = keys->firstJustPressed();
        released = keys->firstJustReleased();
        // ESC and Backspace are not taken on the press, which may be the start of a hold, but on
        // the release below. That line is reached with them only after a tap too short to act.
        if (pressed != FlxKey::NONE && pressed != kEscape && pressed != kBackspace) return {Outcome::Taken, pressed};
        if (released == kEscape || released == kBackspace) return {Outcome::Taken, released};
        return {};
    }
    padButtons(pressed, released);
    if (pressed != FlxGamepadInputID::NONE && pressed != FlxGamepadInputID::BACK && pressed != FlxGamepadInputID::B) return {Outcome::Taken, pressed};
    if (released == FlxGamepadInputID::BACK || released == FlxGamepadInputID::B) return {Outcome::Taken, released};
    return {};
}

// Replaces the letter image for bind names that are just a bracket, when the first active pad is a
// PS4 model. Other texts, pads and keyboard mode are left as they are.
void KeyCapture::playstationCheck(objects::Alphabet& text, bool gamepadMode) {
    if (!gamepadMode || text.letters.empty()) return;
    runtime::Ref<flixel::input::gamepad::FlxGamepad> pad = FlxG::gamepads()->get_firstActive();
    if (!pad || !runtime::equals(pad->model, flixel::input::gamepad::modelValue(flixel::input::gamepad::FlxGamepadModel::PS4))) return;
    if (text.get_text() != "[" && text.get_text() != "]") return;
    objects::AlphaCharacter& letter = *text.letters.front();
    letter.set_image("alphabet_playstation");
    letter.updateHitbox();
    // Shifted after updateHitbox, which recalculates the offset and would undo the change.
    letter.offset().x += 4;
    letter.offset().y -= 5;
}

std::string KeyCapture::displayName(int32_t code, bool gamepadMode) {
    return gamepadMode ? backend::InputFormatter::getGamepadName(code) : backend::InputFormatter::getKeyName(code);
}

// Looks the name up in upper case, so "left" and "LEFT" give the same result. The unsigned char
// matters because toupper is undefined for negative values.
std::string KeyCapture::displayNameOf(const std::string& name, bool gamepadMode) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return displayName(gamepadMode ? FlxGamepadInputID::fromString(upper) : FlxKey::fromString(upper), gamepadMode);
}

// Gives the input library's own name for a code, unlike displayName, which goes through
// InputFormatter. A code without a name becomes "NONE".
std::string KeyCapture::frameworkName(int32_t code, bool gamepadMode) {
    runtime::Dynamic name = gamepadMode ? FlxGamepadInputID::toString(code) : FlxKey::toString(code);
    return name.isNull() ? std::string("NONE") : runtime::toString(name);
}

}  // namespace options
