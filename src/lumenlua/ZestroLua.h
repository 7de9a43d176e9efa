#pragma once
// One running Lua script: a Lua state of its own (llua::LuaState), the game's state published
// into it as globals, the function library bound into it by name, its top level run once,
// and then the play screen's hooks answered by name for the rest of the song.
//
// Creation appends the object to the running play screen's luaArray, publishes the globals,
// registers the library, loads and runs the file (or the text, when no file has that name)
// and calls "onCreate". A script that fails to load keeps no state: an alert says why once,
// and every later call answers Function_Continue. Errors inside a hook become red lines on
// the play screen's debug list (shown while the last called script's luaDebugMode is on)
// and the hook answers Function_Continue, so a broken script never stops the song. An error
// in a function of the script that the game kept and calls later (a LuaCallback) has no hook
// to answer: it is always shown, as HScript's are.
//
// The state lives until `stop`; a stop that comes while the script's own Lua code is on the
// stack closes the state once that call has returned.
#include <lua.hpp>

#include <optional>
#include <string>
#include <unordered_set>

#include "llua/LuaState.h"
#include "lumenlua/LuaHookTarget.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"
#include "runtime/UncaughtErrorReporter.h"

namespace lumenlua {

class ZestroLua : public LuaHookTarget, public runtime::UncaughtErrorReporter {
    LUMEN_OBJECT(ZestroLua)
    explicit ZestroLua(const std::string& scriptName);
    ~ZestroLua() override;

    runtime::Ref<llua::LuaState> lua;

private:
    // What a hook call reads of the object, in the cache line of `lua`: with twenty scripts a
    // frame, their states' lines no longer stay in the cache between calls, and each line more
    // a call touches costs it about a nanosecond (an empty hook takes some fifty).
    //
    // What lastCalledFunction reads: a kept name, stored by a call without a copy, or else
    // the text of one that is not kept (lastCalledText_).
    const runtime::HookName* lastCalledHook_ = nullptr;
    // Hooks stopped for running past the time limit: they are not called again.
    std::unordered_set<std::string> endless_;

public:
    runtime::Dynamic camTarget;
    std::optional<std::string> modFolder;
    runtime::Dynamic hscript;
    runtime::Ref<runtime::MapObj> callbacks = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> runtimeShaders = runtime::makeMap(runtime::MapObj::Flavor::String);

    runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>& args) override;
    runtime::Dynamic callHook(const runtime::HookName& hook, const runtime::Ref<runtime::ArrayObj>& args) override;
    void set(const std::string& variable, const runtime::Dynamic& data) override;
    void stop() override;
    void reportUncaught(const std::string& function, const std::exception& error) override;
    void oldTweenFunction(const std::string& tag, const std::string& vars, const runtime::Dynamic& tweenValue, double duration,
                          const std::string& ease, const std::string& funcName);
    std::optional<std::string> findScript(const std::string& scriptFile, const std::string& ext = ".lua") { return findScriptFile(scriptFile, ext); }
    std::string getErrorMessage(int32_t status);
    void addLocalCallback(const std::string& name, const runtime::Dynamic& function);
    bool initLuaShader(const std::string& name, int32_t glslVersion = 120);

    // The state, or null when the script has none.
    lua_State* state() const { return lua ? lua->get() : nullptr; }
    // The creation argument exactly as passed ("unknown" for a script made from text).
    const std::string& creationName() const { return creationName_; }
    // The name this script was last called by ("" before its first call).
    const std::string& lastCalledFunction() const;
    void setLastCalledFunction(const std::string& name);

    static runtime::Ref<runtime::MapObj> customFunctions;
    // The script most recently given a call. Not counted, so a call stores it for nothing:
    // a script's stop, which its destruction does too, clears it, so it never dangles.
    static ZestroLua* lastCalledScript;

    // findScript for callers without a script object at hand.
    static std::optional<std::string> findScriptFile(const std::string& scriptFile, const std::string& ext = ".lua");
    static void luaTrace(const std::string& text, bool ignoreCheck = false, bool deprecated = false,
                         int32_t color = static_cast<int32_t>(0xFFFFFFFF));
    static bool getBool(const std::string& variable);

private:
    void publishGlobals(const std::string& asPassed);
    void registerLibrary();
    void load(const std::string& asPassed);
    // A hook that could not run: the stack back to `top`, the error line shown (in debug mode
    // only unless `always`), no answer.
    runtime::Dynamic hookFailed(lua_State* L, int top, const std::string& func, const std::string& why, bool always = false);
    // The one line of a script stopped for memory (always shown), then the stop; answers null.
    runtime::Dynamic stopForMemory(lua_State* L, int top, const std::string& func, const std::string& line);

    std::string creationName_;
    std::string lastCalledText_;
};

}  // namespace lumenlua
