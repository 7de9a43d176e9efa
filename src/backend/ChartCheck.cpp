/*
 * Walks a chart in the order tempo, events, sections, notes and stops at the first value that
 * breaks a rule, answering with a sentence that quotes the value and its place. Along the way it
 * adds up the notes and hold pieces the chart would make, so the total is bounded before anything
 * is built. It only reads the chart; sectionBeats and holdPieces give a usable number for bad
 * input instead of a message.
 */
#include "backend/ChartCheck.h"

#include <cmath>

#include "backend/DataField.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace backend {

using runtime::Dynamic;

namespace {

// NaN and infinity are numbers to the runtime, so the kind alone is not enough.
bool finite(const Dynamic& v) { return v.isNumber() && std::isfinite(v.number()); }

// The offending value as the message quotes it: a short excerpt, so that a whole list of
// sections does not push the box's heading off the screen.
std::string shown(const Dynamic& v) { return runtime::quoted(v, 60); }

// "section 3, note 2" counted from 1, as a player reads the chart.
std::string place(size_t section, size_t note) {
    return "section " + std::to_string(section + 1) + ", note " + std::to_string(note + 1);
}

// The bound holds in both directions: a time before the song's start, such as -500, passes.
bool usableTime(const Dynamic& v) { return finite(v) && std::fabs(v.number()) <= ChartCheck::kMaxTimeMs; }

std::optional<std::string> noteProblem(const runtime::ArrayObj& entry, const std::string& where) {
    const Dynamic time = entry.get(0), lane = entry.get(1), sustain = entry.get(2);
    if (!usableTime(time))
        return "The time of " + where + " is " + shown(time) + ": it must be a number of ms within a day.";
    if (!finite(lane) || lane.number() < 0) return "The lane of " + where + " is " + shown(lane) + ": it must be a number from 0 to 7.";
    // A null length means no hold. A negative one passes too, as holdPieces turns it into 0.
    if (!sustain.isNull() && (!finite(sustain) || sustain.number() > ChartCheck::kMaxTimeMs))
        return "The hold length of " + where + " is " + shown(sustain) + ": it must be a number of ms within a day.";
    return std::nullopt;
}

}  // namespace

bool ChartCheck::usableBpm(const Dynamic& value) { return finite(value) && value.number() > 0 && value.number() <= kMaxBpm; }

double ChartCheck::sectionBeats(const Dynamic& section) {
    const Dynamic beats = dataField(section, "sectionBeats");
    if (!finite(beats) || beats.number() < 0 || beats.number() > kMaxSectionBeats) return 4;
    return beats.number();
}

int64_t ChartCheck::holdPieces(double sustainMs, double stepCrochet) {
    // Written as a negated comparison so that NaN is caught along with 0 and less.
    if (!(stepCrochet > 0)) return 0;
    const double pieces = std::floor(sustainMs / stepCrochet);
    if (!(pieces > 0)) return 0;
    // Capped before the cast, because converting a double too large for int64_t is undefined. With
    // 500 ms and a step of 125 ms the result is 4.
    return pieces > static_cast<double>(kMaxNotes) ? kMaxNotes : static_cast<int64_t>(pieces);
}

std::optional<std::string> ChartCheck::eventsProblem(const Dynamic& events) {
    const runtime::ArrayObj* entries = events.arrayPtr();
    // Without a list there is nothing to check, and an entry that is no list is passed over.
    for (size_t i = 0; entries && i < entries->items.size(); ++i) {
        const runtime::ArrayObj* entry = entries->items[i].arrayPtr();
        if (entry && !usableTime(entry->get(0)))
            return "The time of event " + std::to_string(i + 1) + " is " + shown(entry->get(0)) + ": it must be a number of ms within a day.";
    }
    return std::nullopt;
}

std::optional<std::string> ChartCheck::problem(const Dynamic& chart) {
    const Dynamic bpm = dataField(chart, "bpm");
    const std::string tempoRange = ": it must be a number above 0 and at most " + runtime::toString(Dynamic(kMaxBpm)) + ".";
    if (!usableBpm(bpm)) return "The chart's tempo (\"bpm\") is " + shown(bpm) + tempoRange;
    if (auto fault = eventsProblem(dataField(chart, "events"))) return fault;
    const Dynamic notes = dataField(chart, "notes");
    if (notes.isNull()) return std::nullopt;
    const runtime::ArrayObj* sections = notes.arrayPtr();
    if (!sections) return "The chart's \"notes\" is " + shown(notes) + ": it must be a list of sections.";

    // A quarter of a beat in ms, 60000 / 4 / bpm: 125 at 120 BPM. The tempo was checked above, so
    // this never divides by 0.
    const double stepCrochet = 15000 / bpm.number();  // the hold pieces follow the chart's own tempo
    int64_t count = 0;
    for (size_t s = 0; s < sections->items.size(); ++s) {
        const Dynamic& section = sections->items[s];
        if (dataFlag(dataField(section, "changeBPM")) && !usableBpm(dataField(section, "bpm")))
            return "The tempo of section " + std::to_string(s + 1) + " is " + shown(dataField(section, "bpm")) + tempoRange;
        const runtime::ArrayObj* entries = dataField(section, "sectionNotes").arrayPtr();
        for (size_t n = 0; entries && n < entries->items.size(); ++n) {
            const runtime::ArrayObj* entry = entries->items[n].arrayPtr();
            if (!entry) continue;
            if (auto fault = noteProblem(*entry, place(s, n))) return fault;
            // The note itself plus its pieces: 5 for a 500 ms hold at 120 BPM. noteProblem has
            // already vetted the length.
            count += 1 + holdPieces(entry->get(2).number(), stepCrochet);
            // Tested after each note, so the count cannot run away: one note adds at most
            // kMaxNotes + 1. Exactly kMaxNotes still passes.
            if (count > kMaxNotes)
                return "The chart makes more than " + std::to_string(kMaxNotes) + " notes and hold pieces (at " + place(s, n) + ").";
        }
    }
    return std::nullopt;
}

}  // namespace backend
