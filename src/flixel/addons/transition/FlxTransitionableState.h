#pragma once
#include "flixel/FlxState.h"

namespace flixel::addons::transition {

// A state with optional transitions in and out; the game only uses the two skip flags
// (its own fade replaces the transitions), so the transitions themselves are kept as given.
class FlxTransitionableState : public FlxState {
    LUMEN_OBJECT(FlxTransitionableState)
    FlxTransitionableState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr)
        : transIn(std::move(transIn)), transOut(std::move(transOut)) {}

    static bool skipNextTransIn;
    static bool skipNextTransOut;
    runtime::Dynamic transIn;
    runtime::Dynamic transOut;
};

}  // namespace flixel::addons::transition
