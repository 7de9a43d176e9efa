/*
 * Reads and replaces the layer list of a timeline record; the list's items are records for the
 * Layers readers.
 */
#include "animatlas/data/Timeline.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

runtime::Dynamic Timeline::get_L(const Dynamic& record) {
    static const Symbol keys[] = {"L", "LAYERS"};
    return AnimationData::asList(AnimationData::setFieldBool(record, keys));
}

// Must use the same keys as get_L so that a replaced list is the one read afterwards; the result
// goes through asList as it does there.
runtime::Dynamic Timeline::set_L(const Dynamic& record, const Dynamic& value) {
    static const Symbol keys[] = {"L", "LAYERS"};
    return AnimationData::asList(AnimationData::setFieldBool(record, keys, value));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Timeline, "animatlas.data.Timeline", void) {
    using animatlas::data::Timeline;
    b.staticMethod<&Timeline::get_L>("get_L");
    b.staticMethod<&Timeline::set_L>("set_L");
}
