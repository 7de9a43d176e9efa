#pragma once
// Screens of other layers (the play screen, the editors' menu, the overlays) are made by
// their registered class name, so the menus do not depend on their headers and pick them up
// as soon as they are built.
#include <string_view>

#include "flixel/FlxState.h"
#include "runtime/Dynamic.h"

namespace states {

// A new instance of the registered class, or null when no such class is registered.
runtime::Ref<flixel::FlxState> screenByName(std::string_view className, runtime::Args args = {});
// Sets a static of a registered class; does nothing when the class is not registered.
void setStaticByName(std::string_view className, std::string_view field, const runtime::Dynamic& value);

}  // namespace states
