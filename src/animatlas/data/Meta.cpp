/*
 * Reads the resolution entry of a page's meta object through AnimationData and offers the reader
 * to scripts.
 */
#include "animatlas/data/Meta.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// The value is returned as text even under the key "scale", so a caller that calculates with it
// has to parse it.
std::optional<std::string> Meta::get_resolution(const Dynamic& record) {
    static const Symbol keys[] = {"resolution", "scale"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Meta, "animatlas.data.Meta", void) {
    using animatlas::data::Meta;
    b.staticMethod<&Meta::get_resolution>("get_resolution");
}
