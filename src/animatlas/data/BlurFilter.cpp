/*
 * Reads blur widths and quality from a filters object through the shared key lookup. Bevel and
 * glow objects use these getters as well, so a changed key affects all three filters.
 */
#include "animatlas/data/BlurFilter.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

double BlurFilter::get_BLX(const Dynamic& record) {
    static const Symbol keys[] = {"BLX", "blurX"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

double BlurFilter::get_BLY(const Dynamic& record) {
    static const Symbol keys[] = {"BLY", "blurY"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

// Quality is a whole number, cut toward zero: 2.9 reads as 2, whereas the blur widths keep their
// fraction.
int32_t BlurFilter::get_Q(const Dynamic& record) {
    static const Symbol keys[] = {"Q", "quality"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::BlurFilter, "animatlas.data.BlurFilter", void) {
    using animatlas::data::BlurFilter;
    b.staticMethod<&BlurFilter::get_BLX>("get_BLX");
    b.staticMethod<&BlurFilter::get_BLY>("get_BLY");
    b.staticMethod<&BlurFilter::get_Q>("get_Q");
}
