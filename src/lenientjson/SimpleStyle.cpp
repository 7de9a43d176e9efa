/*
 * Registers SimpleStyle with the runtime under its dotted name, as an implementation of
 * EncodeStyle whose factory ignores its arguments, and binds each formatting method to the name it
 * is looked up by.
 */
#include "lenientjson/SimpleStyle.h"

LUMEN_CLASS(lenientjson::SimpleStyle, "lenientjson.SimpleStyle", void) {
    using lenientjson::SimpleStyle;
    b.implements<lenientjson::EncodeStyle>();
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<SimpleStyle>(); }, 0, 0);
    b.method<&SimpleStyle::beginObject>("beginObject");
    b.method<&SimpleStyle::endObject>("endObject");
    b.method<&SimpleStyle::beginArray>("beginArray");
    b.method<&SimpleStyle::endArray>("endArray");
    b.method<&SimpleStyle::firstEntry>("firstEntry");
    b.method<&SimpleStyle::entrySeperator>("entrySeperator");
    b.method<&SimpleStyle::keyValueSeperator>("keyValueSeperator");
}
