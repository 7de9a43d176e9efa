#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "animatlas/zip/ExtraField.h"
#include "runtime/ClassBuilder.h"

namespace animatlas::zip {

// One file of a zip archive as the reader found it. `data` holds the bytes (deflated while
// `compressed` is set); the entry owns them. Scripts read and write the fields by name.
class ZipEntry : public runtime::Object {
    LUMEN_OBJECT(ZipEntry)

    std::string fileName;  // as stored, with "/" separators
    int32_t fileSize = 0;  // uncompressed size
    std::time_t fileTime = 0;  // last modification, local time
    bool compressed = false;
    int32_t dataSize = 0;  // current size of data
    std::string data;
    std::optional<int32_t> crc32;  // absent while a data descriptor is pending
    std::vector<ExtraField> extraFields;  // FUtf8 first when present

    // "YYYY-MM-DD hh:mm:ss" in local time, the text form scripts get for a time stamp.
    static std::string timeText(std::time_t t);
};

}  // namespace animatlas::zip
