/*
 * Drives the song counters of an overlay: update() advances them, and the base stepHit() turns
 * every fourth step into a beat.
 */
#include "backend/MusicBeatSubstate.h"

#include "backend/MusicBeatState.h"

namespace backend {

MusicBeatSubstate::MusicBeatSubstate() = default;

void MusicBeatSubstate::update(double elapsed) {
    // The screen clock is the static one in MusicBeatState; this overlay adds to it only while its
    // own persistentUpdate is off.
    if (!persistentUpdate) MusicBeatState::timePassedOnState += elapsed;
    advance([this] { stepHit(); }, [this] { sectionHit(); });
    FlxSubState::update(elapsed);
}

// curStep is already the new step here. Overrides must call this version, or beatHit() no longer
// runs.
void MusicBeatSubstate::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

}  // namespace backend

LUMEN_CLASS(backend::MusicBeatSubstate, "backend.MusicBeatSubstate", flixel::FlxSubState) {
    using backend::MusicBeatSubstate;
    b.constructor<>();
    b.var<&MusicBeatSubstate::curSection>("curSection");
    b.var<&MusicBeatSubstate::stepsToDo>("stepsToDo");
    b.var<&MusicBeatSubstate::lastBeat>("lastBeat");
    b.var<&MusicBeatSubstate::lastStep>("lastStep");
    b.var<&MusicBeatSubstate::curStep>("curStep");
    b.var<&MusicBeatSubstate::curBeat>("curBeat");
    b.var<&MusicBeatSubstate::curDecStep>("curDecStep");
    b.var<&MusicBeatSubstate::curDecBeat>("curDecBeat");
    b.method<&MusicBeatSubstate::update>("update");
    b.method<&MusicBeatSubstate::stepHit>("stepHit");
    b.method<&MusicBeatSubstate::beatHit>("beatHit");
    b.method<&MusicBeatSubstate::sectionHit>("sectionHit");
    backend::describeMusicSyncOperations(b);
}
