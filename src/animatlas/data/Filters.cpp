/*
 * Looks up the individual filter entries inside a filters object through AnimationData, for native
 * callers and scripts alike.
 */
#include "animatlas/data/Filters.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

runtime::Dynamic Filters::get_ACF(const Dynamic& record) {
    static const Symbol keys[] = {"ACF", "AdjustColorFilter"};
    return AnimationData::setFieldBool(record, keys);
}

// Just one spelling is passed here, and the result goes back unconverted, so a caller can hand it
// to the GlowFilter readers as their record.
runtime::Dynamic Filters::get_GF(const Dynamic& record) {
    static const Symbol keys[] = {"GF"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Filters, "animatlas.data.Filters", void) {
    using animatlas::data::Filters;
    b.staticMethod<&Filters::get_ACF>("get_ACF");
    b.staticMethod<&Filters::get_GF>("get_GF");
}
