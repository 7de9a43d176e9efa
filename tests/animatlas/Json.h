#pragma once
// Parsed-JSON values built in code, the way the readers receive them: objects are anonymous
// objects with fields in order, arrays are script arrays.
#include <initializer_list>
#include <utility>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"

namespace testjson {

using runtime::Dynamic;

inline Dynamic obj(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    auto o = runtime::makeAnon();
    for (const auto& [k, v] : fields) o->set(k, v);
    return Dynamic(o);
}

inline Dynamic arr(std::initializer_list<Dynamic> items) { return Dynamic(runtime::makeArray(std::vector<Dynamic>(items))); }

}  // namespace testjson
