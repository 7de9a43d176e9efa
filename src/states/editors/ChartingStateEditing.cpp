// The chart editor's edits: notes and events added at the hover marker or the strum line,
// selected, deleted and stretched; sections appended; notes or events cleared. Each edit
// changes the chart's own lists and redraws the grid.
#include <cmath>

#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"
#include "states/editors/EditorKeys.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

// Whether a chart entry shows as that sprite: the same time exactly and the lane looked for.
bool matches(const Dynamic& entry, double time, int32_t lane) {
    auto* list = entry.as<runtime::ArrayObj>();
    // Callers pass lanes of 0 or more, so the -2 given for a lane that is not a number matches
    // none of them.
    return list && list->get(0).isNumber() && list->get(0).number() == time && play::number(list->get(1), -2) == lane;
}

// A chart entry the editor makes: the plain type is written as no type at all.
Dynamic newNote(const Dynamic& time, int32_t lane, const Dynamic& typeName) {
    const bool named = typeName.isString() && !typeName.stringValue().empty();
    // The 0 is the sustain and must be present: gridNote takes an entry whose third element is
    // null for an event.
    return Dynamic(named ? runtime::makeArray({time, lane, 0, typeName}) : runtime::makeArray({time, lane, 0}));
}

}  // namespace

// Turns a sprite back into the lane stored in the chart, undoing what showSections did. In a
// section with mustHitSection set, stored lane 6 is drawn with noteData 2 and mustPress false; the
// two flags differ, so 2 + 4 gives 6 again. Events keep their -1.
int32_t ChartingState::chartLane(const objects::Note& note) const {
    int32_t lane = note.noteData;
    if (lane > -1 && note.mustPress != play::flag(section(curSec), "mustHitSection")) lane += 4;
    return lane;
}

// Without arguments the note goes where the hover marker and the mouse are, with the current type;
// an argument given replaces its own value alone. A lane below 0 makes an event instead of a note.
void ChartingState::addNote(std::optional<double> strum, std::optional<int32_t> data, std::optional<int32_t> type) {
    // getStrumTime spreads 16 steps over the whole grid, whatever the section's length, so the
    // height is scaled by beats / 4 first. In a section of three beats at zoom 1 the grid has 12
    // rows: row 6 becomes 4.5, and 4.5 / 12 * 16 is step 6.
    double time = getStrumTime(dummyArrow->y * getSectionBeats() / 4, false) + sectionStartTime();
    // The reverse of the column gridNote computes: lane 0 starts one cell from the left, after the
    // event column.
    int32_t lane = static_cast<int32_t>(std::floor((flixel::FlxG::mouse()->x - GRID_SIZE) / GRID_SIZE));
    int32_t typeIndex = currentType;
    if (strum) time = *strum;
    if (data) lane = *data;
    if (type) typeIndex = *type;

    const Dynamic typeName = curNoteTypes->get(typeIndex);
    auto* notes = play::field(section(curSec), "sectionNotes").as<runtime::ArrayObj>();
    if (lane > -1) {
        if (!notes) return;
        notes->push(newNote(time, lane, typeName));
        // The selection is the chart's own entry and not a copy, so a later edit through
        // curSelectedNote, such as changeNoteSustain, changes the chart.
        curSelectedNote = notes->items.back();
    } else {
        auto* events = play::field(_song, "events").as<runtime::ArrayObj>();
        if (!events) {
            runtime::setField(_song, runtime::Symbol("events"), Dynamic(runtime::makeArray()));
            // Fetched again so that the push below goes to the list the chart now holds.
            events = play::field(_song, "events").as<runtime::ArrayObj>();
        }
        int32_t chosen = 0;
        if (eventDropDown) chosen = runtime::toInt(Dynamic(eventDropDown->get_selectedId().value_or("0")));
        auto* pair = eventStuff->get(chosen).as<runtime::ArrayObj>();
        const Dynamic eventName = pair ? pair->get(0) : Dynamic("");
        const std::string value1 = value1InputText ? value1InputText->get_text() : "";
        const std::string value2 = value2InputText ? value2InputText->get_text() : "";
        // An event entry is a time and a group of events, here a group of one: [time, [[name,
        // value1, value2]]]. Having no third element is what tells it from a note.
        events->push(Dynamic(runtime::makeArray({time, Dynamic(runtime::makeArray({Dynamic(runtime::makeArray({eventName, value1, value2}))}))})));
        curSelectedNote = events->items.back();
        curEventSelected = 0;
    }
    changeEventSelected();

    // With CONTROL held the same note is also placed on the other side: lane 1 gives 5, lane 6
    // gives 2. The selection stays on the first note. notes is not null here, because a lane above
    // -1 without a list has already returned.
    if (keys::held("CONTROL") && lane > -1) notes->push(newNote(time, (lane + 4) % 8, typeName));

    if (strumTimeInputText) strumTimeInputText->set_text(runtime::toString(curSelectedNote.as<runtime::ArrayObj>()->get(0)));
    updateGrid();
    updateNoteUI();
}

// Finds the chart entry behind a sprite and removes the first match, so of two notes stacked on
// one time and lane one remains. The redraw at the end destroys the old sprites of the grid, so a
// caller should not go on using the one it passed.
void ChartingState::deleteNote(const Ref<objects::Note>& note) {
    if (!note) return;
    const int32_t lane = chartLane(*note);
    if (note->noteData > -1) {
        if (auto* notes = play::field(section(curSec), "sectionNotes").as<runtime::ArrayObj>()) {
            for (size_t i = 0; i < notes->items.size(); ++i) {
                if (!matches(notes->items[i], note->strumTime, lane)) continue;
                // Compares the list objects themselves, since another entry could hold equal
                // values. It has to happen before the splice, after which index i means a
                // different entry.
                if (notes->items[i].as<runtime::ArrayObj>() == curSelectedNote.as<runtime::ArrayObj>()) curSelectedNote = nullptr;
                notes->splice(static_cast<int32_t>(i), 1);
                break;
            }
        }
    } else if (auto* events = play::field(_song, "events").as<runtime::ArrayObj>()) {
        for (size_t i = 0; i < events->items.size(); ++i) {
            auto* entry = events->items[i].as<runtime::ArrayObj>();
            // Events have no lane, so the time alone identifies them.
            if (!entry || !entry->get(0).isNumber() || entry->get(0).number() != note->strumTime) continue;
            if (entry == curSelectedNote.as<runtime::ArrayObj>()) {
                curSelectedNote = nullptr;
                changeEventSelected();
            }
            events->splice(static_cast<int32_t>(i), 1);
            break;
        }
    }
    updateGrid();
}

// The entry already selected is passed over, so selecting again at a spot with two stacked notes
// moves from one to the other. If nothing else matches, the selection stays.
void ChartingState::selectNote(const Ref<objects::Note>& note) {
    if (!note) return;
    auto* selected = curSelectedNote.as<runtime::ArrayObj>();
    if (note->noteData > -1) {
        const int32_t lane = chartLane(*note);
        if (auto* notes = play::field(section(curSec), "sectionNotes").as<runtime::ArrayObj>()) {
            for (const Dynamic& entry : notes->items) {
                auto* list = entry.as<runtime::ArrayObj>();
                // An entry of two elements or fewer has no sustain and is not taken for a note.
                if (list == selected || !list || list->length() <= 2 || !matches(entry, note->strumTime, lane)) continue;
                curSelectedNote = entry;
                break;
            }
        }
    } else if (auto* events = play::field(_song, "events").as<runtime::ArrayObj>()) {
        for (const Dynamic& entry : events->items) {
            auto* list = entry.as<runtime::ArrayObj>();
            if (list == selected || !list || !list->get(0).isNumber() || list->get(0).number() != note->strumTime) continue;
            curSelectedNote = entry;
            auto* group = list->get(1).as<runtime::ArrayObj>();
            // Starts at the last event of the group; an empty group gives -1.
            curEventSelected = (group ? group->length() : 0) - 1;
            break;
        }
    }
    changeEventSelected();
    updateGrid();
    updateNoteUI();
}

// Works as a toggle: a note of that lane lying under the strum line is deleted, and if there was
// none a new one is added at cs.
void ChartingState::doANoteThing(double cs, int32_t d, int32_t style) {
    bool deleted = false;
    // The double remainder keeps the index between 0 and 7 for negative lanes too: -3 gives 5. The
    // call to at throws if the group holds fewer receptors.
    auto* receptor = strumLineNotes ? dynamic_cast<flixel::FlxObject*>(strumLineNotes->members.at(((d % 8) + 8) % 8).get()) : nullptr;
    const auto shown = curRenderedNotes->members;  // deleting redraws the group
    bool overlapsAny = false;
    for (const auto& member : shown) overlapsAny = overlapsAny || (receptor && member && member->alive && receptor->overlaps(member));
    if (overlapsAny) {
        // One pixel inside the receptor's column and below the top of the strum line, so that a
        // note merely touching the edge does not count.
        const double px = receptor->x + 1, py = strumLine->y + 1;
        for (const auto& member : shown) {
            auto* note = objects::Note::of(member.get());
            // noteData knows four lanes only, so d is reduced to match; which side is meant
            // follows from the receptor's x.
            if (!note || !note->alive || !note->overlapsPoint(px, py) || note->noteData != d % 4) continue;
            if (!deleted) deleteNote(Ref<objects::Note>(note));
            deleted = true;
        }
    }
    if (!deleted) addNote(cs, d, style);
}

void ChartingState::changeNoteSustain(double value) {
    if (auto* selected = curSelectedNote.as<runtime::ArrayObj>(); selected && !selected->get(2).isNull()) {
        // The change is rounded up to a whole number before it is added, and the result stops at
        // 0: a sustain of 100 with -150.5 gives 100 - 150 = -50, stored as 0. An event, having no
        // third element, is left alone.
        const double sustain = play::number(selected->get(2)) + std::ceil(value);
        selected->set(2, std::max(sustain, 0.0));
    }
    updateNoteUI();
    updateGrid();
}

// The result has one element per section in chart order, so its index is the section number. The
// elements are the chart's own note lists.
Ref<runtime::ArrayObj> ChartingState::getNotes() const {
    auto out = runtime::makeArray();
    if (auto list = sections())
        for (const Dynamic& sec : list->items) out->push(play::field(sec, "sectionNotes"));
    return out;
}

void ChartingState::addSection(double sectionBeats) {
    auto list = sections();
    if (!list) {
        runtime::setField(_song, runtime::Symbol("notes"), Dynamic(runtime::makeArray()));
        list = sections();
        if (!list) return;
    }
    // The song's tempo is written into the section, but with changeBPM false the timing code
    // ignores it until that flag is set.
    list->push(Dynamic(play::record({{"sectionBeats", sectionBeats},
                                     {"bpm", play::field(_song, "bpm")},
                                     {"changeBPM", false},
                                     {"mustHitSection", true},
                                     {"gfSection", false},
                                     {"sectionNotes", play::list()},
                                     {"altAnim", false}})));
}

void ChartingState::clearSong() {
    // The sections keep their length, tempo and flags; their notes are replaced by a new empty
    // list and the events are untouched.
    if (auto list = sections())
        for (const Dynamic& sec : runtime::ArrayItems(list->items)) runtime::setField(sec, runtime::Symbol("sectionNotes"), Dynamic(runtime::makeArray()));
    updateGrid();
}

void ChartingState::clearEvents() {
    runtime::setField(_song, runtime::Symbol("events"), Dynamic(runtime::makeArray()));
    updateGrid();
}

int32_t ChartingState::sortByTime(const Dynamic& a, const Dynamic& b) {
    const double ta = play::element(a, 0), tb = play::element(b, 0);
    return ta < tb ? -1 : ta > tb ? 1 : 0;
}

void ChartingState::undo() {
    if (undos->length() > 0) undos->pop();
}

void ChartingState::redo() {}

std::string ChartingState::getEventName(const Dynamic& group) {
    std::string names;
    if (auto* events = group.as<runtime::ArrayObj>()) {
        // Joins the names of a group with ", ". An item that is not a list adds an empty name but
        // keeps its separator, and a group that is not a list gives an empty string.
        for (size_t i = 0; i < events->items.size(); ++i) {
            auto* e = events->items[i].as<runtime::ArrayObj>();
            names += (i > 0 ? ", " : "") + (e ? runtime::toString(e->get(0)) : std::string());
        }
    }
    return names;
}

}  // namespace states::editors
