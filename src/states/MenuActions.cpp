/*
 * Asks the shared controls object for fields by name, fetching it anew on each call; while it is
 * null, queries answer false and the setter does nothing.
 */
#include "states/MenuActions.h"

#include <cmath>

#include "backend/MusicSync.h"
#include "runtime/Access.h"

namespace states {

bool menuAction(runtime::Symbol name) {
    runtime::Dynamic controls = backend::MusicSync::controls();
    return !controls.isNull() && runtime::isTrue(runtime::getField(controls, name));
}

bool menuBindJustPressed(std::string_view bind) {
    runtime::Dynamic controls = backend::MusicSync::controls();
    if (controls.isNull()) return false;
    runtime::Dynamic arg(std::string{bind});
    return runtime::isTrue(runtime::callField(controls, "justPressed", {&arg, 1}));
}

bool controllerMode() {
    runtime::Dynamic controls = backend::MusicSync::controls();
    return !controls.isNull() && runtime::isTrue(runtime::getField(controls, "controllerMode"));
}

void setControllerMode(bool on) {
    runtime::Dynamic controls = backend::MusicSync::controls();
    if (!controls.isNull()) runtime::setField(controls, "controllerMode", on);
}

int32_t heldMenuRows(double& holdTime, double elapsed) {
    // Rows are counted on a grid of tenths past the half second. Going from 0.49 to 0.51 moves
    // from -1 to 0, the first row; floor is needed, as a plain cast would give 0 for both.
    const auto rows = [&] { return static_cast<int32_t>(std::floor((holdTime - 0.5) * 10)); };
    const int32_t before = rows();
    holdTime += elapsed;
    const int32_t moved = rows() - before;
    return holdTime > 0.5 && moved > 0 ? moved : 0;
}

}  // namespace states
