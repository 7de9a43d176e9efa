#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "animatlas/zip/ExtraField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Date.h"

namespace animatlas::zip {

// One file of a zip archive as the reader found it. `data` holds the bytes (deflated while
// `compressed` is set); the entry owns them. Scripts read and write the fields by name.
class ZipEntry : public runtime::Object {
    LUMEN_OBJECT(ZipEntry)

    std::string fileName;  // as stored, with "/" separators
    int32_t fileSize = 0;  // uncompressed size
    runtime::Ref<runtime::Date> fileTime;  // last modification, local time
    bool compressed = false;
    int32_t dataSize = 0;  // current size of data
    std::string data;
    std::optional<int32_t> crc32;  // absent while a data descriptor is pending
    std::vector<ExtraField> extraFields;  // FUtf8 first when present
};

}  // namespace animatlas::zip
