#pragma once
// A script's tween options table as the tween functions use it: the type and ease resolved
// from their names, the delays as given, and the names (not functions) of the Lua hooks the
// tween calls on every script when it starts, updates and completes.
#include "runtime/ClassBuilder.h"

namespace lumenlua {

class ScriptTweenOptions : public runtime::Object {
    LUMEN_OBJECT(ScriptTweenOptions)
    int32_t type = 8;  // FlxTweenType
    runtime::Dynamic startDelay;
    runtime::Dynamic onUpdate;
    runtime::Dynamic onStart;
    runtime::Dynamic onComplete;
    runtime::Dynamic loopDelay;
    runtime::Dynamic ease;  // an ease function value
};

}  // namespace lumenlua
