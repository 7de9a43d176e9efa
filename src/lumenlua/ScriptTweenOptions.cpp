/*
 * Registers the tween options class with the runtime under its string name and binds each of its
 * fields to the name used for by-name access.
 */
#include "lumenlua/ScriptTweenOptions.h"

LUMEN_CLASS(lumenlua::ScriptTweenOptions, "lumenlua.ScriptTweenOptions", void) {
    using lumenlua::ScriptTweenOptions;
    b.var<&ScriptTweenOptions::type>("type");
    b.var<&ScriptTweenOptions::startDelay>("startDelay");
    b.var<&ScriptTweenOptions::onUpdate>("onUpdate");
    b.var<&ScriptTweenOptions::onStart>("onStart");
    b.var<&ScriptTweenOptions::onComplete>("onComplete");
    b.var<&ScriptTweenOptions::loopDelay>("loopDelay");
    b.var<&ScriptTweenOptions::ease>("ease");
}
