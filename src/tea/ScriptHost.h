#pragma once
// One HScript script: its parser and interpreter, its source and the file it came from, its
// top level run, and its functions called by name. Nothing a script does escapes as an
// error: a call answers with a record ({calledFunction, succeeded, returnValue, exceptions,
// fileName}), a load keeps its failure in `parsingException`.
//
// The statics are shared by every script: the preprocessor defines (read once from the
// defines file in the user's home folder), the global variable map, and the registry of live
// scripts (`global`): a script read from a file is there under its path, any other under the
// decimal text of its ID. `destroy` takes every entry of the script out, so the registry never
// holds a destroyed script.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "runtime/EReg.h"
#include "runtime/UncaughtErrorReporter.h"
#include "tea/HScriptHookTarget.h"

namespace tea {

class ScriptHost : public HScriptHookTarget, public runtime::UncaughtErrorReporter {
    LUMEN_OBJECT(ScriptHost)
    using Dynamic = runtime::Dynamic;

    // A blank object (reflection's empty instance): no interpreter, inactive, nothing loaded.
    ScriptHost() = default;
    // scriptPath: a file path, a source text or nothing. Errors of loading and running are
    // kept; errors of the defines file, the preset and the global variables leave it.
    ScriptHost(const std::string& scriptPath, bool preset, bool startExecute);

    std::optional<std::string> customOrigin;
    Dynamic returnValue;
    Dynamic ID;
    bool typeCheck = false;
    double lastReportedTime = 0;
    double lastReportedCallTime = 0;
    runtime::Ref<runtime::ArrayObj> notAllowedClasses;
    runtime::Ref<hscriptBase::Interp> interp;
    runtime::Ref<hscriptBase::Parser> parser;
    std::string script;
    bool active = false;
    std::string scriptFile;
    bool traces = false;
    bool debugTraces = false;
    std::string packagePath;
    bool _destroyed = false;

    // Loading, running and the end.
    void doFile(const std::string& scriptPath);
    Dynamic doString(const std::string& string, const std::string& origin = "");
    void execute();
    void destroy() override;
    std::string toString() const;
    static runtime::Ref<runtime::ArrayObj> listScripts(const std::string& path, const Dynamic& extensions);
    // A new expression for the blank paths, at every read (isBlank is the same test in C++).
    static runtime::Ref<runtime::EReg> get_BlankReg();

    // Calls: never throw for a failure of the script.
    Dynamic callFunction(const Dynamic& func, const Dynamic& args);
    Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>& args) override;
    HookAnswer callHook(const runtime::HookName& hook, const runtime::Ref<runtime::ArrayObj>& args) override;
    // An error of a function the game called back: logged here; the game's host shows it.
    void reportUncaught(const std::string& function, const std::exception& error) override;

    // Variables, classes and the special object.
    Dynamic setVariable(const Dynamic& key, const Dynamic& obj);
    void set(const std::string& name, const Dynamic& value) override { setVariable(Dynamic(name), value); }
    Dynamic get(const std::string& key);
    Dynamic unset(const Dynamic& key);
    bool exists(const std::string& key) override;
    Dynamic locals();
    Dynamic clear();
    void resetInterp();
    // The classes every script gets; the game's host adds its own after these.
    virtual void preset();
    Dynamic setClass(const Dynamic& cl);
    Dynamic setClassString(const Dynamic& cl);
    Dynamic setSpecialObject(const Dynamic& obj, bool includeFunctions = true, const Dynamic& exclusions = Dynamic());
    Dynamic setPackagePath(const std::string& p);

    Dynamic get_variables() const;
    Dynamic get_packagePath() const;
    Dynamic get_parsingExceptions() const;
    Dynamic set_customOrigin(const Dynamic& value);

    static const std::string IGNORE_RETURN;
    static const std::string STOP_RETURN;
    static Dynamic VERSION;
    static Dynamic defaultTypeCheck;
    static Dynamic defaultDebug;
    static runtime::Ref<runtime::MapObj> globalVariables;
    static runtime::Ref<runtime::MapObj> global;
    static int32_t IDCount;
    // Null until the first script is built.
    static std::optional<std::unordered_map<std::string, std::string>> defines;

    static Dynamic set_defaultDebug(const Dynamic& value);
    static Dynamic set_defaultTypeCheck(const Dynamic& value);
    // A text that is one line feed, carriage return or tab (and maybe a final line feed).
    static bool isBlank(const std::string& s);
    // The statics as the process starts with them (tests run many games in one process).
    static void resetStatics();

protected:
    // The base construction, for the game's host, which presets and runs after its own set-up.
    void construct(const std::string& scriptPath, bool preset, bool startExecute);
    void dropRegistryEntries();

private:
    static void readDefines();
    static double now();
    void registerAs(const std::string& key);
    // The name the parser reports errors under.
    std::string parseOrigin(const std::string& origin) const;
    // A local of the current scope, without building the scope's map.
    bool findLocal(runtime::Symbol key, Dynamic& out) const;
    // The hook's function, as exists and get find it, or false when the script has none.
    bool findHook(const runtime::HookName& hook, Dynamic& out);
    // Runs a found function under the time watch, into `result` or `error`; answers the
    // watch's refusal, when it runs nothing.
    const char* runWatched(const std::string& name, const Dynamic& function, const runtime::ArrayObj* args, Dynamic& result,
                           Dynamic& error);
    std::string scriptName() const { return scriptFile; }
    // Functions stopped for running past the time limit: they are not called again.
    std::unordered_set<std::string> endless_;
    // Where each hook (by HookName slot) was found in `variables`, good while the map's keys
    // are the ones it had then: no removal (its layout stamp) and no addition (its size).
    struct HookLookup {
        const runtime::MapObj* map = nullptr;
        uint64_t layout = 0;
        size_t size = 0;
        size_t position = runtime::MapObj::npos;
    };
    std::vector<HookLookup> hookLookups_;
};

}  // namespace tea
