/*
 * Reads the bevel settings out of a filters object, one lookup per call. Each getter passes its
 * short and long key to the shared lookup without a value to write, so the record stays unchanged,
 * and then converts what was found. Nothing is cached between calls, and the getters can be called
 * in any order.
 */
#include "animatlas/data/BevelFilter.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// A short key holding null still wins: {"DST": null, "distance": 4} reads as 0, not 4.
double BevelFilter::get_DST(const Dynamic& record) {
    static const Symbol keys[] = {"DST", "distance"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

double BevelFilter::get_AL(const Dynamic& record) {
    static const Symbol keys[] = {"AL", "angle"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// Colours stay text here, and an absent one stays distinguishable from black;
// AnimationData::colorFromString makes the number.
std::optional<std::string> BevelFilter::get_HC(const Dynamic& record) {
    static const Symbol keys[] = {"HC", "highlightColor"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

double BevelFilter::get_HA(const Dynamic& record) {
    static const Symbol keys[] = {"HA", "highlightAlpha"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

std::optional<std::string> BevelFilter::get_SC(const Dynamic& record) {
    static const Symbol keys[] = {"SC", "shadowColor"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

double BevelFilter::get_SA(const Dynamic& record) {
    static const Symbol keys[] = {"SA", "shadowAlpha"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// A missing strength and a written 0 give the same result.
double BevelFilter::get_STR(const Dynamic& record) {
    static const Symbol keys[] = {"STR", "strength"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// The test is on the integer form, so 1 is true while 0.5 truncates to 0 and is false.
bool BevelFilter::get_KK(const Dynamic& record) {
    static const Symbol keys[] = {"KK", "knockout"};
    return AnimationData::asFlag(AnimationData::setFieldBool(record, keys));
}

std::optional<std::string> BevelFilter::get_TP(const Dynamic& record) {
    static const Symbol keys[] = {"TP", "type"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::BevelFilter, "animatlas.data.BevelFilter", void) {
    using animatlas::data::BevelFilter;
    b.staticMethod<&BevelFilter::get_DST>("get_DST");
    b.staticMethod<&BevelFilter::get_AL>("get_AL");
    b.staticMethod<&BevelFilter::get_HC>("get_HC");
    b.staticMethod<&BevelFilter::get_HA>("get_HA");
    b.staticMethod<&BevelFilter::get_SC>("get_SC");
    b.staticMethod<&BevelFilter::get_SA>("get_SA");
    b.staticMethod<&BevelFilter::get_STR>("get_STR");
    b.staticMethod<&BevelFilter::get_KK>("get_KK");
    b.staticMethod<&BevelFilter::get_TP>("get_TP");
}
