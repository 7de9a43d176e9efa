/*
 * Gives typed access to the fields of a key frame record. Each reader passes a short and a long
 * key to AnimationData::setFieldBool, then converts the result where the caller needs a number,
 * text or list. The key tables are function-local statics, so their Symbols are built once, on
 * first use.
 */
#include "animatlas/data/Frame.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

int32_t Frame::get_I(const Dynamic& record) {
    static const Symbol keys[] = {"I", "index"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

int32_t Frame::get_DU(const Dynamic& record) {
    static const Symbol keys[] = {"DU", "duration"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

std::optional<std::string> Frame::get_N(const Dynamic& record) {
    static const Symbol keys[] = {"N", "name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// The elements go through asList, whereas the colour and filters objects below are returned as
// they were looked up.
runtime::Dynamic Frame::get_E(const Dynamic& record) {
    static const Symbol keys[] = {"E", "elements"};
    return AnimationData::asList(AnimationData::setFieldBool(record, keys));
}

runtime::Dynamic Frame::get_C(const Dynamic& record) {
    static const Symbol keys[] = {"C", "color"};
    return AnimationData::setFieldBool(record, keys);
}

// The third argument turns the lookup into a write. The key table must stay the same as in get_C,
// or a written colour would not be read back.
runtime::Dynamic Frame::set_C(const Dynamic& record, const Dynamic& value) {
    static const Symbol keys[] = {"C", "color"};
    return AnimationData::setFieldBool(record, keys, value);
}

runtime::Dynamic Frame::get_F(const Dynamic& record) {
    static const Symbol keys[] = {"F", "filters"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Frame, "animatlas.data.Frame", void) {
    using animatlas::data::Frame;
    b.staticMethod<&Frame::get_I>("get_I");
    b.staticMethod<&Frame::get_DU>("get_DU");
    b.staticMethod<&Frame::get_N>("get_N");
    b.staticMethod<&Frame::get_E>("get_E");
    b.staticMethod<&Frame::get_C>("get_C");
    b.staticMethod<&Frame::set_C>("set_C");
    b.staticMethod<&Frame::get_F>("get_F");
}
