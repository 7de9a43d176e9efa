#include "lumenlua/ZestroLua.h"

#include <filesystem>
#include <sstream>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/ShaderFiles.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "lime/system/System.h"
#include "llua/Convert.h"
#include "llua/Lua_helper.h"
#include "llua/StackGuard.h"
#include "llua/Watchdog.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/LuaLibrary.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/TweenFunctions.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "runtime/RegularFile.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/SwitchedOffHook.h"
#include "runtime/Values.h"
#include "states/PlayState.h"

namespace lumenlua {

using runtime::Dynamic;
using runtime::Ref;

Ref<runtime::MapObj> ZestroLua::customFunctions = runtime::makeMap(runtime::MapObj::Flavor::String);
ZestroLua* ZestroLua::lastCalledScript = nullptr;

namespace {

constexpr int32_t kErrorRed = static_cast<int32_t>(0xFFFF0000);

bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}


std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    if (!s.empty() && s.back() == sep) parts.emplace_back();
    return parts;
}

// "mods/<folder>/..." where the folder is the current mod or a global one.
std::optional<std::string> modFolderOf(const std::string& path) {
    const std::vector<std::string> parts = splitOn(path, '/');
    if (parts.size() < 2 || parts[0] + "/" != "mods/") return std::nullopt;
    if (parts[1] == backend::Mods::currentModDirectory) return parts[1];
    for (const Dynamic& global : backend::Mods::getGlobalMods()->items)
        if (runtime::toString(global) == parts[1]) return parts[1];
    return std::nullopt;
}

}  // namespace

ZestroLua::ZestroLua(const std::string& scriptName) : creationName_(scriptName) {
    lua = runtime::make<llua::LuaState>();
    lua->reportTo(this);
    this->scriptName = runtime::StringTools::trim(scriptName);
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    runtime::getField(game, "luaArray").arrayPtr()->items.emplace_back(this);
    modFolder = modFolderOf(this->scriptName);
    publishGlobals(scriptName);
    registerLibrary();
    load(scriptName);
}

ZestroLua::~ZestroLua() { stop(); }

void ZestroLua::registerLibrary() {
    for (const Dynamic& name : customFunctions->keys()) {
        const Dynamic function = customFunctions->get(name);
        if (!function.isNull()) llua::Lua_helper::add_callback(state(), runtime::toString(name), function);
    }
    LuaLibrary::implement(*this);
}

void ZestroLua::load(const std::string& asPassed) {
    lua_State* L = state();
    try {
        const bool fromFile = runtime::RegularFile::is(asPassed);
        int status = fromFile ? llua::LuaState::loadFile(L, asPassed) : llua::LuaState::loadString(L, asPassed);
        if (status == 0) {
            llua::Watchdog::Scope watched(*lua);
            status = llua::StackGuard::pcall(L, 0, LUA_MULTRET);
            CallbackHandler::rethrowPending();
        }
        if (status != 0) {
            if (const char* message = lua_tostring(L, 1)) {
                const std::string text = message;
                LUMEN_LOG(text);
                lime::system::System::alert(text, "Error on lua script!");
                lua->close();
                lua = nullptr;
                return;
            }
        }
        lua_settop(L, 0);
        if (!fromFile) creationName_ = "unknown";
    } catch (const std::exception& e) {
        LUMEN_LOG(e.what());
        return;
    }
    LUMEN_LOG("lua file loaded succesfully:" + creationName_);
    call("onCreate", runtime::makeArray());
}

namespace {

// A script's globals table may carry metamethods (a strict mode that refuses unknown names,
// say). They are the script's own code: globals are read and written in protected mode, so
// a failing metamethod is an error of that script and never stops the game.
int readGlobal(lua_State* L) {
    lua_gettable(L, LUA_GLOBALSINDEX);
    return 1;
}

int writeGlobal(lua_State* L) {
    lua_settable(L, LUA_GLOBALSINDEX);
    return 0;
}

// Globals without a metatable (nearly every script) need no protection: raw access is the same.
bool plainGlobals(lua_State* L) {
    if (!lua_getmetatable(L, LUA_GLOBALSINDEX)) return true;
    lua_pop(L, 1);
    return false;
}

// Pushes the global, or the error value of a failed lookup (answering its status), and sets
// `type` to the Lua type of what it pushed. `pushName` pushes the global's name; it is called
// again for a protected lookup.
template <class PushName>
int pushGlobal(lua_State* L, const PushName& pushName, int& type) {
    pushName();
    lua_rawget(L, LUA_GLOBALSINDEX);
    type = lua_type(L, -1);
    if (type != LUA_TNIL || plainGlobals(L)) return 0;
    lua_pop(L, 1);
    lua_pushcfunction(L, readGlobal);
    pushName();
    const int status = llua::StackGuard::pcall(L, 1, 1);
    type = lua_type(L, -1);
    return status;
}

int pushGlobal(lua_State* L, const std::string& name) {
    int type;
    return pushGlobal(L, [&] { lua_pushlstring(L, name.data(), name.size()); }, type);
}

}  // namespace

Dynamic ZestroLua::call(const std::string& func, const Ref<runtime::ArrayObj>& args) {
    std::optional<runtime::HookName> spare;
    const Dynamic answer = callHook(runtime::HookName::of(func, spare), args);
    return answer.isNull() ? LuaUtils::continueMarker() : answer;
}

const std::string& ZestroLua::lastCalledFunction() const {
    return lastCalledHook_ ? lastCalledHook_->text : lastCalledText_;
}

void ZestroLua::setLastCalledFunction(const std::string& name) {
    std::optional<runtime::HookName> spare;
    const runtime::HookName& hook = runtime::HookName::of(name, spare);
    lastCalledHook_ = hook.kept() ? &hook : nullptr;
    lastCalledText_ = hook.kept() ? std::string() : name;
}

Dynamic ZestroLua::callHook(const runtime::HookName& hook, const Ref<runtime::ArrayObj>& args) {
    // Null answers are read as Function_Continue by the callers.
    if (closed) return Dynamic();
    if (hook.kept()) {
        lastCalledHook_ = &hook;
    } else {
        lastCalledHook_ = nullptr;
        lastCalledText_ = hook.text;
    }
    lastCalledScript = this;
    const std::string& func = hook.text;
    if (!state() || (!endless_.empty() && endless_.count(func))) return Dynamic();
    // A stop inside the call closes the state only once the call has returned.
    const Ref<ZestroLua> self(this);
    const Ref<llua::LuaState> held = lua;
    lua_State* L = held->get();
    const int top = lua_gettop(L);
    try {
        llua::Watchdog::Scope watched(*held);
        // Past its budget from what the game handed it at rest, the script would fail at its first growth.
        if (held->pastBudget() && endless_.insert(func).second) return stopForMemory(L, top, func, runtime::switchedOffForMemoryMessage(scriptName, func));
        int type;
        // The name as text: interning it reads the string the globals' lookup reads next, where a
        // reference kept for it in the registry costs a cold hash node of its own, so more time.
        if (const int status = pushGlobal(L, [&] { lua_pushlstring(L, func.data(), func.size()); }, type); status != 0)
            return hookFailed(L, top, func, getErrorMessage(status));
        if (type != LUA_TFUNCTION) {
            if (type != LUA_TNIL) return hookFailed(L, top, func, "attempt to call a " + LuaUtils::typeToString(type) + " value");
            lua_settop(L, top);
            return Dynamic();
        }
        if (const char* refused = watched.refusal()) return hookFailed(L, top, func, refused);
        // No Lua code runs while the arguments are pushed, so the list cannot change under us.
        // An argument Lua cannot hold, or one past the budget, fails the hook as its own errors do.
        int count = 0;
        try {
            if (args)
                count = held->pushFromGame([&](lua_State* S) { return llua::Convert::argumentsToLua(S, runtime::Args(args->items.data(), args->items.size())); });
        } catch (const std::exception& e) {
            return hookFailed(L, top, func, e.what());
        }
        const uint64_t refusals = runtime::ScriptMemory::refusals(held->memoryAccount());
        // All the results, so a hook that returns nothing (nearly every one) is told by the
        // stack's height, with no look at a value.
        const int status = llua::StackGuard::pcall(L, count, LUA_MULTRET);
        const bool switchedOff = watched.ranOutOfTime() && endless_.insert(func).second;
        // A refusal the script caught with pcall counts too: its values are at the limit all the same.
        const bool outOfMemory = status == LUA_ERRMEM || runtime::ScriptMemory::refusals(held->memoryAccount()) != refusals;
        CallbackHandler::rethrowPending();
        if (switchedOff) return hookFailed(L, top, func, runtime::switchedOffHookMessage(scriptName, func), true);
        if (outOfMemory && endless_.insert(func).second) return stopForMemory(L, top, func, runtime::switchedOffForMemoryMessage(scriptName, func));
        if (status != 0) return hookFailed(L, top, func, getErrorMessage(status));
        Dynamic result = lua_gettop(L) > top && !lua_isnil(L, top + 1) ? llua::Convert::fromLua(L, top + 1) : Dynamic();
        lua_settop(L, top);
        if (closed) stop();
        return result;
    } catch (const std::exception& e) {
        LUMEN_LOG(e.what());
        lua_settop(L, top);
        return Dynamic();
    }
}

Dynamic ZestroLua::hookFailed(lua_State* L, int top, const std::string& func, const std::string& why, bool always) {
    const runtime::ScriptMemory::Charging outside(runtime::ScriptMemory::kNone);  // the line is the game's, even at the script's limit
    lua_settop(L, top);
    luaTrace("ERROR (" + func + "): " + why, always, false, kErrorRed);
    return Dynamic();
}

Dynamic ZestroLua::stopForMemory(lua_State* L, int top, const std::string& func, const std::string& line) {
    hookFailed(L, top, func, line, true);
    stop();  // the state closes once the call in progress is out of it, letting go of what it holds
    return Dynamic();
}

void ZestroLua::set(const std::string& variable, const Dynamic& data) {
    lua_State* L = state();
    if (!L) return;
    const bool bySomeScript = runtime::ScriptMemory::current() != runtime::ScriptMemory::kNone;  // before the scope charges this one
    const Ref<llua::LuaState> held = lua;
    const int top = lua_gettop(L);
    llua::Watchdog::Scope watched(*held);  // a stop from a metamethod waits until the stack is restored
    const uint64_t refusals = runtime::ScriptMemory::refusals(held->memoryAccount());
    try {
        const bool plain = plainGlobals(L);
        held->pushFromGame([&](lua_State* S) {
            lua_pushlstring(S, variable.data(), variable.size());
            llua::Convert::toLua(S, data);
            if (!plain) return 2;
            lua_rawset(S, LUA_GLOBALSINDEX);
            return 0;
        });
        if (!plain) {
            lua_pushcfunction(L, writeGlobal);
            lua_insert(L, -3);
            if (const int status = llua::StackGuard::pcall(L, 2, 0); status != 0) LUMEN_LOG(getErrorMessage(status));
        }
    } catch (const std::exception& e) {
        lua_settop(L, top);
        if (runtime::ScriptMemory::refusals(held->memoryAccount()) == refusals) {
            LUMEN_LOG(e.what());
        } else if (bySomeScript) {
            throw;  // the value is refused to the script that set it
        } else {
            stopForMemory(L, top, variable, scriptName + ": the game's value for " + variable + " does not fit, and the script is stopped: " +
                                      runtime::ScriptMemory::overLimitMessage());
        }
    }
    lua_settop(L, top);
}

void ZestroLua::stop() {
    closed = true;
    if (lastCalledScript == this) lastCalledScript = nullptr;
    if (!lua) return;
    const Ref<llua::LuaState> ending = std::move(lua);
    ending->close();
    if (!hscript.isNull()) {
        const Dynamic companion = std::move(hscript);
        hscript = Dynamic();
        runtime::callField(companion, "destroy", {});
    }
}

void ZestroLua::oldTweenFunction(const std::string& tag, const std::string& vars, const Dynamic& tweenValue, double duration,
                                 const std::string& ease, const std::string& funcName) {
    TweenFunctions::tweenFields(tag, vars, tweenValue, duration, ease, funcName);
}

std::optional<std::string> ZestroLua::findScriptFile(const std::string& scriptFile, const std::string& ext) {
    std::string name = scriptFile;
    if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) name += ext;
    for (const std::string& candidate : {name, backend::Paths::modFolders(name), backend::Paths::getSharedPath(name)})
        if (exists(candidate)) return candidate;
    return std::nullopt;
}

std::string ZestroLua::getErrorMessage(int32_t status) {
    lua_State* L = state();
    const char* message = L ? lua_tostring(L, -1) : nullptr;
    const std::string text = message ? runtime::StringTools::trim(message) : "";
    if (L) lua_pop(L, 1);
    return text.empty() ? llua::LuaState::statusName(status) : text;
}

void ZestroLua::addLocalCallback(const std::string& name, const Dynamic& function) {
    callbacks->set(Dynamic(name), function);
    if (lua_State* L = state()) llua::Lua_helper::add_callback(L, name, Dynamic());
}

bool ZestroLua::initLuaShader(const std::string& name, int32_t) {
    if (!backend::ClientPrefs::data || !backend::ClientPrefs::data->shaders) return false;
    if (runtimeShaders->exists(Dynamic(name))) {
        luaTrace("Shader " + name + " was already initialized!");
        return true;
    }
    std::vector<std::string> folders = {"mods/shaders/"};
    const std::string& current = backend::Mods::currentModDirectory;
    if (!current.empty()) folders.insert(folders.begin(), "mods/" + current + "/shaders/");
    for (const Dynamic& global : backend::Mods::getGlobalMods()->items)
        folders.insert(folders.begin(), "mods/" + runtime::toString(global) + "/shaders/");
    for (const std::string& folder : folders) {
        if (!exists(folder)) continue;
        // A name that climbs out of the shaders folder finds nothing.
        const std::optional<std::string> frag = backend::ShaderFiles::read(folder + name + ".frag");
        const std::optional<std::string> vert = backend::ShaderFiles::read(folder + name + ".vert");
        if (frag || vert) {
            runtimeShaders->set(Dynamic(name), Dynamic(runtime::makeArray({frag ? Dynamic(*frag) : Dynamic(), vert ? Dynamic(*vert) : Dynamic()})));
            return true;
        }
    }
    luaTrace("Missing shader " + name + " .frag AND .vert files!", false, false, kErrorRed);
    return false;
}

void ZestroLua::reportUncaught(const std::string& function, const std::exception& error) {
    if (!states::PlayState::showUncaughtError(function, error.what())) LUMEN_LOG(scriptName + ": " + error.what());
}

void ZestroLua::luaTrace(const std::string& text, bool ignoreCheck, bool deprecated, int32_t color) {
    if (!ignoreCheck && !getBool("luaDebugMode")) return;
    if (deprecated && !getBool("luaDeprecatedWarnings")) return;
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    const Dynamic args[] = {Dynamic(text), Dynamic(color)};
    runtime::callField(game, "addTextToDebug", args);
}

bool ZestroLua::getBool(const std::string& variable) {
    lua_State* L = lastCalledScript ? lastCalledScript->state() : nullptr;
    if (!L) return false;
    const Ref<llua::LuaState> held = lastCalledScript->lua;
    const int top = lua_gettop(L);
    llua::Watchdog::Scope watched(*held);
    const Dynamic value = pushGlobal(L, variable) == 0 ? llua::Convert::fromLua(L, -1) : Dynamic();
    lua_settop(L, top);
    return runtime::toString(value) == "true";
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::ZestroLua, "lumenlua.ZestroLua", void) {
    using lumenlua::ZestroLua;
    b.constructor<std::string>();
    // The handle of the open state (for Lua_helper's functions), null once stopped.
    b.property("lua", +[](runtime::Object* o) {
        auto* script = static_cast<ZestroLua*>(o);
        return script->state() != nullptr ? runtime::Dynamic(script->lua) : runtime::Dynamic();
    }, nullptr);
    b.var<&ZestroLua::camTarget>("camTarget");
    b.var<&ZestroLua::scriptName>("scriptName");
    b.var<&ZestroLua::modFolder>("modFolder");
    b.var<&ZestroLua::closed>("closed");
    b.var<&ZestroLua::hscript>("hscript");
    b.var<&ZestroLua::callbacks>("callbacks");
    b.property<&ZestroLua::lastCalledFunction, &ZestroLua::setLastCalledFunction>("lastCalledFunction");
    b.var<&ZestroLua::runtimeShaders>("runtimeShaders");
    b.method<&ZestroLua::call>("call");
    b.method<&ZestroLua::set>("set");
    b.method<&ZestroLua::stop>("stop");
    b.method<&ZestroLua::oldTweenFunction>("oldTweenFunction");
    b.method<&ZestroLua::findScript>("findScript", {std::string(".lua")});
    b.method<&ZestroLua::getErrorMessage>("getErrorMessage");
    b.method<&ZestroLua::addLocalCallback>("addLocalCallback");
    b.method<&ZestroLua::initLuaShader>("initLuaShader", {120});
    b.staticVar<&ZestroLua::customFunctions>("customFunctions");
    b.staticVar<&ZestroLua::lastCalledScript>("lastCalledScript");
    b.staticMethod<&ZestroLua::luaTrace>("luaTrace", {false, false, static_cast<int32_t>(0xFFFFFFFF)});
    b.staticMethod<&ZestroLua::getBool>("getBool");
}
