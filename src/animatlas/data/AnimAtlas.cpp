/*
 * Picks the three top-level parts out of an animation file's root record, accepting the short or
 * the long key. The parts come back unconverted, for other readers to take apart.
 */
#include "animatlas/data/AnimAtlas.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// Null when the record is not an object or has neither key; "AN" is tried first.
runtime::Dynamic AnimAtlas::get_AN(const Dynamic& record) {
    static const Symbol keys[] = {"AN", "ANIMATION"};
    return AnimationData::setFieldBool(record, keys);
}

runtime::Dynamic AnimAtlas::get_SD(const Dynamic& record) {
    static const Symbol keys[] = {"SD", "SYMBOL_DICTIONARY"};
    return AnimationData::setFieldBool(record, keys);
}

runtime::Dynamic AnimAtlas::get_MD(const Dynamic& record) {
    static const Symbol keys[] = {"MD", "metadata"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::AnimAtlas, "animatlas.data.AnimAtlas", void) {
    using animatlas::data::AnimAtlas;
    b.staticMethod<&AnimAtlas::get_AN>("get_AN");
    b.staticMethod<&AnimAtlas::get_SD>("get_SD");
    b.staticMethod<&AnimAtlas::get_MD>("get_MD");
}
