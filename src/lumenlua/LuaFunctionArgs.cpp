/*
 * Every typed reader goes through value(), so an index past the end and a nil argument take the
 * same path to the fallback.
 */
#include "lumenlua/LuaFunctionArgs.h"

#include <cmath>

#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;

const Dynamic& LuaFunctionArgs::value(size_t i) const {
    // Static because a reference is returned: the shared null must outlive the call.
    static const Dynamic none;
    return i < args_.size() ? args_[i] : none;
}

std::optional<std::string> LuaFunctionArgs::text(size_t i) const {
    const Dynamic& v = value(i);
    if (v.isNull()) return std::nullopt;
    return v.isString() ? v.stringValue() : runtime::toString(v);
}

std::string LuaFunctionArgs::text(size_t i, const std::string& fallback) const { return text(i).value_or(fallback); }

double LuaFunctionArgs::number(size_t i, double fallback) const {
    const Dynamic& v = value(i);
    return v.isNull() ? fallback : runtime::toFloat(v);
}

int32_t LuaFunctionArgs::whole(size_t i, int32_t fallback) const {
    const Dynamic& v = value(i);
    return v.isNull() ? fallback : runtime::toInt(v);
}

bool LuaFunctionArgs::flag(size_t i, bool fallback) const {
    const Dynamic& v = value(i);
    if (v.isNull()) return fallback;
    if (v.isBool()) return v.boolValue();
    // Truncation comes first, so 0.5 is false and -1.5 is true; a non-null text is false even when
    // the fallback is true.
    return v.isNumber() && std::trunc(v.number()) != 0;
}

}  // namespace lumenlua
