#pragma once
#include <cstdint>

#include "runtime/Dynamic.h"

namespace runtime {
class EnumInfo;
}

namespace backend {

// The five ticks of the countdown before a song, in the order they come.
enum class Countdown : int32_t { THREE = 0, TWO = 1, ONE = 2, GO = 3, START = 4 };

// The script enum "backend.Countdown".
const runtime::EnumInfo& countdownEnum();
runtime::Dynamic countdownValue(Countdown tick);
// A value of the enum, its index or its name; anything else is an "Invalid Cast".
Countdown countdownFrom(const runtime::Dynamic& v);

}  // namespace backend
