#include "lumenlua/LuaLibrary.h"

#include "lumenlua/DisplayFunctions.h"
#include "lumenlua/SoundFunctions.h"
#include "lumenlua/SpriteFunctions.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace lumenlua {

void LuaLibrary::implement(ZestroLua& script) {
    // The script object's own groups (script management, song and graphics loading, tweens and
    // timers, score and game flow, sprites, display, sounds, then getModSetting, debugPrint
    // and close) register here, before the families, as they land.
    SpriteFunctions::implement(script);
    DisplayFunctions::implement(script);
    SoundFunctions::implement(script);
    const runtime::Dynamic self(&script);
    for (const Family& family : kFamilies)
        if (const runtime::ClassInfo* c = runtime::Registry::findClass(family.className))
            if (runtime::hasField(runtime::Dynamic(c), runtime::Symbol(family.operation)))
                runtime::callField(runtime::Dynamic(c), runtime::Symbol(family.operation), runtime::Args(&self, 1));
}

}  // namespace lumenlua
