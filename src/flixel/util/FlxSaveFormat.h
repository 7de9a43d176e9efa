#pragma once
// The text form in which save slots store their data. These value kinds round-trip: null,
// Bool, Int, Float (NaN and infinities too), String, Array, the four map kinds, anonymous
// objects, classes, enums and enum values. An object of a registered class is stored as its
// plain fields and reads back as an anonymous object of them: a save holds data, and the
// name in a file never decides what the game constructs. Containers met twice are written
// once and referred back to, so shared and cyclic data come back with the same shape.
// Functions are not data and are stored as null.
//
//   n t f            null, true, false
//   i<int>;  d<num>; Int, Float (%.17g, "nan", "inf", "-inf")
//   s<len>:<bytes>   String
//   a<n>:<items>     Array           o<n>:(key value)*   anonymous object
//   m<K><n>:(k v)*   map, K = S(tring) I(nt) O(bject) E(num value)
//   c<s> e<s>        class, enum by dotted name
//   v<s><s><n>:...   enum value: enum name, constructor name, arguments
//   O<s><n>:(field value)*   object of a registered class (read as an anonymous object)
//   r<index>;        the index-th container (array, object, map) written so far
//
// Reading is for untrusted files: every count is checked against the bytes left, nesting is
// bounded, and any fault is one FormatError.
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/Dynamic.h"

namespace flixel::util {

class FlxSaveFormat {
public:
    struct FormatError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static std::string write(const runtime::Dynamic& value);
    // Throws FormatError on anything malformed. An unknown enum or constructor reads as null.
    static runtime::Dynamic read(std::string_view text);
};

}  // namespace flixel::util
