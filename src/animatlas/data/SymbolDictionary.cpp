/*
 * Reads the list of symbols from a dictionary record and offers the reader to scripts.
 */
#include "animatlas/data/SymbolDictionary.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// asList shapes the result as a list; its items are records for SymbolData::get_SN and get_TL.
runtime::Dynamic SymbolDictionary::get_S(const Dynamic& record) {
    static const Symbol keys[] = {"S", "Symbols"};
    return AnimationData::asList(AnimationData::setFieldBool(record, keys));
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::SymbolDictionary, "animatlas.data.SymbolDictionary", void) {
    using animatlas::data::SymbolDictionary;
    b.staticMethod<&SymbolDictionary::get_S>("get_S");
}
