/*
 * Static entry points that create a fresh parser or encoder for each call, so no parse or encode
 * state carries over to the next. Both parse functions hand the text to doParseOf; parseData first
 * switches on two parser options that parse leaves alone.
 */
#include "lenientjson/LenientJson.h"

#include <array>

#include "lenientjson/LenientJsonEncoder.h"
#include "lenientjson/LenientJsonParser.h"

namespace lenientjson {

std::string LenientJson::OBJECT_REFERENCE_PREFIX = "@~obRef#";

runtime::Dynamic LenientJson::parse(const std::string& json, const runtime::Dynamic& fileName,
                                    const runtime::Dynamic& stringProcessor) {
    auto parser = runtime::make<LenientJsonParser>(std::string(), fileName, stringProcessor);
    return parser->doParseOf(json);
}

runtime::Dynamic LenientJson::parseData(const std::string& json, const runtime::Dynamic& fileName) {
    auto parser = runtime::make<LenientJsonParser>(std::string(), fileName);
    // Both options are set before doParseOf, since that call does the whole parse and returns its
    // result.
    parser->cutsRings = true;
    parser->readsExponents = true;
    return parser->doParseOf(json);
}

std::string LenientJson::encode(const runtime::Dynamic& value, const runtime::Dynamic& style, bool useCache) {
    auto encoder = runtime::make<LenientJsonEncoder>(useCache);
    return encoder->doEncode(value, style);
}

bool LenientJson::isDataClass(std::string_view dottedName) {
    static constexpr std::array<std::string_view, 3> kDataClasses = {"backend.Song", "backend.Section", "backend.WeekData"};
    // Whole names are compared, case included: "backend.Song" matches, "backend.song" and "Song"
    // do not.
    for (std::string_view c : kDataClasses)
        if (c == dottedName) return true;
    return false;
}

}  // namespace lenientjson

LUMEN_CLASS(lenientjson::LenientJson, "lenientjson.LenientJson", void) {
    using lenientjson::LenientJson;
    // Only these members are registered here; parseData and isDataClass are left to C++ callers.
    b.staticVar<&LenientJson::OBJECT_REFERENCE_PREFIX>("OBJECT_REFERENCE_PREFIX");
    b.staticMethod<&LenientJson::parse>("parse", {nullptr, nullptr});
    b.staticMethod<&LenientJson::encode>("encode", {nullptr, true});
}
