/*
 * Derives step, beat and section from the song position, in that order, since each is computed
 * from the one before.
 */
#include "backend/MusicSync.h"

#include <cmath>

#include "backend/ChartCheck.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/PlaySession.h"
#include "runtime/Access.h"

namespace backend {

runtime::Dynamic MusicSync::controls() { return runtime::Dynamic(Controls::instance); }

int32_t MusicSync::stepsOf(double beats) { return static_cast<int32_t>(std::floor(beats * 4 + 0.5)); }

void MusicSync::updateCurStep() {
    runtime::Ref<TempoChange> change = Conductor::getBPMFromSeconds(Conductor::songPosition);
    // x is the number of steps since the tempo change: 1000 ms after it, at 150 ms a step, gives
    // 6.67, so step 6. floor() keeps times before the change right: -0.2 is step -1.
    double x = (Conductor::songPosition - ClientPrefs::data->noteOffset - change->songTime) / change->stepCrochet;
    curDecStep = change->stepTime + x;
    curStep = change->stepTime + static_cast<int32_t>(std::floor(x));
}

void MusicSync::updateBeat() {
    curBeat = static_cast<int32_t>(std::floor(curStep / 4.0));
    curDecBeat = curDecStep / 4;
}

double MusicSync::getBeatsOnSection() const {
    runtime::Dynamic chart = PlaySession::chart;
    if (chart.isNull()) return 4;
    runtime::Dynamic notes;
    if (!runtime::tryGetField(chart, "notes", notes) || !notes.isArray()) return 4;
    return ChartCheck::sectionBeats(notes.arrayPtr()->get(curSection));
}

// With 16-step sections, a jump to step 33 while stepsToDo is 16 runs the hook twice and ends in
// section 2 with stepsToDo 48.
void MusicSync::updateSection(const std::function<void()>& sectionHit) {
    if (stepsToDo < 1) stepsToDo = stepsOf(getBeatsOnSection());
    while (curStep >= stepsToDo) {
        ++curSection;
        stepsToDo += stepsOf(getBeatsOnSection());
        sectionHit();
    }
}

// Recounts from the first section: at step 20 with 16-step sections the sum goes 16, 32 and stops,
// leaving section 1.
void MusicSync::rollbackSection(const std::function<void()>& sectionHit) {
    if (curStep < 0) return;
    int32_t lastSection = curSection;
    curSection = 0;
    stepsToDo = 0;
    runtime::Dynamic notes;
    runtime::Dynamic chart = PlaySession::chart;
    if (!chart.isNull()) runtime::tryGetField(chart, "notes", notes);
    runtime::ArrayObj* sections = notes.arrayPtr();
    size_t count = sections ? sections->items.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (sections->items[i].isNull()) continue;
        stepsToDo += stepsOf(getBeatsOnSection());
        if (stepsToDo > curStep) break;
        ++curSection;
    }
    if (curSection > lastSection) sectionHit();
}

// The hooks run only when the whole step changed, the step hook before the section hook. Without a
// chart the section stays as it is.
void MusicSync::advance(const std::function<void()>& stepHit, const std::function<void()>& sectionHit) {
    int32_t oldStep = curStep;
    updateCurStep();
    updateBeat();
    if (curStep == oldStep) return;
    if (curStep > 0) stepHit();
    if (PlaySession::chart.isNull()) return;
    if (oldStep < curStep)
        updateSection(sectionHit);
    else
        rollbackSection(sectionHit);
}

}  // namespace backend
