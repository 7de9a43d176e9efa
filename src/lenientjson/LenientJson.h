#pragma once
// The lenient JSON dialect of stage files, week files, mod metadata and mod settings:
// comments, single or double quotes, bare words, optional commas, the class key "_hxcls"
// and object references (OBJECT_REFERENCE_PREFIX + index). parse() reads it, encode()
// writes it back.
#include <string>
#include <string_view>

#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"

namespace lenientjson {

class LenientJson : public runtime::Object {
    LUMEN_OBJECT(LenientJson)

    static std::string OBJECT_REFERENCE_PREFIX;

    // Reads a document. Errors are ScriptExceptions whose text starts with the file name
    // ("JSON Data" when none is given), " on line " and the line number.
    static runtime::Dynamic parse(const std::string& json, const runtime::Dynamic& fileName = nullptr,
                                  const runtime::Dynamic& stringProcessor = nullptr);
    // The reading for the game's own data files (stages, weeks, mod metadata and settings,
    // the title layout): the same, except that a reference to an enclosing object reads as
    // null, so the tree holds no ring and frees itself, and a bare number with an exponent
    // ("2.55e2") is that number, as in every other file the game reads. parse() keeps such a
    // ring, and such a word as text, as a script that reads its own text may expect.
    static runtime::Dynamic parseData(const std::string& json, const runtime::Dynamic& fileName = nullptr);
    // Writes a value; style is an EncodeStyle object, "fancy", or anything else for compact text.
    static std::string encode(const runtime::Dynamic& value, const runtime::Dynamic& style = nullptr, bool useCache = true);

    // Whether the class key may name this class: only the data records that files hold, so a
    // data file never creates arbitrary game objects.
    static bool isDataClass(std::string_view dottedName);
};

}  // namespace lenientjson
