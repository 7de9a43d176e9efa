#include "flixel/addons/ui/FlxUIState.h"

LUMEN_CLASS(flixel::addons::ui::FlxUIState, "flixel.addons.ui.FlxUIState", flixel::addons::transition::FlxTransitionableState) {
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
}
