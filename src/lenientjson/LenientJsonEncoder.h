#pragma once
// One writing of a value as lenient JSON (see LenientJson.h). With references on, every
// object and map is numbered when first met, in the order the reader numbers their "{",
// and a second meeting writes a quoted reference instead of the object again.
//
// What is not written as a reference (arrays, and every object when references are off) is
// written again in full wherever it appears, so a few levels of sharing can ask for a text
// exponentially larger than the values: the writer keeps count of the text it repeats and
// refuses past kRepeatFactor times the text it wrote once, plus kRepeatAllowance bytes.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "lenientjson/EncodeStyle.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace lenientjson {

class LenientJsonEncoder : public runtime::Object {
    LUMEN_OBJECT(LenientJsonEncoder)

    // Values nest at most this deep; a self-containing array fails instead of recursing forever.
    static constexpr int kMaxDepth = 512;
    static constexpr size_t kRepeatFactor = 64;
    static constexpr size_t kRepeatAllowance = 1 << 20;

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
    // Runs write() for the container o, counting its text as repeated when o was met before.
    template <class F>
    void container(std::string& out, const runtime::Object* o, F&& write);
    void checkRepeats(const std::string& out) const;

    static constexpr size_t kNotRepeating = static_cast<size_t>(-1);

    std::unordered_map<const runtime::Object*, int32_t> numbers_;
    std::unordered_set<const runtime::Object*> met_;
    size_t repeatStart_ = kNotRepeating;  // where the outermost repeated container began in the text
    size_t repeatedBytes_ = 0;            // text of the repeated containers finished so far
};

}  // namespace lenientjson
