/*
 * Looks up a sprite's name and position in its JSON record. AtlasSymbolInstance forwards to both
 * getters, so their keys and conversions serve two record types.
 */
#include "animatlas/data/Bitmap.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

std::optional<std::string> Bitmap::get_N(const Dynamic& record) {
    static const Symbol keys[] = {"N", "name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// Returned raw, so the caller has to handle null and any kind of value.
runtime::Dynamic Bitmap::get_POS(const Dynamic& record) {
    static const Symbol keys[] = {"POS", "Position"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Bitmap, "animatlas.data.Bitmap", void) {
    using animatlas::data::Bitmap;
    b.staticMethod<&Bitmap::get_N>("get_N");
    b.staticMethod<&Bitmap::get_POS>("get_POS");
}
