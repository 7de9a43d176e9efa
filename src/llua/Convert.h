#pragma once
// Every value that crosses between a Lua state and the game: fromLua reads one stack slot
// into a Dynamic, toLua pushes exactly one Lua value for a Dynamic.
//
// Lua tables become arrays when every key is a whole number from 0 up (key k lands at k-1),
// anonymous objects otherwise (number keys by their text, other keys dropped); an empty
// table is an empty object. Numbers come back through Dynamic::fromNumber, so 3 is an Int
// and 300 a Float. Lua functions become LuaCallback objects.
//
// Both directions are bounded, because scripts build whatever they like: a table (or game
// value) that holds itself converts the inner occurrence to null (nil), nesting deeper than
// kMaxDepth or more than kMaxValues values in one conversion is an error, and a key above
// kMaxArrayKey makes the table an object instead of asking for an array that long. An error
// leaves the Lua stack as it was found.
#include <lua.hpp>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace llua {

class Convert : public runtime::Object {
    LUMEN_OBJECT(Convert)
    static constexpr int kMaxDepth = 100;
    static constexpr int64_t kMaxValues = int64_t(1) << 20;
    static constexpr int64_t kMaxArrayKey = int64_t(1) << 20;

    static bool enableUnsupportedTraces;
    static bool allowFunctions;  // kept for scripts that set it; nothing reads it
    static runtime::Ref<runtime::MapObj> functionReferences;

    static runtime::Dynamic fromLua(lua_State* L, int index);
    // False when nil was pushed for a value Lua has no form for.
    static bool toLua(lua_State* L, const runtime::Dynamic& value);
    // Pushes each value as a Lua value of its own (a call's arguments) and answers how many:
    // one stack check for all, and numbers, booleans and null skip the bounded walk.
    static int argumentsToLua(lua_State* L, runtime::Args values);
    // The same when each value is nil, a boolean or a number (nearly every hook's arguments),
    // which take a state nothing but stack room; false, with nothing pushed, for other values.
    // Inline: it is the whole conversion of nearly every hook call.
    static bool plainArgumentsToLua(lua_State* L, runtime::Args values) {
        if (!lua_checkstack(L, static_cast<int>(values.size()))) return false;  // the full conversion tells why
        for (size_t i = 0; i < values.size(); ++i)
            if (!pushPlain(L, values[i])) {
                lua_pop(L, static_cast<int>(i));
                return false;
            }
        return true;
    }
    // Pushes nil, a boolean or a number as its Lua value; false, with nothing pushed, for
    // other values.
    static bool pushPlain(lua_State* L, const runtime::Dynamic& value) {
        switch (value.kind()) {
        case runtime::ValueKind::Null: lua_pushnil(L); return true;
        case runtime::ValueKind::Bool: lua_pushboolean(L, value.boolValue()); return true;
        case runtime::ValueKind::Int: lua_pushinteger(L, value.intValue()); return true;
        case runtime::ValueKind::Float: lua_pushnumber(L, value.floatValue()); return true;
        default: return false;
        }
    }
    static void arrayToLua(lua_State* L, const runtime::Ref<runtime::ArrayObj>& array);
    static void mapToLua(lua_State* L, const runtime::Ref<runtime::MapObj>& map);
    static void objectToLua(lua_State* L, const runtime::Ref<runtime::AnonObj>& object);
    static void cleanFunctionRefs();

private:
    Convert() = default;
};

}  // namespace llua
