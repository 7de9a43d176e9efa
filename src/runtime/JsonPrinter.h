#pragma once
// The JSON printer that the editors save with and scripts reach as haxe.Json.stringify.
//
// With an empty indent the text is compact ({"a":1,"b":[1,2]}). With an indent (the editors
// pass one tab) every member and element stands on its own line, one indent deeper than its
// container, a member as "key": value, and the closing bracket on its own line; empty
// containers print as {} and []. There is no line break after the last bracket.
//
// Numbers take the runtime's text form (formatFloat: whole values without ".0", %.15g
// otherwise); NaN and infinities, which JSON cannot hold, print as null. Strings take the
// standard escapes; a byte that is not part of valid UTF-8 is written as the \u escape of
// that byte read as Latin-1, so the output is always valid UTF-8 JSON.
//
// Anonymous objects print their fields in order, string maps as objects (other maps as
// objects keyed by the keys' text form), objects of registered classes as objects of their
// readable vars and properties, enum values as their constructor index, functions as
// "<fun>". Nesting deeper than kMaxJsonDepth (a value that contains itself) throws.
#include <string>
#include <string_view>

#include "runtime/Dynamic.h"

namespace runtime {

std::string printJson(const Dynamic& value, std::string_view indent = {});
// As above; a non-null replacer is called as replacer(key, value) for every value before it
// is printed (key "" for the whole value, the index for array elements) and its result is
// printed instead.
std::string printJson(const Dynamic& value, const Dynamic& replacer, std::string_view indent);
// One string as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace runtime
