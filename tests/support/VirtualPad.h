#pragma once
// A gamepad made with SDL's virtual joystick: real SDL game controller events, no hardware.
#include <SDL.h>

namespace support {

struct VirtualPad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;

    VirtualPad(const char* name, Uint16 vendor, Uint16 product) {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = name;
        d.vendor_id = vendor;
        d.product_id = product;
        device = SDL_JoystickAttachVirtualEx(&d);
        joystick = SDL_JoystickOpen(device);
        instance = SDL_JoystickInstanceID(joystick);
    }
    VirtualPad(const VirtualPad&) = delete;
    ~VirtualPad() { detach(); }
    void detach() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
        joystick = nullptr;
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick, a, v); }
};

}  // namespace support
