/*
 * Keeps one input slot per key code and answers every query by reading those slots. Window events
 * are translated to framework codes, change the slot, and then reach the listeners; update() ages
 * all the slots. The three key lists hold no state of their own and come back to checkStatus().
 */
#include "flixel/input/keyboard/FlxKeyboard.h"

#include "runtime/Values.h"

namespace flixel::input::keyboard {

// Each list keeps a plain pointer back to this keyboard, so a list must not be used after the
// keyboard is gone.
FlxKeyboard::FlxKeyboard()
    : pressed(runtime::make<FlxKeyList>(FlxInputState::PRESSED, this)),
      justPressed(runtime::make<FlxKeyList>(FlxInputState::JUST_PRESSED, this)),
      justReleased(runtime::make<FlxKeyList>(FlxInputState::JUST_RELEASED, this)) {}

void FlxKeyboard::update() {
    for (InputSlot& k : keys_) k.update();
}

void FlxKeyboard::reset() { keys_.fill(InputSlot{}); }

bool FlxKeyboard::checkStatus(int32_t code, int32_t state) const {
    // ANY and NONE are negative, so they have to be handled before the range check, which would
    // answer false for both.
    if (code == FlxKey::ANY) return firstIn(state) != FlxKey::NONE;
    if (code == FlxKey::NONE) return firstIn(state) == FlxKey::NONE;
    if (code < 0 || code > FlxKey::MAX_CODE) return false;
    return keys_[static_cast<size_t>(code)].has(state);
}

bool FlxKeyboard::checkKeyArrayState(const runtime::Ref<runtime::ArrayObj>& list, int32_t state) const {
    if (!list) return false;
    for (const runtime::Dynamic& k : list->items) {
        int32_t code = runtime::toInt(k);
        // Without this test an empty slot would reach checkStatus(), where NONE is true whenever
        // no key is in the state.
        if (code != FlxKey::NONE && checkStatus(code, state)) return true;  // NONE in a list is an empty slot
    }
    return false;
}

// Asking for RELEASED finds nothing, even though idle keys exist, so for that state ANY is false
// and NONE is true.
int32_t FlxKeyboard::firstIn(int32_t state) const {
    for (size_t c = 0; c < keys_.size(); ++c)
        if (keys_[c].has(state) && state != FlxInputState::RELEASED) return static_cast<int32_t>(c);
    return FlxKey::NONE;
}

runtime::Dynamic FlxKeyboard::getIsDown() const {
    auto out = runtime::makeArray();
    for (size_t c = 0; c < keys_.size(); ++c)
        if (keys_[c].isDown()) out->items.emplace_back(static_cast<int32_t>(c));
    return runtime::Dynamic(out);
}

void FlxKeyboard::onKeyDown(int32_t code) {
    if (!enabled || code < 0 || code > FlxKey::MAX_CODE) return;
    keys_[static_cast<size_t>(code)].press();
    // Iterating over a copy lets a listener add or remove listeners during the call; the change
    // takes effect from the next key event.
    auto copy = listeners;
    for (auto& l : copy) l(code, true);
}

void FlxKeyboard::onKeyUp(int32_t code) {
    if (!enabled || code < 0 || code > FlxKey::MAX_CODE) return;
    keys_[static_cast<size_t>(code)].release();
    auto copy = listeners;
    for (auto& l : copy) l(code, false);
}

void FlxKeyboard::handleEvent(const lime::ui::WindowEvent& e) {
    using Type = lime::ui::WindowEvent::Type;
    if (e.type != Type::KEY_DOWN && e.type != Type::KEY_UP) return;
    int32_t code = FlxKey::fromKeyCode(e.key);
    // Keys without a framework code stop here, so listeners don't hear of them.
    if (code == FlxKey::NONE) return;
    if (e.type == Type::KEY_DOWN) onKeyDown(code);
    else onKeyUp(code);
}

}  // namespace flixel::input::keyboard

LUMEN_CLASS(flixel::input::keyboard::FlxKeyboard, "flixel.input.keyboard.FlxKeyboard", void) {
    using flixel::input::keyboard::FlxKeyboard;
    b.var<&FlxKeyboard::enabled>("enabled");
    b.var<&FlxKeyboard::pressed>("pressed");
    b.var<&FlxKeyboard::justPressed>("justPressed");
    b.var<&FlxKeyboard::justReleased>("justReleased");
    b.method<&FlxKeyboard::update>("update");
    b.method<&FlxKeyboard::reset>("reset");
    b.method<&FlxKeyboard::checkStatus>("checkStatus");
    b.method<&FlxKeyboard::checkKeyArrayState>("checkKeyArrayState");
    b.method<&FlxKeyboard::anyPressed>("anyPressed");
    b.method<&FlxKeyboard::anyJustPressed>("anyJustPressed");
    b.method<&FlxKeyboard::anyJustReleased>("anyJustReleased");
    b.method<&FlxKeyboard::firstPressed>("firstPressed");
    b.method<&FlxKeyboard::firstJustPressed>("firstJustPressed");
    b.method<&FlxKeyboard::firstJustReleased>("firstJustReleased");
    b.method<&FlxKeyboard::getIsDown>("getIsDown");
}
