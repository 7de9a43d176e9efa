#include "states/MenuActions.h"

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

}  // namespace states
