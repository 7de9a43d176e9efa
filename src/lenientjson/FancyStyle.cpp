/*
 * Builds the indentation for the one-entry-per-line style and registers that style for reflection.
 * The layout methods pass a depth to charTimesN, which extends a per-object cache as deeper levels
 * are asked for.
 */
#include "lenientjson/FancyStyle.h"

#include <algorithm>

namespace lenientjson {

// Entry 0 is the seed that deeper levels are built from, so the cache must never start without it.
FancyStyle::FancyStyle(std::string t) : tab(std::move(t)), charTimesNCache(runtime::makeArray({runtime::Dynamic("")})) {}

// With only entry 0 cached, n = 3 appends entries 1, 2 and 3; a later n = 2 skips the loop and
// just reads.
std::string FancyStyle::charTimesN(int32_t n) {
    if (n < 0) return std::string();
    // Filled level by level, so a deep level costs no recursion.
    for (int32_t i = std::max(charTimesNCache->length(), 1); i <= n; ++i)
        charTimesNCache->set(i, runtime::Dynamic(charTimesNCache->get(i - 1).stringValue() + tab));
    return charTimesNCache->get(n).stringValue();
}

}  // namespace lenientjson

LUMEN_CLASS(lenientjson::FancyStyle, "lenientjson.FancyStyle", void) {
    using lenientjson::FancyStyle;
    b.implements<lenientjson::EncodeStyle>();
    b.constructor<std::string>({"    "});
    b.var<&FancyStyle::tab>("tab");
    b.var<&FancyStyle::charTimesNCache>("charTimesNCache");
    b.method<&FancyStyle::beginObject>("beginObject");
    b.method<&FancyStyle::endObject>("endObject");
    b.method<&FancyStyle::beginArray>("beginArray");
    b.method<&FancyStyle::endArray>("endArray");
    b.method<&FancyStyle::firstEntry>("firstEntry");
    b.method<&FancyStyle::entrySeperator>("entrySeperator");
    b.method<&FancyStyle::keyValueSeperator>("keyValueSeperator");
    b.method<&FancyStyle::charTimesN>("charTimesN");
}
