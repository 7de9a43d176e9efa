#include "flixel/input/gamepad/FlxGamepadManager.h"

#include <SDL.h>

#include "flixel/input/gamepad/FlxGamepadModel.h"
#include "runtime/ArrayObj.h"

namespace flixel::input::gamepad {

using ID = FlxGamepadInputID;

namespace {

int32_t inputOfButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return ID::A;
        case SDL_CONTROLLER_BUTTON_B: return ID::B;
        case SDL_CONTROLLER_BUTTON_X: return ID::X;
        case SDL_CONTROLLER_BUTTON_Y: return ID::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return ID::BACK;
        case SDL_CONTROLLER_BUTTON_GUIDE: return ID::GUIDE;
        case SDL_CONTROLLER_BUTTON_START: return ID::START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return ID::LEFT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return ID::RIGHT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return ID::LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return ID::RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return ID::DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ID::DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ID::DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ID::DPAD_RIGHT;
        default: return ID::NONE;
    }
}

}  // namespace

FlxGamepadManager::~FlxGamepadManager() {
    for (auto& [instance, d] : devices_)
        if (d.controller) SDL_GameControllerClose(d.controller);
}

int32_t FlxGamepadManager::get_numActiveGamepads() const {
    int32_t n = 0;
    for (const auto& p : slots_)
        if (p) ++n;
    return n;
}

runtime::Ref<FlxGamepad> FlxGamepadManager::get_firstActive() const {
    for (const auto& p : slots_)
        if (p) return p;
    return nullptr;
}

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

void FlxGamepadManager::update() {
    for (const auto& p : slots_)
        if (p) p->update();
}

void FlxGamepadManager::reset() {
    for (const auto& p : slots_)
        if (p) p->reset();
}

bool FlxGamepadManager::init() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // pads work while the window is unfocused
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

runtime::Ref<FlxGamepad> FlxGamepadManager::connect(const std::string& name, runtime::Dynamic model) {
    size_t slot = 0;
    while (slot < slots_.size() && slots_[slot]) ++slot;
    if (slot == slots_.size()) slots_.emplace_back();
    auto pad = runtime::make<FlxGamepad>(static_cast<int32_t>(slot), this, name, std::move(model));
    slots_[slot] = pad;
    auto copy = deviceListeners;
    for (auto& l : copy) l(pad, true);
    return pad;
}

void FlxGamepadManager::disconnect(const runtime::Ref<FlxGamepad>& pad) {
    if (!pad || pad->id < 0 || static_cast<size_t>(pad->id) >= slots_.size() || slots_[pad->id] != pad) return;
    pad->connected = false;
    slots_[pad->id] = nullptr;
    if (lastActive == pad) lastActive = nullptr;
    auto copy = deviceListeners;
    for (auto& l : copy) l(pad, false);
}

void FlxGamepadManager::noteActivity(FlxGamepad* pad) { lastActive = pad; }

runtime::Ref<FlxGamepad> FlxGamepadManager::padForInstance(int32_t instance) const {
    auto it = devices_.find(instance);
    return it == devices_.end() ? nullptr : it->second.pad;
}

void FlxGamepadManager::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (!gc) return;
            int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
            if (devices_.count(instance)) {  // already open: SDL reports some pads twice at start
                SDL_GameControllerClose(gc);
                return;
            }
            const char* n = SDL_GameControllerName(gc);
            std::string name = n ? n : "Gamepad";
            auto pad = connect(name, modelValue(detectModel(SDL_GameControllerGetType(gc), name)));
            devices_.emplace(instance, Device{gc, pad});
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = devices_.find(e.cdevice.which);
            if (it == devices_.end()) return;
            runtime::Ref<FlxGamepad> pad = it->second.pad;
            SDL_GameControllerClose(it->second.controller);
            devices_.erase(it);
            disconnect(pad);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto pad = padForInstance(e.cbutton.which)) pad->setButton(inputOfButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            auto pad = padForInstance(e.caxis.which);
            if (!pad) return;
            double v = e.caxis.value / 32767.0;
            if (v < -1) v = -1;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: pad->setAxis(FlxGamepad::LEFT_X, v); break;
                case SDL_CONTROLLER_AXIS_LEFTY: pad->setAxis(FlxGamepad::LEFT_Y, v); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: pad->setAxis(FlxGamepad::RIGHT_X, v); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: pad->setAxis(FlxGamepad::RIGHT_Y, v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad->setAxis(FlxGamepad::TRIGGER_LEFT, v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad->setAxis(FlxGamepad::TRIGGER_RIGHT, v); break;
                default: break;
            }
            return;
        }
        default: return;
    }
}

}  // namespace flixel::input::gamepad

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
