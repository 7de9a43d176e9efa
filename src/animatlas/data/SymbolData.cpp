/*
 * Reads a symbol's name and timeline from its record.
 */
#include "animatlas/data/SymbolData.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// SymbolInstance::get_SN uses the same keys, so an instance can be matched to its symbol by
// comparing the two texts.
std::optional<std::string> SymbolData::get_SN(const Dynamic& record) {
    static const Symbol keys[] = {"SN", "SYMBOL_name"};
    return AnimationData::asText(AnimationData::setFieldBool(record, keys));
}

// The object found here is the record that Timeline::get_L and set_L take.
runtime::Dynamic SymbolData::get_TL(const Dynamic& record) {
    static const Symbol keys[] = {"TL", "TIMELINE"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::SymbolData, "animatlas.data.SymbolData", void) {
    using animatlas::data::SymbolData;
    b.staticMethod<&SymbolData::get_SN>("get_SN");
    b.staticMethod<&SymbolData::get_TL>("get_TL");
}
