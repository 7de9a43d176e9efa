/*
 * Reads the four colour-adjustment values from a filter record, each under a short or a long key,
 * as numbers. `AnimationData::fromFilterJson` feeds them to an AdjustColor to build a colour
 * matrix.
 */
#include "animatlas/data/AdjustColorFilter.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// {"brightness": 20} has no "BRT", so the second key is tried and gives 20. With both keys present
// the short one wins, as in the getters below.
double AdjustColorFilter::get_BRT(const Dynamic& record) {
    static const Symbol keys[] = {"BRT", "brightness"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

double AdjustColorFilter::get_CT(const Dynamic& record) {
    static const Symbol keys[] = {"CT", "contrast"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

double AdjustColorFilter::get_H(const Dynamic& record) {
    static const Symbol keys[] = {"H", "hue"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

double AdjustColorFilter::get_SAT(const Dynamic& record) {
    static const Symbol keys[] = {"SAT", "saturation"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

// Publishes the getters to the runtime as static methods.
LUMEN_CLASS(animatlas::data::AdjustColorFilter, "animatlas.data.AdjustColorFilter", void) {
    using animatlas::data::AdjustColorFilter;
    b.staticMethod<&AdjustColorFilter::get_BRT>("get_BRT");
    b.staticMethod<&AdjustColorFilter::get_CT>("get_CT");
    b.staticMethod<&AdjustColorFilter::get_H>("get_H");
    b.staticMethod<&AdjustColorFilter::get_SAT>("get_SAT");
}
