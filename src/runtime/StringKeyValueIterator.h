#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// What StringTools.keyValueIterator gives a script; like StringIterator, it only holds its text.
class StringKeyValueIterator : public Object {
    LUMEN_OBJECT(StringKeyValueIterator)
    explicit StringKeyValueIterator(std::string s) : text(std::move(s)) {}
    const std::string text;
};

}  // namespace runtime
