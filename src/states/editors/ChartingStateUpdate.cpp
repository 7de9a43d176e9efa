// The chart editor's frame step: the music clock and the strum line, automatic scrolling,
// the cell under the pointer and its clicks, the editor's keys (unless a field is being
// typed in), the ways out, the playback rate, the read-out, the hit sounds of the notes the
// song passes and the metronome.
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "backend/StageData.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/StrumNote.h"
#include "states/LoadingState.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"
#include "states/editors/EditorKeys.h"
#include "states/editors/EditorPlayState.h"
#include "states/editors/MasterEditorMenu.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

// Two decimals in the shortest form (12.5, not 12.50).
std::string twoDecimals(double value) { return runtime::formatFloat(std::round(value * 100) / 100); }

// The fallback stands in when the stepper reference is empty.
double stepperValue(const Ref<flixel::addons::ui::FlxUINumericStepper>& stepper, double fallback) {
    return stepper ? stepper->get_value() : fallback;
}

// Items of another type are skipped, so a list may mix widget kinds, and an empty list gives
// false. The list itself must exist, as it is used without a null test.
template <class Widget, class Test>
bool anyOf(const Ref<runtime::ArrayObj>& list, Test test) {
    for (const Dynamic& item : list->items)
        if (auto* widget = item.as<Widget>(); widget && test(*widget)) return true;
    return false;
}

}  // namespace

double ChartingState::quantizedBeatStep(bool back) const {
    const double snap = quantization / 4.0;
    const double nearest = std::floor(curDecBeat * snap + 0.5) / snap;
    return backend::Conductor::beatToSeconds(back ? nearest - 1 / snap : nearest + 1 / snap);
}

// Scrolling and key jumps set the music's time without checking its bounds and rely on this to
// bring it back. A time before the start is paused at 0; a time past the end is paused, rewound to
// 0 and followed by a section change. A time exactly at the length is left alone.
void ChartingState::musicGuard() {
    auto* m = music();
    if (!m) return;
    if (m->get_time() < 0) {
        m->pause();
        m->set_time(0);
    } else if (m->get_time() > m->get_length()) {
        m->pause();
        m->set_time(0);
        changeSection();
    }
}

// Clock, strum line and camera are set twice: once so that scrolling, mouse and keys work from the
// current position, and again after the keys, which may have moved the music.
void ChartingState::update(double elapsed) {
    curStep = recalculateSteps();
    musicGuard();
    backend::Conductor::songPosition = musicTime();
    if (UI_songTitle) runtime::setField(_song, runtime::Symbol("song"), Dynamic(UI_songTitle->get_text()));
    strumLineUpdateY();
    for (const auto& receptor : strumLineNotes->members)
        if (auto* r = dynamic_cast<flixel::FlxObject*>(receptor.get())) r->y = strumLine->y;
    flixel::FlxG::mouse()->set_visible(true);
    camPos->y = strumLine->y;

    // A missing check box counts as unticked, so scrolling stays on without it.
    if (!(disableAutoScrolling && disableAutoScrolling->get_checked())) {
        if (std::ceil(strumLine->y) >= gridBG->get_height()) {
            // When the strum line runs off the last section, a new one is added first so that
            // there is a section to change to.
            if (section(curSec + 1).isNull()) addSection();
            changeSection(curSec + 1, false);
        } else if (strumLine->y < -10) {
            changeSection(curSec - 1, false);
        }
    }

    handleMouse();
    // keysBlocked also switches the volume keys, so it has to run every frame and not only when a
    // key is down. The mouse has been handled by now and works while a field has the focus.
    if (keysBlocked()) {
        // Enter only takes the focus from the text fields here. As handleKeys is in the other
        // branch, the same key press can't also start the play screen.
        if (keys::justPressed("ENTER"))
            for (const Dynamic& item : blockPressWhileTypingOn->items)
                if (auto* field = item.as<flixel::addons::ui::FlxUIInputText>(); field && field->get_hasFocus()) field->set_hasFocus(false);
    } else if (handleKeys(elapsed)) {
        // The editor is being left for another state, so the rest of the frame, the base class
        // update included, is skipped.
        return;
    }

    for (const auto& receptor : strumLineNotes->members)
        if (receptor) receptor->visible = vortex;
    quant->visible = vortex;

    // Time may have been pushed below 0 or past the end by the wheel or the keys, so it is bounded
    // again before the read-out and the note sounds use it.
    musicGuard();
    backend::Conductor::songPosition = musicTime();
    strumLineUpdateY();
    camPos->y = strumLine->y;
    const bool playing = music() && music()->get_playing();
    for (const auto& receptor : strumLineNotes->members) {
        if (auto* r = dynamic_cast<flixel::FlxSprite*>(receptor.get())) {
            r->y = strumLine->y;
            r->set_alpha(playing ? 1 : 0.35);
        }
    }

    // The rate comes first because playPassingNotes divides by playbackSpeed.
    changePlaybackRate();
    showReadout();
    playPassingNotes(elapsed);
    tickMetronome();
    // Must stay after the note sounds and the metronome: both compare this value with the new
    // position to find what was passed in the frame. Set earlier, the span would be empty and
    // neither would sound.
    lastConductorPos = backend::Conductor::songPosition;
    MusicBeatState::update(elapsed);
}

// Moves the cell marker under the pointer, then handles a click: an existing note takes it first,
// and only a click on no note adds one.
void ChartingState::handleMouse() {
    auto* mouse = flixel::FlxG::mouse();
    const double beats = getSectionBeats();
    // The clickable height is four rows per beat times the zoom, so a section of 4 beats at zoom 1
    // accepts 16 cells.
    const bool inGrid = mouse->x > gridBG->x && mouse->x < gridBG->x + gridBG->get_width() && mouse->y > gridBG->y &&
                        mouse->y < gridBG->y + GRID_SIZE * beats * 4 * zoom();
    dummyArrow->visible = inGrid;
    if (inGrid) {
        dummyArrow->x = std::floor(mouse->x / GRID_SIZE) * GRID_SIZE;
        // Row height of the marker's snapping: one whole cell at quantization 16, half a cell at
        // 32. Shift frees the vertical position, while the column stays snapped.
        const double snap = GRID_SIZE / (quantization / 16.0);
        dummyArrow->y = keys::held("SHIFT") ? mouse->y : std::floor(mouse->y / snap) * snap;
    }
    if (!mouse->get_justPressed()) return;

    // Every edit rebuilds the note sprites, so the first note under the pointer takes the click.
    const auto shown = curRenderedNotes->members;
    // The loop runs over a copy of the list, so a rebuild caused by the click doesn't change what
    // is being walked.
    for (const auto& member : shown) {
        auto* note = objects::Note::of(member.get());
        if (!note || !note->alive || !mouse->overlaps(member, nullptr)) continue;
        const Ref<objects::Note> clicked(note);
        if (keys::held("CONTROL")) {
            selectNote(clicked);
        } else if (keys::held("ALT")) {
            // The selection has to come first, because the type is written to element 3 of
            // whatever curSelectedNote then holds.
            selectNote(clicked);
            if (auto* selected = curSelectedNote.as<runtime::ArrayObj>()) selected->set(3, curNoteTypes->get(currentType));
            updateGrid();
        } else {
            deleteNote(clicked);
        }
        return;
    }
    // Reached only if no live note was under the pointer. Notes drawn outside the grid can be
    // clicked, but new ones need the pointer inside it.
    if (inGrid) {
        flixel::FlxG::log()->add(Dynamic("added note"));
        addNote();
    }
}

// Tells whether the editor's keys must rest this frame. A focused text field or stepper also turns
// the volume keys off; an open drop-down blocks the editor's keys but leaves the volume keys on.
bool ChartingState::keysBlocked() {
    using flixel::addons::ui::FlxUIInputText;
    using flixel::addons::ui::FlxUINumericStepper;
    const bool typing = anyOf<FlxUIInputText>(blockPressWhileTypingOn, [](FlxUIInputText& f) { return f.get_hasFocus(); });
    const bool steppering = !typing && anyOf<FlxUINumericStepper>(blockPressWhileTypingOnStepper, [](FlxUINumericStepper& s) {
        return s.text_field && s.text_field->get_hasFocus();
    });
    if (typing || steppering) {
        backend::ClientPrefs::toggleVolumeKeys(false);
        return true;
    }
    backend::ClientPrefs::toggleVolumeKeys(true);
    return anyOf<flixel::addons::ui::FlxUIDropDownMenu>(blockPressWhileScrolling, [](flixel::addons::ui::FlxUIDropDownMenu& d) { return d.isOpen(); });
}

// Returns true only when Enter or Backspace has started a switch to another state. Escape opens a
// substate over the editor, so the remaining keys and the rest of the frame still run.
bool ChartingState::handleKeys(double elapsed) {
    auto* m = music();
    const bool shift = keys::held("SHIFT"), control = keys::held("CONTROL"), alt = keys::held("ALT");
    const bool escape = keys::justPressed("ESCAPE");
    if (escape) leaveForTestPlay();
    // Escape wins if both keys go down in one frame, so test play and the play screen never start
    // together.
    if (keys::justPressed("ENTER") && !escape) {
        leaveForPlayScreen();
        return true;
    }
    auto* selected = curSelectedNote.as<runtime::ArrayObj>();
    // An event group has no lane number in element 1, so the fallback of -1 keeps E and Q from
    // giving it a length.
    if (selected && play::number(selected->get(1), -1) > -1) {
        if (keys::justPressed("E")) changeNoteSustain(backend::Conductor::stepCrochet);
        if (keys::justPressed("Q")) changeNoteSustain(-backend::Conductor::stepCrochet);
    }
    if (keys::justPressed("BACKSPACE")) {
        leaveForEditorsMenu();
        return true;
    }
    if (keys::justPressed("Z") && control) undo();
    // Control+Z is undo, so zooming out needs Z without Control.
    if (keys::justPressed("Z") && curZoom > 0 && !control) {
        --curZoom;
        updateZoom();
    }
    if (keys::justPressed("X") && curZoom < zoomList->length() - 1) {
        ++curZoom;
        updateZoom();
    }
    if (keys::justPressed("TAB")) {
        int32_t tab = UI_box->get_selected_tab() + (shift ? -1 : 1);
        // Tab indices wrap within 0 to 2: forward from 2 gives 3 and becomes 0, back from 0 gives
        // -1 and becomes 2.
        if (tab < 0) tab = 2;
        if (tab >= 3) tab = 0;
        UI_box->set_selected_tab(tab);
    }
    if (keys::justPressed("SPACE") && m) {
        for (const auto& track : {vocals, opponentVocals})
            if (track) track->play(false, 0, std::nullopt);
        pauseAndSetVocalsTime();
        // The music's own state alone decides between pausing and playing; the vocal tracks,
        // either of which may be absent, are started again only when the music starts.
        if (m->get_playing()) {
            m->pause();
        } else {
            m->play(false, 0, std::nullopt);
            for (const auto& track : {vocals, opponentVocals})
                if (track) track->play(false, 0, std::nullopt);
        }
    }
    if (keys::justPressed("R") && !alt) resetSection(shift);

    const int32_t wheel = flixel::FlxG::mouse()->wheel;
    if (wheel != 0 && m) {
        m->pause();
        // A positive wheel goes back in time: one notch at a step of 125 ms moves 100 ms. With
        // mouseQuant only the wheel's direction counts, and each frame's scroll moves one snap
        // line.
        if (!mouseQuant) m->set_time(m->get_time() - wheel * backend::Conductor::stepCrochet * 0.8);
        else m->set_time(quantizedBeatStep(wheel > 0));
        pauseAndSetVocalsTime();
    }
    if ((keys::held("W") || keys::held("S")) && m) {
        m->pause();
        // Control takes precedence over Shift. Scaling by elapsed makes the speed independent of
        // the frame rate: a frame of 0.016 s moves 11.2 ms, 2.8 ms with Control or 44.8 ms with
        // Shift.
        const double speed = control ? 0.25 : shift ? 4 : 1;
        const double move = 700 * elapsed * speed;
        m->set_time(m->get_time() + (keys::held("W") ? -move : move));
        pauseAndSetVocalsTime();
    }
    const bool up = keys::justPressed("UP"), down = keys::justPressed("DOWN");
    if (!vortex && (up || down) && m) {
        m->pause();
        updateCurStep();
        m->set_time(quantizedBeatStep(keys::held("UP")));
    }
    if (keys::justPressed("RIGHT")) {
        // Index and value change together: quantization is read from the list again after each
        // wrap, so the two can't drift apart.
        curQuant = curQuant + 1 >= quantizations->length() ? 0 : curQuant + 1;
        quantization = runtime::toInt(quantizations->get(curQuant));
    }
    if (keys::justPressed("LEFT")) {
        curQuant = curQuant - 1 < 0 ? quantizations->length() - 1 : curQuant - 1;
        quantization = runtime::toInt(quantizations->get(curQuant));
    }
    quant->animation().play("q", true, false, curQuant);

    static const char* const laneKeys[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT"};
    if (vortex) {
        // The index in laneKeys is the lane, so the table's order matters. Shift places type 3 in
        // place of the chosen one.
        for (int32_t k = 0; k < 8; ++k)
            if (keys::justPressed(laneKeys[k])) doANoteThing(backend::Conductor::songPosition, k, shift ? 3 : currentType);
        if ((up || down) && m) {
            m->pause();
            updateCurStep();
            const double target = quantizedBeatStep(keys::held("UP"));
            // In this mode the music glides to the snap line in 0.1 s, so code below must use
            // target and not the music's time, which has yet to get there.
            flixel::tweens::FlxTween::tween(Dynamic(Ref<flixel::sound::FlxSound>(m)), Dynamic(play::record({{"time", target}})), 0.1,
                                            Dynamic(play::record({{"ease", play::ease(&flixel::tweens::FlxEase::circOut)}})));
            pauseAndSetVocalsTime();
            if (auto* note = curSelectedNote.as<runtime::ArrayObj>()) {
                // Holding the number key of the selected note's lane while stepping stretches that
                // note to the new line. With target 2000, a start of 1500.7 and a step of 125 ms,
                // the length becomes 2000 - 1500 - 125 = 375.
                for (int32_t k = 0; k < 8; ++k)
                    if (keys::held(laneKeys[k]) && play::number(note->get(1), -1) == k)
                        note->set(2, target - std::trunc(play::number(note->get(0))) - backend::Conductor::stepCrochet);
                updateGrid();
                updateNoteUI();
            }
        }
    }
    const int32_t jump = shift ? 4 : 1;
    if (keys::justPressed("D")) changeSection(curSec + jump);
    if (keys::justPressed("A")) {
        // Going back from the first section wraps to the last one, with or without Shift.
        if (curSec <= 0) changeSection(sections()->length() - 1);
        else changeSection(curSec - jump);
    }
    return false;
}

// Silences the tracks, saves the chart and opens the test play over the editor, which stays alive
// underneath.
void ChartingState::leaveForTestPlay() {
    if (auto* m = music()) m->stop();
    for (const auto& track : {vocals, opponentVocals}) {
        if (!track) continue;
        track->pause();
        track->set_volume(0);
    }
    autosaveSong();
    playtesting = true;
    // Taken from the conductor because the music has already been stopped and no longer holds the
    // position.
    playtestingTime = backend::Conductor::songPosition;
    playtestingOnComplete = music() ? music()->onComplete : Dynamic();
    openSubState(runtime::make<EditorPlayState>(playbackSpeed));
}

void ChartingState::leaveForPlayScreen() {
    autosaveSong();
    flixel::FlxG::mouse()->set_visible(false);
    // The chart is handed over through this static member, so it is set before the play state is
    // made.
    PlayState::SONG = _song;
    if (auto* m = music()) m->stop();
    for (const auto& track : {vocals, opponentVocals})
        if (track) track->stop();
    backend::StageData::loadDirectory(_song);
    MusicBeatState::switchState(LoadingState::getNextState(runtime::make<PlayState>(), false));
}

void ChartingState::leaveForEditorsMenu() {
    autosaveSong();
    PlayState::chartingMode = false;
    MusicBeatState::switchState(runtime::make<MasterEditorMenu>());
    // The menu track replaces the editor's song as the current music.
    flixel::FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
    flixel::FlxG::mouse()->set_visible(false);
}

// A tap changes the rate by 0.01; with Shift a held bracket repeats this each frame. Alt is tested
// last and overrides both with 1.
void ChartingState::changePlaybackRate() {
    const bool shift = keys::held("SHIFT");
    const bool heldL = keys::held("LBRACKET"), heldR = keys::held("RBRACKET");
    const bool tapL = keys::justPressed("LBRACKET"), tapR = keys::justPressed("RBRACKET");
    if ((!shift && tapL) || (shift && heldL)) playbackSpeed -= 0.01;
    if ((!shift && tapR) || (shift && heldR)) playbackSpeed += 0.01;
    if (keys::held("ALT") && (tapL || tapR || heldL || heldR)) playbackSpeed = 1;
    // The limits of 0.5 and 3 also keep the rate off zero for the division in playPassingNotes.
    if (playbackSpeed <= 0.5) playbackSpeed = 0.5;
    if (playbackSpeed >= 3) playbackSpeed = 3;
    // Applied every frame, not just on a change, so a track that was replaced picks up the rate
    // too.
    if (auto* m = music()) m->set_pitch(playbackSpeed);
    for (const auto& track : {vocals, opponentVocals})
        if (track) track->set_pitch(playbackSpeed);
}

void ChartingState::showReadout() {
    // The beat is cut to four characters, not rounded: 12.375 shows as 12.3.
    const std::string beat = runtime::formatFloat(curDecBeat).substr(0, 4);
    bpmTxt->set_text(twoDecimals(backend::Conductor::songPosition / 1000) + " / " + twoDecimals(musicLength() / 1000) +
                     "\nSection: " + std::to_string(curSec) + "\n\nBeat: " + beat + "\n\nStep: " + std::to_string(curStep) +
                     "\n\nBeat Snap: " + std::to_string(quantization) + "th");
}

// Dims the notes behind the clock, pulses the selected one, and for those passed since the last
// frame flashes the receptor and plays the hit sound.
void ChartingState::playPassingNotes(double elapsed) {
    // One sound per lane and frame, so notes of both sides that land together in a lane don't
    // stack theirs.
    bool played[4] = {false, false, false, false};
    auto* selected = curSelectedNote.as<runtime::ArrayObj>();
    const bool playing = music() && music()->get_playing();
    const bool playerIsGf = runtime::toString(play::field(_song, "player1")) == "gf";
    for (const auto& member : curRenderedNotes->members) {
        auto* note = objects::Note::of(member.get());
        if (!note || !note->alive) continue;
        note->set_alpha(1);
        // NAN equals nothing, so a selection without a usable time matches no sprite.
        if (selected && play::number(selected->get(0), NAN) == note->strumTime) {
            // A null element 2 marks an event group, since a note keeps its length there. Notes
            // that share a time are then told apart by their lane.
            const bool isEvent = selected->get(2).isNull();
            if ((isEvent && note->noteData < 0) || (!isEvent && play::number(selected->get(1), -9) == chartLane(*note))) {
                colorSine += elapsed;
                // Brightness swings between 0.4 and 1 every two seconds, which makes the grey run
                // from 102 to 255.
                const double v = 0.7 + std::sin(M_PI * colorSine) * 0.3;
                const int32_t grey = static_cast<int32_t>(std::round(v * 255));
                note->set_color(static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(grey) << 16 | grey << 8 | grey));
            }
        }
        if (note->strumTime > backend::Conductor::songPosition) continue;
        note->set_alpha(0.4);
        // The span excludes its start and includes its end: going from 1000 to 1016, a note at
        // 1010 or 1016 sounds now and not again next frame. Events and a paused song never get
        // past this line.
        if (!(note->strumTime > lastConductorPos && playing && note->noteData > -1)) continue;
        const int32_t lane = note->noteData % 4;
        const int32_t column = chartLane(*note);
        if (auto* receptor = dynamic_cast<objects::StrumNote*>(strumLineNotes->members.at(column % 8).get())) {
            receptor->playAnim("confirm", true);
            // The flash lasts for the sustain plus 0.15 s of song time: 300 ms at rate 1.5 gives
            // 0.45 / 1.5 = 0.3 s.
            receptor->resetAnim = (note->sustainLength / 1000 + 0.15) / playbackSpeed;
        }
        if (played[lane]) continue;
        const bool wanted = (playSoundBf && playSoundBf->get_checked() && note->mustPress) ||
                            (playSoundDad && playSoundDad->get_checked() && !note->mustPress);
        // The lane is marked only when a sound is played, so a note whose side is unticked doesn't
        // silence another in the same lane.
        if (note->hitsoundChartEditor && wanted) {
            const std::string name = playerIsGf ? "GF_" + std::to_string(lane + 1) : note->hitsound;
            flixel::FlxG::sound()->play(Dynamic(backend::Paths::sound(name)), 1, false, nullptr, true, nullptr);
            played[lane] = true;
        }
    }
}

// Ticks when the beat number differs between the last position and this one, so a jump over
// several beats ticks once and a jump back can tick too.
void ChartingState::tickMetronome() {
    if (!metronome || !metronome->get_checked() || lastConductorPos == backend::Conductor::songPosition) return;
    // At 120 a beat is 0.5 s, so moving from 990 to 1016 ms goes from beat 1 to 2 and ticks. A
    // missing or zero stepper makes the beat infinitely long, both numbers come out 0 and nothing
    // sounds.
    const double secondsPerBeat = 60 / stepperValue(metronomeStepper, 0);
    const double offset = stepperValue(metronomeOffsetStepper, 0);
    const double now = std::floor((backend::Conductor::songPosition + offset) / secondsPerBeat / 1000);
    const double before = std::floor((lastConductorPos + offset) / secondsPerBeat / 1000);
    if (now != before) flixel::FlxG::sound()->play(Dynamic(backend::Paths::sound("Metronome_Tick")), 1, false, nullptr, true, nullptr);
}

}  // namespace states::editors
