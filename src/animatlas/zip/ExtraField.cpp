/*
 * Registers the script enum for zip extra fields and converts each native field to one of its
 * values.
 */
#include "animatlas/zip/ExtraField.h"

#include "runtime/EnumInfo.h"
#include "runtime/Registry.h"

namespace animatlas::zip {
namespace {

// The list order fixes the indexes 0 to 2 that toDynamic passes to create; the number beside each
// name is its argument count.
const runtime::EnumInfo& extraFieldEnum() {
    static const runtime::EnumInfo& e =
        runtime::Registry::defineEnum("animatlas.zip.ExtraField", {{"FUnknown", 2}, {"FInfoZipUnicodePath", 2}, {"FUtf8", 0}});
    return e;
}
// Forces registration during static initialisation, before any field is converted.
[[maybe_unused]] const bool registered = (extraFieldEnum(), true);

}  // namespace

runtime::Dynamic ExtraField::toDynamic() const {
    switch (kind) {
        case Kind::FUnknown: return extraFieldEnum().create(0, {runtime::Dynamic(int32_t{tag}), runtime::Dynamic(bytes)});
        case Kind::FInfoZipUnicodePath:
            // A CRC with its top bit set reaches scripts as a negative integer with the same bits.
            return extraFieldEnum().create(1, {runtime::Dynamic(name), runtime::Dynamic(static_cast<int32_t>(crc))});
        case Kind::FUtf8: return extraFieldEnum().create(2);
    }
    return {};
}

}  // namespace animatlas::zip
