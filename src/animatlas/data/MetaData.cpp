/*
 * Reads the frame rate from the metadata record of an animation and offers the reader to scripts.
 */
#include "animatlas/data/MetaData.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// The rate is returned as a double, so a fractional rate such as 23.976 need not be rounded.
double MetaData::get_FRT(const Dynamic& record) {
    static const Symbol keys[] = {"FRT", "framerate"};
    return AnimationData::asNumber(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::MetaData, "animatlas.data.MetaData", void) {
    using animatlas::data::MetaData;
    b.staticMethod<&MetaData::get_FRT>("get_FRT");
}
