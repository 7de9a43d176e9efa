#pragma once
// The arguments of one Lua function call, read the way the library's functions take them.
// The dispatcher hands over the converted Lua values as they came, so a function reads each
// by the kind it wants here: a text takes any value in its text form and a missing one is a
// null text; a missing number or flag takes the function's default; a whole number drops
// its fraction toward zero; a flag is true for Lua true and for a number whose whole part
// is not zero.
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace lumenlua {

class LuaFunctionArgs {
public:
    explicit LuaFunctionArgs(runtime::Args args) : args_(args) {}

    // Null when the call had fewer arguments or passed nil.
    const runtime::Dynamic& value(size_t i) const;
    bool given(size_t i) const { return !value(i).isNull(); }
    std::optional<std::string> text(size_t i) const;
    // The text, or `fallback` for a null text.
    std::string text(size_t i, const std::string& fallback) const;
    double number(size_t i, double fallback = 0) const;
    int32_t whole(size_t i, int32_t fallback = 0) const;
    bool flag(size_t i, bool fallback = false) const;
    // The argument that arrived as a list (a Lua sequence); null for anything else.
    runtime::Ref<runtime::ArrayObj> list(size_t i) const { return runtime::Ref<runtime::ArrayObj>(value(i).arrayPtr()); }
    size_t size() const { return args_.size(); }

private:
    runtime::Args args_;
};

// A text as messages show it: a null one as "null".
inline std::string shown(const std::optional<std::string>& text) { return text.value_or("null"); }

}  // namespace lumenlua
