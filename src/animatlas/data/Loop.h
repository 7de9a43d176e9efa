#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/EnumInfo.h"

namespace animatlas::data {

// How an instanced symbol's timeline advances: repeat, stop on the last frame, or stay on
// one frame. Scripts see the enum "animatlas.data.Loop".
enum class Loop : int32_t { Loop, PlayOnce, SingleFrame };

const runtime::EnumInfo& loopEnum();
runtime::Dynamic toDynamic(Loop loop);
runtime::Dynamic toDynamic(const std::optional<Loop>& loop);  // null when absent
// The mode of a script's enum value; nothing for null or any other value.
std::optional<Loop> loopFromDynamic(const runtime::Dynamic& v);
// The mode an instance's LP text gives (absent counts as "LP"): the part before the first
// capital R decides.
Loop loopOf(const std::optional<std::string>& lp);
// A present LP with a capital R anywhere plays in reverse.
bool loopReversed(const std::optional<std::string>& lp);

}  // namespace animatlas::data
