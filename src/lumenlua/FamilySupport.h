#pragma once
// What the Lua function families share: reading the arguments the dispatcher converted from
// Lua (CallbackArgs), binding a function under its name in a script, and the running play
// screen.
//
// Arguments follow one rule for every family: a missing argument is null; a text takes any
// value's text form (null reads "null"); a whole number drops its fraction (0 when missing);
// a flag is true for Lua true and for a number whose integer part is not zero; a list is an
// argument that arrived as an array (a Lua sequence), anything else counts as missing.
#include <functional>
#include <string>
#include <vector>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace lumenlua {

class ZestroLua;

class CallbackArgs {
public:
    explicit CallbackArgs(runtime::Args args) : args_(args) {}

    size_t size() const { return args_.size(); }
    bool missing(size_t i) const { return i >= args_.size() || args_[i].isNull(); }
    // The argument, null when missing.
    const runtime::Dynamic& at(size_t i) const;
    std::string text(size_t i) const;
    std::string text(size_t i, const std::string& fallback) const { return missing(i) ? fallback : text(i); }
    int32_t whole(size_t i) const;
    int32_t whole(size_t i, int32_t fallback) const { return missing(i) ? fallback : whole(i); }
    double number(size_t i, double fallback = 0) const;
    bool flag(size_t i, bool fallback = false) const;
    runtime::Ref<runtime::ArrayObj> list(size_t i) const;

private:
    runtime::Args args_;
};

using FamilyFunction = std::function<runtime::Dynamic(const CallbackArgs&)>;

// Binds the name in the script's state: in the global map shared by all scripts, or (local)
// in the script's own map.
void addFamilyFunction(ZestroLua& script, const char* name, FamilyFunction body, bool local = false);

// PlayState.instance; a missing one is the null-access error the dispatcher reports.
runtime::Dynamic runningPlayScreen();

// The text cut at every occurrence of a one-character separator, empty pieces kept.
std::vector<std::string> splitText(const std::string& text, char separator);

}  // namespace lumenlua
