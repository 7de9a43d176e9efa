#pragma once
// The value rules every script language and data reader shares: conversions, truth,
// equality, ordering, the plus rule and the text form. Each rule lives here once.
#include <optional>
#include <string>

#include "runtime/Dynamic.h"

namespace runtime {

// The operators' conversions: Int and Float as themselves (Float truncated toward zero for
// toInt), Bool as 1/0, a String by the decimal number written at its start (0 when none),
// else 0. toInt skips leading blanks first (property-path indexes, map keys and the atlas
// data read texts so); toFloat does not.
int32_t toInt(const Dynamic& v);
double toFloat(const Dynamic& v);

// Std.parseInt / Std.parseFloat: leading blanks skipped, "0x" hexadecimal for parseInt;
// nothing when the text holds no number (parseFloat gives NaN then).
std::optional<int32_t> parseInt(std::string_view s);
double parseFloat(std::string_view s);

// A value is true only when it equals the Bool true (true, or the number 1).
bool isTrue(const Dynamic& v);

bool equals(const Dynamic& a, const Dynamic& b);
bool lessThan(const Dynamic& a, const Dynamic& b);
bool lessEqual(const Dynamic& a, const Dynamic& b);
// Both numbers: their sum (fromNumber); otherwise the two texts joined.
Dynamic add(const Dynamic& a, const Dynamic& b);

// The text form of a value (Std.string, trace, string concatenation).
// Whole floats print without ".0" (300.0 -> "300"), others with %.15g; null, true, false;
// arrays "[1,2]"; anonymous objects "{ a : 1, b : x }" in field order; maps
// "[a => 1, b => 2]"; enum values "Name" or "Name(arg,arg)"; functions "<function>";
// classes and enums their dotted name; objects of registered classes their toString()
// method when they have one, else their class name. Bounded for any value: a container
// inside itself, containers nested past 16 deep and everything after the first megabyte
// print as "...".
std::string toString(const Dynamic& v);
void appendString(std::string& out, const Dynamic& v);
// As appendString, for text a script builds: fails before out would pass the text limit
// (StringObj::kMaxBytes).
void appendText(std::string& out, const Dynamic& v);
std::string formatFloat(double f);

// Outside data quoted in a message (a value of a file, a name a chart gives): whole when it
// has at most `limit` bytes, else its first bytes up to the limit, never half a UTF-8 letter,
// then "... (N characters)". Every message that quotes such data quotes it so: a text of
// 20 MB is named in a line, never printed whole.
std::string excerpt(std::string_view text, size_t limit);
// The same for a value: a String in double quotes, any other value in its text form.
std::string quoted(const Dynamic& v, size_t limit);

// The run-time type name of a value: "Int", "Float", "Bool", "String", "Array", the class
// name of an object, ... (short form unless fullPath).
std::string typeName(const Dynamic& v, bool fullPath = false);

}  // namespace runtime
