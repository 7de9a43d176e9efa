/*
 * Runs a Lua function kept by the game under the watchdog and a protected call, and turns a
 * failure into a report instead of an exception. The constructor looks up the state's owner from
 * the thread; with no owner, call and dispose return at once. dispose shares the released flag
 * with call, so a released reference is not looked up again.
 */
#include "llua/LuaCallback.h"

#include <optional>
#include <stdexcept>

#include "llua/Convert.h"
#include "llua/StackGuard.h"
#include "llua/Watchdog.h"
#include "runtime/Log.h"

namespace llua {

LuaCallback::LuaCallback(lua_State* L, int ref) : ref(ref), owner_(LuaState::ownerOf(L)) {}

LuaCallback::~LuaCallback() { dispose(); }

lua_State* LuaCallback::l() const { return owner_ ? owner_->get() : nullptr; }

void LuaCallback::call(const runtime::Ref<runtime::ArrayObj>& args) {
    lua_State* L = l();
    if (!L || released_) return;
    // The function may make the game drop this callback, or stop its script: hold both.
    const runtime::Ref<LuaCallback> self(this);
    const runtime::Ref<LuaState> state = owner_;
    // Declared after `state`, so it is destroyed first, while the owner it watches is still held.
    Watchdog::Scope watched(*state);
    if (const char* refused = watched.refusal()) return report(*state, refused);
    const int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    if (lua_type(L, -1) != LUA_TFUNCTION) {
        lua_settop(L, top);
        return;
    }
    // Holds a copy of the message, because the settop below drops the Lua string it came from.
    std::optional<std::string> failure;
    try {
        const runtime::ArrayItems arguments = args ? args->items : runtime::ArrayItems();
        const int count = state->pushFromGame([&](lua_State* S) { return Convert::argumentsToLua(S, runtime::Args(arguments.data(), arguments.size())); });
        const int status = StackGuard::pcall(L, count, 0);
        if (status != 0) {
            const char* message = lua_tostring(L, -1);
            failure = message && *message ? message : LuaState::statusName(status);
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    lua_settop(L, top);
    // Closing clears the reporter at once, even while it waits for this call, so a function that
    // stops its script and then fails is reported to the log.
    if (failure) report(*state, *failure);
}

void LuaCallback::report(const LuaState& state, const std::string& message) {
    if (runtime::UncaughtErrorReporter* reporter = state.reporter())
        reporter->reportUncaught("", std::runtime_error(message));
    else
        LUMEN_LOG("Error on callback: " + message);
}

void LuaCallback::dispose() {
    lua_State* L = l();
    if (!L || released_) return;
    // A second luaL_unref could free a slot the registry has since given to another value.
    released_ = true;
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
}

}  // namespace llua

LUMEN_CLASS(llua::LuaCallback, "llua.LuaCallback", void) {
    using llua::LuaCallback;
    b.var<&LuaCallback::ref>("ref");
    b.method<&LuaCallback::call>("call", {nullptr});
    b.method<&LuaCallback::dispose>("dispose");
}
