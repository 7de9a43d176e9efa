#pragma once
// The Lua functions that reach the running game by name: property paths (LuaUtils), the
// statics of any registered class, the members of groups and arrays, method calls on the
// play screen or a class, and instances of classes made by name and shown on the screen.
// All twelve are global. What they reach is what the registry registers: a class or field
// that is not there reads nil (or gives the function's line), and the value model's own
// errors (a write to a field a class lacks, indexing null) become Lua errors through the
// dispatcher, never a crash.
//
// An instance marker, made by `instanceArg`, stands for an object in the arguments of
// `callMethod` and `callMethodFromClass`: instanceStr + "::" + an object path, optionally
// followed by "::" and a class name whose statics the path starts from.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace lumenlua {

class ZestroLua;

class ReflectionFunctions : public runtime::Object {
    LUMEN_OBJECT(ReflectionFunctions)
    static std::string instanceStr;

    static void implement(ZestroLua& script);
    // The arguments with their instance markers replaced by the objects they name (in place).
    static runtime::Ref<runtime::ArrayObj> parseInstances(const runtime::Ref<runtime::ArrayObj>& args);
    // Walks the dotted method path from the object and calls what it reaches.
    static runtime::Dynamic callMethodFromObject(const runtime::Dynamic& classObj, const std::string& funcStr,
                                                 const runtime::Ref<runtime::ArrayObj>& args = nullptr);

private:
    ReflectionFunctions() = default;
};

}  // namespace lumenlua
