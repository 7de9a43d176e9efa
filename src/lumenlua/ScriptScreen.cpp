/*
 * Resolves every lookup when it is called and keeps no state of its own: maps come through
 * binding::screenMap and the target state through LuaUtils, and removeTagged joins the two.
 */
#include "lumenlua/ScriptScreen.h"

#include <algorithm>

#include "backend/ByClassName.h"
#include "flixel/FlxState.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptException.h"

namespace lumenlua {

using runtime::Dynamic;

Dynamic ScriptScreen::tagged(const char* mapName, const std::string& tag) {
    runtime::MapObj& objects = binding::screenMap(mapName);
    const Dynamic key(tag);
    return objects.exists(key) ? objects.get(key) : Dynamic();
}

flixel::FlxState& ScriptScreen::target() {
    auto* state = LuaUtils::getTargetInstance().as<flixel::FlxState>();
    // Callers get a reference, so a target that is null or no state has to end here.
    if (!state) runtime::throwError("Null Object Reference");
    return *state;
}

Dynamic ScriptScreen::field(const Dynamic& owner, const std::string& name) {
    Dynamic out;
    if (!owner.isNull()) runtime::tryGetField(owner, name, out);
    return out;
}

Dynamic ScriptScreen::luaObject(const std::string& tag, bool withTexts) {
    const Dynamic args[] = {Dynamic(tag), Dynamic(withTexts)};
    return runtime::callField(binding::playScreen(), runtime::Symbol("getLuaObject"), args);
}

std::string ScriptScreen::withoutDots(std::string tag) {
    // std::remove moves the kept characters forward and erase cuts the leftover tail, so "a.b.c"
    // becomes "abc".
    tag.erase(std::remove(tag.begin(), tag.end(), '.'), tag.end());
    return tag;
}

void ScriptScreen::removeTagged(const char* mapName, const std::string& tag, bool destroy) {
    runtime::MapObj& objects = binding::screenMap(mapName);
    const Dynamic key(tag);
    // This reference keeps the object alive until the function returns, even after the state and
    // the map have let go of it.
    runtime::Ref<flixel::FlxBasic> object(objects.get(key).as<flixel::FlxBasic>());
    if (!object) return;
    if (destroy) object->kill();
    target().remove(object, true);
    if (!destroy) return;
    // Destroyed only after the state has released it, so that state's list is not left holding a
    // destroyed object.
    object->destroy();
    objects.remove(key);
}

}  // namespace lumenlua
