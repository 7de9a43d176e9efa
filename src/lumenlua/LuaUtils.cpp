#include "lumenlua/LuaUtils.h"

#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "runtime/Access.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;
using runtime::Symbol;

std::string LuaUtils::Function_Stop = markers::stop;
std::string LuaUtils::Function_Continue = markers::resume;
std::string LuaUtils::Function_StopLua = markers::stopLua;
std::string LuaUtils::Function_StopHScript = markers::stopHScript;
std::string LuaUtils::Function_StopAll = markers::stopAll;

namespace {

// The play screen's custom variables; a missing play screen is the null-access error.
runtime::MapObj* variables() {
    const Dynamic game = Dynamic(backend::PlaySession::host);
    if (game.isNull()) runtime::throwError("Null Object Reference");
    return runtime::getField(game, Symbol("variables")).mapPtr();
}

Dynamic readField(const Dynamic& o, const std::string& name) {
    Dynamic out;
    if (!o.isNull()) runtime::tryGetField(o, Symbol(name), out);
    return out;
}

// "2]" -> 2: the piece loses its last character and the rest reads as an integer.
int32_t indexOf(const std::string& piece) {
    return runtime::toInt(Dynamic(piece.substr(0, piece.empty() ? 0 : piece.size() - 1)));
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// The base of an indexed part: a custom variable of that name, else the object's field.
Dynamic indexBase(const Dynamic& instance, const std::string& name) {
    runtime::MapObj* vars = variables();
    if (vars && vars->exists(Dynamic(name))) return vars->get(Dynamic(name));
    return readField(instance, name);
}

Dynamic indexInto(const Dynamic& container, int32_t index) {
    if (container.isNull()) runtime::throwError("Null Object Reference");
    runtime::ArrayObj* a = container.arrayPtr();
    if (!a || index < 0 || static_cast<size_t>(index) >= a->items.size()) return Dynamic();
    return a->items[static_cast<size_t>(index)];
}

}  // namespace

Dynamic LuaUtils::getObjectDirectly(const std::string& objectName, bool allowTexts, bool allowMaps) {
    if (objectName == "game" || objectName == "instance" || objectName == "this") return Dynamic(backend::PlaySession::host);
    const Dynamic game = Dynamic(backend::PlaySession::host);
    if (!game.isNull()) {
        const Dynamic args[] = {Dynamic(objectName), Dynamic(allowTexts)};
        Dynamic found = runtime::callField(game, Symbol("getLuaObject"), args);
        if (!found.isNull()) return found;
    }
    return getVarInArray(getTargetInstance(), objectName, allowMaps);
}

Dynamic LuaUtils::getPropertyLoop(const runtime::Ref<runtime::ArrayObj>& split, bool checkForTextsToo, bool getProperty, bool allowMaps) {
    if (!split || split->items.empty()) return Dynamic();
    Dynamic obj = getObjectDirectly(runtime::toString(split->items[0]), checkForTextsToo);
    const size_t end = split->items.size() - (getProperty ? 1 : 0);
    for (size_t i = 1; i < end; ++i) obj = getVarInArray(obj, runtime::toString(split->items[i]), allowMaps);
    return obj;
}

Dynamic LuaUtils::getVarInArray(const Dynamic& instance, const std::string& variable, bool allowMaps) {
    const std::vector<std::string> pieces = split(variable, '[');
    if (pieces.size() > 1) {
        Dynamic value = indexBase(instance, pieces[0]);
        for (size_t i = 1; i < pieces.size(); ++i) value = indexInto(value, indexOf(pieces[i]));
        return value;
    }
    if (allowMaps && isMap(instance)) {
        const Dynamic key(variable);
        return runtime::callField(instance, Symbol("get"), runtime::Args(&key, 1));
    }
    runtime::MapObj* vars = variables();
    if (vars && vars->exists(Dynamic(variable))) {
        Dynamic v = vars->get(Dynamic(variable));
        if (!v.isNull()) return v;
    }
    return readField(instance, variable);
}

Dynamic LuaUtils::setVarInArray(const Dynamic& instance, const std::string& variable, const Dynamic& value, bool allowMaps) {
    const std::vector<std::string> pieces = split(variable, '[');
    if (pieces.size() > 1) {
        Dynamic container = indexBase(instance, pieces[0]);
        for (size_t i = 1; i < pieces.size(); ++i) {
            const int32_t index = indexOf(pieces[i]);
            if (i + 1 < pieces.size()) {
                container = indexInto(container, index);
                continue;
            }
            if (container.isNull()) runtime::throwError("Null Object Reference");
            runtime::ArrayObj* a = container.arrayPtr();
            if (a && index >= 0) {
                if (static_cast<size_t>(index) >= a->items.size()) a->items.resize(static_cast<size_t>(index) + 1);
                a->items[static_cast<size_t>(index)] = value;
            }
        }
        return container;
    }
    if (allowMaps && isMap(instance)) {
        const Dynamic args[] = {Dynamic(variable), value};
        runtime::callField(instance, Symbol("set"), args);
        return value;
    }
    runtime::MapObj* vars = variables();
    if (vars && vars->exists(Dynamic(variable))) {
        vars->set(Dynamic(variable), value);
        return value;
    }
    if (!instance.isNull()) runtime::setField(instance, Symbol(variable), value);
    return value;
}

bool LuaUtils::isMap(const Dynamic& variable) {
    if (variable.isNull()) runtime::throwError("Null Object Reference");
    return !readField(variable, "exists").isNull() && !readField(variable, "keyValueIterator").isNull();
}

Dynamic LuaUtils::getTargetInstance() {
    const Dynamic game = Dynamic(backend::PlaySession::host);
    if (game.isNull()) runtime::throwError("Null Object Reference");
    if (runtime::isTrue(readField(game, "isDead"))) {
        if (const runtime::ClassInfo* over = runtime::Registry::findClass("substates.GameOverSubstate"))
            return readField(Dynamic(over), "instance");
    }
    return game;
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::LuaUtils, "lumenlua.LuaUtils", void) {
    using lumenlua::LuaUtils;
    b.staticVar<&LuaUtils::Function_Stop>("Function_Stop");
    b.staticVar<&LuaUtils::Function_Continue>("Function_Continue");
    b.staticVar<&LuaUtils::Function_StopLua>("Function_StopLua");
    b.staticVar<&LuaUtils::Function_StopHScript>("Function_StopHScript");
    b.staticVar<&LuaUtils::Function_StopAll>("Function_StopAll");
    b.staticMethod<&LuaUtils::getObjectDirectly>("getObjectDirectly", {true, false});
    b.staticMethod<&LuaUtils::getPropertyLoop>("getPropertyLoop", {true, true, false});
    b.staticMethod<&LuaUtils::getVarInArray>("getVarInArray", {false});
    b.staticMethod<&LuaUtils::setVarInArray>("setVarInArray", {false});
    b.staticMethod<&LuaUtils::isMap>("isMap");
    b.staticMethod<&LuaUtils::getTargetInstance>("getTargetInstance");
}
