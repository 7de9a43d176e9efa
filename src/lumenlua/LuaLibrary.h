#pragma once
// The fixed order in which every script object registers the Lua function library; a later
// registration of a name replaces an earlier one, in the script's state and in the global
// map. First the functions HScript code left in ZestroLua::customFunctions (the script
// object does that), then the script object's own functions, then the families below, each
// a registered class with a static operation given the script object. A family that is not
// in the build is skipped, so each registers here as it lands.
namespace lumenlua {

class ZestroLua;

class LuaLibrary {
public:
    struct Family {
        const char* className;
        const char* operation;
    };
    static constexpr Family kFamilies[] = {
        {"lumenlua.HScript", "implement"},
        {"lumenlua.AtlasSpriteFunctions", "implement"},
        {"lumenlua.ReflectionFunctions", "implement"},
        {"lumenlua.TextFunctions", "implement"},
        {"lumenlua.ExtraFunctions", "implement"},
        {"lumenlua.CustomSubstate", "implement"},
        {"lumenlua.ShaderFunctions", "implement"},
        {"lumenlua.DeprecatedFunctions", "implement"},
    };

    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
