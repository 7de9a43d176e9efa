#include "lumenlua/LuaLibrary.h"

#include "backend/DiscordClient.h"
#include "lumenlua/GameFunctions.h"
#include "lumenlua/LoadingFunctions.h"
#include "lumenlua/ScriptFunctions.h"
#include "lumenlua/TweenFunctions.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace lumenlua {

void LuaLibrary::implement(ZestroLua& script) {
    // The script object's own groups (script management, song and graphics loading, tweens and
    // timers, score and game flow, sprites, display, sounds, then getModSetting, debugPrint
    // and close) register here, before the families, as they land.
    ScriptFunctions::implement(script);
    LoadingFunctions::implement(script);
    TweenFunctions::implement(script);
    GameFunctions::implement(script);
    ScriptFunctions::implementClosing(script);
    backend::DiscordClient::addLuaCallbacks(script.state());
    const runtime::Dynamic self(&script);
    for (const Family& family : kFamilies)
        if (const runtime::ClassInfo* c = runtime::Registry::findClass(family.className))
            if (runtime::hasField(runtime::Dynamic(c), runtime::Symbol(family.operation)))
                runtime::callField(runtime::Dynamic(c), runtime::Symbol(family.operation), runtime::Args(&self, 1));
}

}  // namespace lumenlua
