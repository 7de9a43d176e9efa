#pragma once
// The arguments of one Lua library function as the dispatcher hands them over (converted
// from the Lua stack, trailing ones simply absent), read with the library's rules: a nil or
// missing argument takes the function's default; a text accepts any value in its text form;
// a whole number drops its fraction; a flag is Lua true or a number whose whole part is not 0.
//
//   addGlobal(script, "setTextSize", [](const LuaArgs& a) {
//       return Dynamic(setSize(a.text(0), a.whole(1)));
//   });
#include <functional>
#include <optional>
#include <string>

#include "runtime/Dynamic.h"

namespace lumenlua {

class ZestroLua;

class LuaArgs {
public:
    explicit LuaArgs(runtime::Args args) : args_(args) {}

    // Null past the end.
    const runtime::Dynamic& value(size_t i) const;
    // Null for nil or missing.
    std::optional<std::string> text(size_t i) const;
    // The text, or the default for nil or missing.
    std::string text(size_t i, const std::string& fallback) const;
    double number(size_t i, double fallback = 0) const;
    int32_t whole(size_t i, int32_t fallback = 0) const;
    bool flag(size_t i, bool fallback = false) const;

private:
    runtime::Args args_;
};

// A name of the library, registered for every script (the newest registration is the one
// all scripts reach).
void addGlobal(ZestroLua& script, const std::string& name, std::function<runtime::Dynamic(const LuaArgs&)> body);

// A text as messages show it: a null one as "null".
std::string shown(const std::optional<std::string>& text);

}  // namespace lumenlua
