#pragma once
// The layout of text written by LenientJson.encode: what goes around objects, arrays and
// their entries, by nesting depth (0 for the top value).
#include <string>

#include "runtime/ClassBuilder.h"

namespace lenientjson {

class EncodeStyle : public runtime::Object {
    LUMEN_OBJECT(EncodeStyle)

    virtual std::string beginObject(int32_t depth) = 0;
    virtual std::string endObject(int32_t depth) = 0;
    virtual std::string beginArray(int32_t depth) = 0;
    virtual std::string endArray(int32_t depth) = 0;
    virtual std::string firstEntry(int32_t depth) = 0;
    virtual std::string entrySeperator(int32_t depth) = 0;
    virtual std::string keyValueSeperator(int32_t depth) = 0;
};

}  // namespace lenientjson
