#pragma once
// One Lua state as the game runs it: the Lua 5.1 standard libraries (and the bit library),
// the interpreter only, and nothing that reaches raw memory or native code.
//
// - LuaJIT's `ffi` and `jit` modules are not opened, `package.loadlib` and the native
//   searchers are gone, and precompiled chunks are refused by every loader (TextOnlyLoaders):
//   a crafted bytecode string can read and write any address, text cannot.
// - The JIT compiler is off. Compiled loops never look at debug hooks, so a loop without end
//   could not be stopped; in the interpreter the watchdog's hook stops anything (Watchdog).
// - The library functions that can keep a script in C for long are our own (WatchedLibrary),
//   which the watch stops too, and so are the file reads (WatchedFiles).
// - Every entry into Lua code from C checks the native stack left first (StackGuard).
//
// The state's owner is found again from any of its threads, so a Lua function kept by the
// game (LuaCallback) holds the owner, not a pointer into a state that may be gone: once the
// owner closes the state, everything that refers to it turns inert. Scripts hold the owner as
// the handle of the state (a script's `lua`): an opaque value they can only hand back.
//
// The state's heap is counted in the script's memory account, with the game's values its code
// makes (ScriptMemory), and garbage is collected before growth is refused:
// - In the state's own code, growth past the limit is lent, up to a quarter of the limit, and
//   a count hook collects at the next instruction: if the state is still past its limit then,
//   the instruction fails with the memory error (a single growth past the loan fails at once
//   as Lua's own "not enough memory").
// - What the game hands the state (a global it sets, a call's arguments) goes through
//   pushFromGame: refused the same way, after a full collection, with the memory error to the
//   game's caller.
// - The game's small pushes at rest (a hook's name, a function kept) have no protected call to
//   take an error, so they are counted past the limit; the next call into a state that is past
//   its limit after a full collection (pastBudget) is refused by its host.
//
// The script that owns the state names who is told about errors in its kept functions
// (reportTo); closing the state forgets it, so a function that outlives its script reports to
// no one that is gone.
#include <lua.hpp>

#include <functional>
#include <string>

#include "llua/Watchdog.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ScriptMemory.h"
#include "runtime/UncaughtErrorReporter.h"

namespace llua {

class LuaState final : public runtime::Object {
    LUMEN_OBJECT(LuaState)
    LuaState();
    ~LuaState() override;

    // Null once closed, or once a close waits for the call in progress.
    lua_State* get() const { return closing_ ? nullptr : L_; }
    // Closes the state; while Lua code of it runs (a Watchdog::Scope is open on it), the
    // close waits until that call has returned.
    void close();

    // Told about an error that escapes a kept function of this state (LuaCallback); null
    // for none, and once the state is closed.
    void reportTo(runtime::UncaughtErrorReporter* reporter) { reporter_ = reporter; }
    runtime::UncaughtErrorReporter* reporter() const { return reporter_; }
    runtime::ScriptMemory::Account memoryAccount() const { return memoryAccount_; }

    // Runs `push`, which pushes values the game hands the open state and answers how many it
    // left on the stack, where growth past the budget is refused after a full collection.
    // Answers that count; throws the memory error (the refusal noted in the account) when the
    // values do not fit, and push's own errors as they are, the stack as it was either way.
    int pushFromGame(const std::function<int(lua_State*)>& push);
    // Whether the open state holds more than its budget even after a full collection.
    bool pastBudget();

    // The owner of the state a thread belongs to, or null for a state no LuaState made or one
    // closed.
    static LuaState* ownerOf(lua_State* L);
    // What tells the state a thread belongs to apart, open or closing: its allocator's
    // argument, which no script can change.
    static void* identityOf(lua_State* L);

    // The open state behind a script's handle; a closed or missing one is the null-access error.
    static lua_State* ofHandle(const runtime::Dynamic& handle);

    // The main thread of the state a thread belongs to.
    static lua_State* mainThread(lua_State* L);
    // The name of a failed call's status, for an error without a message.
    static const char* statusName(int status);

    // Loads a file or a text as a Lua chunk, text only.
    static int loadFile(lua_State* L, const std::string& path);
    static int loadString(lua_State* L, const std::string& source);

private:
    friend class Watchdog;
    friend class Watchdog::Scope;
    static void* allocate(void* owner, void* block, size_t oldSize, size_t newSize) noexcept;
    // Whether growth past the limit may be lent to the state's running code (see the top).
    bool lend(size_t bytes) noexcept;
    static void collectHook(lua_State* L, lua_Debug*);
    // Whether Lua code of the state runs (its main thread has a frame; a coroutine runs inside one).
    bool inCall() const noexcept;
    const runtime::ScriptMemory::Account memoryAccount_ = runtime::ScriptMemory::open();  // before L_, which it counts
    lua_State* L_ = nullptr;
    lua_State* const main_ = L_;  // L_ until it closes
    int running_ = 0;
    bool closing_ = false;
    bool pushingForGame_ = false;  // inside pushFromGame: growth past the limit is refused, not lent
    // The hook in place when a loan set the collecting one, put back when that one runs.
    lua_Hook lentOverHook_ = nullptr;
    int lentOverMask_ = 0, lentOverCount_ = 0;
    runtime::UncaughtErrorReporter* reporter_ = nullptr;
};

}  // namespace llua
