#pragma once
// SDL's events turned into window events; only lime and its tests include this. Controllers
// are opened here when SDL reports them and closed when they go, so a pad's id is SDL's
// instance id of its joystick.
#include <cstdint>
#include <optional>

#include "lime/ui/WindowEvent.h"

union SDL_Event;

namespace lime::ui {

// The window event of an SDL event, or none for events the layer does not pass on.
std::optional<WindowEvent> fromSDL(const SDL_Event& event);
// The key of an SDL key code and scan code (UNKNOWN for keys the layer does not name).
KeyCode keyCodeFromSDL(int32_t keycode, int32_t scancode);

}  // namespace lime::ui
