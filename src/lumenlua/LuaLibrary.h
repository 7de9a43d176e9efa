#pragma once
// The fixed order in which every script object registers the Lua function library; a later
// registration of a name replaces an earlier one, in the script's state and in the global
// map. First the functions HScript code left in ZestroLua::customFunctions (the script
// object does that), then the script object's own groups, then the families.
namespace lumenlua {

class ZestroLua;

class LuaLibrary {
public:
    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
