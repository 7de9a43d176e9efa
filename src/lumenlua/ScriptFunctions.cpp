/*
 * Lets a Lua script see and drive the other scripts of the play screen: list them, start and stop
 * them, call their functions and share values with them. File names are resolved by findScriptFile
 * and then matched against copies of the screen's script lists, so a script counts as running
 * while it is in its list. The setOn and callOn functions do not walk those lists here but forward
 * to the play screen's method of the same name. Registration is split in two, with
 * implementClosing adding the mod settings lookup, debug printing and closing.
 */
#include "lumenlua/ScriptFunctions.h"

#include <lua.hpp>

#include "backend/CoolUtil.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/Log.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "tea/HScriptHookTarget.h"

namespace lumenlua {

using binding::addAction;
using binding::addGlobal;
using binding::addLocal;
using binding::callOn;
using binding::kRed;
using binding::kWhite;
using binding::playScreen;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// A copy of one of the play screen's script lists: a script started or stopped by what we
// call must not move the list under our walk.
runtime::ArrayItems scriptList(const char* name) {
    ArrayObj* list = runtime::getField(playScreen(), name).arrayPtr();
    if (!list) runtime::throwError("Null Object Reference");
    return list->items;
}

// A path that was not found matches nothing, so callers can pass findScriptFile's result straight
// in. The returned references keep the scripts alive while they are used, even if one leaves the
// screen's list meanwhile.
std::vector<Ref<ZestroLua>> luaScriptsAt(const std::optional<std::string>& path) {
    std::vector<Ref<ZestroLua>> found;
    if (!path) return found;
    for (const Dynamic& d : scriptList("luaArray"))
        if (auto* script = d.as<ZestroLua>(); script && script->scriptName == *path) found.emplace_back(script);
    return found;
}

Ref<tea::HScriptHookTarget> hscriptAt(const std::string& path) {
    for (const Dynamic& d : scriptList("hscriptArray"))
        if (auto* script = d.as<tea::HScriptHookTarget>(); script && script->origin == path) return Ref<tea::HScriptHookTarget>(script);
    return nullptr;
}

// A Lua sequence arrives as a list; anything else (nil, an empty or keyed table) is an empty one.
Ref<ArrayObj> listOf(const Dynamic& value) {
    // The items are copied into a new list, so a name added to the exclusions later does not
    // change the list that was passed in.
    auto list = runtime::makeArray();
    if (ArrayObj* given = value.arrayPtr()) list->items = given->items;
    return list;
}

void addName(ArrayObj& list, const std::string& name) {
    for (const Dynamic& d : list.items)
        if (d.isString() && d.stringValue() == name) return;
    list.items.emplace_back(name);
}

void addSetOn(ZestroLua& script, const char* name) {
    // The lambda keeps the pointer and not a copy of the text, so the name must outlive the
    // script. The string literals passed by implement do.
    addLocal(script, name, [name](ZestroLua& self, const LuaFunctionArgs& a) {
        const Ref<ArrayObj> exclusions = listOf(a.value(3));
        // Off by default: the calling script joins the exclusions only when it asks to.
        if (a.flag(2, false)) addName(*exclusions, self.creationName());
        callOn(playScreen(), name, {a.value(0), a.value(1), Dynamic(exclusions)});
        return Dynamic();
    });
}

void addCallOn(ZestroLua& script, const char* name) {
    addLocal(script, name, [name](ZestroLua& self, const LuaFunctionArgs& a) {
        const Ref<ArrayObj> exclusions = listOf(a.value(4));
        // On by default, the reverse of the setOn functions. A script that calls onUpdate on all
        // scripts from its own onUpdate would otherwise be called again and recurse.
        if (a.flag(3, true)) addName(*exclusions, self.creationName());
        callOn(playScreen(), name, {a.value(0), a.value(1), Dynamic(a.flag(2, false)), Dynamic(exclusions), a.value(5)});
        return Dynamic(true);
    });
}

// addLuaScript and addHScript: found, not running unless told to ignore that, then started.
bool mayStart(const char* function, const std::optional<std::string>& path, bool running) {
    // The missing path is dealt with first because the second message reads it.
    if (!path) {
        ZestroLua::luaTrace(std::string(function) + ": Script doesn't exist!", false, false, kRed);
        return false;
    }
    if (running) {
        ZestroLua::luaTrace(std::string(function) + ": The script \"" + *path + "\" is already running!", false, false, kWhite);
        return false;
    }
    return true;
}

Dynamic notRunning(const char* function, const LuaFunctionArgs& a) {
    ZestroLua::luaTrace(std::string(function) + ": Script " + a.text(0, "null") + " isn't running!", false, false, kRed);
    return Dynamic(false);
}

// A global as another script's state holds it: numbers, texts and booleans cross; the rest is
// nil. Read raw: a metamethod on that script's globals would run its code outside any call of
// its own, where an error cannot be caught and a loop cannot be stopped.
Dynamic globalOf(ZestroLua& script, const std::string& name) {
    lua_State* L = script.state();
    if (!L) return Dynamic();
    // The name is pushed, the raw read replaces it with the value, and the single pop at the end
    // leaves the other script's stack as it was found.
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, LUA_GLOBALSINDEX);
    Dynamic value;
    // lua_isnumber also accepts text that reads as a number, so a global holding the text 10
    // arrives as the number 10. With those taken first, the string branch sees only other text.
    if (lua_isnumber(L, -1)) value = Dynamic::fromNumber(lua_tonumber(L, -1));
    else if (lua_isstring(L, -1)) value = Dynamic(std::string(lua_tostring(L, -1)));
    else if (lua_type(L, -1) == LUA_TBOOLEAN) value = Dynamic(lua_toboolean(L, -1) != 0);
    lua_pop(L, 1);
    return value;
}

}  // namespace

void ScriptFunctions::implement(ZestroLua& script) {
    addGlobal(script, "getRunningScripts", [](const LuaFunctionArgs&) {
        auto names = runtime::makeArray();
        for (const Dynamic& d : scriptList("luaArray"))
            if (auto* s = d.as<LuaHookTarget>()) names->items.emplace_back(s->scriptName);
        return Dynamic(names);
    });
    addSetOn(script, "setOnScripts");
    addSetOn(script, "setOnHScript");
    addSetOn(script, "setOnLuas");
    addCallOn(script, "callOnScripts");
    addCallOn(script, "callOnLuas");
    addCallOn(script, "callOnHScript");
    addAction(script, "callScript", [](const LuaFunctionArgs& a) {
        const std::vector<Ref<ZestroLua>> found = luaScriptsAt(ZestroLua::findScriptFile(a.text(0, "null")));
        // Only the first match is called, and nothing is reported when there is none.
        if (!found.empty()) found.front()->call(a.text(1, "null"), listOf(a.value(2)));
    });
    addGlobal(script, "getGlobalFromScript", [](const LuaFunctionArgs& a) {
        const std::vector<Ref<ZestroLua>> found = luaScriptsAt(ZestroLua::findScriptFile(a.text(0, "null")));
        return found.empty() ? Dynamic() : globalOf(*found.front(), a.text(1, "null"));
    });
    addAction(script, "setGlobalFromScript", [](const LuaFunctionArgs& a) {
        // Unlike callScript, this reaches every running copy of the file.
        for (const Ref<ZestroLua>& s : luaScriptsAt(ZestroLua::findScriptFile(a.text(0, "null")))) s->set(a.text(1, "null"), a.value(2));
    });
    addGlobal(script, "isRunning", [](const LuaFunctionArgs& a) {
        return Dynamic(!luaScriptsAt(ZestroLua::findScriptFile(a.text(0, "null"))).empty());
    });
    addGlobal(script, "setVar", [](const LuaFunctionArgs& a) {
        // An existing value under this name is overwritten without a check, whereas createInstance
        // refuses a name in use.
        binding::screenMap("variables").set(Dynamic(a.text(0, "null")), a.value(1));
        return a.value(1);
    });
    addGlobal(script, "getVar", [](const LuaFunctionArgs& a) {
        runtime::MapObj& variables = binding::screenMap("variables");
        const Dynamic key(a.text(0, "null"));
        return variables.exists(key) ? variables.get(key) : Dynamic();
    });
    addAction(script, "addLuaScript", [](const LuaFunctionArgs& a) {
        const std::optional<std::string> path = ZestroLua::findScriptFile(a.text(0, "null"));
        // A true second argument skips the running check, so a second copy can start. The new
        // object is not held here, so whatever keeps it alive has to happen during its
        // construction.
        if (mayStart("addLuaScript", path, !a.flag(1) && !luaScriptsAt(path).empty())) runtime::make<ZestroLua>(*path);
    });
    addAction(script, "addHScript", [](const LuaFunctionArgs& a) {
        const std::optional<std::string> path = ZestroLua::findScriptFile(a.text(0, "null"), ".hx");
        // This argument is worked out before mayStart runs, so its own path test is what keeps a
        // missing path from being read.
        if (mayStart("addHScript", path, !a.flag(1) && path && hscriptAt(*path))) callOn(playScreen(), "initHScript", {Dynamic(*path)});
    });
    addGlobal(script, "removeLuaScript", [](const LuaFunctionArgs& a) {
        const std::vector<Ref<ZestroLua>> found = luaScriptsAt(ZestroLua::findScriptFile(a.text(0, "null")));
        if (found.empty() || a.flag(1)) return notRunning("removeLuaScript", a);
        found.front()->stop();
        // The script's name can still be read after stop because found holds a reference to it.
        LUMEN_LOG("Closing script " + found.front()->scriptName);
        return Dynamic(true);
    });
    addGlobal(script, "removeHScript", [](const LuaFunctionArgs& a) {
        const std::optional<std::string> path = ZestroLua::findScriptFile(a.text(0, "null"), ".hx");
        const Ref<tea::HScriptHookTarget> found = path ? hscriptAt(*path) : nullptr;
        if (!found || a.flag(1)) return notRunning("removeHScript", a);
        LUMEN_LOG("Closing script " + found->origin);
        found->destroy();
        return Dynamic(true);
    });
}

void ScriptFunctions::implementClosing(ZestroLua& script) {
    addLocal(script, "getModSetting", [](ZestroLua& self, const LuaFunctionArgs& a) {
        std::optional<std::string> folder = a.text(1);
        // A folder given by the caller wins; otherwise the calling script's own mod folder is
        // used, which is why this function is bound with access to the script.
        if (!folder) folder = self.modFolder;
        if (!folder) {
            ZestroLua::luaTrace("getModSetting: Argument #2 is null and script is not inside a packed Mod folder!", false, false, kRed);
            return Dynamic();
        }
        return LuaUtils::getModSetting(a.text(0, "null"), folder);
    });
    addAction(script, "debugPrint", [](const LuaFunctionArgs& a) {
        const int32_t color = backend::CoolUtil::colorFromString(a.text(1, "WHITE"));
        callOn(playScreen(), "addTextToDebug", {Dynamic(a.text(0, "")), Dynamic(color)});
    });
    addLocal(script, "close", [](ZestroLua& self, const LuaFunctionArgs&) {
        // This only marks the script as closed. Its Lua state is still running this very call, so
        // it cannot be torn down here.
        self.closed = true;
        LUMEN_LOG("Closing script " + self.creationName());
        return Dynamic(true);
    });
}

}  // namespace lumenlua
