// The play screen's hook distribution to the running Lua and HScript scripts, and the
// publishing of script variables.
#include "lumenlua/LuaHookTarget.h"
#include "lumenlua/LuaUtils.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"
#include "tea/HScriptHookTarget.h"

namespace states {

using lumenlua::LuaHookTarget;
using lumenlua::LuaUtils;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;
using tea::HScriptHookTarget;

namespace {

Ref<ArrayObj> listOr(const Dynamic& v, std::vector<Dynamic> fallback) {
    if (auto* a = v.as<ArrayObj>()) return Ref<ArrayObj>(a);
    return runtime::makeArray(std::move(fallback));
}

// Excluded values match by value: markers by their text, numbers numerically.
bool among(const ArrayObj& values, const Dynamic& v) {
    for (const Dynamic& x : values.items)
        if (runtime::equals(x, v)) return true;
    return false;
}

bool named(const ArrayObj& names, const std::string& name) {
    for (const Dynamic& x : names.items)
        if (x.isString() && x.stringValue() == name) return true;
    return false;
}

bool is(const Dynamic& v, const std::string& marker) { return v.isString() && v.stringValue() == marker; }

}  // namespace

Dynamic PlayState::callOnScripts(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                                 const Dynamic& excludeValues) {
    const Dynamic argList(listOr(args, {}));
    const Dynamic names(listOr(exclusions, {}));
    const Dynamic values(listOr(excludeValues, {Dynamic(LuaUtils::Function_Continue)}));
    Dynamic answer = callOnLuas(funcToCall, argList, ignoreStops, names, values);
    if (answer.isNull() || among(*values.as<ArrayObj>(), answer)) answer = callOnHScript(funcToCall, argList, ignoreStops, names, values);
    return answer;
}

Dynamic PlayState::callOnLuas(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                              const Dynamic& excludeValues) {
    Dynamic answer(LuaUtils::Function_Continue);
    const Ref<ArrayObj> argList = listOr(args, {});
    const Ref<ArrayObj> names = listOr(exclusions, {});
    const Ref<ArrayObj> values = listOr(excludeValues, {Dynamic(LuaUtils::Function_Continue)});
    const Ref<ArrayObj> scripts = luaArray;  // a script may replace the field while we walk
    std::vector<Ref<LuaHookTarget>> closedScripts;
    // The length is read at every step: a script started by a hook gets the same hook.
    for (size_t i = 0; i < scripts->items.size(); ++i) {
        Ref<LuaHookTarget> script(scripts->items[i].as<LuaHookTarget>());
        if (!script) continue;
        if (script->closed) {
            closedScripts.push_back(script);
            continue;
        }
        if (named(*names, script->scriptName)) continue;
        const Dynamic value = script->call(funcToCall, argList);
        if ((is(value, LuaUtils::Function_StopLua) || is(value, LuaUtils::Function_StopAll)) && !among(*values, value) && !ignoreStops) {
            answer = value;
            break;
        }
        if (!value.isNull() && !among(*values, value)) answer = value;
        if (script->closed) closedScripts.push_back(script);
    }
    for (const Ref<LuaHookTarget>& gone : closedScripts) {
        auto& items = scripts->items;
        items.erase(std::remove_if(items.begin(), items.end(), [&](const Dynamic& d) { return d.objectPtr() == gone.get(); }), items.end());
    }
    return answer;
}

Dynamic PlayState::callOnHScript(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                                 const Dynamic& excludeValues) {
    Dynamic answer(LuaUtils::Function_Continue);
    const Ref<ArrayObj> argList = listOr(args, {});
    const Ref<ArrayObj> names = listOr(exclusions, {});
    // A copy: the caller's list (often one a script keeps) must not grow on every call.
    Ref<ArrayObj> values = runtime::makeArray(listOr(excludeValues, {})->items);
    values->items.emplace_back(LuaUtils::Function_Continue);

    const Ref<ArrayObj> scripts = hscriptArray;
    // Counted once: scripts started by a hook wait for the next one.
    const size_t count = scripts->items.size();
    for (size_t i = 0; i < count; ++i) {
        if (i >= scripts->items.size()) continue;
        Ref<HScriptHookTarget> script(scripts->items[i].as<HScriptHookTarget>());
        if (!script || !script->exists(funcToCall) || named(*names, script->origin)) continue;
        const Dynamic record = script->call(funcToCall, argList);
        if (!runtime::isTrue(play::field(record, "succeeded"))) {
            auto* exceptions = play::field(record, "exceptions").as<ArrayObj>();
            if (exceptions && !exceptions->items.empty() && !exceptions->items[0].isNull())
                addTextToDebug("ERROR (" + runtime::toString(play::field(record, "calledFunction")) + ") - " +
                                   play::firstLine(play::messageOf(exceptions->items[0])),
                               play::kErrorRed);
            continue;
        }
        const Dynamic value = play::field(record, "returnValue");
        if ((is(value, LuaUtils::Function_StopHScript) || is(value, LuaUtils::Function_StopAll)) && !among(*values, value) &&
            !ignoreStops) {
            answer = value;
            break;
        }
        if (!value.isNull() && !among(*values, value)) answer = value;
    }
    return answer;
}

void PlayState::setOnScripts(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    const Dynamic names(listOr(exclusions, {}));
    setOnLuas(variable, arg, names);
    setOnHScript(variable, arg, names);
}

void PlayState::setOnLuas(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    const Ref<ArrayObj> names = listOr(exclusions, {});
    const runtime::ArrayItems scripts = luaArray->items;
    for (const Dynamic& d : scripts)
        if (auto* script = d.as<LuaHookTarget>(); script && !named(*names, script->scriptName)) script->set(variable, arg);
}

void PlayState::setOnHScript(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    const Ref<ArrayObj> names = listOr(exclusions, {});
    const runtime::ArrayItems scripts = hscriptArray->items;
    for (const Dynamic& d : scripts) {
        auto* script = d.as<HScriptHookTarget>();
        if (!script || named(*names, script->origin)) continue;
        if (!named(*instancesExclude, variable)) instancesExclude->items.emplace_back(variable);
        script->set(variable, arg);
    }
}

}  // namespace states
