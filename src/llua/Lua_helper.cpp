/*
 * Keeps the table of game functions that Lua scripts call by name, and routes printed text to a
 * replaceable game function. Adding or removing a name changes the shared map first, then the
 * binding in the one state passed in. Once installed in a state, the print replacement builds one
 * line and passes it through print_function to trace. The class registration at the end exposes
 * all of this to game scripts.
 */
#include "llua/Lua_helper.h"

#include "llua/LuaNative.h"
#include "llua/LuaState.h"
#include "llua/StackGuard.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace llua {

runtime::Ref<runtime::MapObj> Lua_helper::callbacks = runtime::makeMap(runtime::MapObj::Flavor::String);
bool Lua_helper::sendErrorsToLua = true;
runtime::Dynamic Lua_helper::trace = defaultTrace();

runtime::Dynamic Lua_helper::defaultTrace() {
    // Called with no argument, it logs an empty line instead of reading a[0].
    return runtime::Dynamic(runtime::makeFunction([](runtime::Args a) {
        LUMEN_LOG(a.empty() ? std::string() : runtime::toString(a[0]));
        return runtime::Dynamic();
    }, 1));
}

namespace {

// The print replacement. The game's side runs in C++ and returns before any Lua error is
// raised, so no C++ exception unwinds through a Lua frame (as in LuaNative's dispatcher).
int printLine(lua_State* L) {
    StackGuard::check(L);  // tostring and `__tostring` run from here
    const int count = lua_gettop(L);
    lua_getglobal(L, "tostring");
    // For print("a", 5), count is 2 and this index is 3; the finished line is "a", a tab, then
    // "5".
    const int tostring = lua_gettop(L);  // the buffer below moves the top
    luaL_Buffer line;
    luaL_buffinit(L, &line);
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(L, tostring);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        const char* text = lua_tostring(L, -1);
        // Null means the result was neither a string nor a number; lua_tostring converts a number
        // in place.
        if (!text) return luaL_error(L, "'tostring' must return a string to 'print'");
        if (i > 1) luaL_addchar(&line, '\t');
        luaL_addvalue(&line);  // takes the text off the stack
    }
    luaL_pushresult(&line);
    // Declared outside the try so the message outlives the exception, which is gone once the
    // handler ends.
    std::string failure;
    try {
        Lua_helper::print_function(lua_tostring(L, -1));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Going through "%s" keeps percent signs in the message from being read as format directives.
    if (!failure.empty()) return luaL_error(L, "%s", failure.c_str());
    return 0;
}

}  // namespace

bool Lua_helper::add_callback(lua_State* L, const std::string& name, const runtime::Dynamic& function) {
    callbacks->set(runtime::Dynamic(name), function);
    // Only the name goes to the binding; the function itself is stored in the map alone.
    LuaNative::addCallbackFunction(L, name.c_str());
    return true;
}

bool Lua_helper::remove_callback(lua_State* L, const std::string& name) {
    // The entry disappears for every state, though only L is passed on for unbinding.
    callbacks->remove(runtime::Dynamic(name));
    LuaNative::removeCallbackFunction(L, name.c_str());
    return true;
}

void Lua_helper::register_hxtrace(lua_State* L) {
    static const luaL_Reg kPrint[] = {{"print", printLine}, {nullptr, nullptr}};
    lua_getglobal(L, "_G");
    // With a null library name, luaL_register fills the table on top of the stack, hence _G is
    // pushed first.
    luaL_register(L, nullptr, kPrint);
    lua_pop(L, 1);
}

int32_t Lua_helper::print_function(const std::string& text) {
    const runtime::Dynamic line(text);
    runtime::call(trace, runtime::Args(&line, 1));
    return 0;
}

}  // namespace llua

LUMEN_CLASS(llua::Lua_helper, "llua.Lua_helper", void) {
    using llua::Lua_helper;
    b.staticVar<&Lua_helper::callbacks>("callbacks");
    b.staticVar<&Lua_helper::sendErrorsToLua>("sendErrorsToLua");
    b.staticVar<&Lua_helper::trace>("trace");
    // A state is named by a script's handle of it (ZestroLua's `lua`).
    b.staticMethod("add_callback", +[](runtime::Object*, runtime::Args a) {
        return runtime::Dynamic(Lua_helper::add_callback(llua::LuaState::ofHandle(a[0]), runtime::toString(a[1]), a[2]));
    }, 3, 3);
    b.staticMethod("remove_callback", +[](runtime::Object*, runtime::Args a) {
        return runtime::Dynamic(Lua_helper::remove_callback(llua::LuaState::ofHandle(a[0]), runtime::toString(a[1])));
    }, 2, 2);
    b.staticMethod("register_hxtrace", +[](runtime::Object*, runtime::Args a) {
        Lua_helper::register_hxtrace(llua::LuaState::ofHandle(a[0]));
        return runtime::Dynamic();
    }, 1, 1);
    b.staticMethod<&Lua_helper::print_function>("print_function");
}
