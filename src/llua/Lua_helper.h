#pragma once
// The process-wide map from Lua function name to game function. Registering a name binds it
// in one state and replaces the map's entry for every state: the newest registration of a
// name is the one all scripts reach. A null entry marks a name that each script keeps in its
// own map (ZestroLua::addLocalCallback).
#include <lua.hpp>

#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace llua {

class Lua_helper : public runtime::Object {
    LUMEN_OBJECT(Lua_helper)
    static runtime::Ref<runtime::MapObj> callbacks;
    // Off: a game error inside a called function is logged and handed on to the game code
    // that called into Lua, instead of becoming a Lua error the script sees.
    static bool sendErrorsToLua;

    // Where print_function sends printed text: a function of one text; by default the log.
    static runtime::Dynamic trace;
    // The log line of the text; GameStatics puts it back, so no script function stays here.
    static runtime::Dynamic defaultTrace();

    static bool add_callback(lua_State* L, const std::string& name, const runtime::Dynamic& function);
    static bool remove_callback(lua_State* L, const std::string& name);
    // Replaces the state's `print` with one that joins its arguments' texts with tabs and
    // hands the line to print_function. Nothing in the game calls it.
    static void register_hxtrace(lua_State* L);
    static int32_t print_function(const std::string& text);

private:
    Lua_helper() = default;
};

}  // namespace llua
