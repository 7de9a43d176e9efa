// Pause, focus and the overlays and editors opened from the song.
#include "states/PlayState.h"

namespace states {

void PlayState::openPauseMenu() {}

void PlayState::resetRPC(bool) {}

void PlayState::openChartEditor() {}

void PlayState::openCharacterEditor() {}

}  // namespace states
