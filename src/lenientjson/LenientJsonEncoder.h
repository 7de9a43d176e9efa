#pragma once
// One writing of a value as lenient JSON (see LenientJson.h). With references on, every
// object and map is numbered when first met, in the order the reader numbers their "{",
// and a second meeting writes a quoted reference instead of the object again.
#include <string>
#include <unordered_map>

#include "lenientjson/EncodeStyle.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace lenientjson {

class LenientJsonEncoder : public runtime::Object {
    LUMEN_OBJECT(LenientJsonEncoder)

    // Values nest at most this deep; a self-containing array fails instead of recursing forever.
    static constexpr int kMaxDepth = 512;

    explicit LenientJsonEncoder(bool useCache = true);

    std::string doEncode(const runtime::Dynamic& value, const runtime::Dynamic& style);
    std::string encodeObject(const runtime::Dynamic& obj, const runtime::Dynamic& style, int32_t depth);
    std::string encodeMap(const runtime::Dynamic& map, const runtime::Dynamic& style, int32_t depth);
    std::string encodeIterable(const runtime::Dynamic& seq, const runtime::Dynamic& style, int32_t depth);
    // The text of a value, or null when it has none (functions, enum values).
    runtime::Dynamic encodeValue(const runtime::Dynamic& value, const runtime::Dynamic& style, int32_t depth);
    // The quoted reference of an object met before, or null (and the object is numbered now).
    runtime::Dynamic cacheEncode(const runtime::Dynamic& value);

    runtime::Ref<runtime::ArrayObj> cache;  // null when references are off
    bool uCache;

    // The style an argument selects: an EncodeStyle object, "fancy", or compact text.
    static runtime::Ref<EncodeStyle> chooseStyle(const runtime::Dynamic& style);

private:
    bool value(std::string& out, const runtime::Dynamic& v, EncodeStyle& style, int32_t depth);
    void object(std::string& out, const runtime::Dynamic& obj, EncodeStyle& style, int32_t depth);
    void map(std::string& out, const runtime::Dynamic& map, EncodeStyle& style, int32_t depth);
    void iterable(std::string& out, const runtime::Dynamic& seq, EncodeStyle& style, int32_t depth);
    bool reference(std::string& out, const runtime::Dynamic& v);

    std::unordered_map<const runtime::Object*, int32_t> numbers_;
};

}  // namespace lenientjson
