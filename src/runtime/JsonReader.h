#pragma once
// The strict JSON reader (RFC 8259) that charts, character files and the editors use.
//
// Objects become anonymous objects with their members in file order (a repeated key keeps
// its first place and takes the last value), arrays become script arrays. A number written
// without fraction or exponent that fits 32 bits is an Int; every other number is a Float.
// Strings are taken byte for byte apart from escapes, so a file in a legacy 8-bit encoding
// still loads; escapes decode to UTF-8 (a lone surrogate becomes U+FFFD).
//
// Bad input throws a ScriptException whose text names the fault and its place, e.g.
// "Invalid char ',' at line 2, column 7", after the file's name when the text came from a
// file: "mods/pack/data/song/song.json: Invalid char ',' at line 2, column 7". Nesting is
// bounded, so hostile input cannot exhaust the stack. Reading looks at the script time limit
// as it goes (every value, and every 64 KiB of one text), so a script parsing a huge text
// stops at its limit.
#include <string_view>

#include "runtime/Dynamic.h"

namespace runtime {

constexpr int kMaxJsonDepth = 512;

// fileName: where the text was read from, for the error text; empty for text of no file.
Dynamic parseJson(std::string_view text, std::string_view fileName = {});

}  // namespace runtime
