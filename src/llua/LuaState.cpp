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
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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
    LuaState& state = *static_cast<LuaState*>(owner);
    const ScriptMemory::Account account = state.memoryAccount_;
    if (newSize == 0) {
        std::free(block);
        ScriptMemory::giveBack(account, oldSize);
        return nullptr;
    }
    if (newSize > oldSize) {
        const size_t more = newSize - oldSize;
        // Refused only inside a call into the state, where the error goes to the call's pcall:
        // the game's own pushes onto a state at rest would have no pcall to go to and end the game.
        if (!ScriptMemory::fitsIn(account, more) && state.inCall() && (state.pushingForGame_ || !state.lend(more))) {
            if (!state.pushingForGame_) ScriptMemory::noteRefusal(account);  // pushFromGame notes its own, after collecting
            return nullptr;
        }
        ScriptMemory::countIn(account, more);
    }
    void* moved = std::realloc(block, newSize);
    if (newSize > oldSize && !moved) {
        ScriptMemory::giveBack(account, newSize - oldSize);
        ScriptMemory::noteRefusal(account);  // the machine's memory ran out first
    }
    if (newSize < oldSize && moved) ScriptMemory::giveBack(account, oldSize - newSize);
    return moved;
}

bool LuaState::lend(size_t bytes) noexcept {
    using runtime::ScriptMemory;
    const size_t loan = ScriptMemory::limit / 4;
    if (ScriptMemory::held(memoryAccount_) + bytes > ScriptMemory::limit + loan) return false;
    if (lua_gethook(L_) != &LuaState::collectHook) {  // set once for all loans until it runs (or a script's hook takes its place)
        lentOverHook_ = lua_gethook(L_);
        lentOverMask_ = lua_gethookmask(L_);
        lentOverCount_ = lua_gethookcount(L_);
        lua_sethook(L_, &LuaState::collectHook, LUA_MASKCOUNT, 1);  // hooks are the state's, whichever thread runs
    }
    return true;
}

void LuaState::collectHook(lua_State* L, lua_Debug*) {
    void* owner = nullptr;
    lua_getallocf(L, &owner);  // the state's own owner, whatever a script did to its tables
    LuaState& state = *static_cast<LuaState*>(owner);
    lua_sethook(L, state.lentOverHook_, state.lentOverMask_, state.lentOverCount_);
    if (!state.pastBudget()) return;
    runtime::ScriptMemory::noteRefusal(state.memoryAccount_);
    const std::string message = runtime::ScriptMemory::overLimitMessage();
    luaL_error(L, "%s", message.c_str());
}

bool LuaState::pastBudget() {
    using runtime::ScriptMemory;
    if (!ScriptMemory::pastLimit(memoryAccount_)) return false;
    lua_gc(L_, LUA_GCCOLLECT, 0);
    return ScriptMemory::pastLimit(memoryAccount_);
}

namespace {

struct GamePush {
    const std::function<int(lua_State*)>& push;
    std::optional<std::string> error;  // of push itself, not Lua's
};

int runGamePush(lua_State* L) {
    GamePush& job = *static_cast<GamePush*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    try {
        return job.push(L);
    } catch (const std::exception& e) {
        job.error = e.what();
    }
    lua_settop(L, 0);
    return 0;
}

}  // namespace

int LuaState::pushFromGame(const std::function<int(lua_State*)>& push) {
    lua_State* L = L_;
    const int top = lua_gettop(L);
    for (bool collected = false;; collected = true) {
        GamePush job{push, std::nullopt};
        lua_pushcfunction(L, &runGamePush);
        lua_pushlightuserdata(L, &job);
        const bool outer = std::exchange(pushingForGame_, true);
        const int status = StackGuard::pcall(L, 1, LUA_MULTRET);
        pushingForGame_ = outer;
        if (status == 0 && !job.error) return lua_gettop(L) - top;
        const std::string message = job.error ? *job.error : lua_isstring(L, -1) ? lua_tostring(L, -1) : statusName(status);
        lua_settop(L, top);
        if (status != LUA_ERRMEM) runtime::throwError(message);
        if (collected) {
            runtime::ScriptMemory::noteRefusal(memoryAccount_);
            runtime::ScriptMemory::refuse();
        }
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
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

void* LuaState::identityOf(lua_State* L) {
    void* owner = nullptr;
    lua_getallocf(L, &owner);
    return owner;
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
