#include "llua/Lua_helper.h"

#include "llua/LuaNative.h"

namespace llua {

runtime::Ref<runtime::MapObj> Lua_helper::callbacks = runtime::makeMap(runtime::MapObj::Flavor::String);
bool Lua_helper::sendErrorsToLua = true;

bool Lua_helper::add_callback(lua_State* L, const std::string& name, const runtime::Dynamic& function) {
    callbacks->set(runtime::Dynamic(name), function);
    LuaNative::addCallbackFunction(L, name.c_str());
    return true;
}

bool Lua_helper::remove_callback(lua_State* L, const std::string& name) {
    callbacks->remove(runtime::Dynamic(name));
    LuaNative::removeCallbackFunction(L, name.c_str());
    return true;
}

}  // namespace llua

LUMEN_CLASS(llua::Lua_helper, "llua.Lua_helper", void) {
    using llua::Lua_helper;
    b.staticVar<&Lua_helper::callbacks>("callbacks");
    b.staticVar<&Lua_helper::sendErrorsToLua>("sendErrorsToLua");
}
