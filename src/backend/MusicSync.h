#pragma once
// The song counters that the screen and overlay bases share: whole and fractional step and
// beat, the section, and the step at which the next section starts. Both bases derive them
// by the same rules from the music clock, the note offset and the loaded chart (the play session's).
#include <functional>

#include "runtime/ClassBuilder.h"

namespace backend {

struct MusicSync {
    int32_t curSection = 0;
    int32_t stepsToDo = 0;
    int32_t curStep = 0;
    int32_t curBeat = 0;
    double curDecStep = 0;
    double curDecBeat = 0;

    void updateCurStep();
    void updateBeat();
    // Advances the section while the step is past it; `sectionHit` runs once per section.
    void updateSection(const std::function<void()>& sectionHit);
    // Finds the section again after the song went back; `sectionHit` runs only if it grew.
    void rollbackSection(const std::function<void()>& sectionHit);
    double getBeatsOnSection() const;
    // One frame's counter update: the hooks run as the screen and overlay bases order them.
    void advance(const std::function<void()>& stepHit, const std::function<void()>& sectionHit);

    // The shared input actions (Controls.instance), or null before they exist.
    static runtime::Dynamic controls();
    // Steps of a section of that many beats: beats x 4 to the nearest step, halves up.
    static int32_t stepsOf(double beats);
};

// Registers the counter operations of a base that derives from MusicSync and has the
// stepHit/sectionHit hooks.
template <class S>
void describeMusicSyncOperations(runtime::ClassBuilder<S>& b) {
    b.template method<&S::updateCurStep>("updateCurStep");
    b.template method<&S::updateBeat>("updateBeat");
    b.method("updateSection", +[](runtime::Object* o, runtime::Args) -> runtime::Dynamic {
        auto* s = static_cast<S*>(o);
        s->updateSection([s] { s->sectionHit(); });
        return {};
    }, 0, 0);
    b.method("rollbackSection", +[](runtime::Object* o, runtime::Args) -> runtime::Dynamic {
        auto* s = static_cast<S*>(o);
        s->rollbackSection([s] { s->sectionHit(); });
        return {};
    }, 0, 0);
    b.template method<&S::getBeatsOnSection>("getBeatsOnSection");
    b.property("controls", +[](runtime::Object*) { return MusicSync::controls(); }, nullptr);
    b.method("get_controls", +[](runtime::Object*, runtime::Args) { return MusicSync::controls(); }, 0, 0);
}

}  // namespace backend
