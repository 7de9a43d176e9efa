/*
 * Gives scripts haxe.Json: parse hands its text to parseJson, while stringify turns the indent
 * into text, empty for null, and hands it with the replacer to printJson.
 */
#include "runtime/Json.h"

#include "runtime/ClassBuilder.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"

namespace runtime {

Dynamic Json::parse(const std::string& text) { return parseJson(text); }

std::string Json::stringify(const Dynamic& value, const Dynamic& replacer, const Dynamic& space) {
    std::string indent = space.isNull() ? std::string() : toString(space);
    return printJson(value, replacer, indent);
}

}  // namespace runtime

LUMEN_CLASS(runtime::Json, "haxe.Json", void) {
    b.staticMethod<&runtime::Json::parse>("parse");
    b.staticMethod<&runtime::Json::stringify>("stringify", {nullptr, nullptr});
}
