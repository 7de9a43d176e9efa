/*
 * Defines the two skip flags and registers the state with the runtime, so scripts can construct it
 * and read or write the flags and the two transition values. Nothing here acts on a transition.
 */
#include "flixel/addons/transition/FlxTransitionableState.h"

namespace flixel::addons::transition {
// Static, so a value set in one state is still there when the next one is created.
bool FlxTransitionableState::skipNextTransIn = false;
bool FlxTransitionableState::skipNextTransOut = false;
}  // namespace flixel::addons::transition

LUMEN_CLASS(flixel::addons::transition::FlxTransitionableState, "flixel.addons.transition.FlxTransitionableState", flixel::FlxState) {
    using flixel::addons::transition::FlxTransitionableState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.staticVar<&FlxTransitionableState::skipNextTransIn>("skipNextTransIn");
    b.staticVar<&FlxTransitionableState::skipNextTransOut>("skipNextTransOut");
    b.var<&FlxTransitionableState::transIn>("transIn");
    b.var<&FlxTransitionableState::transOut>("transOut");
}
