/*
 * Looks up the symbol instance held by a record, and holds the SI key pair for Element::get_SI as
 * well.
 */
#include "animatlas/data/StageInstance.h"

#include "animatlas/data/AnimationData.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// The result is unconverted, so it can serve as the record for the SymbolInstance readers.
runtime::Dynamic StageInstance::get_SI(const Dynamic& record) {
    static const Symbol keys[] = {"SI", "SYMBOL_Instance"};
    return AnimationData::setFieldBool(record, keys);
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::StageInstance, "animatlas.data.StageInstance", void) {
    using animatlas::data::StageInstance;
    b.staticMethod<&StageInstance::get_SI>("get_SI");
}
