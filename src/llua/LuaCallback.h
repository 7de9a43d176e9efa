#pragma once
// A Lua function the game keeps: a reference in its state's registry. The callback holds the
// state's owner, not the state: once the script stops and its state is closed, calling or
// disposing does nothing. Dropping the last hold releases the reference, so a script that
// hands the game a function every frame does not fill its registry.
#include <lua.hpp>

#include <string>

#include "llua/LuaState.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace llua {

class LuaCallback : public runtime::Object {
    LUMEN_OBJECT(LuaCallback)
    LuaCallback(lua_State* L, int ref);
    ~LuaCallback() override;

    int32_t ref;

    // The state whose registry holds the function; null once it is closed.
    lua_State* l() const;
    // Calls the function with the arguments and drops its results. An error goes to the
    // state's reporter (its script shows it), or to the log when the state has none.
    void call(const runtime::Ref<runtime::ArrayObj>& args = nullptr);
    void dispose();

private:
    static void report(const LuaState& state, const std::string& message);

    runtime::Ref<LuaState> owner_;
    bool released_ = false;
};

}  // namespace llua
