/*
 * Registers the encoding style interface for reflection; FancyStyle registers the same method
 * names and lists this interface as implemented, so a renamed method must change in both.
 */
#include "lenientjson/EncodeStyle.h"

LUMEN_CLASS(lenientjson::EncodeStyle, "lenientjson.EncodeStyle", void) {
    using lenientjson::EncodeStyle;
    b.interface();
    b.method<&EncodeStyle::beginObject>("beginObject");
    b.method<&EncodeStyle::endObject>("endObject");
    b.method<&EncodeStyle::beginArray>("beginArray");
    b.method<&EncodeStyle::endArray>("endArray");
    b.method<&EncodeStyle::firstEntry>("firstEntry");
    b.method<&EncodeStyle::entrySeperator>("entrySeperator");
    b.method<&EncodeStyle::keyValueSeperator>("keyValueSeperator");
}
