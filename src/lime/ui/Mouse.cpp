/*
 * Passes the cursor switch to SDL while its video subsystem runs.
 */
#include "lime/ui/Mouse.h"

#include <SDL.h>

namespace lime::ui {

void Mouse::setCursorVisible(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace lime::ui
