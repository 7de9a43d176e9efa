/*
 * Registers the tempo map entry for scripts, with four constructor arguments that default to zero
 * and a text form.
 */
#include "backend/TempoChange.h"

LUMEN_CLASS(backend::TempoChange, "backend.TempoChange", void) {
    using backend::TempoChange;
    b.constructor<int32_t, double, double, double>({0, 0.0, 0.0, 0.0});
    b.var<&TempoChange::stepTime>("stepTime");
    b.var<&TempoChange::songTime>("songTime");
    b.var<&TempoChange::bpm>("bpm");
    b.var<&TempoChange::stepCrochet>("stepCrochet");
    // The cast checks nothing at run time, so the receiver must already be a TempoChange.
    b.method("toString", +[](runtime::Object* o, runtime::Args) -> runtime::Dynamic {
        auto* t = static_cast<TempoChange*>(o);
        return "{stepTime: " + std::to_string(t->stepTime) + ", songTime: " + runtime::formatFloat(t->songTime) +
               ", bpm: " + runtime::formatFloat(t->bpm) + ", stepCrochet: " + runtime::formatFloat(t->stepCrochet) + "}";
    }, 0, 0);
}
