#pragma once
#include <cstdint>

#include "runtime/Dynamic.h"

namespace runtime {
class EnumInfo;
}

namespace objects {

// How a bitmap-font text lines up its rows against its x.
enum class Alignment : int32_t { LEFT = 0, CENTERED = 1, RIGHT = 2 };

// The script enum "objects.Alignment".
const runtime::EnumInfo& alignmentEnum();
runtime::Dynamic alignmentValue(Alignment alignment);
// An enum value or its index; anything else is LEFT.
Alignment alignmentFrom(const runtime::Dynamic& v);

}  // namespace objects
