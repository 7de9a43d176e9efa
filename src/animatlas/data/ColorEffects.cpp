/*
 * Reads the fields of a colour-effect object, for every mode alike. The getters share one pattern:
 * find the value by short key, then long key, and convert it to text, a fractional number or an
 * integer. None of them looks at the mode, so a caller reads the mode first and then the fields
 * that belong to it.
 */
#include "animatlas/data/ColorEffects.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// The mode is passed on as written; an unknown one is dealt with in AnimationData::fromColorJson.
std::optional<std::string> ColorEffects::get_M(const Dynamic& record) {
    static const Symbol keys[] = {"M", "mode"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// Still in "#RRGGBB" form, to be converted by AnimationData::colorFromString.
std::optional<std::string> ColorEffects::get_TC(const Dynamic& record) {
    static const Symbol keys[] = {"TC", "tintColor"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

double ColorEffects::get_TM(const Dynamic& record) {
    static const Symbol keys[] = {"TM", "tintMultiplier"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// Case matters in the long key: an object with just "brightness" reads as 0.
double ColorEffects::get_BRT(const Dynamic& record) {
    static const Symbol keys[] = {"BRT", "Brightness"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// A missing multiplier reads as 0, not as the neutral 1, here and for the colour channels.
double ColorEffects::get_AM(const Dynamic& record) {
    static const Symbol keys[] = {"AM", "alphaMultiplier"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// Offsets are integers cut toward zero, so -12.7 becomes -12; multipliers keep their fraction.
int32_t ColorEffects::get_AO(const Dynamic& record) {
    static const Symbol keys[] = {"AO", "AlphaOffset"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

double ColorEffects::get_RM(const Dynamic& record) {
    static const Symbol keys[] = {"RM", "RedMultiplier"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// With both keys present the short one decides: {"RO": 10, "redOffset": 40} gives 10.
int32_t ColorEffects::get_RO(const Dynamic& record) {
    static const Symbol keys[] = {"RO", "redOffset"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

double ColorEffects::get_GM(const Dynamic& record) {
    static const Symbol keys[] = {"GM", "greenMultiplier"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

int32_t ColorEffects::get_GO(const Dynamic& record) {
    static const Symbol keys[] = {"GO", "greenOffset"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

double ColorEffects::get_BM(const Dynamic& record) {
    static const Symbol keys[] = {"BM", "blueMultiplier"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

int32_t ColorEffects::get_BO(const Dynamic& record) {
    static const Symbol keys[] = {"BO", "blueOffset"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

// The registered names are separate strings, so renaming a C++ getter leaves the name in its
// string as it was.
LUMEN_CLASS(animatlas::data::ColorEffects, "animatlas.data.ColorEffects", void) {
    using animatlas::data::ColorEffects;
    b.staticMethod<&ColorEffects::get_M>("get_M");
    b.staticMethod<&ColorEffects::get_TC>("get_TC");
    b.staticMethod<&ColorEffects::get_TM>("get_TM");
    b.staticMethod<&ColorEffects::get_BRT>("get_BRT");
    b.staticMethod<&ColorEffects::get_AM>("get_AM");
    b.staticMethod<&ColorEffects::get_AO>("get_AO");
    b.staticMethod<&ColorEffects::get_RM>("get_RM");
    b.staticMethod<&ColorEffects::get_RO>("get_RO");
    b.staticMethod<&ColorEffects::get_GM>("get_GM");
    b.staticMethod<&ColorEffects::get_GO>("get_GO");
    b.staticMethod<&ColorEffects::get_BM>("get_BM");
    b.staticMethod<&ColorEffects::get_BO>("get_BO");
}
