/*
 * Carries a call from Lua to a game function and back. call wraps dispatch, which looks the name
 * up among the shared callbacks first and the calling script's own second, then converts arguments
 * and result. Whatever dispatch throws is sorted by the catch clauses of call into a message and,
 * in most cases, a kept exception. That exception waits in the static pending_ until
 * rethrowPending takes it.
 */
#include "lumenlua/CallbackHandler.h"

#include <cxxabi.h>

#include <new>
#include <string>
#include <vector>

#include "backend/ByClassName.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "llua/Convert.h"
#include "llua/LuaNative.h"
#include "llua/Lua_helper.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptMemory.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;

std::exception_ptr CallbackHandler::pending_;

namespace {

// A name registered as local: the calling script's own function.
Dynamic localFunction(lua_State* L, const Dynamic& name) {
    // A call may come from a coroutine, whose lua_State differs from the script's, so scripts are
    // compared by main thread.
    lua_State* main = llua::LuaState::mainThread(L);
    ZestroLua* last = ZestroLua::lastCalledScript;
    if (last && last->state() == main) return last->callbacks->get(name);
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) return Dynamic();
    const runtime::Ref<runtime::ArrayObj> scripts(runtime::getField(game, "luaArray").arrayPtr());
    if (!scripts) return Dynamic();
    // The last called script was ruled out above, so it is skipped here. The first other script on
    // the same main thread answers, even if it has no such callback.
    for (const Dynamic& d : runtime::ArrayItems(scripts->items)) {
        auto* script = d.as<ZestroLua>();
        if (script && script != last && script->state() == main) return script->callbacks->get(name);
    }
    return Dynamic();
}

int dispatch(lua_State* L, const char* name) {
    const Dynamic key(name);
    Dynamic function = llua::Lua_helper::callbacks->get(key);
    if (function.isNull()) function = localFunction(L, key);
    // An unknown name is no error: the Lua call simply gets no values. A null result below ends
    // the same way.
    if (function.isNull()) return 0;
    const int top = lua_gettop(L);
    std::vector<Dynamic> args;
    args.reserve(static_cast<size_t>(top));
    for (int i = 1; i <= top; ++i) args.push_back(llua::Convert::fromLua(L, i));
    const Dynamic result = runtime::call(function, runtime::Args(args.data(), args.size()));
    if (result.isNull()) return 0;
    llua::Convert::toLua(L, result);
    return 1;
}

std::string messageOf(const Dynamic& error) {
    // Prefers a non-null "message" field, and otherwise turns the whole thrown value into text.
    Dynamic message;
    if (!error.isNull() && runtime::tryGetField(error, "message", message) && !message.isNull()) return runtime::toString(message);
    return runtime::toString(error);
}

}  // namespace

CallbackHandler::CallbackHandler() { llua::LuaNative::setCallbacksFunction(&CallbackHandler::call); }

int CallbackHandler::call(lua_State* L, const char* name) {
    std::string message;
    std::exception_ptr caught;
    try {
        return dispatch(L, name);
    } catch (const runtime::ScriptException& e) {
        message = messageOf(e.value());
        caught = std::current_exception();
    } catch (const std::bad_alloc&) {
        // The machine's memory ran out for the script: its host switches the hook off as one
        // refused for memory, so this is no error to hand on.
        runtime::ScriptMemory::noteRefusal(runtime::ScriptMemory::current());
        // With caught left empty, this case is logged below but stores nothing in pending_.
        message = "not enough memory";
    } catch (const std::exception& e) {
        message = e.what();
        caught = std::current_exception();
    } catch (...) {
        if (!abi::__cxa_current_exception_type()) throw;  // a Lua error on its way out: not ours to stop
        message = "unknown error";
        caught = std::current_exception();
    }
    if (!llua::Lua_helper::sendErrorsToLua) {
        LUMEN_LOG(message);
        // A newer error replaces one not yet fetched.
        if (caught) pending_ = caught;
    }
    message = "CALLBACK ERROR! " + message;
    lua_pushlstring(L, message.data(), message.size());
    // The text stays on top of the Lua stack, and the return value reports the failure, so the
    // locals here are destroyed in the normal way.
    return llua::LuaNative::kRaiseError;
}

void CallbackHandler::rethrowPending() {
    if (!pending_) return;
    // The exchange empties the slot before the throw, so one error is handed on only once.
    std::rethrow_exception(std::exchange(pending_, nullptr));
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::CallbackHandler, "lumenlua.CallbackHandler", void) {
    b.constructor<>();
}
