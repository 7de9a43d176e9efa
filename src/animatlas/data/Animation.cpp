/*
 * Reads the fields of the main animation's record. The name and the stage instance are looked up
 * here under a short or a long key, while the symbol name and timeline are left to SymbolData.
 */
#include "animatlas/data/Animation.h"

#include "animatlas/data/AnimationData.h"
#include "animatlas/data/SymbolData.h"
#include "animatlas/data/SymbolData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// No name in the record gives none, not the text "null".
std::optional<std::string> Animation::get_N(const Dynamic& record) {
    static const Symbol keys[] = {"N", "name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

runtime::Dynamic Animation::get_STI(const Dynamic& record) {
    static const Symbol keys[] = {"STI", "StageInstance"};
    return AnimationData::setFieldBool(record, keys);
}

// Passed on so that the main animation and library symbols keep sharing one set of keys.
std::optional<std::string> Animation::get_SN(const Dynamic& record) { return SymbolData::get_SN(record); }

runtime::Dynamic Animation::get_TL(const Dynamic& record) { return SymbolData::get_TL(record); }

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::Animation, "animatlas.data.Animation", void) {
    using animatlas::data::Animation;
    b.staticMethod<&Animation::get_N>("get_N");
    b.staticMethod<&Animation::get_STI>("get_STI");
    b.staticMethod<&Animation::get_SN>("get_SN");
    b.staticMethod<&Animation::get_TL>("get_TL");
}
