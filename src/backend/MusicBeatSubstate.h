#pragma once
#include "backend/MusicSync.h"
#include "flixel/FlxSubState.h"

namespace backend {

// The base of every overlay: the same song counters and hooks as the screen base, without
// timed events, stages, camera or screen switches.
class MusicBeatSubstate : public flixel::FlxSubState, public MusicSync {
    LUMEN_OBJECT(MusicBeatSubstate)
    MusicBeatSubstate();

    double lastBeat = 0;
    double lastStep = 0;

    void update(double elapsed) override;
    virtual void stepHit();
    virtual void beatHit() {}
    virtual void sectionHit() {}
};

}  // namespace backend
