/*
 * Reads a layer record's name, mask settings and key frames, and can replace the frames.
 * LayerType::of builds on the two mask readers, and the records in the frame list are the ones the
 * Frame readers take.
 */
#include "animatlas/data/Layers.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

std::optional<std::string> Layers::get_LN(const Dynamic& record) {
    static const Symbol keys[] = {"LN", "Layer_name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// LayerType::of tests only whether this text is present, not what it says, so returning a default
// text here would turn ordinary layers into masks.
std::optional<std::string> Layers::get_LT(const Dynamic& record) {
    static const Symbol keys[] = {"LT", "Layer_type"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

std::optional<std::string> Layers::get_Clpb(const Dynamic& record) {
    static const Symbol keys[] = {"Clpb", "Clipped_by"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

runtime::Dynamic Layers::get_FR(const Dynamic& record) {
    static const Symbol keys[] = {"FR", "Frames"};
    return AnimationData::asList(AnimationData::setFieldBool(record, keys));
}

// Uses the same keys as get_FR, and the result of the write passes through asList, so a caller
// gets it in the form get_FR gives.
runtime::Dynamic Layers::set_FR(const Dynamic& record, const Dynamic& value) {
    static const Symbol keys[] = {"FR", "Frames"};
    return AnimationData::asList(AnimationData::setFieldBool(record, keys, value));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Layers, "animatlas.data.Layers", void) {
    using animatlas::data::Layers;
    b.staticMethod<&Layers::get_LN>("get_LN");
    b.staticMethod<&Layers::get_LT>("get_LT");
    b.staticMethod<&Layers::get_Clpb>("get_Clpb");
    b.staticMethod<&Layers::get_FR>("get_FR");
    b.staticMethod<&Layers::set_FR>("set_FR");
}
