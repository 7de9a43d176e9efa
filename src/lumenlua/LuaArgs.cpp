/*
 * Turns the loosely typed arguments of a Lua call into C++ values with defaults, every reader
 * going through one bounds-checked lookup, and wraps library functions so that they receive them
 * in this form.
 */
#include "lumenlua/LuaArgs.h"

#include <cmath>

#include "llua/Lua_helper.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;

const Dynamic& LuaArgs::value(size_t i) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const Dynamic none;
    return i < args_.size() ? args_[i] : none;
}

std::optional<std::string> LuaArgs::text(size_t i) const {
    const Dynamic& v = value(i);
    if (v.isNull()) return std::nullopt;
    return v.isString() ? v.stringValue() : runtime::toString(v);
}

std::string LuaArgs::text(size_t i, const std::string& fallback) const { return text(i).value_or(fallback); }

double LuaArgs::number(size_t i, double fallback) const {
    const Dynamic& v = value(i);
    return v.isNull() ? fallback : runtime::toFloat(v);
}

int32_t LuaArgs::whole(size_t i, int32_t fallback) const {
    const Dynamic& v = value(i);
    return v.isNull() ? fallback : runtime::toInt(v);
}

bool LuaArgs::flag(size_t i, bool fallback) const {
    const Dynamic& v = value(i);
    if (v.isNull()) return fallback;
    if (v.isBool()) return v.boolValue();
    // 0.5 truncates to 0 and is false, -1.5 is true; a text, even "true", is false.
    return v.isNumber() && std::trunc(v.number()) != 0;
}

void addGlobal(ZestroLua& script, const std::string& name, std::function<Dynamic(const LuaArgs&)> body) {
    // The body is moved into the wrapper, which builds a fresh LuaArgs for each call.
    const Dynamic function(runtime::makeFunction([body = std::move(body)](runtime::Args args) { return body(LuaArgs(args)); }));
    llua::Lua_helper::add_callback(script.state(), name, function);
}

std::string shown(const std::optional<std::string>& text) { return text.value_or("null"); }

}  // namespace lumenlua
