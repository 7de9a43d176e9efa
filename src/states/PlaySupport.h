#pragma once
// Small readers the play screen's files share: chart and stage values by name with the
// fallbacks a missing key takes, and ease functions as tween options want them.
#include <cmath>
#include <string>

#include "backend/DataField.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

namespace states::play {

// A field of a chart, section or record; null when the target is null or lacks it.
inline runtime::Dynamic field(const runtime::Dynamic& target, const char* name) {
    runtime::Dynamic out;
    if (!target.isNull()) runtime::tryGetField(target, name, out);
    return out;
}

// A number read from a chart, stage or character file; anything else, infinities included
// (a file's 1e999), reads `fallback`.
inline double number(const runtime::Dynamic& v, double fallback = 0) { return v.isNumber() && std::isfinite(v.number()) ? v.number() : fallback; }

// A rate, speed or tempo must be a positive number: 0, negative or NaN would divide by zero.
inline double positiveOr(double value, double fallback) { return std::isfinite(value) && value > 0 ? value : fallback; }

inline bool flag(const runtime::Dynamic& target, const char* name) { return runtime::isTrue(field(target, name)); }

inline std::string text(const runtime::Dynamic& v) { return v.isString() ? runtime::toString(v) : std::string(); }

// Element i of an array value as a number; a missing or non-numeric element reads `fallback`.
inline double element(const runtime::Dynamic& list, size_t i, double fallback = 0) {
    auto* a = list.as<runtime::ArrayObj>();
    return a && i < a->items.size() ? number(a->items[i], fallback) : fallback;
}

// A native function value calling an ease curve.
inline runtime::Dynamic ease(double (*curve)(double)) {
    return runtime::Dynamic(runtime::makeFunction([curve](runtime::Args a) {
        return runtime::Dynamic(curve(a.empty() ? 0.0 : runtime::toFloat(a[0])));
    }, 1));
}

inline runtime::Ref<runtime::AnonObj> record(std::initializer_list<std::pair<const char*, runtime::Dynamic>> fields) {
    auto r = runtime::makeAnon();
    for (const auto& [k, v] : fields) r->set(runtime::Symbol(k), v);
    return r;
}

inline runtime::Ref<runtime::ArrayObj> list(std::vector<runtime::Dynamic> items = {}) { return runtime::makeArray(std::move(items)); }
// Straight into the array's own storage: a hook's arguments are made every frame.
inline runtime::Ref<runtime::ArrayObj> list(std::initializer_list<runtime::Dynamic> items) { return runtime::makeArray(items); }

}  // namespace states::play
