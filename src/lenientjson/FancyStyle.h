#pragma once
#include "lenientjson/EncodeStyle.h"
#include "runtime/ArrayObj.h"

namespace lenientjson {

// One entry per line, indented by `tab` per level, commas leading.
class FancyStyle : public EncodeStyle {
    LUMEN_OBJECT(FancyStyle)

    explicit FancyStyle(std::string tab = "    ");

    std::string beginObject(int32_t) override { return "{\n"; }
    std::string endObject(int32_t depth) override { return "\n" + charTimesN(depth) + "}"; }
    std::string beginArray(int32_t) override { return "[\n"; }
    std::string endArray(int32_t depth) override { return "\n" + charTimesN(depth) + "]"; }
    std::string firstEntry(int32_t depth) override { return charTimesN(depth + 1) + " "; }
    std::string entrySeperator(int32_t depth) override { return "\n" + charTimesN(depth + 1) + ","; }
    std::string keyValueSeperator(int32_t) override { return " : "; }

    // `tab` repeated n times, each level built once per style object.
    std::string charTimesN(int32_t n);

    std::string tab;
    runtime::Ref<runtime::ArrayObj> charTimesNCache;
};

}  // namespace lenientjson
