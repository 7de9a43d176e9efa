/*
 * Reads the settings of one glow filter record, converting each looked-up value to text, a number
 * or a flag. The record is the object that Filters::get_GF finds, not the filters object around
 * it.
 */
#include "animatlas/data/GlowFilter.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// The colour stays text here, so turning it into a number is left to the caller.
std::optional<std::string> GlowFilter::get_C(const Dynamic& record) {
    static const Symbol keys[] = {"C"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

double GlowFilter::get_A(const Dynamic& record) {
    static const Symbol keys[] = {"A"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// This IN is a flag of the glow; SymbolInstance reads the same key as text, so the two readers
// must not be swapped.
bool GlowFilter::get_IN(const Dynamic& record) {
    static const Symbol keys[] = {"IN"};
    return AnimationData::asFlag(AnimationData::setFieldBool(record, keys));
}

bool GlowFilter::get_KK(const Dynamic& record) {
    static const Symbol keys[] = {"KK", "knockout"};
    return AnimationData::asFlag(AnimationData::setFieldBool(record, keys));
}

double GlowFilter::get_STR(const Dynamic& record) {
    static const Symbol keys[] = {"STR", "strength"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::GlowFilter, "animatlas.data.GlowFilter", void) {
    using animatlas::data::GlowFilter;
    b.staticMethod<&GlowFilter::get_C>("get_C");
    b.staticMethod<&GlowFilter::get_A>("get_A");
    b.staticMethod<&GlowFilter::get_IN>("get_IN");
    b.staticMethod<&GlowFilter::get_KK>("get_KK");
    b.staticMethod<&GlowFilter::get_STR>("get_STR");
}
