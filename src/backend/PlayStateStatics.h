#pragma once
// The play screen's statics that the data classes and the HUD objects read (story mode,
// week and difficulty index, the loaded chart, the stage style). They are read by name from
// the registered play screen, so these classes do not depend on its header; until it
// registers they read false, 0, null and the screen's constant defaults.
#include <cstdint>

#include "runtime/Dynamic.h"

namespace backend::playstate {

bool isStoryMode();
bool seenCutscene();
int32_t storyWeek();
int32_t storyDifficulty();

// PlayState.SONG: the loaded chart object, or null.
runtime::Dynamic song();
// A field of the loaded chart, or null when no chart is loaded or it lacks the key.
runtime::Dynamic songField(const char* name);
// PlayState.instance, or null.
runtime::Dynamic instance();
bool isPixelStage();
double daPixelZoom();  // 6 by default
int32_t strumX(bool middleScroll);  // STRUM_X (42) or STRUM_X_MIDDLESCROLL (-278)

}  // namespace backend::playstate
