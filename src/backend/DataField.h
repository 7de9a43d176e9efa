#pragma once
// Reading the dynamic records parsed from data files, which may hold any kind of value.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/Access.h"
#include "runtime/Dynamic.h"

namespace backend {

// A field of a record by name; null when it is absent or the record is no object.
inline runtime::Dynamic dataField(const runtime::Dynamic& record, runtime::Symbol name) {
    runtime::Dynamic out;
    if (record.isAnon() || record.isObject()) runtime::tryGetField(record, name, out);
    return out;
}

// A flag of a record: true, or a number whose whole part is not 0 (NaN is none).
inline bool dataFlag(const runtime::Dynamic& v) {
    return (v.isBool() && v.boolValue()) || (v.isNumber() && std::fabs(v.number()) >= 1);
}

// A number from a data file as a whole number within [lo, hi], its fraction cut off. It is
// clamped while still a double: turning NaN or 1e300 into an integer is undefined. NaN
// reads `ifNaN`.
inline int32_t wholeWithin(double v, int32_t lo, int32_t hi, int32_t ifNaN) {
    return std::isnan(v) ? ifNaN : static_cast<int32_t>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// A place or offset in pixels from a data file (a character on the stage, a camera offset).
// Beyond kMaxCoordinate it cannot be shown: a camera that follows it leaves every stage's
// pictures behind and shows black, and far enough it breaks the drawing's arithmetic. NaN
// and infinities are no place either. Stages span a few thousand pixels.
inline constexpr double kMaxCoordinate = 20000;
inline bool showableCoordinate(double v) { return std::fabs(v) <= kMaxCoordinate; }

}  // namespace backend
