/*
 * Converts values between a Lua stack and the game's Dynamic, recursively in both directions.
 * fromLua goes through read and readTable, which call each other for nested tables; toLua goes
 * through push, which hands containers to pushArray, pushMap or pushObject, and these build on
 * pushTable and call push for each element. One Walk is passed down through a whole conversion and
 * carries its cycle check, depth limit and value count. The inner functions throw without tidying
 * the Lua stack, and guarded, at the entry points, puts it back.
 */
#include "llua/Convert.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "llua/LuaCallback.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace llua {

using runtime::Dynamic;
using runtime::Ref;

bool Convert::enableUnsupportedTraces = false;
bool Convert::allowFunctions = true;
Ref<runtime::MapObj> Convert::functionReferences = runtime::makeMap(runtime::MapObj::Flavor::String);

namespace {

// One conversion's bounds: the tables (or game containers) being converted, outermost
// first, and the number of values converted so far.
class Walk {
public:
    // False for a container already being converted: it holds itself.
    bool enter(const void* container) {
        // Only containers still open count as a cycle. A table that appears twice side by side, as
        // in {t, t}, is converted twice, while t.self = t meets its own open entry and is refused.
        for (const void* open : path_)
            if (open == container) return false;
        if (path_.size() >= static_cast<size_t>(Convert::kMaxDepth))
            runtime::throwError("Lua value nested deeper than " + std::to_string(Convert::kMaxDepth) + " tables");
        path_.push_back(container);
        return true;
    }
    // Pairs with each enter that answered true. A throw skips it, which does not matter because
    // the Walk ends with the conversion.
    void leave() { path_.pop_back(); }
    void count() {
        // Counts elements, not the outermost value, and counts a shared container's elements again
        // on each visit, so a small table that refers to others many times over cannot grow
        // without limit.
        if (++values_ > Convert::kMaxValues)
            runtime::throwError("Lua value too large to convert: more than " + std::to_string(Convert::kMaxValues) + " values");
    }

private:
    std::vector<const void*> path_;
    int64_t values_ = 0;
};

void needStack(lua_State* L, int slots) {
    if (!lua_checkstack(L, slots)) runtime::throwError("Lua stack overflow while converting a value");
}

// A key that may place an element: a whole number from 0 to the 32-bit limit.
bool isIndexKey(lua_State* L, int key, double& out) {
    // Tests the type itself, since lua_isnumber would also accept the string "1" as an index.
    if (lua_type(L, key) != LUA_TNUMBER) return false;
    out = lua_tonumber(L, key);
    return out >= 0 && out <= 2147483647.0 && out == std::floor(out);
}

Dynamic stringAt(lua_State* L, int index) {
    // The slot must hold a real string: lua_tostring rewrites a number in place, which would
    // confuse lua_next if the slot were a key. The text ends at its first zero byte.
    const char* s = lua_tostring(L, index);
    return Dynamic(std::string_view(s, std::strlen(s)));
}

Dynamic read(lua_State* L, int index, Walk& walk);

// Goes over the table twice: the first pass only looks at the keys to choose array or object, the
// second converts the values. The index must be absolute, because lua_next pushes onto the stack
// and would shift a relative one.
Dynamic readTable(lua_State* L, int table, Walk& walk) {
    if (!walk.enter(lua_topointer(L, table))) return Dynamic();
    needStack(L, 4);
    int64_t entries = 0;
    double highest = 0;
    bool indexKeys = true;
    lua_pushnil(L);
    while (lua_next(L, table)) {
        ++entries;
        double key;
        if (indexKeys && !isIndexKey(L, -2, key)) indexKeys = false;
        if (indexKeys && key > highest) highest = key;
        lua_pop(L, 1);
    }
    Dynamic out;
    // A key far beyond the table's own size would ask for a huge array of nulls.
    if (entries > 0 && indexKeys && highest <= Convert::kMaxArrayKey && highest <= 16.0 * static_cast<double>(entries) + 1024) {
        // Two entries with keys 1 and 1000 still make an array, as the limit is 16 * 2 + 1024 =
        // 1056; with keys 1 and 5000 the table becomes an object.
        auto array = runtime::makeArray();
        // Sized once from the highest key, so gaps stay null: keys 1 and 3 give three items with a
        // null in the middle.
        array->items.resize(static_cast<size_t>(highest));
        lua_pushnil(L);
        while (lua_next(L, table)) {
            walk.count();
            const auto key = static_cast<int64_t>(lua_tonumber(L, -2));
            Dynamic value = read(L, lua_gettop(L), walk);
            // Key 0 has no slot in the array, so its value is converted and counted but not
            // stored.
            if (key >= 1) array->items[static_cast<size_t>(key - 1)] = std::move(value);
            // Pops the value and leaves the key, which lua_next needs to find the next entry.
            lua_pop(L, 1);
        }
        out = Dynamic(std::move(array));
    } else {
        auto object = runtime::makeAnon();
        lua_pushnil(L);
        while (lua_next(L, table)) {
            walk.count();
            const int keyType = lua_type(L, -2);
            if (keyType == LUA_TSTRING || keyType == LUA_TNUMBER) {
                // A number key is read with lua_tonumber and turned into text on the game's side,
                // because lua_tostring would change the key on the stack and break the lua_next
                // loop.
                const std::string name = keyType == LUA_TSTRING ? stringAt(L, -2).stringValue()
                                                                : runtime::toString(Dynamic::fromNumber(lua_tonumber(L, -2)));
                object->set(runtime::FieldName::fromText(name), read(L, lua_gettop(L), walk));
            }
            lua_pop(L, 1);
        }
        out = Dynamic(std::move(object));
    }
    walk.leave();
    return out;
}

Dynamic read(lua_State* L, int index, Walk& walk) {
    switch (lua_type(L, index)) {
    case LUA_TNIL: return Dynamic();
    case LUA_TBOOLEAN: return Dynamic(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER: return Dynamic::fromNumber(lua_tonumber(L, index));
    case LUA_TSTRING: return stringAt(L, index);
    case LUA_TTABLE: return readTable(L, index, walk);
    case LUA_TFUNCTION: {
        needStack(L, 1);
        // luaL_ref takes the value on top and pops it, so it is given a copy and the original slot
        // stays for the caller. Reading the same function twice makes two references and two
        // LuaCallback objects.
        lua_pushvalue(L, index);
        const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
        return Dynamic(runtime::make<LuaCallback>(L, ref));
    }
    default:
        if (Convert::enableUnsupportedTraces)
            LUMEN_LOG("Return value " + std::to_string(index) + " of type " + std::to_string(lua_type(L, index)) + " not supported");
        return Dynamic();
    }
}

bool push(lua_State* L, const Dynamic& value, Walk& walk);

template <class Container, class Fill>
bool pushTable(lua_State* L, const Container* container, int size, Walk& walk, Fill fill) {
    // A repeat can only occur inside an enclosing container, whose own needStack already left room
    // for this nil.
    if (!walk.enter(container)) {
        lua_pushnil(L);
        return false;
    }
    // Covers the table, a key and a value at once, with one slot to spare; a nested container asks
    // for its own.
    needStack(L, 4);
    lua_createtable(L, size, 0);
    fill();
    walk.leave();
    return true;
}

bool pushArray(lua_State* L, const runtime::ArrayObj* array, Walk& walk) {
    return pushTable(L, array, array->length(), walk, [&] {
        for (size_t i = 0; i < array->items.size(); ++i) {
            walk.count();
            const Dynamic element = array->items[i];  // a conversion must not see the array change under it
            // The answer is ignored: an element Lua has no form for is pushed as nil and leaves a
            // hole, so the elements after it keep their positions.
            push(L, element, walk);
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
    });
}

// Keys go over as text whatever their kind, so a key 5 is reached as t["5"] and not t[5]. An entry
// whose value is null does not show up in the Lua table, since storing nil stores nothing.
bool pushMap(lua_State* L, const runtime::MapObj* map, Walk& walk) {
    return pushTable(L, map, static_cast<int>(map->size()), walk, [&] {
        for (const Dynamic& key : map->keys()) {
            walk.count();
            const std::string name = runtime::toString(key);
            lua_pushlstring(L, name.data(), name.size());
            push(L, map->get(key), walk);
            lua_rawset(L, -3);
        }
    });
}

bool pushObject(lua_State* L, const runtime::AnonObj* object, Walk& walk) {
    const runtime::AnonObj::Fields fields = object->fields();
    return pushTable(L, object, static_cast<int>(fields.size()), walk, [&] {
        for (const auto& field : fields) {
            walk.count();
            lua_pushlstring(L, field.name.str().data(), field.name.str().size());
            push(L, field.value, walk);
            lua_rawset(L, -3);
        }
    });
}

// Leaves exactly one value on the stack whichever way it returns. The caller must have made room
// for it.
bool push(lua_State* L, const Dynamic& value, Walk& walk) {
    if (Convert::pushPlain(L, value)) return true;  // nothing to walk, nothing that can fail
    switch (value.kind()) {
    case runtime::ValueKind::String: {
        const std::string& s = value.stringValue();
        // Cut at the first zero byte, as stringAt does in the other direction; map keys and field
        // names are pushed at their full length.
        lua_pushlstring(L, s.c_str(), std::strlen(s.c_str()));
        return true;
    }
    case runtime::ValueKind::Array: return pushArray(L, value.arrayPtr(), walk);
    case runtime::ValueKind::Anon: return pushObject(L, value.anonPtr(), walk);
    case runtime::ValueKind::Map:
        if (value.mapPtr()->flavor == runtime::MapObj::Flavor::String || value.mapPtr()->flavor == runtime::MapObj::Flavor::Object)
            return pushMap(L, value.mapPtr(), walk);
        break;
    default: break;
    }
    if (Convert::enableUnsupportedTraces)
        LUMEN_LOG("Game value " + runtime::toString(value) + " of type " + runtime::typeName(value) + " not supported!");
    lua_pushnil(L);
    return false;
}

// Runs one conversion; a failure puts the stack back before it leaves.
template <class Body>
auto guarded(lua_State* L, Body body) {
    const int top = lua_gettop(L);
    try {
        return body();
    } catch (const std::exception&) {
        // Drops half-built tables and loop keys at whatever depth the throw came from, then the
        // same exception goes on to the caller.
        lua_settop(L, top);
        throw;
    }
}

}  // namespace

Dynamic Convert::fromLua(lua_State* L, int index) {
    // Nil, booleans and numbers, nearly every hook's answer, neither nest nor fail.
    if (const int type = lua_type(L, index); type <= LUA_TNUMBER) {
        if (type == LUA_TNIL) return Dynamic();
        // Never entered or counted. The test above also lets through an empty slot and a light
        // userdata, whose type numbers are below LUA_TNUMBER; both reach read's default case and
        // come back as null.
        Walk unused;
        return read(L, index, unused);
    }
    // Makes a relative index absolute before anything is pushed: with 5 values on the stack, -1
    // becomes 5. The registry and the other pseudo-indices are no stack positions and stay as they
    // are.
    if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
    Walk walk;
    return guarded(L, [&] { return read(L, index, walk); });
}

bool Convert::toLua(lua_State* L, const Dynamic& value) {
    Walk walk;
    // A value held inline pushes one Lua value and cannot fail once there is room for it.
    if (!value.counted()) {
        // Needs no guarded: if this throws, nothing has been pushed yet.
        needStack(L, 1);
        return push(L, value, walk);
    }
    return guarded(L, [&] {
        needStack(L, 1);
        return push(L, value, walk);
    });
}

// A value that is not plain goes through toLua with a Walk of its own, so the depth and size
// limits hold for each argument and not for the call as a whole. An unsupported value still takes
// its place as nil, which keeps the later arguments in position.
int Convert::argumentsToLua(lua_State* L, runtime::Args values) {
    const int count = static_cast<int>(values.size());
    needStack(L, count);
    for (const Dynamic& value : values)
        if (!Convert::pushPlain(L, value)) toLua(L, value);
    return count;
}

// Pushes a table or throws; the nil for a cycle cannot come out at this level, because the Walk is
// new and the first enter finds nothing open.
void Convert::arrayToLua(lua_State* L, const Ref<runtime::ArrayObj>& array) {
    if (!array) runtime::throwError("Null Object Reference");
    Walk walk;
    guarded(L, [&] { return pushArray(L, array.get(), walk); });
}

// Takes a map of any flavor, while a map that comes through push must be of the String or Object
// flavor and otherwise becomes nil.
void Convert::mapToLua(lua_State* L, const Ref<runtime::MapObj>& map) {
    if (!map) runtime::throwError("Null Object Reference");
    Walk walk;
    guarded(L, [&] { return pushMap(L, map.get(), walk); });
}

void Convert::objectToLua(lua_State* L, const Ref<runtime::AnonObj>& object) {
    if (!object) runtime::throwError("Null Object Reference");
    Walk walk;
    guarded(L, [&] { return pushObject(L, object.get(), walk); });
}

// Puts a new map in place instead of emptying the old one, so whoever still holds the old one
// keeps its entries.
void Convert::cleanFunctionRefs() { functionReferences = runtime::makeMap(runtime::MapObj::Flavor::String); }

}  // namespace llua

LUMEN_CLASS(llua::Convert, "llua.Convert", void) {
    using llua::Convert;
    // Registers the settings and the cleanup under these names; the conversions themselves are not
    // registered here.
    b.staticVar<&Convert::enableUnsupportedTraces>("enableUnsupportedTraces");
    b.staticVar<&Convert::allowFunctions>("allowFunctions");
    b.staticVar<&Convert::functionReferences>("functionReferences");
    b.staticMethod<&Convert::cleanFunctionRefs>("cleanFunctionRefs");
}
