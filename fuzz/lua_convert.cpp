// Builds Lua values of every shape from the input (nested and shared tables, tables that
// hold themselves, keys from 0 to past 2^31 and fractions, NaN and infinities, strings of
// any bytes, functions) and sends them through the conversion both ways: Lua to game, game
// to Lua and back to the game. Bound errors are fine; anything else must not crash, hang or
// leave the Lua stack changed, and one round trip later the game value must stay the same.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "llua/Convert.h"
#include "llua/LuaState.h"
#include "runtime/AnonObj.h"
#include "runtime/Values.h"

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    double number() {
        static const double special[] = {0, -0.0, 1, -1, 0.5, 255, 256, 2147483647.0, 2147483648.0, 4294967296.0, 1e300,
                                         std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
        const uint8_t pick = next();
        if (pick < sizeof special / sizeof *special) return special[pick];
        return static_cast<double>(static_cast<int8_t>(next())) * (pick & 1 ? 1 : 0.25);
    }

private:
    const uint8_t* data_;
    size_t size_, at_ = 0;
};

// Runs the input as a little stack program that leaves one value on top.
void build(lua_State* L, Bytes& in) {
    const int base = lua_gettop(L);
    lua_newtable(L);
    for (int steps = 0; in.more() && steps < 4096; ++steps) {
        if (lua_gettop(L) - base > 64) lua_settop(L, base + 1);
        const int top = lua_gettop(L);
        switch (in.next() % 10) {
        case 0: lua_pushnumber(L, in.number()); break;
        case 1: {
            char bytes[16];
            const size_t n = in.next() % sizeof bytes;
            for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(in.next());
            lua_pushlstring(L, bytes, n);
            break;
        }
        case 2: lua_newtable(L); break;
        case 3: lua_pushboolean(L, in.next() & 1); break;
        case 4: lua_pushvalue(L, base + 1 + in.next() % (top - base)); break;  // shares a value, cycles included
        case 5:
            if (top - base >= 3 && lua_istable(L, -3) && !lua_isnil(L, -2) && !(lua_isnumber(L, -2) && std::isnan(lua_tonumber(L, -2))))
                lua_rawset(L, -3);
            break;
        case 6:
            if (top - base >= 2 && lua_istable(L, -2)) lua_rawseti(L, -2, static_cast<int>(in.next()) - 8);
            break;
        case 7: lua_pushvalue(L, base + 1); break;
        case 8: luaL_loadstring(L, "return 1"); break;
        case 9:
            if (top - base >= 2) lua_remove(L, -2);
            break;
        }
    }
    lua_pushvalue(L, base + 1 + (lua_gettop(L) > base + 1 ? 1 : 0));
    lua_replace(L, base + 1);
    lua_settop(L, base + 1);
}

// The text of a value with each object's fields sorted: a Lua table lists its keys in the
// order of its hash, not the order they were set in.
std::string canonical(const runtime::Dynamic& v) {
    if (auto* array = v.arrayPtr()) {
        std::string out = "[";
        for (const runtime::Dynamic& item : array->items) out += canonical(item) + ",";
        return out + "]";
    }
    if (auto* object = v.anonPtr()) {
        std::vector<std::string> fields;
        for (const auto& field : object->fields()) fields.push_back(field.name.str() + ":" + canonical(field.value));
        std::sort(fields.begin(), fields.end());
        std::string out = "{";
        for (const std::string& field : fields) out += field + ",";
        return out + "}";
    }
    return runtime::toString(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static runtime::Ref<llua::LuaState> state = runtime::make<llua::LuaState>();
    lua_State* L = state->get();
    lua_settop(L, 0);
    Bytes in(data, size);
    build(L, in);
    try {
        const runtime::Dynamic first = llua::Convert::fromLua(L, -1);
        if (lua_gettop(L) != 1) std::abort();
        llua::Convert::toLua(L, first);
        if (lua_gettop(L) != 2) std::abort();
        const runtime::Dynamic second = llua::Convert::fromLua(L, -1);
        llua::Convert::toLua(L, second);
        const runtime::Dynamic third = llua::Convert::fromLua(L, -1);
        if (canonical(second) != canonical(third)) std::abort();
    } catch (const std::exception&) {
    }
    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}
