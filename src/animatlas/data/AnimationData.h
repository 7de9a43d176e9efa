#pragma once
// The records of an animation atlas are the parsed JSON objects themselves: a record type
// (AnimAtlas, SymbolData, Frame, ...) is a set of static getters over an object, and every
// field is looked up when it is read, short key first ("SN"), long key second
// ("SYMBOL_name"). Nothing is copied or validated: a missing key, a null value and a value of
// the wrong kind read as an absent text, list or record, or as 0.
//
// AnimationData holds that shared lookup, the conversions to each kind of field, and the
// readers that turn colour-effect and filter objects into runtime values.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "animatlas/effects/FlxColorEffect.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Symbol.h"

namespace animatlas::data {

class AnimationData : public runtime::Object {
    LUMEN_OBJECT(AnimationData)

    // Writes value under the first name when value is given (returning it); otherwise
    // returns the value under the first name the record holds. A name that is present with
    // null ends the search. Absent record: absent result.
    static runtime::Dynamic setFieldBool(const runtime::Dynamic& record, std::span<const runtime::Symbol> names,
                                         const runtime::Dynamic& value = {});

    // The field conversions of the record getters.
    static std::optional<std::string> asText(const runtime::Dynamic& v);
    static int32_t asInt(const runtime::Dynamic& v);  // toward zero; a text by its leading integer
    static double asNumber(const runtime::Dynamic& v);
    static bool asFlag(const runtime::Dynamic& v);  // the integer form is not 0
    static runtime::Dynamic asList(const runtime::Dynamic& v);  // arrays only

    // A 4x4 matrix (M3D) in its list or keyed-object form as 16 numbers; nothing for any
    // other value. Positions 0, 1, 4, 5, 12, 13 are a, b, c, d, tx, ty of the 2-D transform.
    static std::optional<std::array<double, 16>> matrixOf(const runtime::Dynamic& m3d);
    static constexpr std::array<double, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // "#RRGGBB" as 0xRRGGBB. The first character is dropped whatever it is; hexadecimal
    // digits are read up to the first other character; no digits give 0.
    static int32_t colorFromString(const std::optional<std::string>& text);
    // A colour-effect object as a ColorEffect value (None when absent or of an unknown mode,
    // which is warned about).
    static runtime::Dynamic fromColorJson(const runtime::Dynamic& color);
    // The colour-effect object for a ColorEffect value; null for None.
    static runtime::Ref<effects::FlxColorEffect> parseColorEffect(const runtime::Dynamic& effect);
    // The bitmap filters of a filters object, one per known key in the object's key order;
    // null when there is no object.
    static runtime::Ref<runtime::ArrayObj> fromFilterJson(const runtime::Dynamic& filters);
};

}  // namespace animatlas::data
