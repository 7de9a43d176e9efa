// Chart events: queued at generation, fired on the song clock.
#include "states/PlayState.h"

namespace states {

void PlayState::makeEvent(const runtime::Dynamic&, int32_t) {}

double PlayState::eventEarlyTrigger(const runtime::Dynamic&) { return 0; }

void PlayState::checkEventNote() {}

}  // namespace states
