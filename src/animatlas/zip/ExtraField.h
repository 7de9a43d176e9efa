#pragma once
#include <cstdint>
#include <string>

#include "runtime/Dynamic.h"

namespace animatlas::zip {

// One extra field of a zip entry's local header, or the marker for a UTF-8 name.
// Scripts see it as a value of the enum "animatlas.zip.ExtraField".
struct ExtraField {
    enum class Kind : uint8_t { FUnknown, FInfoZipUnicodePath, FUtf8 };

    Kind kind = Kind::FUnknown;
    uint16_t tag = 0;       // FUnknown
    std::string bytes;      // FUnknown: the payload
    std::string name;       // FInfoZipUnicodePath: the UTF-8 path
    uint32_t crc = 0;       // FInfoZipUnicodePath: CRC-32 of the header's name

    runtime::Dynamic toDynamic() const;
};

}  // namespace animatlas::zip
