/*
 * Keeps the connected pads in slots_, where a pad's id is its index and a gap is a null entry.
 * Window events come in through handleEvent, which finds the pad by the platform's device id in
 * devices_ and passes it the translated button or axis. Connecting fills a slot and disconnecting
 * empties it, and both then tell the listeners. The queries walk the slots, skip the gaps and ask
 * each pad in turn, so the input state itself lives in the pads.
 */
#include "flixel/input/gamepad/FlxGamepadManager.h"

#include "flixel/input/gamepad/FlxGamepadModel.h"
#include "lime/ui/Gamepad.h"
#include "runtime/ArrayObj.h"

namespace flixel::input::gamepad {

using ID = FlxGamepadInputID;

namespace {

// Translates by name rather than by number, so the platform's button values and the input codes
// can change independently. A value outside the listed cases gives NONE.
int32_t inputOfButton(lime::ui::GamepadButton b) {
    using lime::ui::GamepadButton;
    switch (b) {
        case GamepadButton::A: return ID::A;
        case GamepadButton::B: return ID::B;
        case GamepadButton::X: return ID::X;
        case GamepadButton::Y: return ID::Y;
        case GamepadButton::BACK: return ID::BACK;
        case GamepadButton::GUIDE: return ID::GUIDE;
        case GamepadButton::START: return ID::START;
        case GamepadButton::LEFT_STICK: return ID::LEFT_STICK_CLICK;
        case GamepadButton::RIGHT_STICK: return ID::RIGHT_STICK_CLICK;
        case GamepadButton::LEFT_SHOULDER: return ID::LEFT_SHOULDER;
        case GamepadButton::RIGHT_SHOULDER: return ID::RIGHT_SHOULDER;
        case GamepadButton::DPAD_UP: return ID::DPAD_UP;
        case GamepadButton::DPAD_DOWN: return ID::DPAD_DOWN;
        case GamepadButton::DPAD_LEFT: return ID::DPAD_LEFT;
        case GamepadButton::DPAD_RIGHT: return ID::DPAD_RIGHT;
    }
    return ID::NONE;
}

FlxGamepad::Axis axisOf(lime::ui::GamepadAxis a) {
    using lime::ui::GamepadAxis;
    switch (a) {
        case GamepadAxis::LEFT_X: return FlxGamepad::LEFT_X;
        case GamepadAxis::LEFT_Y: return FlxGamepad::LEFT_Y;
        case GamepadAxis::RIGHT_X: return FlxGamepad::RIGHT_X;
        case GamepadAxis::RIGHT_Y: return FlxGamepad::RIGHT_Y;
        case GamepadAxis::TRIGGER_LEFT: return FlxGamepad::TRIGGER_LEFT;
        case GamepadAxis::TRIGGER_RIGHT: return FlxGamepad::TRIGGER_RIGHT;
    }
    return FlxGamepad::LEFT_X;
}

}  // namespace

// Counts the filled slots, since slots_.size() also includes the gaps that disconnected pads leave
// behind.
int32_t FlxGamepadManager::get_numActiveGamepads() const {
    int32_t n = 0;
    for (const auto& p : slots_)
        if (p) ++n;
    return n;
}

// The first filled slot is the lowest id, not the pad that connected first: if pad 0 leaves and
// another device takes its slot, the newcomer comes first.
runtime::Ref<FlxGamepad> FlxGamepadManager::get_firstActive() const {
    for (const auto& p : slots_)
        if (p) return p;
    return nullptr;
}

// Null means either an id outside the slots or a slot whose pad has gone, so callers must check
// the result even for an id that worked before.
runtime::Ref<FlxGamepad> FlxGamepadManager::getByID(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= slots_.size()) return nullptr;
    return slots_[static_cast<size_t>(id)];
}

int32_t FlxGamepadManager::getFirstActiveGamepadID() const {
    auto p = get_firstActive();
    return p ? p->id : -1;
}

runtime::Dynamic FlxGamepadManager::getActiveGamepads() const {
    auto out = runtime::makeArray();
    for (const auto& p : slots_)
        if (p) out->items.emplace_back(p);
    return runtime::Dynamic(out);
}

runtime::Dynamic FlxGamepadManager::getActiveGamepadIDs() const {
    auto out = runtime::makeArray();
    for (const auto& p : slots_)
        if (p) out->items.emplace_back(p->id);
    return runtime::Dynamic(out);
}

// Stops at the first pad that matches, and gives false when no pad is connected.
bool FlxGamepadManager::anyHasState(int32_t input, int32_t state) const {
    for (const auto& p : slots_)
        if (p && p->checkStatus(input, state)) return true;
    return false;
}

bool FlxGamepadManager::anyButton(int32_t state) const {
    for (const auto& p : slots_)
        if (p && p->anyButton(state)) return true;
    return false;
}

bool FlxGamepadManager::anyInput() const {
    for (const auto& p : slots_)
        if (p && p->anyInput()) return true;
    return false;
}

// Comparing with exactly 0 works because a pad reads 0 inside its dead zone. A stick that is held
// still but off centre counts as moved too.
bool FlxGamepadManager::anyMovedXAxis(int32_t stick) const {
    for (const auto& p : slots_)
        if (p && p->getXAxis(stick) != 0) return true;
    return false;
}

bool FlxGamepadManager::anyMovedYAxis(int32_t stick) const {
    for (const auto& p : slots_)
        if (p && p->getYAxis(stick) != 0) return true;
    return false;
}

// The loop holds references into slots_, so nothing a pad does in its update may call connect(),
// whose append can reallocate the vector.
void FlxGamepadManager::update() {
    for (const auto& p : slots_)
        if (p) p->update();
}

// Works on the pads in place: they stay connected and keep their ids.
void FlxGamepadManager::reset() {
    for (const auto& p : slots_)
        if (p) p->reset();
}

bool FlxGamepadManager::init() { return lime::ui::Gamepad::init(); }

runtime::Ref<FlxGamepad> FlxGamepadManager::connect(const std::string& name, runtime::Dynamic model) {
    // Takes the lowest gap, or appends when there is none: with pads 0 and 2 connected the new pad
    // gets 1, and the next one gets 3.
    size_t slot = 0;
    while (slot < slots_.size() && slots_[slot]) ++slot;
    if (slot == slots_.size()) slots_.emplace_back();
    auto pad = runtime::make<FlxGamepad>(static_cast<int32_t>(slot), this, name, std::move(model));
    // The slot is filled before the listeners run, so a listener can already find the pad with
    // getByID.
    slots_[slot] = pad;
    // Iterates over a copy, because a listener that adds or removes listeners would invalidate the
    // iterators of the original vector.
    auto copy = deviceListeners;
    for (auto& l : copy) l(pad, true);
    return pad;
}

void FlxGamepadManager::disconnect(const runtime::Ref<FlxGamepad>& pad) {
    // Null or already removed pads are ignored. The last test compares the pad itself and not just
    // its id, so an old pad can't evict a newer one that has taken over its slot.
    if (!pad || pad->id < 0 || static_cast<size_t>(pad->id) >= slots_.size() || slots_[pad->id] != pad) return;
    pad->connected = false;
    // The slot is emptied rather than erased, since erasing would shift the later pads away from
    // their ids.
    slots_[pad->id] = nullptr;
    if (lastActive == pad) lastActive = nullptr;
    auto copy = deviceListeners;
    for (auto& l : copy) l(pad, false);
}

void FlxGamepadManager::noteActivity(FlxGamepad* pad) { lastActive = pad; }

// Device ids come from the platform and are separate from pad ids: device 7 may well be pad 0.
runtime::Ref<FlxGamepad> FlxGamepadManager::padForDevice(int32_t device) const {
    auto it = devices_.find(device);
    return it == devices_.end() ? nullptr : it->second;
}

void FlxGamepadManager::handleEvent(const lime::ui::WindowEvent& e) {
    using Type = lime::ui::WindowEvent::Type;
    switch (e.type) {
        case Type::GAMEPAD_CONNECT:
            // The check has to come before the emplace, whose arguments are evaluated first: a
            // repeated event would otherwise create a second pad and notify the listeners even
            // though the map kept the old entry. The device enters devices_ only after connect
            // returns, so it is not there yet while the listeners run.
            if (!devices_.count(e.gamepad))
                devices_.emplace(e.gamepad, connect(e.gamepadName, modelValue(detectModel(e.gamepadFamily, e.gamepadName))));
            return;
        case Type::GAMEPAD_DISCONNECT: {
            auto it = devices_.find(e.gamepad);
            if (it == devices_.end()) return;
            // This copy keeps the pad alive. disconnect takes a reference, and the one inside the
            // map entry would dangle after the erase.
            runtime::Ref<FlxGamepad> pad = it->second;
            devices_.erase(it);
            disconnect(pad);
            return;
        }
        case Type::GAMEPAD_BUTTON_DOWN:
        case Type::GAMEPAD_BUTTON_UP:
            // Events from a device that has no pad are dropped.
            if (auto pad = padForDevice(e.gamepad)) pad->setButton(inputOfButton(e.gamepadButton), e.type == Type::GAMEPAD_BUTTON_DOWN);
            return;
        case Type::GAMEPAD_AXIS:
            if (auto pad = padForDevice(e.gamepad)) pad->setAxis(axisOf(e.gamepadAxis), e.axisValue);
            return;
        default: return;
    }
}

}  // namespace flixel::input::gamepad

// Scripts get the queries, update and reset here. Connecting, disconnecting and event handling are
// not registered and stay on the C++ side.
LUMEN_CLASS(flixel::input::gamepad::FlxGamepadManager, "flixel.input.gamepad.FlxGamepadManager", void) {
    using flixel::input::gamepad::FlxGamepadManager;
    b.var<&FlxGamepadManager::globalDeadZone>("globalDeadZone");
    b.var<&FlxGamepadManager::lastActive>("lastActive");
    b.property<&FlxGamepadManager::get_numActiveGamepads>("numActiveGamepads");
    b.property<&FlxGamepadManager::get_firstActive>("firstActive");
    b.method<&FlxGamepadManager::getByID>("getByID");
    b.method<&FlxGamepadManager::getFirstActiveGamepad>("getFirstActiveGamepad");
    b.method<&FlxGamepadManager::getFirstActiveGamepadID>("getFirstActiveGamepadID");
    b.method<&FlxGamepadManager::getActiveGamepads>("getActiveGamepads");
    b.method<&FlxGamepadManager::getActiveGamepadIDs>("getActiveGamepadIDs");
    b.method<&FlxGamepadManager::anyHasState>("anyHasState");
    b.method<&FlxGamepadManager::anyPressed>("anyPressed");
    b.method<&FlxGamepadManager::anyJustPressed>("anyJustPressed");
    b.method<&FlxGamepadManager::anyJustReleased>("anyJustReleased");
    b.method<&FlxGamepadManager::anyButton>("anyButton", {1});
    b.method<&FlxGamepadManager::anyInput>("anyInput");
    b.method<&FlxGamepadManager::anyMovedXAxis>("anyMovedXAxis");
    b.method<&FlxGamepadManager::anyMovedYAxis>("anyMovedYAxis");
    b.method<&FlxGamepadManager::update>("update");
    b.method<&FlxGamepadManager::reset>("reset");
}
