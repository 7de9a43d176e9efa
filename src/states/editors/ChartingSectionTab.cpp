// The chart editor's Section tab: the shown section's flags, length and tempo, and the tools
// that copy, paste, clear, swap, repeat, double and mirror its notes and events. The flags
// and steppers report to getEvent; the buttons act here.
#include <algorithm>
#include <cmath>

#include "backend/Conductor.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUINumericStepper;
using flixel::ui::FlxButton;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Notes and event groups both keep their time, in milliseconds, in slot 0, so one reader serves
// both lists.
double timeOf(const Dynamic& entry) { return play::element(entry, 0); }

// Gives the raw value where play::element gives a number, because some slots hold a note type or a
// nested event list. An entry that is not a list yields null.
Dynamic elementOf(const Dynamic& entry, int32_t index) {
    auto* list = entry.as<runtime::ArrayObj>();
    return list ? list->get(index) : Dynamic();
}

// New [event name, value 1, value 2] lists of an event group's events.
Ref<runtime::ArrayObj> copyOfEvents(const Dynamic& group) {
    // Both levels are new lists, so editing the copy leaves the source group alone. A group that
    // is not a list gives an empty result.
    auto copy = runtime::makeArray();
    if (auto* events = group.as<runtime::ArrayObj>())
        for (const Dynamic& event : events->items) {
            auto* triple = event.as<runtime::ArrayObj>();
            // An event that is not a list becomes three nulls instead of being dropped, so the
            // copy has as many events as the group.
            copy->push(Dynamic(runtime::makeArray({triple ? triple->get(0) : Dynamic(), triple ? triple->get(1) : Dynamic(),
                                                   triple ? triple->get(2) : Dynamic()})));
        }
    return copy;
}

// Boxes made here get a name and no callback. The Notes and Events boxes of the paste tools are
// built without a name, as they are only read when a button is pressed.
Ref<FlxUICheckBox> sectionBox(double x, double y, const std::string& label, const char* name) {
    auto box = runtime::make<FlxUICheckBox>(x, y, nullptr, nullptr, label, 100);
    box->name = name;
    return box;
}

}  // namespace

// Null when the section or its note list is absent, so callers must test it. The pointer is
// borrowed from the chart and clearSection puts a new list in its place, so fetch it again for
// each action.
runtime::ArrayObj* ChartingState::shownNotes() const { return play::field(section(curSec), "sectionNotes").as<runtime::ArrayObj>(); }

// Needs UI_box and the clock's tempo, both of which create sets up before it builds the tabs.
void ChartingState::addSectionUI() {
    const Dynamic shown = section(curSec);
    check_mustHitSection = sectionBox(10, 15, "Must hit section", "check_mustHit");
    check_mustHitSection->set_checked(play::flag(shown, "mustHitSection"));
    check_gfSection = sectionBox(10, check_mustHitSection->y + 22, "GF section", "check_gf");
    check_gfSection->set_checked(play::flag(shown, "gfSection"));
    check_altAnim = sectionBox(check_gfSection->x + 120, check_gfSection->y, "Alt Animation", "check_altAnim");
    check_altAnim->set_checked(play::flag(shown, "altAnim"));

    // Steps by 1 between 1 and 7 beats; the two decimals allow a length such as 3.5.
    stepperBeats = runtime::make<FlxUINumericStepper>(10, 100, 1, 4, 1, 7, 2);
    stepperBeats->set_value(getSectionBeats());
    stepperBeats->name = "section_beats";
    check_changeBPM = sectionBox(10, stepperBeats->y + 30, "Change BPM", "check_changeBPM");
    check_changeBPM->set_checked(play::flag(shown, "changeBPM"));
    stepperSectionBPM = runtime::make<FlxUINumericStepper>(10, check_changeBPM->y + 20, 1, backend::Conductor::bpm, 0, 999, 1);
    // A section's own bpm is shown only when it changes the tempo; otherwise the stepper starts at
    // the clock's current one.
    stepperSectionBPM->set_value(play::flag(shown, "changeBPM") ? play::number(play::field(shown, "bpm")) : backend::Conductor::bpm);
    stepperSectionBPM->name = "section_bpm";

    auto copyButton = runtime::make<FlxButton>(10, 190, std::string("Copy Section"), runtime::makeAction([this] { copySection(); }));
    auto notesBox = runtime::make<FlxUICheckBox>(10, copyButton->y + 25, nullptr, nullptr, "Notes", 100);
    notesBox->set_checked(true);
    auto eventsBox = runtime::make<FlxUICheckBox>(notesBox->x + 100, notesBox->y, nullptr, nullptr, "Events", 100);
    eventsBox->set_checked(true);
    // The button actions keep these as plain pointers, so the two boxes must stay in the same tab
    // as the buttons that read them.
    auto* notesOn = notesBox.get();
    auto* eventsOn = eventsBox.get();
    auto pasteButton = runtime::make<FlxButton>(copyButton->x + 100, copyButton->y, std::string("Paste Section"),
                                                runtime::makeAction([this, notesOn, eventsOn] { pasteSection(notesOn->get_checked(), eventsOn->get_checked()); }));
    auto clearButton = redButton(pasteButton->x + 100, pasteButton->y, "Clear",
                                 [this, notesOn, eventsOn] { clearSection(notesOn->get_checked(), eventsOn->get_checked()); });
    auto swapButton = runtime::make<FlxButton>(10, notesBox->y + 40, std::string("Swap section"), runtime::makeAction([this] { swapSection(); }));

    // Built before its button because the button's action needs the pointer, and moved beside the
    // button afterwards. Negative values are allowed: they copy from a later section.
    auto distance = runtime::make<FlxUINumericStepper>(0, 0, 1, 1, -999, 999, 0);
    auto* distanceValue = distance.get();
    auto copyLastButton = runtime::make<FlxButton>(10, swapButton->y + 30, std::string("Copy last section"), runtime::makeAction([this, distanceValue] {
        copyLastSection(static_cast<int32_t>(std::trunc(distanceValue->get_value())));
    }));
    copyLastButton->setGraphicSize(80, 30);
    // Resizing the graphic does not resize the clickable area, so the hitbox is brought in line by
    // hand.
    copyLastButton->updateHitbox();
    distance->setPosition(copyLastButton->x + 100, copyLastButton->y);
    auto duetButton = runtime::make<FlxButton>(10, copyLastButton->y + 45, std::string("Duet Notes"), runtime::makeAction([this] { duetNotes(); }));
    auto mirrorButton = runtime::make<FlxButton>(duetButton->x + 100, duetButton->y, std::string("Mirror Notes"), runtime::makeAction([this] { mirrorNotes(); }));

    for (const auto& stepper : {stepperBeats, stepperSectionBPM, distance}) blockPressWhileTypingOnStepper->push(Dynamic(stepper));

    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Section";
    tab->add(runtime::make<flixel::text::FlxText>(stepperBeats->x, stepperBeats->y - 15, 0, "Beats per Section:"));
    // The element type is spelled out because the widgets have different classes and the list
    // needs one common base.
    for (const Ref<flixel::FlxSprite>& widget : std::initializer_list<Ref<flixel::FlxSprite>>{
             stepperBeats, stepperSectionBPM, check_mustHitSection, check_gfSection, check_altAnim, check_changeBPM, copyButton, pasteButton,
             clearButton, notesBox, eventsBox, swapButton, distance, copyLastButton, duetButton, mirrorButton})
        tab->add(widget);
    UI_box->addGroup(tab);
}

void ChartingState::updateSectionUI() {
    // addSectionUI makes all six widgets together, so this one stands for the rest. Before the tab
    // exists only updateHeads runs.
    if (stepperBeats) {
        const Dynamic shown = section(curSec);
        stepperBeats->set_value(getSectionBeats());
        check_mustHitSection->set_checked(play::flag(shown, "mustHitSection"));
        check_gfSection->set_checked(play::flag(shown, "gfSection"));
        check_altAnim->set_checked(play::flag(shown, "altAnim"));
        check_changeBPM->set_checked(play::flag(shown, "changeBPM"));
        stepperSectionBPM->set_value(play::number(play::field(shown, "bpm")));
    }
    updateHeads();
}

// Fills one clipboard list with both kinds of entry. Notes keep their own layout; an event group
// is stored as [time, -1, events], and pasteSection tells them apart by the -1 in the lane slot.
void ChartingState::copySection() {
    auto copied = runtime::makeArray();
    // Stored before it is filled, as both handles share one list. Copying an empty section
    // therefore replaces the old clipboard with an empty one.
    notesCopied = Dynamic(copied);
    sectionToCopy = curSec;
    if (auto* notes = shownNotes())
        for (const Dynamic& note : notes->items) copied->push(note);  // the entries themselves: later edits are what gets pasted
    const double start = sectionStartTime(), end = sectionStartTime(1);
    if (auto* events = play::field(_song, "events").as<runtime::ArrayObj>())
        for (const Dynamic& entry : events->items) {
            const double t = timeOf(entry);
            // The end is exclusive: with a section from 0 to 2000 ms, an event at exactly 2000
            // belongs to the next section.
            if (t >= start && t < end) copied->push(Dynamic(runtime::makeArray({t, -1, Dynamic(copyOfEvents(elementOf(entry, 1)))})));
        }
}

void ChartingState::pasteSection(bool notes, bool events) {
    auto* copied = notesCopied.as<runtime::ArrayObj>();
    if (!copied || copied->length() == 0) return;
    // Moves entries by whole lengths of the shown section at the current tempo. At 120 BPM a step
    // lasts 125 ms, so 4 beats are 16 steps or 2000 ms, and copying from section 2 to section 5
    // adds 6000 ms. Pasting into an earlier section gives a negative shift.
    const double shift = backend::Conductor::stepCrochet * (getSectionBeats() * 4) * (curSec - sectionToCopy);
    auto* sectionNotes = shownNotes();
    auto* chartEvents = play::field(_song, "events").as<runtime::ArrayObj>();
    for (const Dynamic& entry : runtime::ArrayItems(copied->items)) {
        const double time = timeOf(entry) + shift;
        if (play::element(entry, 1) < 0) {
            // Copied a second time, so that pasting one clipboard twice gives two independent
            // groups.
            if (events && chartEvents) chartEvents->push(Dynamic(runtime::makeArray({time, Dynamic(copyOfEvents(elementOf(entry, 2)))})));
        } else if (notes && sectionNotes) {
            auto pasted = runtime::makeArray({time, elementOf(entry, 1), elementOf(entry, 2), elementOf(entry, 3)});
            // The fifth slot is added only when the source has one, so ordinary notes stay four
            // slots long.
            if (!elementOf(entry, 4).isNull()) pasted->push(elementOf(entry, 4));
            sectionNotes->push(Dynamic(pasted));
        }
    }
    updateGrid();
}

void ChartingState::clearSection(bool notes, bool events) {
    // The list is replaced and not emptied, so whoever still holds the old one keeps its notes.
    // The clipboard is a separate list and is not affected.
    if (notes && !section(curSec).isNull()) runtime::setField(section(curSec), runtime::Symbol("sectionNotes"), Dynamic(runtime::makeArray()));
    if (events) {
        const double start = sectionStartTime(), end = sectionStartTime(1);
        if (auto* chartEvents = play::field(_song, "events").as<runtime::ArrayObj>())
            for (size_t i = chartEvents->items.size(); i-- > 0;) {
                // Walking from the back keeps the remaining indices valid, as erasing shifts only
                // the later entries. The reference is not used again after the erase.
                const Dynamic& entry = chartEvents->items[i];
                if (!entry.isNull() && timeOf(entry) >= start && timeOf(entry) < end) chartEvents->items.erase(chartEvents->items.begin() + i);
            }
    }
    updateGrid();
    updateNoteUI();
}

// Moves each note to the same direction on the other side: lane 1 becomes 5 and lane 6 becomes 2.
// Notes change in place, so one that is also on the clipboard changes there too.
void ChartingState::swapSection() {
    if (auto* notes = shownNotes())
        for (const Dynamic& entry : notes->items)
            if (auto* note = entry.as<runtime::ArrayObj>(); note && note->length() > 1)
                note->items[1] = Dynamic((static_cast<int32_t>(play::element(entry, 1)) + 4) % 8);
    updateGrid();
}

void ChartingState::copyLastSection(int32_t distance) {
    if (distance == 0) return;
    // The target is raised to the distance so that the source cannot fall below 0: in section 1
    // with distance 3, section 0 is copied to section 3. With distance -1 in section 2, section 3
    // is copied to section 2.
    const int32_t target = std::max(curSec, distance), source = target - distance;
    auto* targetNotes = play::field(section(target), "sectionNotes").as<runtime::ArrayObj>();
    auto* sourceNotes = play::field(section(source), "sectionNotes").as<runtime::ArrayObj>();
    // Either section may lie outside the chart at the stepper's far ends: nothing to copy then.
    if (!targetNotes || !sourceNotes) return;
    const double shift = backend::Conductor::stepCrochet * (getSectionBeats(target) * 4 * distance);
    for (const Dynamic& note : runtime::ArrayItems(sourceNotes->items))
        targetNotes->push(Dynamic(runtime::makeArray({timeOf(note) + shift, elementOf(note, 1), elementOf(note, 2), elementOf(note, 3)})));

    const double start = sectionStartTime(-distance), end = sectionStartTime(-distance + 1);
    if (auto* events = play::field(_song, "events").as<runtime::ArrayObj>()) {
        // The count is taken first because the loop appends to the list it walks; the new copies
        // must not be visited.
        const size_t present = events->items.size();
        for (size_t i = 0; i < present; ++i) {
            // Held by value, since the push below may move the list's storage and leave a
            // reference dangling.
            const Dynamic entry = events->items[i];
            const double t = timeOf(entry);
            if (t >= start && t < end) events->push(Dynamic(runtime::makeArray({t + shift, Dynamic(copyOfEvents(elementOf(entry, 1)))})));
        }
    }
    updateGrid();
}

void ChartingState::duetNotes() {
    if (auto* notes = shownNotes()) {
        // Gathered apart and added after the loop, as growing the list during the walk would
        // invalidate its iterators.
        std::vector<Dynamic> doubled;
        for (const Dynamic& note : notes->items) {
            const int32_t lane = static_cast<int32_t>(play::element(note, 1));
            // The copy lands on the opposite side: lane 2 gives 6, lane 6 gives 2. Notes already
            // there are not looked for, so a second press doubles everything again.
            doubled.push_back(Dynamic(runtime::makeArray({elementOf(note, 0), lane > 3 ? lane - 4 : lane + 4, elementOf(note, 2), elementOf(note, 3)})));
        }
        for (const Dynamic& note : doubled) notes->push(note);
    }
    updateGrid();
}

void ChartingState::mirrorNotes() {
    if (auto* notes = shownNotes())
        for (const Dynamic& entry : notes->items)
            if (auto* note = entry.as<runtime::ArrayObj>(); note && note->length() > 1) {
                const int32_t lane = static_cast<int32_t>(play::element(entry, 1));
                // Reverses the order inside each group of four and keeps the side: lane 0 becomes
                // 3, and lane 5 becomes 3 - 1 + 4 = 6. Mirroring twice restores the lanes.
                note->items[1] = Dynamic(3 - lane % 4 + (lane > 3 ? 4 : 0));
            }
    updateGrid();
}

}  // namespace states::editors
