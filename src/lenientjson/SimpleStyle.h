/*
 * Answers each formatting call with fixed punctuation and ignores the number passed, so nesting
 * never adds line breaks or indentation.
 */
#pragma once
#include "lenientjson/EncodeStyle.h"

namespace lenientjson {

// Compact text on one line.
class SimpleStyle : public EncodeStyle {
    LUMEN_OBJECT(SimpleStyle)

    std::string beginObject(int32_t) override { return "{"; }
    std::string endObject(int32_t) override { return "}"; }
    std::string beginArray(int32_t) override { return "["; }
    std::string endArray(int32_t) override { return "]"; }
    // Empty because the opening bracket needs nothing after it: two entries give [1,2].
    std::string firstEntry(int32_t) override { return ""; }
    std::string entrySeperator(int32_t) override { return ","; }
    std::string keyValueSeperator(int32_t) override { return ":"; }
};

}  // namespace lenientjson
