/*
 * Reads the items of a key frame by passing the record and a key table to AnimationData, and
 * exposes the readers to scripts as static methods that keep nothing between calls.
 */
#include "animatlas/data/Element.h"

#include "animatlas/data/AnimationData.h"
#include "animatlas/data/StageInstance.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

runtime::Dynamic Element::get_ASI(const Dynamic& record) {
    static const Symbol keys[] = {"ASI", "ATLAS_SPRITE_instance"};
    return AnimationData::setFieldBool(record, keys);
}

// The key pair for SI lives in StageInstance alone, so a change there changes this reader too.
runtime::Dynamic Element::get_SI(const Dynamic& record) { return StageInstance::get_SI(record); }

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Element, "animatlas.data.Element", void) {
    using animatlas::data::Element;
    b.staticMethod<&Element::get_ASI>("get_ASI");
    b.staticMethod<&Element::get_SI>("get_SI");
}
