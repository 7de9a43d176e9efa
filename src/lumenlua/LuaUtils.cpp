/*
 * Turns the names and dotted paths that scripts pass into live objects, by reflection over the
 * running play screen, and carries out shared operations on what is found. A path is resolved part
 * by part: getObjectDirectly finds the first, getVarInArray each later one, and setVarInArray
 * writes a single part. Sprites, texts, tweens and timers stay in the screen's tagged maps, which
 * are looked up again on each call. The block at the end publishes the statics by name for
 * reflective callers.
 */
#include "lumenlua/LuaUtils.h"

#include "backend/ByClassName.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include <algorithm>
#include <cctype>

#include "backend/Paths.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTweenType.h"
#include "openfl/display/BlendMode.h"
#include "runtime/StringTools.h"
#include "runtime/Access.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;
using runtime::Symbol;

// These start as copies of the constants and can be reassigned at run time; code that compares
// with markers:: directly does not see such a change.
std::string LuaUtils::Function_Stop = markers::stop;
std::string LuaUtils::Function_Continue = markers::resume;
std::string LuaUtils::Function_StopLua = markers::stopLua;
std::string LuaUtils::Function_StopHScript = markers::stopHScript;
std::string LuaUtils::Function_StopAll = markers::stopAll;

const Dynamic& LuaUtils::continueMarker() {
    static Dynamic marker(Function_Continue);
    // Compared by content and assigned in place, so a reference obtained earlier shows the new
    // marker too.
    if (marker.stringValue() != Function_Continue) marker = Dynamic(Function_Continue);
    return marker;
}

namespace {

// The running play screen; a missing one is the null-access error.
Dynamic screen() {
    Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    return game;
}

// The play screen's custom variables.
runtime::MapObj* variables() { return runtime::getField(screen(), Symbol("variables")).mapPtr(); }

// A null object and a missing field both come back as null, so a chain of reads can run on without
// a check at each step.
Dynamic readField(const Dynamic& o, const std::string& name) {
    Dynamic out;
    if (!o.isNull()) runtime::tryGetField(o, name, out);
    return out;
}

// "2]" -> 2: the piece loses its last character and the rest reads as an integer.
int32_t indexOf(const std::string& piece) {
    // The dropped character is not checked to be a bracket, and an empty piece, as after the
    // bracket in "notes[", stays empty.
    return runtime::toInt(Dynamic(piece.substr(0, piece.empty() ? 0 : piece.size() - 1)));
}


// The base of an indexed part: a custom variable of that name, else the object's field.
Dynamic indexBase(const Dynamic& instance, const std::string& name) {
    runtime::MapObj* vars = variables();
    // Existence is enough here: a variable that holds null still wins over the field, unlike the
    // plain lookup in getVarInArray.
    if (vars && vars->exists(Dynamic(name))) return vars->get(Dynamic(name));
    return readField(instance, name);
}

// A null container raises, but a non-list or an index out of range gives null. So in "a[9][0]"
// with nine entries in a, the first step gives null and the second raises.
Dynamic indexInto(const Dynamic& container, int32_t index) {
    if (container.isNull()) runtime::throwError("Null Object Reference");
    runtime::ArrayObj* a = container.arrayPtr();
    if (!a || index < 0 || static_cast<size_t>(index) >= a->items.size()) return Dynamic();
    return a->items[static_cast<size_t>(index)];
}

}  // namespace

Dynamic LuaUtils::getObjectDirectly(const std::string& objectName, bool allowTexts, bool allowMaps) {
    // Without a play screen these three names answer whatever the static holds, while any other
    // name ends in getTargetInstance, which raises.
    if (objectName == "game" || objectName == "instance" || objectName == "this") return backend::byname::staticOf("states.PlayState", "instance");
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (!game.isNull()) {
        const Dynamic args[] = {Dynamic(objectName), Dynamic(allowTexts)};
        // The screen's own lookup goes first, so a script-made object hides a variable or field of
        // the same name. allowTexts matters only to this lookup, and allowMaps only to the
        // fallback below.
        Dynamic found = runtime::callField(game, Symbol("getLuaObject"), args);
        if (!found.isNull()) return found;
    }
    return getVarInArray(getTargetInstance(), objectName, allowMaps);
}

Dynamic LuaUtils::getPropertyLoop(const runtime::Ref<runtime::ArrayObj>& split, bool checkForTextsToo, bool getProperty, bool allowMaps) {
    if (!split || split->items.empty()) return Dynamic();
    // The first part needs the direct lookup because there is no owner yet to read it from;
    // allowMaps is not passed on to it.
    Dynamic obj = getObjectDirectly(runtime::toString(split->items[0]), checkForTextsToo);
    // For "boyfriend.scale.x" there are three parts: with getProperty the loop stops at 2 and
    // answers the scale object, without it x is read as well. A single part gives the same object
    // either way.
    const size_t end = split->items.size() - (getProperty ? 1 : 0);
    for (size_t i = 1; i < end; ++i) obj = getVarInArray(obj, runtime::toString(split->items[i]), allowMaps);
    return obj;
}

Dynamic LuaUtils::getVarInArray(const Dynamic& instance, const std::string& variable, bool allowMaps) {
    // "notes[0][2]" splits into "notes", "0]" and "2]": a base name followed by one piece for each
    // index.
    const std::vector<std::string> pieces = runtime::StringTools::splitOn(variable, '[');
    if (pieces.size() > 1) {
        Dynamic value = indexBase(instance, pieces[0]);
        for (size_t i = 1; i < pieces.size(); ++i) value = indexInto(value, indexOf(pieces[i]));
        return value;
    }
    // isMap raises on null, so with allowMaps a null instance is an error, while without it the
    // lookup goes on and can end in null.
    if (allowMaps && isMap(instance)) {
        const Dynamic key(variable);
        return runtime::callField(instance, Symbol("get"), runtime::Args(&key, 1));
    }
    // The variables are consulted whatever the instance is, so a custom variable named "alpha"
    // answers for that part on any object the path has reached.
    runtime::MapObj* vars = variables();
    if (vars && vars->exists(Dynamic(variable))) {
        Dynamic v = vars->get(Dynamic(variable));
        // A variable holding null does not count as found, and the field is read instead.
        if (!v.isNull()) return v;
    }
    return readField(instance, variable);
}

Dynamic LuaUtils::setVarInArray(const Dynamic& instance, const std::string& variable, const Dynamic& value, bool allowMaps) {
    const std::vector<std::string> pieces = runtime::StringTools::splitOn(variable, '[');
    if (pieces.size() > 1) {
        Dynamic container = indexBase(instance, pieces[0]);
        for (size_t i = 1; i < pieces.size(); ++i) {
            const int32_t index = indexOf(pieces[i]);
            // Every index but the last only reads its way inward. For "grid[1][2]" the container
            // becomes grid[1], and the value is then stored at 2 in it.
            if (i + 1 < pieces.size()) {
                container = indexInto(container, index);
                continue;
            }
            if (container.isNull()) runtime::throwError("Null Object Reference");
            runtime::ArrayObj* a = container.arrayPtr();
            if (a && index >= 0) a->set(index, value);  // past the end grows, within the array limit
        }
        // Also returned when nothing was written, as for a negative index or a container that is
        // not a list.
        return container;
    }
    if (allowMaps && isMap(instance)) {
        const Dynamic args[] = {Dynamic(variable), value};
        runtime::callField(instance, Symbol("set"), args);
        return value;
    }
    runtime::MapObj* vars = variables();
    // A variable that exists takes the write even while it holds null, although getVarInArray
    // would read past it to the field.
    if (vars && vars->exists(Dynamic(variable))) {
        vars->set(Dynamic(variable), value);
        return value;
    }
    // With a null instance the write is dropped silently, and the caller still gets the value
    // back.
    if (!instance.isNull()) runtime::setField(instance, variable, value);
    return value;
}

bool LuaUtils::isMap(const Dynamic& variable) {
    if (variable.isNull()) runtime::throwError("Null Object Reference");
    // Judged by its members, not its class: anything with both of these non-null is treated as a
    // map, and callers then use its get and set.
    return !readField(variable, "exists").isNull() && !readField(variable, "keyValueIterator").isNull();
}

Dynamic LuaUtils::getTargetInstance() {
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    if (runtime::isTrue(readField(game, "isDead"))) {
        // If the class is not registered the play screen is used after all; if it is registered
        // but has no instance, the answer is null.
        if (const runtime::ClassInfo* over = runtime::Registry::findClass("substates.GameOverSubstate"))
            return readField(Dynamic(over), "instance");
    }
    return game;
}

bool LuaUtils::isOfTypes(const Dynamic& value, const runtime::Ref<runtime::ArrayObj>& types) {
    if (!types) return false;
    // Entries that are not classes are skipped, so a mixed list is accepted and an empty one
    // matches nothing.
    for (const Dynamic& type : types->items)
        if (type.classPtr() && runtime::isOfClass(value, type.classPtr())) return true;
    return false;
}

Dynamic LuaUtils::getTextObject(const std::string& name) {
    const Dynamic game = screen();
    runtime::MapObj* texts = runtime::getField(game, Symbol("modchartTexts")).mapPtr();
    // A tag in the map settles the choice: if its entry is not a text the answer is null, and the
    // field of that name is not tried.
    const Dynamic found = texts && texts->exists(Dynamic(name)) ? texts->get(Dynamic(name)) : readField(game, name);
    return runtime::isOfClass(found, runtime::Registry::findClass("flixel.text.FlxText")) ? found : Dynamic();
}

Dynamic LuaUtils::getLowestCharacterGroup() {
    const Dynamic game = screen();
    const Dynamic members = readField(game, "members");
    // Gives the group's index among the screen's members, or -1 when the group is null or not
    // listed.
    const auto position = [&](const Dynamic& group) {
        if (auto* list = members.arrayPtr())
            for (size_t i = 0; i < list->items.size(); ++i)
                if (!group.isNull() && list->items[i].same(group)) return static_cast<int64_t>(i);
        return int64_t(-1);
    };
    // Members are drawn in list order, so a smaller index lies further back. With gfGroup at 5,
    // boyfriendGroup at 3 and dadGroup at 4, boyfriendGroup is chosen and dadGroup then fails 4 <
    // 3.
    Dynamic lowest = readField(game, "gfGroup");
    int64_t at = position(lowest);
    for (const char* side : {"boyfriendGroup", "dadGroup"}) {
        const Dynamic group = readField(game, side);
        if (const int64_t p = position(group); p < at) {
            lowest = group;
            at = p;
        }
    }
    return lowest;
}

namespace {

// The object that holds the last part of a plain dotted field path, and that part.
std::pair<Dynamic, std::string> groupField(Dynamic object, const std::string& path) {
    // "scale.x" reads scale on the object and returns it with "x"; a path without dots returns the
    // object itself. A null met on the way is carried to the end, for the callers to deal with.
    const std::vector<std::string> parts = runtime::StringTools::splitOn(path, '.');
    if (parts.size() < 2) return {object, path};
    for (size_t i = 0; i + 1 < parts.size(); ++i) object = readField(object, parts[i]);
    return {object, parts.back()};
}

}  // namespace

Dynamic LuaUtils::getGroupStuff(const Dynamic& leArray, const std::string& variable, bool allowMaps) {
    const auto [object, field] = groupField(leArray, variable);
    // With allowMaps a path that leads to null raises inside isMap; without it the read below
    // gives null.
    if (allowMaps && isMap(object)) {
        const Dynamic key(field);
        return runtime::callField(object, Symbol("get"), runtime::Args(&key, 1));
    }
    return readField(object, field);
}

Dynamic LuaUtils::setGroupStuff(const Dynamic& leArray, const std::string& variable, const Dynamic& value, bool allowMaps) {
    const auto [object, field] = groupField(leArray, variable);
    if (allowMaps && isMap(object)) {
        const Dynamic args[] = {Dynamic(field), value};
        runtime::callField(object, Symbol("set"), args);
    } else if (!object.isNull()) {
        runtime::setField(object, field, value);
    }
    return value;
}

// ---- script vocabulary and shared operations ----

namespace {

std::string lowered(std::string s) {
    // Goes through unsigned char because tolower is undefined for negative values, which bytes
    // outside ASCII can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string loweredTrimmed(const std::string& s) { return lowered(runtime::StringTools::trim(s)); }

// A script-made object's map entry by tag: taken out of the map, null when there was none.
Dynamic takeTagged(const char* mapName, const std::string& tag) {
    runtime::MapObj* map = runtime::getField(screen(), mapName).mapPtr();
    const Dynamic key(tag);
    if (!map || !map->exists(key)) return Dynamic();
    // Held in a local before the entry is removed, so the caller can still cancel or destroy the
    // object.
    Dynamic object = map->get(key);
    map->remove(key);
    return object;
}

// Does nothing on null, which lets the cancel functions below run for a tag that has no entry.
void call(const Dynamic& object, const char* method, std::initializer_list<Dynamic> args = {}) {
    if (!object.isNull()) runtime::callField(object, method, runtime::Args(args.begin(), args.size()));
}

}  // namespace

Dynamic LuaUtils::getTweenEaseByString(const std::string& ease) {
    using flixel::tweens::FlxEase;
    const std::string name = loweredTrimmed(ease);
    // The table's names are lowered too, so the match ignores case on both sides.
    for (const FlxEase::Named& named : FlxEase::all())
        if (lowered(std::string(named.name)) == name) return FlxEase::value(named.fn);
    return FlxEase::value(&FlxEase::linear);
}

// An empty text, which getLuaTween passes when the options have no type, ends at ONESHOT.
int32_t LuaUtils::getTweenTypeByString(const std::string& type) {
    using flixel::tweens::FlxTweenType;
    const std::string name = loweredTrimmed(type);
    if (name == "backward") return FlxTweenType::BACKWARD;
    if (name == "loop" || name == "looping") return FlxTweenType::LOOPING;
    if (name == "persist") return FlxTweenType::PERSIST;
    if (name == "pingpong") return FlxTweenType::PINGPONG;
    return FlxTweenType::ONESHOT;
}

int32_t LuaUtils::blendModeFromString(const std::string& blend) { return openfl::display::BlendMode::fromName(loweredTrimmed(blend)); }

Dynamic LuaUtils::cameraFromString(const std::string& cam) {
    const Dynamic game = screen();
    // Spaces are kept: "HUD" gives camHUD, but " hud" matches nothing and gives camGame.
    const std::string name = lowered(cam);
    if (name == "camhud" || name == "hud") return readField(game, "camHUD");
    if (name == "camother" || name == "other") return readField(game, "camOther");
    return readField(game, "camGame");
}

runtime::Ref<ScriptTweenOptions> LuaUtils::getLuaTween(const Dynamic& options) {
    if (options.isNull()) runtime::throwError("Null Object Reference");
    auto record = runtime::make<ScriptTweenOptions>();
    // A missing type or ease becomes an empty text, so each lookup falls to its own default.
    const auto text = [](const Dynamic& v) { return v.isNull() ? std::string() : runtime::toString(v); };
    record->type = getTweenTypeByString(text(readField(options, "type")));
    // Apart from type and ease the fields are taken over untranslated, so an absent one stays null
    // in the record.
    record->startDelay = readField(options, "startDelay");
    record->onUpdate = readField(options, "onUpdate");
    record->onStart = readField(options, "onStart");
    record->onComplete = readField(options, "onComplete");
    record->loopDelay = readField(options, "loopDelay");
    record->ease = getTweenEaseByString(text(readField(options, "ease")));
    return record;
}

Dynamic LuaUtils::tweenPrepare(const std::string& tag, const std::string& vars) {
    // Happens before the path is resolved, so the tag's old tween is gone even when no object is
    // found.
    cancelTween(tag);
    const std::vector<std::string> parts = runtime::StringTools::splitOn(vars, '.');
    if (parts.size() < 2) return getObjectDirectly(parts[0]);
    auto array = runtime::makeArray();
    for (const std::string& part : parts) array->items.emplace_back(part);
    // Unlike a property write, this needs the object the whole path names: for "boyfriend.scale"
    // the loop gives boyfriend, and the last part is then read to reach scale.
    return getVarInArray(getPropertyLoop(array), parts.back());
}

void LuaUtils::cancelTween(const std::string& tag) {
    // The tag is free before cancel runs, so anything cancel triggers finds no entry under it. The
    // local keeps the tween for both calls.
    const Dynamic tween = takeTagged("modchartTweens", tag);
    call(tween, "cancel");
    call(tween, "destroy");
}

void LuaUtils::cancelTimer(const std::string& tag) {
    // Same order as for tweens: out of the map, then cancelled, then destroyed.
    const Dynamic timer = takeTagged("modchartTimers", tag);
    call(timer, "cancel");
    call(timer, "destroy");
}

namespace {

void resetTagged(const char* mapName, const std::string& tag) {
    const Dynamic object = takeTagged(mapName, tag);
    // Stops here for an unknown tag, so the screen is not asked to remove a null.
    if (object.isNull()) return;
    call(object, "kill");
    // The true asks for the member's slot to be spliced out instead of left empty. Removal comes
    // before destroy, so the screen no longer holds the object once it is torn down.
    call(screen(), "remove", {object, Dynamic(true)});
    call(object, "destroy");
}

}  // namespace

void LuaUtils::resetSpriteTag(const std::string& tag) { resetTagged("modchartSprites", tag); }

void LuaUtils::resetTextTag(const std::string& tag) { resetTagged("modchartTexts", tag); }

void LuaUtils::loadFrames(const Dynamic& spr, const std::string& image, const std::string& spriteType) {
    const std::string kind = loweredTrimmed(spriteType);
    // Any other text, an empty or misspelt one included, means Sparrow.
    const bool packer = kind == "pac" || kind == "packer" || kind == "packeratlas";
    // Fetched before spr is checked, so the atlas is requested even when there is no sprite to
    // receive it.
    const Dynamic frames(packer ? backend::Paths::getPackerAtlas(image) : backend::Paths::getSparrowAtlas(image));
    if (!spr.isNull()) runtime::setField(spr, Symbol("frames"), frames);
}

bool LuaUtils::addAnimByIndices(const std::string& obj, const std::string& name, const std::string& prefix, const Dynamic& indices,
                                int32_t framerate, bool loop) {
    const Dynamic object = getObjectDirectly(obj, false);
    const Dynamic animation = readField(object, "animation");
    // Covers an object that was not found as well as one without an animation controller, since
    // reading a field of null gives null.
    if (animation.isNull()) return false;
    call(animation, "addByIndices", {Dynamic(name), Dynamic(prefix), frameIndices(indices), Dynamic(""), Dynamic(framerate), Dynamic(loop)});
    // Only the first animation starts by itself; once one is current, adding more does not
    // interrupt it.
    if (readField(animation, "curAnim").isNull()) {
        // An object with its own playAnim is started through that, so whatever it does besides
        // playing still happens.
        if (runtime::hasField(object, Symbol("playAnim")))
            call(object, "playAnim", {Dynamic(name), Dynamic(true)});
        else
            call(animation, "play", {Dynamic(name), Dynamic(true)});
    }
    // Says that the object had an animation controller, not that any frame matched the prefix.
    return true;
}

Dynamic LuaUtils::frameIndices(const Dynamic& indices) {
    if (indices.isNull()) return Dynamic(runtime::makeArray({0}));
    if (!indices.isString()) return indices;
    auto list = runtime::makeArray();
    for (const std::string& piece : runtime::StringTools::splitOn(runtime::StringTools::trim(indices.stringValue()), ','))
        list->items.emplace_back(runtime::parseInt(piece).value_or(0));
    return Dynamic(list);
}

std::string LuaUtils::typeToString(int32_t type) {
    switch (type) {
    case 1: return "boolean";
    case 3: return "number";
    case 4: return "string";
    case 5: return "table";
    case 6: return "function";
    // Lua's codes for nil (0) and no value (-1) both land on "nil"; light userdata (2), userdata
    // (7) and threads (8) give "unknown".
    default: return type <= 0 ? "nil" : "unknown";
    }
}

// Settled by the preprocessor, so only one return is compiled in; any platform that is neither
// Windows nor Apple reports "linux".
std::string LuaUtils::getBuildTarget() {
#if defined(_WIN32)
    return "windows";
#elif defined(__APPLE__)
    return "mac";
#else
    return "linux";
#endif
}

}  // namespace lumenlua

// Publishes the statics under the names that reflective callers use, so renaming a text here
// breaks them even though the C++ still builds. continueMarker and frameIndices are not in the
// list.
LUMEN_CLASS(lumenlua::LuaUtils, "lumenlua.LuaUtils", void) {
    using lumenlua::LuaUtils;
    b.staticVar<&LuaUtils::Function_Stop>("Function_Stop");
    b.staticVar<&LuaUtils::Function_Continue>("Function_Continue");
    b.staticVar<&LuaUtils::Function_StopLua>("Function_StopLua");
    b.staticVar<&LuaUtils::Function_StopHScript>("Function_StopHScript");
    b.staticVar<&LuaUtils::Function_StopAll>("Function_StopAll");
    b.staticMethod<&LuaUtils::getObjectDirectly>("getObjectDirectly", {true, false});
    // The braces hold the defaults of the trailing parameters. They repeat those in the class
    // declaration and must be changed together with them, or C++ and reflective callers would
    // behave differently.
    b.staticMethod<&LuaUtils::getPropertyLoop>("getPropertyLoop", {true, true, false});
    b.staticMethod<&LuaUtils::getVarInArray>("getVarInArray", {false});
    b.staticMethod<&LuaUtils::setVarInArray>("setVarInArray", {false});
    b.staticMethod<&LuaUtils::isMap>("isMap");
    b.staticMethod<&LuaUtils::getTargetInstance>("getTargetInstance");
    b.staticMethod<&LuaUtils::isOfTypes>("isOfTypes");
    b.staticMethod<&LuaUtils::getTextObject>("getTextObject");
    b.staticMethod<&LuaUtils::getLowestCharacterGroup>("getLowestCharacterGroup");
    b.staticMethod<&LuaUtils::getGroupStuff>("getGroupStuff", {false});
    b.staticMethod<&LuaUtils::setGroupStuff>("setGroupStuff", {false});
    b.staticMethod<&LuaUtils::getTweenEaseByString>("getTweenEaseByString", {std::string()});
    b.staticMethod<&LuaUtils::getTweenTypeByString>("getTweenTypeByString", {std::string()});
    b.staticMethod<&LuaUtils::blendModeFromString>("blendModeFromString");
    b.staticMethod<&LuaUtils::cameraFromString>("cameraFromString");
    b.staticMethod<&LuaUtils::getLuaTween>("getLuaTween");
    b.staticMethod<&LuaUtils::tweenPrepare>("tweenPrepare");
    b.staticMethod<&LuaUtils::cancelTween>("cancelTween");
    b.staticMethod<&LuaUtils::cancelTimer>("cancelTimer");
    b.staticMethod<&LuaUtils::resetSpriteTag>("resetSpriteTag");
    b.staticMethod<&LuaUtils::resetTextTag>("resetTextTag");
    b.staticMethod<&LuaUtils::loadFrames>("loadFrames");
    // Indices left out arrive as null, which frameIndices turns into [0], an animation of a single
    // frame.
    b.staticMethod<&LuaUtils::addAnimByIndices>("addAnimByIndices", {nullptr, 24, false});
    b.staticMethod<&LuaUtils::getModSetting>("getModSetting", {nullptr});
    b.staticMethod<&LuaUtils::typeToString>("typeToString");
    b.staticMethod<&LuaUtils::getBuildTarget>("getBuildTarget");
}
