/*
 * Builds the tempo map from a chart and answers every time, step and beat conversion from it.
 * mapBPMChanges walks the chart's sections and stores a TempoChange wherever the tempo turns; the
 * lookups then find the entry in force and count on from its step and time. Before the first entry
 * they fall back on the global tempo, so set_bpm has to be given the song's starting tempo as
 * well. All state is static and shared with scripts through the registration at the end.
 */
#include "backend/Conductor.h"

#include <cmath>

#include "backend/ChartCheck.h"
#include "backend/Rating.h"
#include "flixel/util/FlxTimer.h"
#include "runtime/Access.h"
#include "runtime/Log.h"

namespace backend {

using runtime::Dynamic;
using runtime::Ref;

double Conductor::bpm = 100;
// The starting values agree with each other: 100 beats a minute give 600 ms a beat and 150 ms a
// step.
double Conductor::crochet = (60.0 / 100) * 1000;
double Conductor::stepCrochet = crochet * 0.25;
double Conductor::songPosition = 0;
double Conductor::prevsongPosition = 0;
double Conductor::songElapsed = 0;
double Conductor::offset = 0;
double Conductor::safeZoneOffset = 0;
Ref<runtime::ArrayObj> Conductor::bpmChangeMap = runtime::makeArray();

namespace {
// Song-based timers and tweens of the framework read the song position through this hook.
[[maybe_unused]] const bool songClockInstalled = (flixel::util::FlxTimer::songClock = [] { return Conductor::songPosition; }, true);
}  // namespace

namespace {

// The last entry the test accepts, walking the whole map; the global tempo from 0 before any.
template <class Test>
Ref<TempoChange> tempoWhere(Test accepts) {
    // The fallback starts at step 0 and time 0 and is built anew on each call, so the result is
    // never null and the callers use it unchecked.
    Ref<TempoChange> result = runtime::make<TempoChange>(0, 0.0, Conductor::bpm, Conductor::stepCrochet);
    if (!Conductor::bpmChangeMap) return result;
    // There is no early exit: a later accepted entry replaces an earlier one, which gives the
    // tempo in force only while the entries are in rising order. Entries that are not a
    // TempoChange are passed over.
    for (const Dynamic& entry : Conductor::bpmChangeMap->items)
        if (auto* change = entry.as<TempoChange>(); change && accepts(*change)) result = Ref<TempoChange>(change);
    return result;
}

// Null for a null record as well as for a missing field, so the chart readers below need no checks
// of their own.
Dynamic field(const Dynamic& record, const char* name) {
    Dynamic out;
    if (record.isNull() || !runtime::tryGetField(record, name, out)) return Dynamic();
    return out;
}

}  // namespace

Ref<Rating> Conductor::judgeNote(const Ref<runtime::ArrayObj>& ratings, double diff) {
    if (!ratings || ratings->items.empty()) return nullptr;
    const auto& items = ratings->items;
    // The last entry is left out of the loop because it is returned without a test. `diff` is
    // compared as it comes, with no absolute value taken, so a negative one fits any window from 0
    // up.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        Rating* r = items[i].as<Rating>();
        if (r && r->hitWindow && diff <= *r->hitWindow) return Ref<Rating>(r);
    }
    return Ref<Rating>(items.back().as<Rating>());
}

Ref<TempoChange> Conductor::getBPMFromSeconds(double time) {
    return tempoWhere([time](const TempoChange& c) { return time >= c.songTime; });
}

Ref<TempoChange> Conductor::getBPMFromStep(double step) {
    return tempoWhere([step](const TempoChange& c) { return step >= c.stepTime; });
}

double Conductor::getCrotchetAtTime(double time) { return getBPMFromSeconds(time)->stepCrochet * 4; }

// The result is in milliseconds. With a change to 200 BPM at step 16 and 2400 ms, step 20 is 4
// steps of 75 ms later, so 2700.
double Conductor::stepToSeconds(double step) {
    Ref<TempoChange> c = getBPMFromStep(step);
    return c->songTime + ((step - c->stepTime) / (c->bpm / 60)) * 0.25 * 1000;
}

double Conductor::beatToSeconds(double beat) { return stepToSeconds(beat * 4); }

// The inverse of stepToSeconds: 2700 ms in that same map is 16 + 300 / 75 = step 20. The result
// keeps its fraction.
double Conductor::getStep(double time) {
    Ref<TempoChange> c = getBPMFromSeconds(time);
    return c->stepTime + (time - c->songTime) / c->stepCrochet;
}

double Conductor::getStepRounded(double time) {
    Ref<TempoChange> c = getBPMFromSeconds(time);
    return c->stepTime + std::floor(time - c->songTime) / c->stepCrochet;
}

double Conductor::getBeat(double time) { return getStep(time) * 0.25; }

// Rounds down, also below zero: at 100 BPM 1000 ms is beat 1.67 and gives 1, while -10 ms gives
// -1.
int32_t Conductor::getBeatRounded(double time) { return static_cast<int32_t>(std::floor(getStepRounded(time) * 0.25)); }

void Conductor::mapBPMChanges(const Dynamic& song) {
    // A new array instead of a cleared one, so whoever still holds the old map keeps it unchanged.
    bpmChangeMap = runtime::makeArray();
    double curBPM = runtime::toFloat(field(song, "bpm"));
    int32_t totalSteps = 0;
    double totalPos = 0;
    Dynamic notes = field(song, "notes");
    runtime::ArrayObj* sections = notes.arrayPtr();
    size_t count = sections ? sections->items.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        Dynamic section = sections->items[i];
        if (runtime::isTrue(field(section, "changeBPM"))) {
            double sectionBpm = runtime::toFloat(field(section, "bpm"));
            // A section that sets the tempo already in force adds no entry.
            if (sectionBpm != curBPM) {
                curBPM = sectionBpm;
                // Stored before this section's length is added, so the change takes effect at the
                // section's start. After two 4-beat sections at 100 BPM, a change to 200 is stored
                // at step 32, 4800 ms, with 75 ms a step.
                bpmChangeMap->items.emplace_back(runtime::make<TempoChange>(totalSteps, totalPos, curBPM, (60 / curBPM * 1000) * 0.25));
            }
        }
        // Sections last a whole number of steps, halves rounded up: 3.3 beats are 13.2 steps and
        // count as 13.
        auto deltaSteps = static_cast<int32_t>(std::floor(getSectionBeats(song, static_cast<int32_t>(i)) * 4 + 0.5));
        totalSteps += deltaSteps;
        totalPos += ((60 / curBPM) * 1000 * 0.25) * deltaSteps;
    }
    LUMEN_LOG("new BPM map BUDDY " + runtime::toString(Dynamic(bpmChangeMap)));
}

double Conductor::getSectionBeats(const Dynamic& song, int32_t section) {
    runtime::ArrayObj* sections = field(song, "notes").arrayPtr();
    if (!sections || section < 0) return 4;
    return ChartCheck::sectionBeats(sections->get(section));
}

double Conductor::calculateCrochet(double tempo) { return (60 / tempo) * 1000; }

// Keeps the three tempo values in agreement: 150 gives 400 ms a beat and 100 ms a step. Writing
// `bpm` directly would leave the other two stale.
double Conductor::set_bpm(double v) {
    crochet = (60 / v) * 1000;
    stepCrochet = crochet * 0.25;
    bpm = v;
    return v;
}

}  // namespace backend

LUMEN_CLASS(backend::Conductor, "backend.Conductor", void) {
    using backend::Conductor;
    // Bound with its setter, so that a script's write to bpm also renews both lengths; those two
    // are plain variables, and writing them leaves bpm alone.
    b.staticProperty<&Conductor::get_bpm, &Conductor::set_bpm>("bpm");
    b.staticVar<&Conductor::crochet>("crochet");
    b.staticVar<&Conductor::stepCrochet>("stepCrochet");
    b.staticVar<&Conductor::songPosition>("songPosition");
    b.staticVar<&Conductor::prevsongPosition>("prevsongPosition");
    b.staticVar<&Conductor::songElapsed>("songElapsed");
    b.staticVar<&Conductor::offset>("offset");
    b.staticVar<&Conductor::safeZoneOffset>("safeZoneOffset");
    b.staticVar<&Conductor::bpmChangeMap>("bpmChangeMap");
    b.staticMethod<&Conductor::judgeNote>("judgeNote", {0.0});
    b.staticMethod<&Conductor::getCrotchetAtTime>("getCrotchetAtTime");
    b.staticMethod<&Conductor::getBPMFromSeconds>("getBPMFromSeconds");
    b.staticMethod<&Conductor::getBPMFromStep>("getBPMFromStep");
    b.staticMethod<&Conductor::beatToSeconds>("beatToSeconds");
    b.staticMethod<&Conductor::stepToSeconds>("stepToSeconds");
    b.staticMethod<&Conductor::getStep>("getStep");
    b.staticMethod<&Conductor::getStepRounded>("getStepRounded");
    b.staticMethod<&Conductor::getBeat>("getBeat");
    b.staticMethod<&Conductor::getBeatRounded>("getBeatRounded");
    b.staticMethod<&Conductor::mapBPMChanges>("mapBPMChanges");
    b.staticMethod<&Conductor::getSectionBeats>("getSectionBeats");
    b.staticMethod<&Conductor::calculateCrochet>("calculateCrochet");
    b.staticMethod<&Conductor::set_bpm>("set_bpm");
}
