#pragma once
// Reading the dynamic records parsed from data files, which may hold any kind of value.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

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

// A number from a data file; NaN for a value of any other kind. Every reader of the game's
// files gives a number written with an exponent ("2.55e2") as a number.
inline double dataNumber(const runtime::Dynamic& v) { return v.isNumber() ? v.number() : NAN; }

// A place or offset in pixels from a data file or a chart event (a character on the stage,
// a camera offset, a camera target). Places are drawn in doubles, relative to the camera,
// so a character far away shows as sharp as one near (measured up to 1e15). Past
// kMaxCoordinate two neighbouring doubles lie more than an eighth of a pixel apart and a
// picture there starts to shift and tear: a place beyond it is held at it.
inline constexpr double kMaxCoordinate = 1e15;

// A zoom or a scale from a data file or a chart event. A picture is drawn magnified by its
// camera's zoom times its own scale, and the stage's pictures lose their shape on screen
// once that passes about 4e6 (measured with our stage: the GPU's single-precision
// arithmetic then misplaces the corners of quads that reach millions of pixels past the
// screen). Either is held within a thousand times either way, so both together stay below
// it; a thousandth of a stage or a character is a speck of a pixel or two.
inline constexpr double kMaxMagnification = 1000;
inline constexpr double kMinMagnification = 1 / kMaxMagnification;

}  // namespace backend
