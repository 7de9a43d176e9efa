#pragma once
// The music clock: the song position and the tempo map, and conversions between song time
// (ms), steps, beats and sections. Four steps make a beat. The clock never advances itself;
// whoever plays music writes songPosition.
#include "backend/TempoChange.h"
#include "runtime/ArrayObj.h"

namespace backend {

class Rating;

class Conductor : public runtime::Object {
    LUMEN_OBJECT(Conductor)

    static double bpm;
    static double crochet;      // ms per beat
    static double stepCrochet;  // ms per step
    static double songPosition;
    static double prevsongPosition;
    static double songElapsed;  // seconds
    static double offset;
    static double safeZoneOffset;
    // TempoChange entries, by rising time. Shared with scripts, which may edit it.
    static runtime::Ref<runtime::ArrayObj> bpmChangeMap;

    // The first rating whose window covers `diff`; the last entry is the fallback.
    static runtime::Ref<Rating> judgeNote(const runtime::Ref<runtime::ArrayObj>& ratings, double diff = 0);
    static double getCrotchetAtTime(double time);
    static runtime::Ref<TempoChange> getBPMFromSeconds(double time);
    static runtime::Ref<TempoChange> getBPMFromStep(double step);
    static double beatToSeconds(double beat);
    static double stepToSeconds(double step);
    static double getStep(double time);
    static double getStepRounded(double time);
    static double getBeat(double time);
    static int32_t getBeatRounded(double time);
    static void mapBPMChanges(const runtime::Dynamic& song);
    static double getSectionBeats(const runtime::Dynamic& song, int32_t section);
    static double calculateCrochet(double bpm);
    static double set_bpm(double bpm);
    static double get_bpm() { return bpm; }
};

}  // namespace backend
