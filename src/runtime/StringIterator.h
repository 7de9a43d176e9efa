#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// What StringTools.iterator gives a script: an object that holds the text it walks. Its
// stepping is not offered to scripts, so a for loop over it fails as over any non-iterator.
class StringIterator : public Object {
    LUMEN_OBJECT(StringIterator)
    explicit StringIterator(std::string s) : text(std::move(s)) {}
    const std::string text;
};

}  // namespace runtime
