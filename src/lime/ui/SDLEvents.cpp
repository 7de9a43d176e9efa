/*
 * Translates one SDL event at a time into the layer's own WindowEvent, or into nothing when the
 * layer has no counterpart. fromSDL() picks the case and leaves keys, buttons, axes and pad
 * families to small mapping functions. Controller connects and disconnects also change state: they
 * open or close the SDL controller and keep it in a map by instance id, the same id that button
 * and axis events carry. That map has no lock, so events must not be translated on two threads at
 * once.
 */
#include "lime/ui/SDLEvents.h"

#include <SDL.h>

#include <unordered_map>

namespace lime::ui {
namespace {

using Type = WindowEvent::Type;

// Relies on each run in KeyCode being in order without gaps: keyAt(KeyCode::A, 2) is KeyCode::C.
KeyCode keyAt(KeyCode first, int32_t offset) { return static_cast<KeyCode>(static_cast<int32_t>(first) + offset); }

// The keypad by position.
KeyCode keypadKey(int32_t scancode) {
    // SDL orders the keypad digits 1 to 9 and then 0, so 0 needs its own case below. Keypad 5 is 4
    // past KP_1 and gives NUMPAD_5.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return keyAt(KeyCode::NUMPAD_1, scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
        case SDL_SCANCODE_KP_0: return KeyCode::NUMPAD_0;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::NUMPAD_MINUS;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::NUMPAD_PLUS;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::NUMPAD_PERIOD;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::NUMPAD_MULTIPLY;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::NUMPAD_DIVIDE;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::NUMPAD_ENTER;
        // UNKNOWN also tells keyCodeFromSDL() that this is not a keypad key, so that it tries the
        // layout next.
        default: return KeyCode::UNKNOWN;
    }
}

// SDL names letter keys by their lower-case character, with shift held or not, so one range covers
// them: 'd' is 3 past 'a' and gives KeyCode::D.
KeyCode layoutKey(int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return keyAt(KeyCode::A, keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return keyAt(KeyCode::NUMBER_0, keycode - SDLK_0);
    // F13 and above have no KeyCode and end as UNKNOWN.
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return keyAt(KeyCode::F1, keycode - SDLK_F1);
    switch (keycode) {
        case SDLK_RETURN: return KeyCode::RETURN;
        case SDLK_ESCAPE: return KeyCode::ESCAPE;
        case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
        case SDLK_TAB: return KeyCode::TAB;
        case SDLK_SPACE: return KeyCode::SPACE;
        case SDLK_MINUS: return KeyCode::MINUS;
        case SDLK_EQUALS: return KeyCode::EQUALS;
        // Reported on layouts where plus has a key of its own; where it is shift and equals, SDL
        // reports the equals key.
        case SDLK_PLUS: return KeyCode::PLUS;
        case SDLK_LEFTBRACKET: return KeyCode::LEFT_BRACKET;
        case SDLK_RIGHTBRACKET: return KeyCode::RIGHT_BRACKET;
        case SDLK_BACKSLASH: return KeyCode::BACKSLASH;
        case SDLK_SEMICOLON: return KeyCode::SEMICOLON;
        case SDLK_QUOTE: return KeyCode::QUOTE;
        case SDLK_BACKQUOTE: return KeyCode::BACKQUOTE;
        case SDLK_COMMA: return KeyCode::COMMA;
        case SDLK_PERIOD: return KeyCode::PERIOD;
        case SDLK_SLASH: return KeyCode::SLASH;
        case SDLK_CAPSLOCK: return KeyCode::CAPS_LOCK;
        case SDLK_SCROLLLOCK: return KeyCode::SCROLL_LOCK;
        case SDLK_NUMLOCKCLEAR: return KeyCode::NUM_LOCK;
        case SDLK_PRINTSCREEN: return KeyCode::PRINT_SCREEN;
        case SDLK_PAUSE: return KeyCode::PAUSE;
        case SDLK_INSERT: return KeyCode::INSERT;
        case SDLK_DELETE: return KeyCode::DELETE;
        case SDLK_HOME: return KeyCode::HOME;
        case SDLK_END: return KeyCode::END;
        case SDLK_PAGEUP: return KeyCode::PAGE_UP;
        case SDLK_PAGEDOWN: return KeyCode::PAGE_DOWN;
        case SDLK_LEFT: return KeyCode::LEFT;
        case SDLK_RIGHT: return KeyCode::RIGHT;
        case SDLK_UP: return KeyCode::UP;
        case SDLK_DOWN: return KeyCode::DOWN;
        case SDLK_LSHIFT: return KeyCode::LEFT_SHIFT;
        case SDLK_RSHIFT: return KeyCode::RIGHT_SHIFT;
        case SDLK_LCTRL: return KeyCode::LEFT_CTRL;
        case SDLK_RCTRL: return KeyCode::RIGHT_CTRL;
        case SDLK_LALT: return KeyCode::LEFT_ALT;
        case SDLK_RALT: return KeyCode::RIGHT_ALT;
        case SDLK_LGUI: return KeyCode::LEFT_META;
        case SDLK_RGUI: return KeyCode::RIGHT_META;
        case SDLK_MENU: return KeyCode::MENU;
        case SDLK_APPLICATION: return KeyCode::APPLICATION;
        default: return KeyCode::UNKNOWN;
    }
}

MouseButton mouseButtonOf(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::LEFT;
        case SDL_BUTTON_MIDDLE: return MouseButton::MIDDLE;
        case SDL_BUTTON_RIGHT: return MouseButton::RIGHT;
        // Side buttons all become OTHER, so listeners cannot tell them apart.
        default: return MouseButton::OTHER;
    }
}

// GamepadButton has no unknown value, so a button outside the list, such as a paddle or touchpad,
// gives none and its event is dropped.
std::optional<GamepadButton> gamepadButtonOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::BACK;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::GUIDE;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LEFT_STICK;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RIGHT_STICK;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPAD_RIGHT;
        default: return std::nullopt;
    }
}

std::optional<GamepadAxis> gamepadAxisOf(uint8_t axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LEFT_X;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LEFT_Y;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RIGHT_X;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RIGHT_Y;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::TRIGGER_LEFT;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::TRIGGER_RIGHT;
        default: return std::nullopt;
    }
}

// Types outside these families, including ones a newer SDL may add, fall to UNKNOWN.
GamepadFamily familyOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadFamily::XBOX;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return GamepadFamily::PLAYSTATION;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return GamepadFamily::SWITCH_PRO;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return GamepadFamily::SWITCH_JOYCON_LEFT;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return GamepadFamily::SWITCH_JOYCON_RIGHT;
        default: return GamepadFamily::UNKNOWN;
    }
}

// The open controllers by joystick instance id. Never freed: SDL closes what is left when
// its controller support stops.
std::unordered_map<int32_t, SDL_GameController*>& openControllers() {
    // The static is a reference to a heap map, so no destructor runs for the map at exit and late
    // callers still find it.
    static auto& open = *new std::unordered_map<int32_t, SDL_GameController*>();
    return open;
}

// Takes SDL's device index, which is only a position in the current device list and can shift as
// pads come and go. The instance id read from the opened joystick is what the map and the events
// use from here on.
std::optional<WindowEvent> controllerAdded(int deviceIndex) {
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) return std::nullopt;
    int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    if (openControllers().count(instance)) {  // already open: SDL reports some pads twice at start
        // Opening a pad again returns the same controller with its reference count raised, so this
        // close only undoes the second open; the first stays usable.
        SDL_GameControllerClose(gc);
        return std::nullopt;
    }
    openControllers().emplace(instance, gc);
    const char* name = SDL_GameControllerName(gc);
    // SDL may have no name for a pad, and a null must not reach a string.
    return WindowEvent::gamepadConnect(instance, name ? name : "Gamepad", familyOf(SDL_GameControllerGetType(gc)));
}

// Takes an instance id, unlike controllerAdded(). A pad that was never opened here is not in the
// map, so no disconnect goes out without a connect before it.
std::optional<WindowEvent> controllerRemoved(int32_t instance) {
    auto it = openControllers().find(instance);
    if (it == openControllers().end()) return std::nullopt;
    // Closing comes before the erase, which would invalidate the iterator that holds the pointer.
    SDL_GameControllerClose(it->second);
    openControllers().erase(it);
    return WindowEvent::gamepadDisconnect(instance);
}

}  // namespace

// Position is tried first: the key at keypad 7 gives NUMPAD_7 whatever its key code says. Any
// other key goes by its key code.
KeyCode keyCodeFromSDL(int32_t keycode, int32_t scancode) {
    KeyCode key = keypadKey(scancode);
    return key != KeyCode::UNKNOWN ? key : layoutKey(keycode);
}

std::optional<WindowEvent> fromSDL(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return WindowEvent::of(Type::QUIT);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::of(Type::FOCUS_IN);
                case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::of(Type::FOCUS_OUT);
                // SDL sends this for size changes made by the program as well as by the user.
                // SDL_WINDOWEVENT_RESIZED accompanies it only for outside changes, and ignoring
                // that one avoids a second resize event.
                case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::resize(e.window.data1, e.window.data2);
                default: return std::nullopt;
            }
        case SDL_KEYDOWN:
        // While a key is held SDL repeats SDL_KEYDOWN, and each repeat becomes another press
        // event; the repeat flag is not passed on.
        case SDL_KEYUP: return WindowEvent::keyPress(keyCodeFromSDL(e.key.keysym.sym, e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        case SDL_MOUSEMOTION: return WindowEvent::mouseMove(e.motion.x, e.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return WindowEvent::mousePress(mouseButtonOf(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
        // A flipped wheel reports the opposite sign, so negating it gives listeners one direction:
        // a flipped -1 arrives as 1.
        case SDL_MOUSEWHEEL: return WindowEvent::mouseWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        // The same field means two things: a device index when a pad is added, an instance id when
        // it is removed.
        case SDL_CONTROLLERDEVICEADDED: return controllerAdded(e.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return controllerRemoved(e.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = gamepadButtonOf(e.cbutton.button);
            if (!button) return std::nullopt;
            return WindowEvent::gamepadPress(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = gamepadAxisOf(e.caxis.axis);
            if (!axis) return std::nullopt;
            double value = e.caxis.value / 32767.0;
            // SDL's axis values run from -32768 to 32767, so full right gives exactly 1 while full
            // left gives about -1.00003 and is raised to -1. Triggers rest at 0 and reach 1.
            return WindowEvent::gamepadMove(e.caxis.which, *axis, value < -1 ? -1 : value);
        }
        default: return std::nullopt;
    }
}

}  // namespace lime::ui
