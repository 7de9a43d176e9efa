#pragma once
// The text form in which save slots store their data. Every value kind round-trips: null,
// Bool, Int, Float (NaN and infinities too), String, Array, the four map kinds, anonymous
// objects, classes, enums, enum values and objects of registered classes (their plain
// fields). Containers met twice are written once and referred back to, so shared and
// cyclic data come back with the same shape. Functions are not data and are stored as null.
//
//   n t f            null, true, false
//   i<int>;  d<num>; Int, Float (%.17g, "nan", "inf", "-inf")
//   s<len>:<bytes>   String
//   a<n>:<items>     Array           o<n>:(key value)*   anonymous object
//   m<K><n>:(k v)*   map, K = S(tring) I(nt) O(bject) E(num value)
//   c<s> e<s>        class, enum by dotted name
//   v<s><s><n>:...   enum value: enum name, constructor name, arguments
//   O<s><n>:(field value)*   object of a registered class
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
    // Throws FormatError on anything malformed. A registered class that no longer exists
    // reads as an anonymous object of its fields; an unknown enum or constructor as null.
    static runtime::Dynamic read(std::string_view text);
};

}  // namespace flixel::util
