#pragma once
#include "runtime/ClassBuilder.h"

namespace backend {

// One entry of the tempo map: from `stepTime` (at `songTime` ms) on, the song runs at `bpm`.
class TempoChange : public runtime::Object {
    LUMEN_OBJECT(TempoChange)
    TempoChange() = default;
    TempoChange(int32_t stepTime, double songTime, double bpm, double stepCrochet)
        : stepTime(stepTime), songTime(songTime), bpm(bpm), stepCrochet(stepCrochet) {}

    int32_t stepTime = 0;
    double songTime = 0;
    double bpm = 0;
    double stepCrochet = 0;
};

}  // namespace backend
