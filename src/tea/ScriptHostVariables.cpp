// Calls by name, variables, classes, the special object, and the script host's registration.
#include <algorithm>
#include <new>

#include "hscriptBase/Tools.h"
#include "macro/Macro.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/EReg.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "runtime/ScriptWatch.h"
#include "runtime/ScriptException.h"
#include "runtime/SwitchedOffHook.h"
#include "runtime/Values.h"
#include "tea/ScriptHost.h"
#include "tea/backend/ScriptHostException.h"

namespace tea {

using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;
using tea::backend::ScriptHostException;

namespace {

const Symbol kCalledFunction("calledFunction"), kSucceeded("succeeded"), kReturnValue("returnValue"), kExceptions("exceptions"),
    kFileName("fileName");

// The record shares the given exceptions array and does not copy it, so errors added to the array
// later show up in a record already built. `fileName` is left out for a script with no file.
Ref<runtime::AnonObj> newRecord(const Dynamic& func, const Ref<ArrayObj>& exceptions, bool succeeded, const Dynamic& value,
                                const std::string& file) {
    auto r = runtime::makeAnon();
    r->set(kExceptions, Dynamic(exceptions));
    r->set(kCalledFunction, func);
    r->set(kSucceeded, succeeded);
    r->set(kReturnValue, value);
    if (!file.empty()) r->set(kFileName, Dynamic(file));
    return r;
}

// Compares with `same`, entry by entry. A missing list, as on a blank or destroyed host, contains
// nothing.
bool contains(const ArrayObj* list, const Dynamic& v) {
    if (!list) return false;
    return std::any_of(list->items.begin(), list->items.end(), [&](const Dynamic& x) { return x.same(v); });
}

// "sys.io.File" gives "File"; a name with no dot, such as "Math", comes back whole.
std::string afterLastDot(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

// The path behind `call`, and the one `callHook` falls back to. It starts from a failed record,
// and each case either adds the reason to its exceptions or, after a real run, replaces the
// record. Failures of the script come back in the record.
Dynamic ScriptHost::callFunction(const Dynamic& func, const Dynamic& argsValue) {
    const std::string hostName = scriptFile.empty() ? "ScriptHost instance" : scriptFile;
    if (_destroyed || !active) {
        // This record has no `fileName`, and the last call time stays as it was.
        auto exceptions = runtime::makeArray({ScriptHostException::fromMessage(hostName + (_destroyed ? " is destroyed." : " is not active."))});
        return Dynamic(newRecord(func, exceptions, false, Dynamic(), ""));
    }
    const double start = now();
    auto exceptions = runtime::makeArray();
    Ref<runtime::AnonObj> record = newRecord(func, exceptions, false, Dynamic(), scriptFile);
    const ArrayObj* args = argsValue.arrayPtr();
    std::vector<std::string> recorded;
    // A message is put in the record once, however often it is noted, but is logged every time
    // while traces are on.
    const auto note = [&](const std::string& message) {
        if (traces) LUMEN_LOG(message);
        if (std::find(recorded.begin(), recorded.end(), message) != recorded.end()) return;
        recorded.push_back(message);
        exceptions->items.emplace_back(ScriptHostException::fromMessage(message));
    };
    if (func.isNull()) {
        note("Function name cannot be null for " + scriptName() + "!");
        return Dynamic(record);
    }
    const std::string name = runtime::toString(func);
    // Both questions are needed: `get` gives null for a missing name and for a variable that holds
    // null. The second case is reported as not a function, the first as not existing.
    const Dynamic value = get(name);
    const bool found = exists(name);
    if (found && !value.isFunction()) {
        note(name + " is not a function");
    } else if (interp && found && endless_.count(name)) {
        // Stopped once for its time: calling it again would cost the limit every time.
    } else if (interp && found) {
        Dynamic result, error;
        // A refusal means that the function did not run. It returns before the last call time is
        // updated.
        if (const char* refused = runWatched(name, value, args, result, error)) {
            note(refused);
            return Dynamic(record);
        }
        // Built anew because success and value are now known, around the same exceptions array.
        // The error goes to the front, where the base `callHook` reads it.
        record = newRecord(func, exceptions, error.isNull(), result, scriptFile);
        if (!error.isNull()) exceptions->items.insert(exceptions->items.begin(), error);
    } else if (!interp) {
        // Without an interpreter `exists` answers false, so this case is tested before the missing
        // function to name the real cause.
        note("Interpreter is null!");
    } else {
        const std::string message = "Function " + name + " does not exist in " + scriptName() + ".";
        if (traces) LUMEN_LOG(message);
        // The record names the script by its path if that is longer than one character, else as an
        // instance. The log line above uses the path as it stands.
        const std::string recordedText = scriptName().size() > 1 ? message : "Function " + name + " does not exist in ScriptHost instance.";
        recorded.push_back(recordedText);
        exceptions->items.emplace_back(ScriptHostException::fromMessage(recordedText));
    }
    lastReportedCallTime = now() - start;
    return Dynamic(record);
}

Dynamic ScriptHost::call(const std::string& func, const Ref<ArrayObj>& args) { return callFunction(Dynamic(func), Dynamic(args)); }

// Shared by `callFunction` and `callHook`. Null means the function was run, and then `error` tells
// whether it failed; a text means it was refused and both outputs are untouched.
const char* ScriptHost::runWatched(const std::string& name, const Dynamic& function, const ArrayObj* args, Dynamic& result,
                                   Dynamic& error) {
    const Ref<ScriptHost> keep(this);  // a hook may let go of its own host
    // Has to live until after the call, since it is asked below whether the time ran out.
    const runtime::ScriptWatch::Call watched;
    if (const char* refused = watched.refusal()) return refused;
    const runtime::ScriptMemory::Account account = interp->memoryAccount();
    // Read before the call for comparison afterwards: 3 before and 4 after means one allocation
    // was refused during the call, even if no error came out of it.
    const uint64_t refusals = runtime::ScriptMemory::refusals(account);
    bool outOfMemory = false;
    try {
        // A null list calls the function with no arguments.
        const runtime::Args callArgs = args ? runtime::Args(args->items.data(), args->items.size()) : runtime::Args();
        result = interp->call(Dynamic(), function, callArgs);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const std::exception& e) {
        error = ScriptHostException::fromCaught(e);
    }
    // A refusal the script caught itself counts too: its values are at the limit all the same.
    outOfMemory = outOfMemory || runtime::ScriptMemory::refusals(account) != refusals;
    // The insertion succeeds once per name, so the switched-off message is produced a single time.
    // Time is tested first: a call that broke both limits is reported for its time, and the host
    // stays alive with its other functions.
    if (watched.ranOutOfTime() && endless_.insert(name).second) {
        error = ScriptHostException::fromMessage(runtime::switchedOffHookMessage(scriptName(), name));
    } else if (outOfMemory && endless_.insert(name).second) {
        error = ScriptHostException::fromMessage(runtime::switchedOffForMemoryMessage(scriptName(), name));
        result = Dynamic();
        // Running out of memory ends the whole script, not just this function, because its
        // variables still hold the memory. `result` is emptied first, as it may hold some too. If
        // the interpreter is still busy, the teardown waits until it is idle.
        destroy();
    }
    return nullptr;
}

// callFunction's answer for a defined function without its record: anything but a plain
// call of a function (a value that is not one, one stopped for its time) takes the record's way.
HScriptHookTarget::HookAnswer ScriptHost::callHook(const runtime::HookName& hook, const Ref<ArrayObj>& args) {
    Dynamic function;
    if (!findHook(hook, function)) return {};
    // The emptiness test spares the usual call a lookup by text. The base version then goes
    // through `exists` and `call`, which produce the error for a value that is not a function.
    if (!function.isFunction() || (!endless_.empty() && endless_.count(hook.text))) return HScriptHookTarget::callHook(hook, args);
    const double start = now();
    Dynamic result, error;
    if (const char* refused = runWatched(hook.text, function, args.get(), result, error)) {
        if (traces) LUMEN_LOG(refused);
        // As in `callFunction`, a refused call leaves the last call time unchanged.
        return {HookAnswer::Outcome::Failed, ScriptHostException::fromMessage(refused)};
    }
    lastReportedCallTime = now() - start;
    if (!error.isNull()) return {HookAnswer::Outcome::Failed, error};
    return {HookAnswer::Outcome::Returned, result};
}

// A script at "mods/a.hx" whose unnamed function fails is logged as "mods/a.hx: callback - " and
// the message.
void ScriptHost::reportUncaught(const std::string& function, const std::exception& error) {
    LUMEN_LOG(scriptName() + ": " + (function.empty() ? std::string("callback") : function) + " - " +
              ScriptHostException::messageOf(ScriptHostException::fromCaught(error)));
}

// Stores a variable for the script. The checks for a forbidden class, a keyword and a macro class
// throw, and they come before the test for an active host, so an inactive one throws as well.
// Otherwise the host is returned even when nothing was stored, and null means destroyed.
Dynamic ScriptHost::setVariable(const Dynamic& key, const Dynamic& obj) {
    if (_destroyed) return Dynamic();
    if (const runtime::ClassInfo* c = obj.classPtr(); c && contains(notAllowedClasses.get(), obj))
        runtime::throwError("Tried to set " + c->name + " which is not allowed.");
    if (key.isNull()) return Dynamic(this);
    const std::string name = runtime::toString(key);
    if (hscriptBase::Tools::isKeyword(name)) runtime::throwError(name + " is a keyword, set something else");
    if (!obj.isNull() && contains(macro::Macro::macroClasses().arrayPtr(), obj))
        runtime::throwError(name + " cannot be a Macro class (tried to set " + runtime::toString(obj) + ")");
    if (!active) return Dynamic(this);
    if (!interp) {
        if (traces) LUMEN_LOG("This script is unusable!");
        return Dynamic(this);
    }
    // Goes into the interpreter's variables, not its locals, so a local of the same name still
    // hides it from `get`.
    interp->variables->set(Dynamic(name), obj);
    return Dynamic(this);
}

bool ScriptHost::findLocal(Symbol key, Dynamic& out) const { return interp && interp->findLocal(key, out); }

// Looks at the locals of the current scope first, then at the variables. `exists` and `findHook`
// keep the same order and must change together with it, or a hook could be found by one and missed
// by another.
Dynamic ScriptHost::get(const std::string& key) {
    if (_destroyed) return Dynamic();
    if (!interp || !active) {
        if (traces) LUMEN_LOG(!interp ? "This script is unusable!" : "This script is not active!");
        return Dynamic();
    }
    Dynamic local;
    // A name that was never interned is taken to name no local, so the scope is not searched for
    // it.
    if (const std::optional<Symbol> name = Symbol::interned(key); name && findLocal(*name, local)) return local;
    return interp->variables->get(Dynamic(key));
}

// Finds a hook without searching the variables each time. What is kept is the position in the map,
// not the value, so a script that assigns a new function to the hook has it called next time.
bool ScriptHost::findHook(const runtime::HookName& hook, Dynamic& out) {
    if (_destroyed || !active || !interp) return false;
    if (findLocal(hook.symbol, out)) return true;
    const runtime::MapObj& variables = *interp->variables;
    // Such a hook has no slot to remember a position in, so it is looked up by its text.
    if (!hook.kept()) {
        const size_t at = variables.position(Dynamic(hook.text));
        if (at == runtime::MapObj::npos) return false;
        out = variables.valueAt(at);
        return true;
    }
    // New entries have a null map, which differs from the real one, so the first look through a
    // slot searches. The reference below is taken after the resize, which may move the entries.
    if (hook.slot >= hookLookups_.size()) hookLookups_.resize(hook.slot + 1);
    HookLookup& seen = hookLookups_[hook.slot];
    // An absent hook is remembered too. If 12 variables hold no such name, the position is npos
    // and later calls stop at the next test; once a 13th is added the size differs and the map is
    // searched again.
    if (seen.map != &variables || seen.layout != variables.layoutStamp() || seen.size != variables.size())
        seen = {&variables, variables.layoutStamp(), variables.size(), variables.position(Dynamic(hook.text))};
    if (seen.position == runtime::MapObj::npos) return false;
    out = variables.valueAt(seen.position);
    return true;
}

bool ScriptHost::exists(const std::string& key) {
    if (_destroyed || !active || !interp) return false;
    Dynamic local;
    const std::optional<Symbol> name = Symbol::interned(key);
    return (name && findLocal(*name, local)) || interp->variables->exists(Dynamic(key));
}

// Removes a variable but not a local of the same name, which `get` would still find. Null means
// that nothing was removed.
Dynamic ScriptHost::unset(const Dynamic& key) {
    if (_destroyed || !interp || !active || key.isNull() || !interp->variables->exists(key)) return Dynamic();
    interp->variables->remove(key);
    return Dynamic(this);
}

// Returns a new map of names to values, so changing it does not change the script.
Dynamic ScriptHost::locals() {
    if (_destroyed) return Dynamic();
    auto out = runtime::makeMap(runtime::MapObj::Flavor::String);
    if (!active || !interp) return Dynamic(out);
    Ref<runtime::MapObj> scope = interp->localsMap();
    for (const Dynamic& name : scope->keys()) {
        const Dynamic record = scope->get(name);
        // The scope maps each name to a record that holds the value in its field `r`; the record
        // is unwrapped here.
        if (!record.isNull()) out->set(name, runtime::getField(record, Symbol("r")));
    }
    return Dynamic(out);
}

// Removes the script's variables, including the classes from `preset` and the copied globals. A
// script run afterwards has to be given them again.
Dynamic ScriptHost::clear() {
    if (_destroyed) return Dynamic();
    if (!active || !interp) return Dynamic(this);
    for (const Dynamic& key : interp->variables->keys()) {
        const std::string name = runtime::toString(key);
        // These four sit in the same map as the script's own names and are kept so that later
        // source can still use them.
        if (name != "true" && name != "false" && name != "null" && name != "trace") interp->variables->remove(key);
    }
    return Dynamic(this);
}

// Locals alone are dropped here; `clear` is the one for variables.
void ScriptHost::resetInterp() {
    if (_destroyed || !interp) return;
    interp->resetLocals();
}

// Each class is stored under the last part of its path, so a script writes File for "sys.io.File".
// A class the registry does not know is skipped without an error.
void ScriptHost::preset() {
    if (_destroyed || !active) return;
    for (const char* path : {"Date", "DateTools", "Math", "Reflect", "Std", "tea.ScriptHost", "StringTools", "Type", "sys.io.File",
                             "sys.FileSystem", "Sys"})
        if (const runtime::ClassInfo* c = runtime::Registry::findClass(path)) setClass(Dynamic(c));
}

Dynamic ScriptHost::setClass(const Dynamic& cl) {
    if (_destroyed) return Dynamic();
    const runtime::ClassInfo* c = cl.classPtr();
    if (!c) {
        if (traces) LUMEN_LOG("Class cannot be null");
        return Dynamic();
    }
    // Passes through `setVariable`, so a class listed in `notAllowedClasses` throws here too. A
    // class with an empty name is not stored, yet the host is still returned.
    if (!c->name.empty()) setVariable(Dynamic(afterLastDot(c->name)), cl);
    return Dynamic(this);
}

Dynamic ScriptHost::setClassString(const Dynamic& cl) {
    if (_destroyed) return Dynamic();
    const std::string path = cl.isNull() ? "" : runtime::toString(cl);
    if (path.empty()) {
        if (traces) LUMEN_LOG("Class cannot be null");
        return Dynamic();
    }
    // An unknown path stores nothing and gives no error; the answer is the host either way.
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(path)) setVariable(Dynamic(afterLastDot(path)), Dynamic(c));
    return Dynamic(this);
}

// Gives the interpreter one object together with its lookup options. A second call replaces the
// first object. Plain values and arrays throw, but just on an active host, since the test before
// it returns first.
Dynamic ScriptHost::setSpecialObject(const Dynamic& obj, bool includeFunctions, const Dynamic& exclusions) {
    if (_destroyed) return Dynamic();
    if (!active || obj.isNull() || !interp) return Dynamic(this);
    const char* refused = obj.isInt() ? "Int" : obj.isString() ? "String" : obj.isFloat() ? "Float" : obj.isBool() ? "Bool" : obj.isArray() ? "Array" : nullptr;
    if (refused) runtime::throwError(std::string("Special object cannot be ") + refused);
    auto names = runtime::makeArray();
    // The entries are copied, so later changes to the caller's list have no effect here.
    if (ArrayObj* list = exclusions.arrayPtr()) names->items = list->items;
    auto special = runtime::makeAnon();
    special->set(Symbol("obj"), obj);
    special->set(Symbol("includeFunctions"), includeFunctions);
    special->set(Symbol("exclusions"), Dynamic(names));
    interp->specialObject = Dynamic(special);
    return Dynamic(this);
}

Dynamic ScriptHost::setPackagePath(const std::string& p) {
    if (_destroyed) return Dynamic();
    packagePath = p;
    return Dynamic(p);
}

// Hands out the live map, not a copy. Names added or removed through it are noticed by `findHook`
// through the map's size and layout stamp.
Dynamic ScriptHost::get_variables() const { return _destroyed || !interp ? Dynamic() : Dynamic(interp->variables); }

Dynamic ScriptHost::get_packagePath() const { return _destroyed ? Dynamic() : Dynamic(packagePath); }

// A new list on each read, holding one error or none; adding to it does not change the host.
Dynamic ScriptHost::get_parsingExceptions() const {
    if (_destroyed) return Dynamic();
    auto list = runtime::makeArray();
    if (!parsingException.isNull()) list->items.push_back(parsingException);
    return Dynamic(list);
}

// Keeps the parser's origin in step with the host's. Null clears the custom origin, and the parser
// then gets an empty text.
Dynamic ScriptHost::set_customOrigin(const Dynamic& value) {
    if (_destroyed) return Dynamic();
    const std::optional<std::string> origin = value.isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(value));
    if (parser) parser->origin = origin.value_or("");
    customOrigin = origin;
    return value;
}

// `$` also matches before a final line feed, which is why `isBlank` accepts a second character
// "\n".
runtime::Ref<runtime::EReg> ScriptHost::get_BlankReg() { return runtime::make<runtime::EReg>("^[\n\r\t]$", ""); }

}  // namespace tea

// Publishes the host to scripts by name. Some names differ from the C++ ones: a script's "call" is
// `callFunction` and its "set" is `setVariable`, both of which take dynamic values and so have to
// handle a null name.
LUMEN_CLASS(tea::ScriptHost, "tea.ScriptHost", void) {
    using runtime::Args;
    using runtime::Dynamic;
    using runtime::Object;
    using tea::ScriptHost;
    b.constructor(
        +[](Args a) -> runtime::Ref<Object> {
            // An absent or null flag counts as true, so a script that passes just a path gets the
            // preset classes and an immediate run.
            const bool preset = a[1].isNull() || runtime::isTrue(a[1]);
            const bool run = a[2].isNull() || runtime::isTrue(a[2]);
            return runtime::make<ScriptHost>(a[0].isNull() ? std::string() : runtime::toString(a[0]), preset, run);
        },
        0, 3, {Dynamic(""), Dynamic(true), Dynamic(true)});
    b.var<&ScriptHost::customOrigin>("customOrigin");
    b.var<&ScriptHost::returnValue>("returnValue");
    b.var<&ScriptHost::ID>("ID");
    b.var<&ScriptHost::typeCheck>("typeCheck");
    b.var<&ScriptHost::lastReportedTime>("lastReportedTime");
    b.var<&ScriptHost::lastReportedCallTime>("lastReportedCallTime");
    b.var<&ScriptHost::notAllowedClasses>("notAllowedClasses");
    b.property<&ScriptHost::get_variables>("variables");
    b.var<&ScriptHost::interp>("interp");
    b.var<&ScriptHost::parser>("parser");
    b.var<&ScriptHost::script>("script");
    b.var<&ScriptHost::active>("active");
    b.var<&ScriptHost::scriptFile>("scriptFile");
    b.var<&ScriptHost::traces>("traces");
    b.var<&ScriptHost::debugTraces>("debugTraces");
    // Assigning anything but an exception stores null, so a reader can rely on the value having a
    // message or being null.
    b.property(
        "parsingException", +[](Object* o) { return static_cast<ScriptHost*>(o)->parsingException; },
        +[](Object* o, const Dynamic& v) { static_cast<ScriptHost*>(o)->parsingException = v.as<haxe::Exception>() ? v : Dynamic(); });
    // Read through the getter, so a destroyed host answers null, not an empty text.
    b.property("packagePath", +[](Object* o) { return static_cast<ScriptHost*>(o)->get_packagePath(); },
               +[](Object* o, const Dynamic& v) { static_cast<ScriptHost*>(o)->packagePath = runtime::toString(v); });
    b.property<&ScriptHost::get_parsingExceptions>("parsingExceptions");
    b.var<&ScriptHost::_destroyed>("_destroyed");

    b.method<&ScriptHost::doFile>("doFile");
    b.method<&ScriptHost::doString>("doString", {Dynamic("")});
    b.method<&ScriptHost::execute>("execute");
    b.method<&ScriptHost::destroy>("destroy");
    b.method<&ScriptHost::toString>("toString");
    b.method<&ScriptHost::callFunction>("call", {Dynamic()});
    b.method<&ScriptHost::setVariable>("set");
    b.method<&ScriptHost::get>("get");
    b.method<&ScriptHost::unset>("unset");
    b.method("exists", +[](Object* o, Args a) { return Dynamic(static_cast<ScriptHost*>(o)->exists(runtime::toString(a[0]))); }, 1, 1);
    b.method<&ScriptHost::locals>("locals");
    b.method<&ScriptHost::clear>("clear");
    b.method<&ScriptHost::resetInterp>("resetInterp");
    b.method<&ScriptHost::preset>("preset");
    b.method<&ScriptHost::setClass>("setClass");
    b.method<&ScriptHost::setClassString>("setClassString");
    // Written out by hand so that a null `includeFunctions` means true.
    b.method("setSpecialObject", +[](Object* o, Args a) {
        return static_cast<ScriptHost*>(o)->setSpecialObject(a[0], a[1].isNull() || runtime::isTrue(a[1]), a[2]);
    }, 1, 3, {Dynamic(true), Dynamic()});
    b.method<&ScriptHost::setPackagePath>("setPackagePath");
    b.method<&ScriptHost::get_variables>("get_variables");
    b.method<&ScriptHost::get_packagePath>("get_packagePath");
    b.method<&ScriptHost::get_parsingExceptions>("get_parsingExceptions");
    b.method<&ScriptHost::set_customOrigin>("set_customOrigin");

    // The null setter makes the two return markers read-only for scripts.
    b.staticProperty("IGNORE_RETURN", +[](Object*) { return Dynamic(ScriptHost::IGNORE_RETURN); }, nullptr);
    b.staticProperty("STOP_RETURN", +[](Object*) { return Dynamic(ScriptHost::STOP_RETURN); }, nullptr);
    b.staticVar<&ScriptHost::VERSION>("VERSION");
    // Assignment goes through the setter function, which also updates the registered hosts;
    // binding the variable directly would reach new hosts alone.
    b.staticProperty("defaultTypeCheck", +[](Object*) { return ScriptHost::defaultTypeCheck; },
                     +[](Object*, const Dynamic& v) { ScriptHost::set_defaultTypeCheck(v); });
    b.staticProperty("defaultDebug", +[](Object*) { return ScriptHost::defaultDebug; },
                     +[](Object*, const Dynamic& v) { ScriptHost::set_defaultDebug(v); });
    b.staticVar<&ScriptHost::globalVariables>("globalVariables");
    b.staticVar<&ScriptHost::global>("global");
    b.staticVar<&ScriptHost::IDCount>("IDCount");
    // Reading builds a new map, so a script that wants to change a define has to assign a whole
    // map back.
    b.staticProperty(
        "defines",
        +[](Object*) {
            if (!ScriptHost::defines) return Dynamic();
            auto map = runtime::makeMap(runtime::MapObj::Flavor::String);
            for (const auto& [k, v] : *ScriptHost::defines) map->set(Dynamic(k), Dynamic(v));
            return Dynamic(map);
        },
        +[](Object*, const Dynamic& v) {
            runtime::MapObj* map = v.mapPtr();
            if (!map) {
                // Leaves the defines unset, so the next host built reads the defines file or takes
                // the defaults again.
                ScriptHost::defines.reset();
                hscriptBase::Parser::defines = nullptr;
                return;
            }
            // The old defines are dropped, not merged. The parser's pointer is set again below,
            // since an earlier null assignment may have cleared it.
            ScriptHost::defines.emplace();
            for (const Dynamic& k : map->keys()) (*ScriptHost::defines)[runtime::toString(k)] = runtime::toString(map->get(k));
            hscriptBase::Parser::defines = &*ScriptHost::defines;
        });
    b.staticProperty<&ScriptHost::get_BlankReg>("BlankReg");
    b.staticMethod<&ScriptHost::get_BlankReg>("get_BlankReg");
    b.staticMethod<&ScriptHost::set_defaultDebug>("set_defaultDebug");
    b.staticMethod<&ScriptHost::set_defaultTypeCheck>("set_defaultTypeCheck");
    // Without the second argument the extensions are null and "hx" is used.
    b.staticMethod<&ScriptHost::listScripts>("listScripts", {Dynamic()});
}
