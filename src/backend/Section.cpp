/*
 * Builds a chart section from a beat count, starting with an empty note list, and registers its
 * four fields for scripts.
 */
#include "backend/Section.h"

#include "runtime/Log.h"
#include "runtime/Values.h"

namespace backend {

Section::Section(double beats) : sectionNotes(runtime::makeArray()), sectionBeats(beats), mustHitSection(true) {
    LUMEN_LOG("test created section: " + runtime::formatFloat(beats));
}

}  // namespace backend

LUMEN_CLASS(backend::Section, "backend.Section", void) {
    using backend::Section;
    // A script that passes no beat count gets 4.0.
    b.constructor<double>({4.0});
    b.var<&Section::sectionNotes>("sectionNotes");
    b.var<&Section::sectionBeats>("sectionBeats");
    b.var<&Section::gfSection>("gfSection");
    b.var<&Section::mustHitSection>("mustHitSection");
}
