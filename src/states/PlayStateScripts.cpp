// The play screen's hook distribution to the running Lua and HScript scripts, and the
// publishing of script variables.
#include "lumenlua/LuaHookTarget.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/HookName.h"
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

// Hands back the very array it was given, not a copy, so scripts called with it share one argument
// list. Null or any other type gives a new array of the fallback.
Ref<ArrayObj> listOr(const Dynamic& v, std::vector<Dynamic> fallback) {
    if (auto* a = v.as<ArrayObj>()) return Ref<ArrayObj>(a);
    return runtime::makeArray(std::move(fallback));
}

// Identity or equality is enough; identity is tried first as the cheaper test for counted values.
bool inList(const ArrayObj& values, const Dynamic& v) {
    for (const Dynamic& x : values.items)
        if ((x.counted() && x.same(v)) || runtime::equals(x, v)) return true;
    return false;
}

// Excluded values match by value: markers by their text, numbers numerically. An answer is
// nearly always the continue marker itself, told by identity before any text is compared
// (inline: every script's answer of every hook comes here).
// No list means Function_Continue alone.
inline bool excluded(const ArrayObj* values, const Dynamic& v, const Dynamic& resume) {
    if (!values) return v.same(resume) || runtime::equals(resume, v);
    return inList(*values, v);
}

// Only string entries can match, and a missing list names nobody.
bool named(const ArrayObj* names, const std::string& name) {
    if (!names) return false;
    for (const Dynamic& x : names->items)
        if (x.isString() && x.stringValue() == name) return true;
    return false;
}

bool is(const Dynamic& v, const std::string& marker) { return v.isString() && v.stringValue() == marker; }

}  // namespace

// Lua scripts go first. The HScript ones get the hook only if the Lua answer is null or an
// excluded value, which by default means the continue marker; any other Lua answer is returned at
// once.
Dynamic PlayState::callOnScripts(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                                 const Dynamic& excludeValues) {
    // Made into an array once, so both kinds of script receive the same one.
    const Dynamic argList(listOr(args, {}));
    Dynamic answer = callOnLuas(funcToCall, argList, ignoreStops, exclusions, excludeValues);
    if (answer.isNull() || excluded(excludeValues.as<ArrayObj>(), answer, LuaUtils::continueMarker()))
        answer = callOnHScript(funcToCall, argList, ignoreStops, exclusions, excludeValues);
    return answer;
}

// The last answer that is not excluded wins, and the continue marker is returned when there is
// none. Scripts that have closed are left out and removed from the list after the walk.
Dynamic PlayState::callOnLuas(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                              const Dynamic& excludeValues) {
    const Dynamic& resume = LuaUtils::continueMarker();
    Dynamic answer(resume);
    std::optional<runtime::HookName> spare;
    const runtime::HookName& hook = runtime::HookName::of(funcToCall, spare);
    const Ref<ArrayObj> argList = listOr(args, {});
    const ArrayObj* names = exclusions.as<ArrayObj>();
    const ArrayObj* values = excludeValues.as<ArrayObj>();
    const Ref<ArrayObj> scripts = luaArray;  // a script may replace the field while we walk
    std::vector<Ref<LuaHookTarget>> closedScripts;
    // The length is read at every step: a script started by a hook gets the same hook.
    for (size_t i = 0; i < scripts->items.size(); ++i) {
        // The reference keeps the script alive during its own hook, even if that hook takes it off
        // the list.
        Ref<LuaHookTarget> script(luaTargets_.at(*scripts, i));
        if (!script) continue;
        // Tested before the exclusions, so a closed script is removed even when the caller
        // excludes its name.
        if (script->closed) {
            closedScripts.push_back(script);
            continue;
        }
        if (named(names, script->scriptName)) continue;
        const Dynamic answered = script->callHook(hook, argList);
        // No answer counts as continue. When the caller gives its own list without the continue
        // marker, continue is an ordinary answer here and may replace an earlier one;
        // callOnHScript differs, as it always excludes the marker.
        const Dynamic& value = answered.isNull() ? resume : answered;
        if (!excluded(values, value, resume)) {
            answer = value;
            // The answer is stored before the break, so the caller receives the stop marker
            // itself. With ignoreStops the marker is still stored, but the later scripts run too
            // and may replace it.
            if ((is(value, LuaUtils::Function_StopLua) || is(value, LuaUtils::Function_StopAll)) && !ignoreStops) break;
        }
        // A script may close during the hook it has just run, so the state is read again.
        if (script->closed) closedScripts.push_back(script);
    }
    // Removal waits until the walk is over, because erasing inside it would shift the indexes and
    // skip a script.
    for (const Ref<LuaHookTarget>& gone : closedScripts) {
        auto& items = scripts->items;
        items.erase(std::remove_if(items.begin(), items.end(), [&](const Dynamic& d) { return d.objectPtr() == gone.get(); }), items.end());
    }
    // Uses the field and not the local list, since a hook may have put another array there.
    luaTargets_.keep(luaArray->items.size());
    return answer;
}

// Works like callOnLuas, with three differences: scripts started by the hook are not called in the
// same walk, failures are shown on screen here, and the stop marker for this kind is
// Function_StopHScript.
Dynamic PlayState::callOnHScript(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                                 const Dynamic& excludeValues) {
    const Dynamic& resume = LuaUtils::continueMarker();
    Dynamic answer(resume);
    std::optional<runtime::HookName> spare;
    const runtime::HookName& hook = runtime::HookName::of(funcToCall, spare);
    const Ref<ArrayObj> argList = listOr(args, {});
    const ArrayObj* names = exclusions.as<ArrayObj>();
    // Function_Continue is excluded on top of the caller's values.
    const ArrayObj* values = excludeValues.as<ArrayObj>();
    const auto isExcluded = [&](const Dynamic& v) { return excluded(nullptr, v, resume) || (values && excluded(values, v, resume)); };

    const Ref<ArrayObj> scripts = hscriptArray;
    // Counted once: scripts started by a hook wait for the next one.
    const size_t count = scripts->items.size();
    for (size_t i = 0; i < count; ++i) {
        // A hook may remove scripts, so the count taken at the start can point past the end.
        if (i >= scripts->items.size()) continue;
        Ref<HScriptHookTarget> script(hscriptTargets_.at(*scripts, i));
        if (!script || named(names, script->origin)) continue;
        const HScriptHookTarget::HookAnswer called = script->callHook(hook, argList);
        // A script without this function has no say in the answer.
        if (called.outcome == HScriptHookTarget::HookAnswer::Outcome::Missing) continue;
        // A failing script does not end the walk: its error is shown if it has one, and the next
        // script gets the hook.
        if (called.outcome == HScriptHookTarget::HookAnswer::Outcome::Failed) {
            if (!called.value.isNull())
                addTextToDebug(play::errorLine(funcToCall, play::messageOf(called.value)), play::kErrorRed);
            continue;
        }
        const Dynamic& value = called.value;
        if (!value.isNull() && !isExcluded(value)) {
            answer = value;
            if ((is(value, LuaUtils::Function_StopHScript) || is(value, LuaUtils::Function_StopAll)) && !ignoreStops) break;
        }
    }
    hscriptTargets_.keep(hscriptArray->items.size());
    return answer;
}

// One exclusion list serves both kinds: it is compared with scriptName for Lua scripts and with
// origin for HScript ones.
void PlayState::setOnScripts(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    setOnLuas(variable, arg, exclusions);
    setOnHScript(variable, arg, exclusions);
}

void PlayState::setOnLuas(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    const ArrayObj* names = exclusions.as<ArrayObj>();
    // Walks a copy of the items, so a change to the list while variables are being set does not
    // disturb the loop.
    const runtime::ArrayItems scripts = luaArray->items;
    for (const Dynamic& d : scripts)
        if (auto* script = d.as<LuaHookTarget>(); script && !named(names, script->scriptName)) script->set(variable, arg);
}

void PlayState::setOnHScript(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    const ArrayObj* names = exclusions.as<ArrayObj>();
    const runtime::ArrayItems scripts = hscriptArray->items;
    for (const Dynamic& d : scripts) {
        auto* script = d.as<HScriptHookTarget>();
        if (!script || named(names, script->origin)) continue;
        // The name is entered once, however many scripts receive the variable, and only if at
        // least one HScript script does.
        if (!named(instancesExclude.get(), variable)) instancesExclude->items.emplace_back(variable);
        script->set(variable, arg);
    }
}

}  // namespace states
