/*
 * Gives the widget event hook an empty body, so reports are dropped unless a subclass overrides
 * it, and registers the state with the runtime.
 */
#include "flixel/addons/ui/FlxUIState.h"

namespace flixel::addons::ui {

void FlxUIState::getEvent(const std::string&, const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&) {}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUIState, "flixel.addons.ui.FlxUIState", flixel::addons::transition::FlxTransitionableState) {
    using flixel::addons::ui::FlxUIState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.method<&FlxUIState::getEvent>("getEvent", {nullptr});
}
