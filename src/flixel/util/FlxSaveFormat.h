#pragma once
// The text form in which save slots store their data. These value kinds round-trip: null,
// Bool, Int, Float (NaN, infinities and -0 too), String, Array, the four map kinds, anonymous
// objects, classes, enums and enum values. An object of a registered class is stored as its
// plain fields and reads back as an anonymous object of them: a save holds data, and the
// name in a file never decides what the game constructs. Containers met twice are written
// once and referred back to, so shared and cyclic data come back with the same shape.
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
//   R<index>;        the index-th text of kSharedTextMin bytes or more written so far (a String
//                    or a name): a text held in many places costs its size once
//
// The writer writes only what the reader gives back the same. What cannot be (a function, a
// destroyed or foreign object, a class or enum the registry does not know by its name, a
// container nested deeper than kMaxDepth) is written as null and named in the result, and a
// map entry whose key would not read back as that key, or would read back as an earlier
// entry's (a NaN after another of other bits), is left out whole; the rest is written.
//
// A value whose text would pass kMaxBytes, or that nests deeper than the native stack left
// allows (a save flushed at the bottom of a script's recursion), is not written: write throws
// Refused, and nothing of it reaches a file. A read with too little stack left throws Refused
// too: the file is not damage, the call came too deep.
//
// Reading is for untrusted files: every count is checked against the bytes left and sizes
// nothing before its items are read, nesting is bounded, and any fault is one FormatError.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"

namespace flixel::util {

class FlxSaveFormat {
public:
    struct FormatError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Arrays, maps, records, objects and enum values nest at most this deep below the root;
    // a reference back to one already written may sit anywhere.
    static constexpr int kMaxDepth = 512;
    // The most values a write names one by one; the rest are only counted.
    static constexpr size_t kNamedAtMost = 3;
    // Texts this long or longer are numbered as they are written, so each is written once.
    static constexpr size_t kSharedTextMin = 16;
    // The largest text a write makes: twice the longest text a script can build.
    static constexpr size_t kMaxBytes = size_t(256) << 20;

    struct Written {
        std::string text;
        // Where each value written as null (or map entry left out) sits below the root, and
        // why: ".best[2]: a function". The first kNamedAtMost of them.
        std::vector<std::string> leftOut;
        size_t leftOutCount = 0;  // all of them
    };
    static Written write(const runtime::Dynamic& value);
    // Throws FormatError on anything malformed. An unknown enum or constructor reads as null.
    static runtime::Dynamic read(std::string_view text);
};

}  // namespace flixel::util
