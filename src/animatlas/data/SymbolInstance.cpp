/*
 * Reads the fields of a symbol instance record, and can write its colour. The methods share no
 * state: each passes its own key table to AnimationData and converts the result to text or an
 * integer, or returns it as found. The ST and LP texts are left uninterpreted here, because
 * symbolTypeOf and the Loop functions give them their meaning.
 */
#include "animatlas/data/SymbolInstance.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

std::optional<std::string> SymbolInstance::get_SN(const Dynamic& record) {
    static const Symbol keys[] = {"SN", "SYMBOL_name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// This is the name of the placed instance, separate from the symbol name that get_SN reads.
std::optional<std::string> SymbolInstance::get_IN(const Dynamic& record) {
    static const Symbol keys[] = {"IN", "Instance_Name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// Pass the optional on to symbolTypeOf as it is; that function treats an absent text as a graphic.
std::optional<std::string> SymbolInstance::get_ST(const Dynamic& record) {
    static const Symbol keys[] = {"ST", "symbolType"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

int32_t SymbolInstance::get_FF(const Dynamic& record) {
    static const Symbol keys[] = {"FF", "firstFrame"};
    return AnimationData::asInt(AnimationData::setFieldBool(record, keys));
}

// One text carries both mode and direction: loopOf reads the part before a capital R, and
// loopReversed looks for the R itself.
std::optional<std::string> SymbolInstance::get_LP(const Dynamic& record) {
    static const Symbol keys[] = {"LP", "loop"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

runtime::Dynamic SymbolInstance::get_TRP(const Dynamic& record) {
    static const Symbol keys[] = {"TRP", "transformationPoint"};
    return AnimationData::setFieldBool(record, keys);
}

runtime::Dynamic SymbolInstance::get_M3D(const Dynamic& record) {
    static const Symbol keys[] = {"M3D", "Matrix3D"};
    return AnimationData::setFieldBool(record, keys);
}

runtime::Dynamic SymbolInstance::get_C(const Dynamic& record) {
    static const Symbol keys[] = {"C", "color"};
    return AnimationData::setFieldBool(record, keys);
}

// Writes under the key table that get_C reads, so both tables have to change together.
runtime::Dynamic SymbolInstance::set_C(const Dynamic& record, const Dynamic& value) {
    static const Symbol keys[] = {"C", "color"};
    return AnimationData::setFieldBool(record, keys, value);
}

runtime::Dynamic SymbolInstance::get_F(const Dynamic& record) {
    static const Symbol keys[] = {"F", "filters"};
    return AnimationData::setFieldBool(record, keys);
}

// The one reader here whose method name differs from its short key, BM; scripts must call it as
// get_bitmap.
runtime::Dynamic SymbolInstance::get_bitmap(const Dynamic& record) {
    static const Symbol keys[] = {"BM", "bitmap"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::SymbolInstance, "animatlas.data.SymbolInstance", void) {
    using animatlas::data::SymbolInstance;
    b.staticMethod<&SymbolInstance::get_SN>("get_SN");
    b.staticMethod<&SymbolInstance::get_IN>("get_IN");
    b.staticMethod<&SymbolInstance::get_ST>("get_ST");
    b.staticMethod<&SymbolInstance::get_FF>("get_FF");
    b.staticMethod<&SymbolInstance::get_LP>("get_LP");
    b.staticMethod<&SymbolInstance::get_TRP>("get_TRP");
    b.staticMethod<&SymbolInstance::get_M3D>("get_M3D");
    b.staticMethod<&SymbolInstance::get_C>("get_C");
    b.staticMethod<&SymbolInstance::set_C>("set_C");
    b.staticMethod<&SymbolInstance::get_F>("get_F");
    b.staticMethod<&SymbolInstance::get_bitmap>("get_bitmap");
}
