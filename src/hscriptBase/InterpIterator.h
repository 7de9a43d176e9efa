#pragma once
// The integer range of "a...b": yields min, min + 1, ... up to, not including, max.
#include "runtime/ClassBuilder.h"

namespace hscriptBase {

class InterpIterator : public runtime::Object {
    LUMEN_OBJECT(InterpIterator)
    InterpIterator() = default;
    InterpIterator(int32_t min, int32_t max) : min(min), max(max) {}

    bool hasNext() const { return min < max; }
    int32_t next() { return min++; }

    int32_t min = 0;
    int32_t max = 0;
};

}  // namespace hscriptBase
