/*
 * Binds the Lua functions that reach game objects through dotted names. A path is split at its
 * dots, everything before the last part is walked to an owner, and LuaUtils reads or writes the
 * last part on that owner. Groups and arrays are found by path and then indexed. Method calls
 * first pass their arguments through parseInstances, which swaps instance markers for objects, and
 * then go to callMethodFromObject. createInstance and addInstance share the play screen's
 * variables map: an object must be stored there under its name before it can be placed on a
 * screen.
 */
#include "lumenlua/ReflectionFunctions.h"

#include <algorithm>

#include "backend/ByClassName.h"
#include "flixel/group/FlxTypedGroup.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/Type.h"
#include "runtime/Values.h"

namespace lumenlua {

using flixel::group::FlxTypedGroup;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

// parseInstances takes the first double colon in an argument as the end of this prefix, so the
// text must not contain one itself.
std::string ReflectionFunctions::instanceStr = "##LUMENLUA_STRINGTOOBJ";

namespace {

constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);

void complain(const std::string& line) { ZestroLua::luaTrace(line, false, false, kRed); }

Ref<runtime::ArrayObj> pathParts(const std::string& path) {
    auto parts = runtime::makeArray();
    for (const std::string& part : runtime::StringTools::splitOn(path, '.')) parts->push(Dynamic(part));
    return parts;
}

std::string partAt(const Ref<runtime::ArrayObj>& parts, size_t i) { return runtime::toString(parts->items[i]); }

// A class by its full dotted name, null when the registry has none.
Dynamic classNamed(const std::string& name) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(name);
    return c ? Dynamic(c) : Dynamic();
}

// A plain field read: no custom variables, no brackets; null for a missing field.
Dynamic plainField(const Dynamic& object, const std::string& name) {
    Dynamic out;
    if (!object.isNull()) runtime::tryGetField(object, name, out);
    return out;
}

runtime::MapObj& variables() {
    runtime::MapObj* vars = runtime::getField(binding::playScreen(), Symbol("variables")).mapPtr();
    if (!vars) runtime::throwError("Null Object Reference");
    return *vars;
}

// Each part of the dotted path, blanks trimmed, read with the property-path rules.
Dynamic walk(Dynamic value, const std::string& path) {
    for (const std::string& part : runtime::StringTools::splitOn(path, '.')) value = LuaUtils::getVarInArray(value, runtime::StringTools::trim(part));
    return value;
}

// ---- paths ----

Dynamic getProperty(const LuaFunctionArgs& a) {
    const std::string path = a.text(0, "null");
    const bool maps = a.flag(1);
    const auto parts = pathParts(path);
    // A single name has no owner to walk to, so it is read straight from the target instance. For
    // boyfriend.scale.x the call below finds the scale object first, and x is then read from it.
    if (parts->items.size() < 2) return LuaUtils::getVarInArray(LuaUtils::getTargetInstance(), path, maps);
    return LuaUtils::getVarInArray(LuaUtils::getPropertyLoop(parts, true, true, maps), partAt(parts, parts->items.size() - 1), maps);
}

Dynamic setProperty(const LuaFunctionArgs& a) {
    const std::string path = a.text(0, "null");
    const bool maps = a.flag(2);
    const auto parts = pathParts(path);
    if (parts->items.size() < 2) LuaUtils::setVarInArray(LuaUtils::getTargetInstance(), path, a.value(1), maps);
    else LuaUtils::setVarInArray(LuaUtils::getPropertyLoop(parts, true, true, maps), partAt(parts, parts->items.size() - 1), a.value(1), maps);
    return Dynamic(true);
}

// The owner of the path's last part among the class's statics (the class for a one-part path).
Dynamic staticOwner(const Dynamic& c, const Ref<runtime::ArrayObj>& parts, bool maps) {
    Dynamic owner = c;
    // The loop stops one part short: for a.b.c it reads a, then b, and leaves c to the caller.
    // Writing the bound as i + 1 avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < parts->items.size(); ++i) owner = LuaUtils::getVarInArray(owner, partAt(parts, i), maps);
    return owner;
}

Dynamic getPropertyFromClass(const LuaFunctionArgs& a) {
    const std::string name = a.text(0, "null");
    const Dynamic c = classNamed(name);
    if (c.isNull()) {
        complain("getPropertyFromClass: Class " + name + " not found");
        return Dynamic();
    }
    const bool maps = a.flag(2);
    const auto parts = pathParts(a.text(1, "null"));
    return LuaUtils::getVarInArray(staticOwner(c, parts, maps), partAt(parts, parts->items.size() - 1), maps);
}

Dynamic setPropertyFromClass(const LuaFunctionArgs& a) {
    const std::string name = a.text(0, "null");
    const Dynamic c = classNamed(name);
    if (c.isNull()) {
        complain("setPropertyFromClass: Class " + name + " not found");
        return Dynamic();
    }
    const bool maps = a.flag(3);
    const auto parts = pathParts(a.text(1, "null"));
    LuaUtils::setVarInArray(staticOwner(c, parts, maps), partAt(parts, parts->items.size() - 1), a.value(2), maps);
    // Gives back the written value, where setProperty gives true.
    return a.value(2);
}

// ---- groups ----

// The container a group path names: the whole path's value, or a plain field of the screen.
Dynamic groupContainer(const std::string& path, bool maps) {
    const auto parts = pathParts(path);
    if (parts->items.size() >= 2) return LuaUtils::getPropertyLoop(parts, true, false, maps);
    // A one-part name is read as a plain field, so a container kept only among the custom
    // variables is not found this way.
    return plainField(LuaUtils::getTargetInstance(), path);
}

Dynamic memberAt(const FlxTypedGroup& group, int32_t index) {
    // An index outside the members gives null instead of an error. The negative test has to come
    // before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= group.members.size()) return Dynamic();
    return Dynamic(group.members[static_cast<size_t>(index)]);
}

// An array's element; null for anything else, or outside it. A null container is an error.
Dynamic elementAt(const Dynamic& container, int32_t index) {
    if (container.isNull()) runtime::throwError("Null Object Reference");
    const runtime::ArrayObj* list = container.arrayPtr();
    return list ? list->get(index) : Dynamic();
}

Dynamic getPropertyFromGroup(const LuaFunctionArgs& a) {
    const std::string path = a.text(0, "null");
    const int32_t index = a.whole(1);
    const Dynamic& field = a.value(2);
    const bool maps = a.flag(3);
    const Dynamic container = groupContainer(path, maps);
    // A group's member goes on to getGroupStuff even when it is null; the message below is only
    // for arrays and other containers.
    if (const auto* group = container.as<FlxTypedGroup>()) return LuaUtils::getGroupStuff(memberAt(*group, index), runtime::toString(field), maps);
    const Dynamic element = elementAt(container, index);
    if (element.isNull()) {
        complain("getPropertyFromGroup: Object #" + std::to_string(index) + " from group: " + path + " doesn't exist!");
        return Dynamic();
    }
    // A whole Lua number of the small-integer kind indexes a nested array.
    if (field.isInt()) return elementAt(element, field.intValue());
    return LuaUtils::getGroupStuff(element, runtime::toString(field), maps);
}

Dynamic setPropertyFromGroup(const LuaFunctionArgs& a) {
    const int32_t index = a.whole(1);
    const Dynamic& field = a.value(2);
    const Dynamic& value = a.value(3);
    const bool maps = a.flag(4);
    const Dynamic container = groupContainer(a.text(0, "null"), maps);
    if (const auto* group = container.as<FlxTypedGroup>()) return LuaUtils::setGroupStuff(memberAt(*group, index), runtime::toString(field), value, maps);
    const Dynamic element = elementAt(container, index);
    // Writing to an element that is not there is silent, while getPropertyFromGroup traces a
    // message for the same case.
    if (element.isNull()) return value;
    if (!field.isInt()) return LuaUtils::setGroupStuff(element, runtime::toString(field), value, maps);
    if (runtime::ArrayObj* nested = element.arrayPtr()) nested->set(field.intValue(), value);
    return value;
}

void removeFromGroup(const LuaFunctionArgs& a) {
    const int32_t index = a.whole(1);
    const bool keep = a.flag(2);
    const Dynamic container = plainField(LuaUtils::getTargetInstance(), a.text(0, "null"));
    if (auto* group = container.as<FlxTypedGroup>()) {
        // This reference keeps the member alive once the group has let go of it, so that destroy
        // below still has an object to work on.
        const Ref<flixel::FlxBasic> member(memberAt(*group, index).as<flixel::FlxBasic>());
        if (!keep) {
            if (!member) runtime::throwError("Null Object Reference");
            member->kill();
        }
        // The true splices the slot out, so later members move down one index. A script that
        // removes several members by index has to go from the highest to the lowest, or it skips
        // some.
        group->remove(member, true);
        if (!keep) member->destroy();
        return;
    }
    // Other containers remove by value: the element at the index is looked up first and then
    // handed to the container's own remove.
    const Dynamic element = elementAt(container, index);
    runtime::callField(container, Symbol("remove"), runtime::Args(&element, 1));
}

// ---- calls and instances ----

Ref<runtime::ArrayObj> argumentList(const LuaFunctionArgs& a, size_t i) {
    const auto list = a.list(i);
    return list ? list : runtime::makeArray();
}

bool createInstance(const LuaFunctionArgs& a) {
    std::string name = runtime::StringTools::trim(a.text(0, "null"));
    // Property paths are split at dots, so a name with dots could not be reached by one. They are
    // dropped: my.sprite is stored as mysprite, and addInstance must be given that stored form.
    name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
    // The name is checked before anything is constructed, so a taken name runs no constructor.
    if (variables().exists(Dynamic(name))) {
        complain("createInstance: Variable " + name + " is already being used and cannot be replaced!");
        return false;
    }
    const std::string className = a.text(1, "null");
    const Dynamic c = classNamed(className);
    if (c.isNull()) {
        complain("createInstance: Class " + className + " not found");
        return false;
    }
    // Arguments the constructor refuses make nothing, like a constructor that gives nothing.
    Dynamic made;
    try {
        made = runtime::Type::createInstance(c, argumentList(a, 2));
    } catch (const std::exception&) {
        made = Dynamic();
    }
    if (made.isNull()) {
        complain("createInstance: Failed to create " + name + ", arguments are possibly wrong.");
        return false;
    }
    variables().set(Dynamic(name), made);
    return true;
}

int32_t positionIn(const Dynamic& screen, const Dynamic& member) {
    // The screen must itself be a group, because the position is an index into its members.
    const auto* group = screen.as<FlxTypedGroup>();
    if (!group) runtime::throwError("Null Object Reference");
    return group->indexOf(Ref<flixel::FlxBasic>(member.as<flixel::FlxBasic>()));
}

void addInstance(const LuaFunctionArgs& a) {
    const std::string name = a.text(0, "null");
    if (!variables().exists(Dynamic(name))) {
        complain("addInstance: Can't add what doesn't exist~ (" + name + ")");
        return;
    }
    const Dynamic object = variables().get(Dynamic(name));
    // A true second argument uses the target's ordinary add. Otherwise the object is inserted at a
    // computed position, to be drawn behind the characters.
    if (a.flag(1)) {
        runtime::callField(LuaUtils::getTargetInstance(), Symbol("add"), runtime::Args(&object, 1));
        return;
    }
    const Dynamic game = binding::playScreen();
    if (!runtime::isTrue(plainField(game, "isDead"))) {
        // Members are drawn in list order, so taking the character group's index puts the object
        // behind it: with the group at 5, the object becomes 5 and the group moves to 6.
        const Dynamic at[] = {Dynamic(positionIn(game, LuaUtils::getLowestCharacterGroup())), object};
        runtime::callField(game, Symbol("insert"), at);
        return;
    }
    // Once isDead is set, the object goes into the game over screen instead, directly beneath its
    // boyfriend.
    const Dynamic over = backend::byname::staticOf("substates.GameOverSubstate", "instance");
    const Dynamic at[] = {Dynamic(positionIn(over, plainField(over, "boyfriend"))), object};
    runtime::callField(over, Symbol("insert"), at);
}

}  // namespace

Ref<runtime::ArrayObj> ReflectionFunctions::parseInstances(const Ref<runtime::ArrayObj>& args) {
    if (!args) return args;
    for (Dynamic& arg : args->items) {
        // The text is made only for the test. An argument that is not replaced keeps its own type,
        // so the number 5 stays a number.
        const std::string text = runtime::toString(arg);
        const size_t marker = text.find("::");
        if (text.size() <= instanceStr.size() || marker == std::string::npos) continue;
        const std::string kept = text.substr(marker + 2);
        // The last double colon divides path from class: members::flixel.FlxG gives the path
        // members, walked from the class flixel.FlxG. With no second double colon the walk starts
        // at the play screen.
        const size_t classMark = kept.rfind("::");
        // "path::Class" walks the path from the class's statics.
        if (classMark == std::string::npos) arg = walk(binding::playScreen(), kept);
        else arg = walk(classNamed(kept.substr(classMark + 2)), kept.substr(0, classMark));
    }
    return args;
}

Dynamic ReflectionFunctions::callMethodFromObject(const Dynamic& classObj, const std::string& funcStr, const Ref<runtime::ArrayObj>& args) {
    const Ref<runtime::ArrayObj> list = args ? args : runtime::makeArray();
    // A missing object, such as an unknown class or no play screen, gives null without an error,
    // and so does a path that reaches nothing.
    if (classObj.isNull()) return Dynamic();
    const Dynamic method = walk(classObj, funcStr);
    if (method.isNull()) return Dynamic();
    return runtime::call(method, runtime::Args(list->items.data(), list->items.size()));
}

void ReflectionFunctions::implement(ZestroLua& s) {
    // The helper holds the script by reference and is used only while implement runs. The bodies
    // it registers capture nothing, so they do not depend on that reference when Lua calls them
    // later.
    const auto add = [&s](const char* name, binding::Body body) { binding::addGlobal(s, name, std::move(body)); };

    add("getProperty", getProperty);
    add("setProperty", setProperty);
    add("getPropertyFromClass", getPropertyFromClass);
    add("setPropertyFromClass", setPropertyFromClass);
    add("getPropertyFromGroup", getPropertyFromGroup);
    add("setPropertyFromGroup", setPropertyFromGroup);
    add("removeFromGroup", [](const LuaFunctionArgs& a) {
        removeFromGroup(a);
        return Dynamic();
    });
    add("callMethod", [](const LuaFunctionArgs& a) {
        // The play screen is looked up at each call and not at registration, so the method runs on
        // the instance that is current by then.
        return callMethodFromObject(backend::byname::staticOf("states.PlayState", "instance"), a.text(0, "null"), parseInstances(argumentList(a, 1)));
    });
    add("callMethodFromClass", [](const LuaFunctionArgs& a) {
        return callMethodFromObject(classNamed(a.text(0, "null")), a.text(1, "null"), parseInstances(argumentList(a, 2)));
    });
    add("createInstance", [](const LuaFunctionArgs& a) { return Dynamic(createInstance(a)); });
    add("addInstance", [](const LuaFunctionArgs& a) {
        addInstance(a);
        return Dynamic();
    });
    add("instanceArg", [](const LuaFunctionArgs& a) {
        // This only builds text and looks nothing up, so a path that leads nowhere shows up when
        // the marker is resolved in a call. For boyfriend without a class the result is
        // instanceStr followed by ::boyfriend.
        std::string marker = instanceStr + "::" + a.text(0, "null");
        if (a.given(1)) marker += "::" + a.text(1, "null");
        return Dynamic(marker);
    });
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::ReflectionFunctions, "lumenlua.ReflectionFunctions", void) {
    using lumenlua::ReflectionFunctions;
    b.staticVar<&ReflectionFunctions::instanceStr>("instanceStr");
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::ReflectionFunctions::implement>>("implement");
    b.staticMethod<&ReflectionFunctions::parseInstances>("parseInstances");
    b.staticMethod<&ReflectionFunctions::callMethodFromObject>("callMethodFromObject", {nullptr});
}
