/*
 * Starts SDL's game controller subsystem once, setting the background-events hint first; later
 * calls succeed at once.
 */
#include "lime/ui/Gamepad.h"

#include <SDL.h>

namespace lime::ui {

bool Gamepad::init() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

}  // namespace lime::ui
