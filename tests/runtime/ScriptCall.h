#pragma once
// Calls through the registry the way a script does, for the standard-class tests.
#include <functional>
#include <string>
#include <vector>

#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

namespace testing_support {

inline runtime::Dynamic cls(const char* name) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(name);
    if (!c) throw std::runtime_error(std::string("no class ") + name);
    return runtime::Dynamic(c);
}

// Static call: st("Math", "floor", {2.5}).
inline runtime::Dynamic st(const char* className, const char* method, std::vector<runtime::Dynamic> args = {}) {
    return runtime::callField(cls(className), method, args);
}

// Method call on a value: on(s, "charAt", {1}).
inline runtime::Dynamic on(const runtime::Dynamic& target, const char* method, std::vector<runtime::Dynamic> args = {}) {
    return runtime::callField(target, method, args);
}

inline std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::ScriptException& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace testing_support
