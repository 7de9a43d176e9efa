#pragma once
// What the script object's own function groups share: binding a name to a game function,
// for every script (the process-wide map) or for the registering script alone, and the way
// to the running play screen.
//
// The functions never hold the play screen or a script object: the process-wide map keeps
// its functions for the whole run, and a script's own map belongs to the script, so either
// would keep a finished screen (or the script itself) alive. They find the play screen
// when they are called, and a local function finds its script as below.
#include <functional>
#include <initializer_list>
#include <string>

#include "lumenlua/LuaFunctionArgs.h"
#include "runtime/Dynamic.h"

namespace lumenlua {

class ZestroLua;

namespace binding {

inline constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);
inline constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);

using Body = std::function<runtime::Dynamic(const LuaFunctionArgs&)>;
using LocalBody = std::function<runtime::Dynamic(ZestroLua&, const LuaFunctionArgs&)>;

void addGlobal(ZestroLua& script, const char* name, Body body);
// A global function that gives Lua no result.
void addAction(ZestroLua& script, const char* name, std::function<void(const LuaFunctionArgs&)> body);
// The function reaches its script while that script can be calling it (it is the last
// called script or still in the play screen's list); otherwise the script may be gone, and
// the call is the null-access error.
void addLocal(ZestroLua& script, const char* name, LocalBody body);

// A function group's implement as scripts reach it by name, where a null script is ignored.
template <void (*Implement)(ZestroLua&)>
void implementOn(ZestroLua* script) {
    if (script) Implement(*script);
}

// PlayState.instance; without one, the null-access error.
runtime::Dynamic playScreen();
runtime::Dynamic callOn(const runtime::Dynamic& target, const char* operation, std::initializer_list<runtime::Dynamic> args = {});
// A field read that answers null for a null target or a missing field.
runtime::Dynamic fieldOf(const runtime::Dynamic& target, const char* name);
// What a dotted object path names: its first part looked up directly, or the last part read
// on the object the parts before it lead to. Null when nothing is there.
runtime::Dynamic objectAt(const std::string& path);
// The play screen's tagged map of that name.
runtime::MapObj& screenMap(const char* name);

}  // namespace binding
}  // namespace lumenlua
