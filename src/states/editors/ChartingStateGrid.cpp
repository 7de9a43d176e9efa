// The chart editor's grid: section lengths and start times over the tempo changes, the
// mapping between song time and grid rows, the backgrounds, the sprites of the shown and the
// next section, and the change of section.
#include <algorithm>
#include <cmath>

#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/display/FlxGridOverlay.h"
#include "flixel/math/FlxMath.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/util/FlxSave.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "states/PlaySupport.h"
#include "states/editors/AttachedFlxText.h"
#include "states/editors/ChartingState.h"
#include "states/editors/GridSpritePool.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

// A tempo from a chart: only a finite positive one divides; anything else keeps `fallback`.
double tempoOr(const Dynamic& value, double fallback) {
    const double bpm = play::number(value, 0);
    return bpm > 0 ? bpm : fallback;
}

// The chart's starting tempo; a chart without a usable one plays at the clock's default.
double chartTempo(const Dynamic& song) { return tempoOr(play::field(song, "bpm"), 100); }

// Grid rows of a section: at least one, so the time mapping never divides by an empty grid,
// and few enough that a section length from a file cannot size a huge bitmap.
int32_t rowsFor(double beats, double zoom) {
    // Four rows per beat at zoom 1: 4 beats give 16 rows, and zoom 0.5 gives 8. A section of 0.1
    // beats would truncate to 0 and is raised to 1.
    const double rows = std::trunc(beats * 4 * zoom);
    return static_cast<int32_t>(std::clamp(rows, 1.0, 4096.0));
}

// The longest sustain bar drawn: far past the screen, and a bitmap of sensible size.
constexpr int32_t kMaxSustainHeight = 8192;

// The bitmap has one pixel per cell and is scaled up to GRID_SIZE, which keeps it small; smoothing
// is off so that the cells keep hard edges. updateHitbox must follow the scaling, since the width
// and height read elsewhere come from the hitbox.
Ref<flixel::FlxSprite> gridOf(int32_t columns, int32_t rows) {
    auto grid = flixel::addons::display::FlxGridOverlay::create(1, 1, columns, rows, true, static_cast<int32_t>(0xFFE7E6E6),
                                                                static_cast<int32_t>(0xFFD9D5D5));
    grid->antialiasing = false;
    grid->scale().set(ChartingState::GRID_SIZE, ChartingState::GRID_SIZE);
    grid->updateHitbox();
    return grid;
}

Ref<AttachedFlxText> labelFor(const Ref<objects::Note>& note, double width, int32_t size, const std::string& text,
                              const char* align) {
    auto label = runtime::make<AttachedFlxText>(0, 0, width, text, size);
    label->setFormat(Dynamic(backend::Paths::font("mono.ttf")), size, static_cast<int32_t>(0xFFFFFFFF), Dynamic(align),
                     flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE_FAST), static_cast<int32_t>(0xFF000000),
                     true);
    label->setBorderStyle(flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE_FAST),
                          static_cast<int32_t>(0xFF000000), 1, 1);
    // Ties the label to the note's sprite; the caller sets xAdd and yAdd to say how far from it
    // the text sits.
    label->sprTracker = note;
    return label;
}

}  // namespace

// Without an index this is the shown section. A section that does not exist counts as four beats,
// so the result is positive for any index and callers can divide by it.
double ChartingState::getSectionBeats(std::optional<int32_t> index) const {
    const Dynamic beats = play::field(section(index.value_or(curSec)), "sectionBeats");
    // A section length that is not a positive number would leave the section without rows.
    const double value = play::number(beats, 4);
    return value > 0 ? value : 4;
}

// Adds up the lengths of the sections before curSec + add, carrying the tempo along. At 100 bpm a
// first section of 4 beats lasts 4 * 60000 / 100 = 2400 ms; if the second changes to 200 bpm it
// lasts 1200, so the third starts at 3600.
double ChartingState::sectionStartTime(int32_t add) const {
    double tempo = chartTempo(_song);
    double position = 0;
    auto list = sections();
    const int32_t end = curSec + add;
    for (int32_t i = 0; i < end; ++i) {
        const Dynamic sec = list ? list->get(i) : Dynamic();
        // Indices past the end add nothing, so beyond the last section the start time stays at the
        // end of the chart.
        if (sec.isNull()) continue;
        // Applied before the length is added, because a tempo change already holds for the section
        // that carries it.
        if (play::flag(sec, "changeBPM")) tempo = tempoOr(play::field(sec, "bpm"), tempo);
        position += getSectionBeats(i) * 60000 / tempo;
    }
    return position;
}

// The time is counted from the start of the section, and the full height of the grid stands for 16
// steps, whatever the section's length. addNote corrects for other lengths and adds the section's
// start.
double ChartingState::getStrumTime(double yPos, bool doZoomCalc) const {
    const double z = doZoomCalc ? zoom() : 1;
    return flixel::math::FlxMath::remapToRange(yPos, gridBG->y, gridBG->y + gridBG->get_height() * z, 0,
                                               16 * backend::Conductor::stepCrochet);
}

double ChartingState::getYfromStrum(double strumTime, bool doZoomCalc) const {
    const double z = doZoomCalc ? zoom() : 1;
    return flixel::math::FlxMath::remapToRange(strumTime, 0, 16 * backend::Conductor::stepCrochet, gridBG->y,
                                               gridBG->y + gridBG->get_height() * z);
}

double ChartingState::getYfromStrumNotes(double strumTime, double beats) const {
    const double steps = beats * 4;
    // steps cancels out, leaving GRID_SIZE * zoom pixels per step: at zoom 1 a time two steps into
    // the section lies two cells down. beats must not be 0, which getSectionBeats ensures.
    return gridBG->y + GRID_SIZE * steps * zoom() * (strumTime / (steps * backend::Conductor::stepCrochet));
}

// Counts steps from the last tempo change the music has passed. With a change at 2400 ms on step
// 16 and steps of 75 ms, a time of 2700 gives 16 + 300 / 75 = 20. The step length is the
// conductor's present one, so its tempo must already fit the section.
int32_t ChartingState::recalculateSteps(double add) {
    const double time = musicTime();
    int32_t stepTime = 0;
    double songTime = 0;
    for (const Dynamic& item : backend::Conductor::bpmChangeMap->items) {
        auto* change = item.as<backend::TempoChange>();
        // There is no early exit: later changes overwrite earlier ones, which relies on the map
        // being in order of time.
        if (change && time > change->songTime) {
            stepTime = change->stepTime;
            songTime = change->songTime;
        }
    }
    curStep = stepTime + static_cast<int32_t>(std::floor((time - songTime + add) / backend::Conductor::stepCrochet));
    updateBeat();
    return curStep;
}

void ChartingState::addGridBar(double x, double y, double width, double height, int32_t color, double alpha) {
    auto bar = runtime::make<flixel::FlxSprite>();
    // A single pixel stretched to size, so that a tall bar needs no large bitmap.
    bar->makeGraphic(1, 1, color, false, "");
    bar->setGraphicSize(width, height);
    bar->updateHitbox();
    bar->antialiasing = false;
    bar->set_alpha(alpha);
    bar->setPosition(x, y);
    gridLayer->add(bar);
}

// Rebuilds everything that depends on the length of the sections: both grids, the lines over them
// and then the notes.
void ChartingState::reloadGridLayer() {
    gridLayer->clear();
    const double z = zoom();
    // Made first, because the bars below and the rows of the notes are measured from its position
    // and height.
    gridBG = gridOf(columns, rowsFor(getSectionBeats(), z));

    const Dynamic& save = flixel::FlxG::save()->data;
    if (play::flag(save, "chart_waveformInst") || play::flag(save, "chart_waveformVoices") || play::flag(save, "chart_waveformOppVoices"))
        updateWaveform();

    // The next section is shown unless it would start after the music ends. changeSection makes
    // the opposite test and must stay in step with this one.
    const bool nextShown = sectionStartTime(1) <= musicLength();
    double totalHeight = std::trunc(gridBG->get_height());
    if (nextShown) {
        nextGridBG = gridOf(columns, rowsFor(getSectionBeats(curSec + 1), z));
        totalHeight = std::trunc(gridBG->get_height() + nextGridBG->get_height());
    } else {
        // A transparent pixel takes the place of the second grid, so nextGridBG can be used
        // without a null check.
        nextGridBG = runtime::make<flixel::FlxSprite>();
        nextGridBG->makeGraphic(1, 1, 0x00000000, false, "");
    }
    nextGridBG->y = gridBG->get_height();
    gridLayer->add(nextGridBG);
    gridLayer->add(gridBG);

    const int32_t black = static_cast<int32_t>(0xFF000000);
    // Dims the next section. The nine cells are the event column and the eight lanes.
    if (nextShown) addGridBar(0, gridBG->get_height(), GRID_SIZE * 9, std::trunc(nextGridBG->get_height()), black, 0.4);
    // Four cells from the right edge, the line between the two sides; the one added last separates
    // the event column.
    addGridBar(gridBG->x + gridBG->get_width() - GRID_SIZE * 4, 0, 2, totalHeight, black);
    if (vortex)
        for (int32_t i = 1; i < static_cast<int32_t>(getSectionBeats()); ++i)
            addGridBar(gridBG->x, GRID_SIZE * 4 * z * i, gridBG->get_width(), 1, 0x44FF0000);
    addGridBar(gridBG->x + GRID_SIZE, 0, 2, totalHeight, black);

    updateGrid();
    // Remembered so that changeSection can tell whether the grids still fit. A next section that
    // is not shown is recorded as 0, the value changeSection computes for that case.
    lastSecBeats = getSectionBeats();
    lastSecBeatsNext = nextShown ? getSectionBeats(curSec + 1) : 0;
}

// Sets the conductor to the tempo in force at the shown section: its own change if it has a usable
// one, otherwise the latest change before it, otherwise the song's. Rows and hold bars are
// measured in the conductor's steps, so this has to run before they are placed.
void ChartingState::applyTempo() {
    const Dynamic shown = section(curSec);
    if (play::flag(shown, "changeBPM") && play::number(play::field(shown, "bpm")) > 0) {
        backend::Conductor::set_bpm(play::number(play::field(shown, "bpm")));
        return;
    }
    double tempo = chartTempo(_song);
    for (int32_t i = 0; i < curSec; ++i) {
        const Dynamic sec = section(i);
        if (play::flag(sec, "changeBPM")) tempo = tempoOr(play::field(sec, "bpm"), tempo);
    }
    backend::Conductor::set_bpm(tempo);
}

// Used after edits, so the old sprites are dropped; a plain change of section passes true to keep
// what it can.
void ChartingState::updateGrid() { showSections(false); }

void ChartingState::showSections(bool reuseNoteSprites) {
    // The last grid's sprites go, but for the chart notes and hold bars the pool takes to
    // show this grid's notes; what it holds unused at the end goes with it.
    GridSpritePool pool;
    using Offer = bool (GridSpritePool::*)(const Ref<flixel::FlxBasic>&);
    // The type labels have no offer function and are made anew on each redraw.
    const std::pair<flixel::group::FlxTypedGroup*, Offer> groups[] = {
        {curRenderedNotes.get(), &GridSpritePool::offerNote},         {curRenderedSustains.get(), &GridSpritePool::offerHoldBar},
        {curRenderedNoteType.get(), nullptr},                         {nextRenderedNotes.get(), &GridSpritePool::offerNote},
        {nextRenderedSustains.get(), &GridSpritePool::offerHoldBar}};
    for (const auto& [group, offer] : groups) {
        // A sprite is destroyed unless the pool accepts it. The group is emptied afterwards, so it
        // holds neither destroyed sprites nor ones the pool may hand out again.
        for (const auto& member : group->members)
            if (member && member->alive && !(reuseNoteSprites && offer && (pool.*offer)(member))) member->destroy();
        group->clear();
    }
    applyTempo();
    const NotePlacement placement = notePlacement();

    const Dynamic shown = section(curSec);
    const bool mustHit = play::flag(shown, "mustHitSection");
    if (auto* notes = play::field(shown, "sectionNotes").as<runtime::ArrayObj>()) {
        const runtime::ArrayItems entries = notes->items;  // a snapshot: showing an entry may rewrite it
        for (const Dynamic& entry : entries) {
            auto* list = entry.as<runtime::ArrayObj>();
            if (!list) continue;
            auto note = gridNote(entry, false, placement, pool);
            curRenderedNotes->add(note);
            if (note->sustainLength > 0) curRenderedSustains->add(holdBar(*note, pool));
            const auto type = note->get_noteType();
            // Read after gridNote, which may have replaced an index by its name or removed the
            // type. A name missing from curNoteTypes is labelled "?".
            if (!list->get(3).isNull() && type && !type->empty()) {
                const int32_t index = curNoteTypes->indexOf(Dynamic(*type), std::nullopt);
                auto label = labelFor(note, 100, 24, index < 0 ? "?" : std::to_string(index), "center");
                label->xAdd = -32;
                label->yAdd = 6;
                curRenderedNoteType->add(label);
            }
            // Lanes 4 to 7 belong to the side the section does not hit. chartLane relies on this
            // flag to recover the stored lane, so deleting and selecting depend on it.
            note->mustPress = play::number(list->get(1)) > 3 ? !mustHit : mustHit;
        }
    }

    // The ranges include their start but not their end, so an event exactly on a border shows in
    // the later section and not in both.
    const double start = placement.sectionStart, next = sectionStartTime(1), afterNext = sectionStartTime(2);
    auto* events = play::field(_song, "events").as<runtime::ArrayObj>();
    if (events) {
        for (const Dynamic& entry : runtime::ArrayItems(events->items)) {
            const double t = play::element(entry, 0, NAN);
            // An entry without a time reads as NAN, for which both comparisons are false; written
            // as a negated test, the line skips it.
            if (!(t >= start && t < next)) continue;
            auto note = gridNote(entry, false, placement, pool);
            curRenderedNotes->add(note);
            std::string label = note->eventLength > 1
                                    ? std::to_string(note->eventLength) + " Events:\n" + note->eventName
                                    : "Event: " + note->eventName + " (" + runtime::formatFloat(std::floor(note->strumTime)) +
                                          " ms)\nValue 1: " + note->eventVal1 + "\nValue 2: " + note->eventVal2;
            auto text = labelFor(note, 400, 12, label, "right");
            text->xAdd = -410;
            if (note->eventLength > 1) text->yAdd += 8;
            curRenderedNoteType->add(text);
        }
    }

    auto list = sections();
    if (list && curSec < list->length() - 1) {
        if (auto* notes = play::field(section(curSec + 1), "sectionNotes").as<runtime::ArrayObj>()) {
            for (const Dynamic& entry : runtime::ArrayItems(notes->items)) {
                if (!entry.isArray()) continue;
                auto note = gridNote(entry, true, placement, pool);
                note->set_alpha(0.6);
                nextRenderedNotes->add(note);
                if (note->sustainLength > 0) nextRenderedSustains->add(holdBar(*note, pool));
            }
        }
    }
    if (events) {
        for (const Dynamic& entry : runtime::ArrayItems(events->items)) {
            const double t = play::element(entry, 0, NAN);
            // After the last section next and afterNext are equal, so this loop then draws
            // nothing.
            if (!(t >= next && t < afterNext)) continue;
            auto note = gridNote(entry, true, placement, pool);
            note->set_alpha(0.6);
            nextRenderedNotes->add(note);
        }
    }
}

// Worked out once per redraw, so that the walk over earlier sections is not repeated for each
// note.
ChartingState::NotePlacement ChartingState::notePlacement() const {
    return {sectionStartTime(), getSectionBeats(),
            play::flag(section(curSec), "mustHitSection") != play::flag(section(curSec + 1), "mustHitSection")};
}

Ref<objects::Note> ChartingState::setupNoteData(const Dynamic& entry, bool isNextSection) {
    // An empty pool, so the sprite is newly made.
    GridSpritePool none;
    return gridNote(entry, isNextSection, notePlacement(), none);
}

// Makes or reuses the sprite for one entry and puts it on the grid. The third element decides the
// kind: present it is a note, null it is an event. A note's type may be rewritten in the chart on
// the way.
Ref<objects::Note> ChartingState::gridNote(const Dynamic& entry, bool isNextSection, const NotePlacement& placement,
                                           GridSpritePool& pool) {
    auto* list = entry.as<runtime::ArrayObj>();
    int32_t d = list ? runtime::toInt(list->get(1)) : 0;
    const double t = play::element(entry, 0);
    const Dynamic sustain = list ? list->get(2) : Dynamic();
    Ref<objects::Note> note;

    if (!sustain.isNull()) {
        // A type written as a name stays as read, even the empty one, so that saving an
        // unedited chart writes it back; an index becomes its name, or goes when it has none.
        if (list->length() > 3 && !list->get(3).isString()) {
            list->set(3, list->get(3).isNumber() ? curNoteTypes->get(runtime::toInt(list->get(3))) : Dynamic());
            if (list->get(3).isNull() || list->get(3).stringValue().empty()) list->splice(3, 1);
        }
        const Dynamic typeValue = list->get(3);
        const auto type = typeValue.isString() ? std::optional<std::string>(typeValue.stringValue()) : std::nullopt;
        // A sprite is taken over when the pool has one to give for this lane and type; the
        // sustain, size and position are set again below in either case.
        note = pool.note(d % 4, type, t);
        if (!note) {
            note = runtime::make<objects::Note>(t, d % 4, nullptr, false, true);
            note->set_noteType(type);
        }
        note->sustainLength = play::number(sustain);
    } else {
        note = runtime::make<objects::Note>(t, d % 4, nullptr, false, true);
        note->loadGraphic(Dynamic(backend::Paths::image("eventArrow")), false, 0, 0, false, "");
        if (note->rgbShader) note->rgbShader->set_enabled(false);
        const Dynamic group = list ? list->get(1) : Dynamic();
        auto* events = group.as<runtime::ArrayObj>();
        note->eventName = getEventName(group);
        note->eventLength = events ? events->length() : 0;
        // The two values are filled in for a single event alone; the label of a larger group shows
        // its count and names instead.
        if (note->eventLength < 2 && note->eventLength > 0) {
            auto* first = events->get(0).as<runtime::ArrayObj>();
            note->eventVal1 = first ? runtime::toString(first->get(1)) : "";
            note->eventVal2 = first ? runtime::toString(first->get(2)) : "";
        }
        // The -1 marks the sprite as an event for chartLane, selectNote and deleteNote, and as d
        // it leads to the leftmost column.
        note->noteData = -1;
        d = -1;
    }

    note->setGraphicSize(GRID_SIZE, GRID_SIZE);
    note->updateHitbox();
    // Lane -1 lands at 0, lane 0 one cell in and lane 7 eight cells in.
    note->x = std::floor(d * GRID_SIZE) + GRID_SIZE;
    // The next section is drawn under the sides of the shown one. When the two hit different
    // sides, lane 1 moves to the column of 5 and lane 5 to that of 1; events stay in their column.
    if (isNextSection && placement.nextSidesSwapped) {
        if (d > 3) note->x -= GRID_SIZE * 4;
        else if (!sustain.isNull()) note->x += GRID_SIZE * 4;
    }
    // Measured from the start of the shown section even for notes of the next one, which therefore
    // land below the first grid.
    note->y = getYfromStrumNotes(t - placement.sectionStart, placement.sectionBeats);
    // Written as a negation so that a y that is not a number is also replaced.
    if (!(note->y >= -150)) note->y = -150;
    return note;
}

Ref<flixel::FlxSprite> ChartingState::setupSusNote(const Ref<objects::Note>& note, double) {
    GridSpritePool none;
    return holdBar(*note, none);
}

Ref<flixel::FlxSprite> ChartingState::holdBar(const objects::Note& note, GridSpritePool& pool) const {
    const double z = zoom();
    const double length = flixel::math::FlxMath::remapToRange(note.sustainLength, 0, backend::Conductor::stepCrochet * 16, 0,
                                                              GRID_SIZE * 16 * z);
    // The bar starts in the middle of the note's cell and ends at the bottom of the last row it
    // covers. At zoom 1 a sustain of two steps gives 2 + 1 - 0.5 = 2.5 cells, which from the
    // middle reaches the end of the third row.
    double height = std::floor(length + GRID_SIZE * z - GRID_SIZE / 2.0);
    const double minimum = std::trunc(GRID_SIZE * z / 2 + GRID_SIZE / 2.0);
    height = std::clamp(std::max(height, minimum), 1.0, static_cast<double>(kMaxSustainHeight));
    Ref<flixel::FlxSprite> bar = pool.holdBar(static_cast<int32_t>(height));
    if (!bar) {
        bar = runtime::make<flixel::FlxSprite>();
        bar->makeGraphic(8, static_cast<int32_t>(height), static_cast<int32_t>(0xFFFFFFFF), false, "");
    }
    // The bar is 8 pixels wide, so half a cell less 4 centres it. The note must already be in
    // place; a reused bar gets its position here as well.
    bar->x = note.x + GRID_SIZE * 0.5 - 4;
    bar->y = note.y + GRID_SIZE / 2.0;
    return bar;
}

// Shows another section and, if asked, moves the music there. A section that does not exist falls
// back through a second call, made only when section 0 exists; on an empty chart the section stays
// as it is.
void ChartingState::changeSection(int32_t sec, bool updateMusic) {
    bool rebuilt = false;
    if (!section(sec).isNull()) {
        curSec = sec;
        if (updateMusic) {
            if (auto* m = music()) {
                m->pause();
                // curSec is already the new one here, and the vocals are moved after the music
                // because they copy its time.
                m->set_time(sectionStartTime());
            }
            pauseAndSetVocalsTime();
            updateCurStep();
        }
        const double beats = getSectionBeats();
        const double nextBeats = sectionStartTime(1) > musicLength() ? 0 : getSectionBeats(curSec + 1);
        // The grids are rebuilt only when a length differs from what is drawn; otherwise the
        // sprites alone change, with reuse, which is less work.
        if (beats != lastSecBeats || nextBeats != lastSecBeatsNext) {
            reloadGridLayer();
            rebuilt = true;
        } else {
            showSections(true);
        }
        updateSectionUI();
    } else if (!section(0).isNull()) {
        changeSection();
        rebuilt = true;  // that call drew everything
    }
    backend::Conductor::songPosition = musicTime();
    // Skipped after a rebuild, as reloadGridLayer draws the waveform itself when one is switched
    // on.
    if (!rebuilt) updateWaveform();
}

// Returns to the start of the shown section or of the song. The start time is taken while curSec
// still names the old section, then curSec is cleared, and the vocals, step and grid follow from
// the final values; the second redraw is the one that shows section 0.
void ChartingState::resetSection(bool songBeginning) {
    updateGrid();
    if (auto* m = music()) {
        m->pause();
        m->set_time(sectionStartTime());
        if (songBeginning) m->set_time(0);
    }
    if (songBeginning) curSec = 0;
    pauseAndSetVocalsTime();
    updateCurStep();
    updateGrid();
    updateSectionUI();
    updateWaveform();
}

}  // namespace states::editors
