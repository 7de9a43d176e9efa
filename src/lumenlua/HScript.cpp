// The game's script host: construction, presets, the Lua bridge's entry points and functions.
#include "lumenlua/HScript.h"

#include "backend/ByClassName.h"
#include "backend/Mods.h"
#include "flixel/FlxG.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/Reflect.h"
#include "runtime/ScriptMemory.h"
#include "runtime/Registry.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlayState.h"
#include "states/ScriptErrorText.h"
#include "tea/backend/ScriptHostException.h"
#include "tea/backend/ScriptHostGlobalMap.h"

namespace lumenlua {

using runtime::Args;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;
using tea::backend::ScriptHostException;

namespace {

// The game and framework classes under the names scripts know them by.
const std::pair<const char*, const char*> kPresetClasses[] = {
    {"FlxG", "flixel.FlxG"},
    {"FlxMath", "flixel.math.FlxMath"},
    {"FlxSprite", "flixel.FlxSprite"},
    {"FlxCamera", "flixel.FlxCamera"},
    {"LumenCamera", "backend.LumenCamera"},
    {"FlxTimer", "flixel.util.FlxTimer"},
    {"FlxTween", "flixel.tweens.FlxTween"},
    {"FlxEase", "flixel.tweens.FlxEase"},
    {"FlxColor", "lumenlua.CustomFlxColor"},
    {"Countdown", "backend.Countdown"},
    {"PlayState", "states.PlayState"},
    {"Paths", "backend.Paths"},
    {"Conductor", "backend.Conductor"},
    {"ClientPrefs", "backend.ClientPrefs"},
    {"Character", "objects.Character"},
    {"Alphabet", "objects.Alphabet"},
    {"Note", "objects.Note"},
    {"CustomSubstate", "lumenlua.CustomSubstate"},
    {"FlxRuntimeShader", "flixel.addons.display.FlxRuntimeShader"},
    {"ShaderFilter", "openfl.filters.ShaderFilter"},
    {"StringTools", "StringTools"},
    {"AtlasSprite", "animatlas.AtlasSprite"},
};

Dynamic arg(Args a, size_t i) { return i < a.size() ? a[i] : Dynamic(); }

std::vector<std::string> splitSlash(const std::string& path) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1) parts.push_back(path.substr(from, slash - from));
    parts.push_back(path.substr(from));
    return parts;
}

bool isRunningMod(const std::string& folder) {
    if (folder == backend::Mods::currentModDirectory) return true;
    for (const Dynamic& global : backend::Mods::globalMods->items)
        if (runtime::toString(global) == folder) return true;
    return false;
}

std::string errorText(const Dynamic& exception) { return ScriptHostException::messageOf(exception); }

Ref<HScript> hscriptOf(ZestroLua& funk) { return Ref<HScript>(funk.hscript.as<HScript>()); }

}  // namespace

HScript::HScript(const Dynamic& parent, const std::string& file, const Dynamic& bring) {
    varsToBring = bring;
    construct(file, false, false);
    parentLua = Ref<ZestroLua>(parent.as<ZestroLua>());
    if (parentLua) {
        origin = parentLua->scriptName;
        modFolder = parentLua->modFolder;
    }
    if (!scriptFile.empty()) {
        origin = scriptFile;
        const std::vector<std::string> parts = splitSlash(scriptFile);
        if (parts.size() > 1 && parts[0] + "/" == "mods/" && isRunningMod(parts[1])) modFolder = parts[1];
    }
    try {
        preset();
    } catch (...) {
        // The object never comes into being: the registry must not keep it.
        dropRegistryEntries();
        throw;
    }
    execute();
}

Dynamic HScript::classNamed(const std::string& fullName, bool enums) {
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(fullName)) return Dynamic(c);
    if (const runtime::EnumInfo* e = runtime::Registry::findEnum(fullName); e && enums) return Dynamic(e);
    return Dynamic();
}

void HScript::presetClasses() {
    // A class this build lacks is left out, as setClassString leaves out a path it cannot find.
    for (const auto& [name, path] : kPresetClasses)
        if (Dynamic cls = classNamed(path, true); !cls.isNull()) setVariable(Dynamic(name), cls);
}

void HScript::presetVariables() {
    const Dynamic game(flixel::FlxG::state());
    setVariable(Dynamic("parentLua"), Dynamic(parentLua));
    setVariable(Dynamic("this"), Dynamic(this));
    setVariable(Dynamic("game"), game);
    setVariable(Dynamic("buildTarget"), Dynamic(LuaUtils::getBuildTarget()));
    setVariable(Dynamic("customSubstate"), backend::byname::staticOf("lumenlua.CustomSubstate", "instance"));
    setVariable(Dynamic("customSubstateName"), backend::byname::staticOf("lumenlua.CustomSubstate", "name"));
    setVariable(Dynamic("Function_Stop"), Dynamic(LuaUtils::Function_Stop));
    setVariable(Dynamic("Function_Continue"), Dynamic(LuaUtils::Function_Continue));
    setVariable(Dynamic("Function_StopLua"), Dynamic(LuaUtils::Function_StopLua));
    setVariable(Dynamic("Function_StopHScript"), Dynamic(LuaUtils::Function_StopHScript));
    setVariable(Dynamic("Function_StopAll"), Dynamic(LuaUtils::Function_StopAll));
    for (const char* operation : {"add", "insert", "remove"})
        setVariable(Dynamic(operation), game.isNull() ? Dynamic() : runtime::getField(game, operation));

    states::PlayState* play = states::PlayState::instance.get();
    if (play && game.objectPtr() == play) {
        const Dynamic screen(play);
        for (const char* operation : {"addBehindGF", "addBehindDad", "addBehindBF"})
            setVariable(Dynamic(operation), runtime::getField(screen, operation));
        setSpecialObject(screen, false, Dynamic(play->instancesExclude));
    }
}

void HScript::preset() {
    ScriptHost::preset();
    presetClasses();
    presetHelpers();
    presetVariables();
    if (!varsToBring.isNull()) {
        const Dynamic bring = std::exchange(varsToBring, Dynamic());
        const Ref<ArrayObj> fields = runtime::Reflect::fields(bring);
        for (const Dynamic& field : fields->items) {
            const std::string name = runtime::StringTools::trim(runtime::toString(field));
            setVariable(Dynamic(name), runtime::Reflect::field(bring, name));
        }
    }
}

void HScript::destroy() {
    origin.clear();
    parentLua = nullptr;
    ScriptHost::destroy();
}

void HScript::debugLine(const std::string& text, int32_t color) {
    if (!states::PlayState::instance) runtime::throwError("Null Object Reference");
    states::PlayState::instance->addTextToDebug(text, color);
}

void HScript::reportUncaught(const std::string& function, const std::exception& error) {
    if (!states::PlayState::showUncaughtError(function, errorText(ScriptHostException::fromCaught(error))))
        ScriptHost::reportUncaught(function, error);
}

Dynamic HScript::executeCode(const Dynamic& funcToRun, const Dynamic& funcArgs) {
    if (funcToRun.isNull()) return Dynamic();
    const std::string name = runtime::toString(funcToRun);
    if (!exists(name)) {
        ZestroLua::luaTrace(origin + " - No HScript function named: " + name, false, false, kRed);
        return Dynamic();
    }
    const Dynamic record = callFunction(funcToRun, funcArgs);
    if (runtime::isTrue(runtime::getField(record, Symbol("succeeded")))) return record;
    const ArrayObj* exceptions = runtime::getField(record, Symbol("exceptions")).arrayPtr();
    if (exceptions && !exceptions->items.empty() && !exceptions->items[0].isNull()) {
        const std::string message = errorText(exceptions->items[0]);
        if (parentLua)
            ZestroLua::luaTrace(origin + ": " + parentLua->lastCalledFunction() + " - " + message, false, false, kRed);
        else
            debugLine(origin + " - " + message, kRed);
    }
    return Dynamic();
}

Dynamic HScript::executeFunction(const Dynamic& funcToRun, const Dynamic& funcArgs) {
    if (funcToRun.isNull()) return Dynamic();
    return callFunction(funcToRun, funcArgs);
}

void HScript::initHaxeModule(ZestroLua& parent) {
    if (!parent.hscript.isNull()) return;
    LUMEN_LOG("initialized tea interp for: " + parent.scriptName);
    const runtime::ScriptMemory::Charging asParent(parent.lua ? parent.lua->memoryAccount() : runtime::ScriptMemory::current());  // one script, one account
    parent.hscript = Dynamic(runtime::make<HScript>(Dynamic(&parent), "", Dynamic()));
}

void HScript::initHaxeModuleCode(ZestroLua& parent, const std::string& code, const Dynamic& bring) {
    Ref<HScript> script = hscriptOf(parent);
    if (!script) {
        LUMEN_LOG("initialized tea interp for: " + parent.scriptName);
        const runtime::ScriptMemory::Charging asParent(parent.lua ? parent.lua->memoryAccount() : runtime::ScriptMemory::current());  // one script, one account
        script = runtime::make<HScript>(Dynamic(&parent), code, bring);
        parent.hscript = Dynamic(script);
    } else {
        script->doString(code);
    }
    // The first text is read by the constructor: it fails as loudly as every later one.
    if (!script->parsingException.isNull())
        debugLine("ERROR ON LOADING (" + script->origin + "): " + errorText(script->parsingException), kRed);
}

void HScript::implement(ZestroLua& funk) {
    ZestroLua* self = &funk;  // the callbacks live in funk's own map and go with it
    funk.addLocalCallback("runHaxeCode", Dynamic(runtime::makeFunction([self](Args a) -> Dynamic {
        initHaxeModuleCode(*self, runtime::toString(arg(a, 0)), arg(a, 1));
        Ref<HScript> script = hscriptOf(*self);
        if (!script) return Dynamic();
        const Dynamic funcArgs = arg(a, 3).isArray() ? arg(a, 3) : Dynamic();
        const Dynamic record = script->executeCode(arg(a, 2), funcArgs);
        if (!record.isNull()) {
            const Dynamic value = runtime::getField(record, Symbol("returnValue"));
            // Only values Lua has a form of go back: Bool, Int, Float, text and lists.
            const bool plain = value.isNull() || value.isBool() || value.isNumber() || value.isString() || value.isArray();
            return plain ? value : Dynamic();
        }
        return script->returnValue;
    })));
    funk.addLocalCallback("runHaxeFunction", Dynamic(runtime::makeFunction([self](Args a) -> Dynamic {
        Ref<HScript> script = hscriptOf(*self);
        if (!script || arg(a, 0).isNull()) runtime::throwError("Null Object Reference");
        const Dynamic funcArgs = arg(a, 1).isArray() ? arg(a, 1) : Dynamic();
        const Dynamic record = script->executeFunction(arg(a, 0), funcArgs);
        if (runtime::isTrue(runtime::getField(record, Symbol("succeeded")))) return runtime::getField(record, Symbol("returnValue"));
        const ArrayObj* exceptions = runtime::getField(record, Symbol("exceptions")).arrayPtr();
        if (exceptions && !exceptions->items.empty() && !exceptions->items[0].isNull())
            ZestroLua::luaTrace(states::play::errorLine(script->origin + ": " + runtime::toString(runtime::getField(record, Symbol("calledFunction"))),
                                                        errorText(exceptions->items[0])),
                                false, false, kRed);
        return Dynamic();
    })));
    funk.addLocalCallback("addHaxeLibrary", Dynamic(runtime::makeFunction([self](Args a) -> Dynamic {
        const std::string libName = arg(a, 0).isNull() ? "" : runtime::toString(arg(a, 0));
        const std::string libPackage = arg(a, 1).isNull() ? "" : runtime::toString(arg(a, 1));
        Ref<HScript> script = hscriptOf(*self);
        try {
            const Dynamic lib = classNamed(libPackage.empty() ? libName : libPackage + "." + libName, true);
            if (lib.isNull()) return Dynamic();
            tea::backend::ScriptHostTypedGlobalMap::set(*tea::ScriptHost::globalVariables, Dynamic(libName), lib);
            if (script) script->setVariable(Dynamic(libName), lib);
        } catch (const std::exception& e) {
            ZestroLua::luaTrace((script ? script->origin : std::string()) + ":" + self->lastCalledFunction() + " - " + e.what(), false, false, kRed);
        }
        return Dynamic();
    })));
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::HScript, "lumenlua.HScript", tea::ScriptHost) {
    using lumenlua::HScript;
    using lumenlua::ZestroLua;
    using runtime::Args;
    using runtime::Dynamic;
    using runtime::Object;
    b.constructor(
        +[](Args a) -> runtime::Ref<Object> {
            return runtime::make<HScript>(a[0], a[1].isNull() ? std::string() : runtime::toString(a[1]), a[2]);
        },
        0, 3, {Dynamic(), Dynamic(""), Dynamic()});
    b.var<&HScript::modFolder>("modFolder");
    b.property(
        "parentLua", +[](Object* o) { return Dynamic(static_cast<HScript*>(o)->parentLua); },
        +[](Object* o, const Dynamic& v) { static_cast<HScript*>(o)->parentLua = runtime::Ref<ZestroLua>(v.as<ZestroLua>()); });
    b.property(
        "origin", +[](Object* o) { auto* h = static_cast<HScript*>(o); return h->_destroyed ? Dynamic() : Dynamic(h->origin); },
        +[](Object* o, const Dynamic& v) { static_cast<HScript*>(o)->origin = v.isNull() ? "" : runtime::toString(v); });
    b.var<&HScript::varsToBring>("varsToBring");
    b.method<&HScript::executeCode>("executeCode", {Dynamic(), Dynamic()});
    b.method<&HScript::executeFunction>("executeFunction", {Dynamic(), Dynamic()});
    b.method<&HScript::preset>("preset");
    b.method<&HScript::destroy>("destroy");
    b.staticMethod("implement", +[](Object*, Args a) {
        auto* funk = a[0].as<ZestroLua>();
        if (!funk) runtime::throwError("Null Object Reference");
        HScript::implement(*funk);
        return Dynamic();
    }, 1, 1);
    b.staticMethod("initHaxeModule", +[](Object*, Args a) {
        auto* parent = a[0].as<ZestroLua>();
        if (!parent) runtime::throwError("Null Object Reference");
        HScript::initHaxeModule(*parent);
        return Dynamic();
    }, 1, 1);
    b.staticMethod("initHaxeModuleCode", +[](Object*, Args a) {
        auto* parent = a[0].as<ZestroLua>();
        if (!parent) runtime::throwError("Null Object Reference");
        HScript::initHaxeModuleCode(*parent, runtime::toString(a[1]), a[2]);
        return Dynamic();
    }, 2, 3, {Dynamic()});
}
