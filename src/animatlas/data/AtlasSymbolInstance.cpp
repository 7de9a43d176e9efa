/*
 * Reads a placed sprite's fields from its JSON record. The transform is looked up here, while name
 * and position are forwarded to Bitmap, so a change to Bitmap's keys takes effect here too.
 */
#include "animatlas/data/AtlasSymbolInstance.h"

#include "animatlas/data/AnimationData.h"
#include "animatlas/data/Bitmap.h"
#include "animatlas/data/Bitmap.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// The value is handed back unconverted, as a list or a keyed object; AnimationData::matrixOf
// accepts both.
runtime::Dynamic AtlasSymbolInstance::get_M3D(const Dynamic& record) {
    static const Symbol keys[] = {"M3D", "Matrix3D"};
    return AnimationData::setFieldBool(record, keys);
}

std::optional<std::string> AtlasSymbolInstance::get_N(const Dynamic& record) { return Bitmap::get_N(record); }

runtime::Dynamic AtlasSymbolInstance::get_POS(const Dynamic& record) { return Bitmap::get_POS(record); }

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::AtlasSymbolInstance, "animatlas.data.AtlasSymbolInstance", void) {
    using animatlas::data::AtlasSymbolInstance;
    b.staticMethod<&AtlasSymbolInstance::get_M3D>("get_M3D");
    b.staticMethod<&AtlasSymbolInstance::get_N>("get_N");
    b.staticMethod<&AtlasSymbolInstance::get_POS>("get_POS");
}
