#include "llua/LuaState.h"

#include "llua/ScriptHooks.h"
#include "llua/StackGuard.h"
#include "llua/TextOnlyLoaders.h"
#include "llua/Watchdog.h"
#include "llua/WatchedFiles.h"
#include "llua/WatchedLibrary.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace llua {

namespace {

// The states open now. A thread's owner is its allocator's argument, which no script can
// change: nothing of this lives in the registry, where a script could replace it.
std::unordered_set<const LuaState*>& owners() {
    static std::unordered_set<const LuaState*> set;
    return set;
}

// Lua 5.1's libraries, opened as luaL_openlibs would, less LuaJIT's jit and ffi.
const luaL_Reg kLibraries[] = {
    {"", luaopen_base},           {LUA_LOADLIBNAME, luaopen_package}, {LUA_TABLIBNAME, luaopen_table},
    {LUA_IOLIBNAME, luaopen_io},  {LUA_OSLIBNAME, luaopen_os},        {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math}, {LUA_DBLIBNAME, luaopen_debug},  {LUA_BITLIBNAME, luaopen_bit},
};

// An error with no protected call to go to, where LuaJIT would end the process. None is
// expected (the game enters a state through pcall, and finalizers catch their own errors), so
// it is logged and fails the game code that touched the state, as an error of its own.
int panic(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    const std::string message = std::string("Lua error outside any protected call: ") + (text ? text : "(not a text)");
    LUMEN_LOG(message);
    throw std::runtime_error(message);
}

}  // namespace

LuaState::LuaState() : L_(lua_newstate(&LuaState::allocate, this)) {
    luaJIT_setmode(L_, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    for (const luaL_Reg& lib : kLibraries) {
        lua_pushcfunction(L_, lib.func);
        lua_pushstring(L_, lib.name);
        lua_call(L_, 1, 0);
    }
    WatchedLibrary::open(L_);
    WatchedFiles::open(L_);
    StackGuard::open(L_);
    TextOnlyLoaders::open(L_);
    ScriptHooks::open(L_);
    lua_atpanic(L_, panic);
    owners().insert(this);
    Watchdog::stateOpened();
}

LuaState::~LuaState() { close(); }

void LuaState::close() {
    reporter_ = nullptr;
    if (!L_) return;
    if (running_ > 0) {
        closing_ = true;
        return;
    }
    owners().erase(this);
    lua_State* L = L_;
    L_ = nullptr;
    Watchdog::closeState(L);
    runtime::ScriptMemory::close(memoryAccount_);
}

void* LuaState::allocate(void* owner, void* block, size_t oldSize, size_t newSize) noexcept {
    using runtime::ScriptMemory;
    const ScriptMemory::Account account = static_cast<LuaState*>(owner)->memoryAccount_;
    if (newSize == 0) {
        std::free(block);
        ScriptMemory::giveBack(account, oldSize);
        return nullptr;
    }
    if (newSize > oldSize && !ScriptMemory::take(account, newSize - oldSize)) {
        // Refused inside a call into the state, where the error goes to the call's pcall. The
        // game's own pushes onto a state at rest would have no pcall to go to and end the
        // game, so they are counted past the limit instead (the script's next growth fails).
        if (static_cast<LuaState*>(owner)->inCall()) return nullptr;
        ScriptMemory::countIn(account, newSize - oldSize);
    }
    void* moved = std::realloc(block, newSize);
    if (newSize > oldSize && !moved) {
        ScriptMemory::giveBack(account, newSize - oldSize);
        ScriptMemory::noteRefusal(account);  // the machine's memory ran out first
    }
    if (newSize < oldSize && moved) ScriptMemory::giveBack(account, oldSize - newSize);
    return moved;
}

bool LuaState::inCall() const noexcept {
    lua_Debug frame;
    return L_ && lua_getstack(L_, 0, &frame);  // every call into the state is a pcall of a host's
}

lua_State* LuaState::mainThread(lua_State* L) {
    const LuaState* owner = ownerOf(L);
    return owner ? owner->main_ : nullptr;
}

LuaState* LuaState::ownerOf(lua_State* L) {
    void* owner = nullptr;
    if (lua_getallocf(L, &owner) != &LuaState::allocate) return nullptr;
    auto* state = static_cast<LuaState*>(owner);
    return owners().count(state) ? state : nullptr;
}

const char* LuaState::statusName(int status) {
    switch (status) {
    case LUA_ERRRUN: return "Runtime Error";
    case LUA_ERRMEM: return "Memory Allocation Error";
    case LUA_ERRERR: return "Critical Error";
    default: return "Unknown Error";
    }
}

int LuaState::loadFile(lua_State* L, const std::string& path) { return luaL_loadfilex(L, path.c_str(), "t"); }

int LuaState::loadString(lua_State* L, const std::string& source) {
    return luaL_loadbufferx(L, source.c_str(), std::strlen(source.c_str()), source.c_str(), "t");
}

lua_State* LuaState::ofHandle(const runtime::Dynamic& handle) {
    LuaState* owner = handle.as<LuaState>();
    lua_State* L = owner ? owner->get() : nullptr;
    if (!L) runtime::throwError("Null Object Reference");
    return L;
}

}  // namespace llua

LUMEN_CLASS(llua::LuaState, "llua.LuaState", void) {}
