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

}  // namespace

void Watchdog::setStopHook(void* host) {
    auto* L = static_cast<lua_State*>(host);
    stopHooksSet_.store(true, std::memory_order_relaxed);
    if (lua_gethook(L) != &stopHook) lua_sethook(L, &stopHook, LUA_MASKCOUNT, 1);
}

lua_State* Watchdog::withoutStopHook(lua_State* L) {
    if (lua_gethook(L) == &stopHook && !ScriptWatch::isRunning(L)) lua_sethook(L, nullptr, 0, 0);
    return L;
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
