#pragma once
// The menus read the shared input actions by name ("ACCEPT", "UI_UP_P", ...), so a screen
// works before the actions exist (nothing is pressed then) and scripts may replace them.
#include <cstdint>
#include <string_view>

#include "runtime/Symbol.h"

namespace states {

// Whether the action getter of that name answers true this frame.
bool menuAction(runtime::Symbol name);
// Controls.justPressed(bind) of the shared actions, e.g. "debug_1".
bool menuBindJustPressed(std::string_view bind);
bool controllerMode();
void setControllerMode(bool on);
// A menu key held for more than half a second moves the selection ten rows a second:
// adds the frame's time to the hold and answers how many rows it moves this frame.
int32_t heldMenuRows(double& holdTime, double elapsed);

}  // namespace states
