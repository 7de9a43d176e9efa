/*
 * Wraps C++ bodies as script-callable functions and registers them, either through the Lua
 * callback helper or on one script's own list. Each call rebuilds a LuaFunctionArgs around the raw
 * arguments and hands it to the body. The remaining helpers reach the play screen by class name at
 * call time, so a body works on whichever screen is current then.
 */
#include "lumenlua/LuaFunctionBinding.h"

#include "backend/ByClassName.h"
#include "llua/Lua_helper.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"

namespace lumenlua::binding {

using runtime::Dynamic;

namespace {

Dynamic function(Body body) {
    return Dynamic(runtime::makeFunction([body = std::move(body)](runtime::Args args) { return body(LuaFunctionArgs(args)); }));
}

// Compares addresses only: the script behind `owner` is touched once it is known to live.
bool stillThere(const ZestroLua* owner) {
    // Covers a script that is running but is not in the screen's list.
    if (ZestroLua::lastCalledScript == owner) return true;
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) return false;
    if (runtime::ArrayObj* scripts = runtime::getField(game, "luaArray").arrayPtr())
        for (const Dynamic& d : scripts->items)
            if (d.objectPtr() == owner) return true;
    return false;
}

}  // namespace

void addGlobal(ZestroLua& script, const char* name, Body body) { llua::Lua_helper::add_callback(script.state(), name, function(std::move(body))); }

void addAction(ZestroLua& script, const char* name, std::function<void(const LuaFunctionArgs&)> body) {
    addGlobal(script, name, [body = std::move(body)](const LuaFunctionArgs& args) {
        body(args);
        return Dynamic();
    });
}

void addLocal(ZestroLua& script, const char* name, LocalBody body) {
    // Captured as a bare address, which keeps nothing alive and may outlast the script.
    ZestroLua* owner = &script;
    script.addLocalCallback(name, function([owner, body = std::move(body)](const LuaFunctionArgs& args) {
        // Must come before *owner is formed, since the address alone does not show that the script
        // still exists.
        if (!stillThere(owner)) runtime::throwError("Null Object Reference");
        return body(*owner, args);
    }));
}

Dynamic playScreen() {
    Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    return game;
}

Dynamic callOn(const Dynamic& target, const char* operation, std::initializer_list<Dynamic> args) {
    // Calling on null raises, whereas fieldOf turns a null target into a null result.
    if (target.isNull()) runtime::throwError("Null Object Reference");
    return runtime::callField(target, operation, runtime::Args(args.begin(), args.size()));
}

Dynamic fieldOf(const Dynamic& target, const char* name) {
    Dynamic out;
    if (!target.isNull()) runtime::tryGetField(target, name, out);
    return out;
}

Dynamic objectAt(const std::string& path) {
    auto parts = runtime::makeArray();
    size_t start = 0;
    // Cuts at each dot; the piece after the last dot is added below, so even a path without dots
    // yields one part.
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) parts->items.emplace_back(path.substr(start, dot - start));
    parts->items.emplace_back(path.substr(start));
    if (parts->items.size() == 1) return LuaUtils::getObjectDirectly(path);
    // For "boyfriend.scale.x" the loop resolves boyfriend.scale and the outer call reads x on it.
    return LuaUtils::getVarInArray(LuaUtils::getPropertyLoop(parts), parts->items.back().stringValue());
}

runtime::MapObj& screenMap(const char* name) {
    // The pointer owns nothing, so the returned reference is good only while the screen holds this
    // map.
    runtime::MapObj* map = runtime::getField(playScreen(), name).mapPtr();
    if (!map) runtime::throwError("Null Object Reference");
    return *map;
}

}  // namespace lumenlua::binding
