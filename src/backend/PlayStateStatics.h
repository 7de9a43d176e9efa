#pragma once
// The play screen's statics that the data classes read (story mode, week and difficulty
// index). They are read by name from the registered play screen, so these classes do not
// depend on its header; until it registers they read false and 0.
#include <cstdint>

namespace backend::playstate {

bool isStoryMode();
int32_t storyWeek();
int32_t storyDifficulty();

}  // namespace backend::playstate
