#pragma once
// The Lua functions that tween fields of the game's objects and the receptors, run timers,
// cancel both by tag, and read the mouse buttons.
//
// Every tween and timer is kept under its tag in the play screen's modchartTweens and
// modchartTimers; a new one under a tag in use cancels the old one first. Their ends call
// hooks on every running Lua script ("onTweenCompleted", "onTimerCompleted", or the names a
// startTween options table gives). A timer whose period is 0 loops once per frame, never
// more, so an endless one cannot stall the game.
#include <string>

#include "runtime/Dynamic.h"

namespace lumenlua {

class ZestroLua;

class TweenFunctions {
public:
    static void implement(ZestroLua& script);

    // The doTween family: a property tween of the fields in `values` on what the path names,
    // kept under the tag; `function` names the caller in the message for a missing object.
    static void tweenFields(const std::string& tag, const std::string& vars, const runtime::Dynamic& values, double duration,
                            const std::string& ease, const std::string& function);
};

}  // namespace lumenlua
