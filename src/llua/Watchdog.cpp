#include "llua/Watchdog.h"

#include "llua/LuaState.h"

namespace llua {

namespace {

using runtime::ScriptWatch;

bool timeIsUp(lua_State* L) { return ScriptWatch::timeIsUp() && ScriptWatch::isRunning(LuaState::mainThread(L)); }

[[noreturn]] void stop(lua_State* L) {
    const std::string message = ScriptWatch::timeUpMessage();
    luaL_error(L, "%s", message.c_str());
    __builtin_unreachable();
}

void stopHook(lua_State* L, lua_Debug*) {
    if (!timeIsUp(L)) {
        lua_sethook(L, nullptr, 0, 0);  // left from a call that has ended
        return;
    }
    stop(L);
}

// On the watch thread, for every state of a call whose time is up: each stops as soon as
// control is back in its Lua code.
void setStopHook(void* host) {
    auto* L = static_cast<lua_State*>(host);
    if (lua_gethook(L) != &stopHook) lua_sethook(L, &stopHook, LUA_MASKCOUNT, 1);
}

// A hook left from a call that has ended goes before the state runs again.
lua_State* withoutLeftHook(lua_State* L) {
    if (lua_gethook(L) == &stopHook && !ScriptWatch::isRunning(L)) lua_sethook(L, nullptr, 0, 0);
    return L;
}

}  // namespace

Watchdog::Scope::Scope(LuaState& state) : state_(state), charging_(state.memoryAccount_) {
    ++state.running_;
    call_.emplace(withoutLeftHook(state.L_));
}

Watchdog::Scope::~Scope() {
    call_.reset();
    if (--state_.running_ == 0 && state_.closing_) {
        state_.closing_ = false;
        state_.close();
    }
}

void Watchdog::stopIfTimeUp(lua_State* L) {
    if (timeIsUp(L)) stop(L);
}

void Watchdog::closeState(lua_State* L) {
    ScriptWatch::closeHost([](void* host) { lua_close(static_cast<lua_State*>(host)); }, L);
}

void Watchdog::stateOpened() {
    ScriptWatch::setTimeUpHandler(&setStopHook);
    ScriptWatch::hostOpened();
}

}  // namespace llua

LUMEN_CLASS(llua::Watchdog, "llua.Watchdog", void) {
    // The limits are the player's: scripts read them, and a write fails as one to any field without a setter.
    using runtime::ScriptWatch;
    b.staticProperty(
        "timeLimit", +[](runtime::Object*) { return runtime::toDynamic(static_cast<double>(ScriptWatch::timeLimit)); }, nullptr);
    using runtime::ScriptMemory;
    b.staticProperty(
        "memoryLimit", +[](runtime::Object*) { return runtime::toDynamic(static_cast<double>(ScriptMemory::limit)); }, nullptr);
}
