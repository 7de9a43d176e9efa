#pragma once
// The notes of a chart as a screen that plays it makes them: one head note per entry of a
// section's `sectionNotes` and, for a held note, its sustain pieces one step apart. The play
// screen and the chart editor's test play build their notes through here, so both read a
// chart's lanes, sides, note types and hold lengths the same way.
#include <functional>
#include <limits>

#include "objects/Note.h"
#include "runtime/ArrayObj.h"

namespace states::play {

struct ChartNoteRules {
    // Entries earlier than this (ms) are dropped with their pieces.
    double startPos = -std::numeric_limits<double>::infinity();
    double playbackRate = 1;
    // The object whose `songSpeed` stretches the pieces; null is the play screen.
    runtime::Dynamic creator;
    // Whether a section's `gfSection` gives its own side's notes to the third character.
    bool gfSections = true;
};

// A chart's note type: a name as it stands, a number as an index into the chart editor's
// built-in list (a missing type reads as index 0); an index outside it is no type.
std::optional<std::string> chartNoteType(const runtime::Dynamic& type);

// Appends the notes of every section of `chart`, in chart order (not sorted), to `out`;
// `onHead` sees each head note once its pieces are made.
void appendChartNotes(const runtime::Dynamic& chart, runtime::ArrayObj& out, const ChartNoteRules& rules,
                      const std::function<void(objects::Note&)>& onHead = nullptr);

}  // namespace states::play
