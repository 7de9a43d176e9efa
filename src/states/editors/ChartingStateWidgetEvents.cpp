// What the chart editor's widgets report: the Section tab's check boxes by their label, the
// steppers by their name and the text fields by which field of the editor holds them. Each
// reaction writes the chart (or a track's volume) at once and redraws what it changed.
#include <cmath>

#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// A null record is skipped, which covers a current section that doesn't exist.
void setMember(const Dynamic& record, const char* name, const Dynamic& value) {
    if (!record.isNull()) runtime::setField(record, name, value);
}

// A track at a stepper's volume, silent while its mute box is ticked.
void applyVolume(flixel::sound::FlxSound* track, double volume, const Ref<FlxUICheckBox>& mute) {
    if (!track) return;
    track->set_volume(volume);
    if (mute && mute->get_checked()) track->set_volume(0);
}

}  // namespace

// Sorts by event name first, then checks that the sender really is that widget type; an unknown
// label or name changes nothing.
void ChartingState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name == FlxUICheckBox::CLICK_EVENT) {
        auto* box = sender.as<FlxUICheckBox>();
        if (!box) return;
        const std::string label = box->get_text();
        const Dynamic shown = section(curSec);
        const Dynamic checked(box->get_checked());
        // Boxes are recognised by their visible text, so renaming a label means changing it here
        // as well.
        if (label == "Must hit section" || label == "GF section") {
            setMember(shown, label == "GF section" ? "gfSection" : "mustHitSection", checked);
            updateGrid();
            updateHeads();
        } else if (label == "Change BPM") {
            setMember(shown, "changeBPM", checked);
            flixel::FlxG::log()->add(Dynamic("changed bpm shit"));
        } else if (label == "Alt Animation") {
            setMember(shown, "altAnim", checked);
        }
        return;
    }

    if (name == FlxUINumericStepper::CHANGE_EVENT) {
        auto* stepper = sender.as<FlxUINumericStepper>();
        if (!stepper) return;
        const std::string& id = stepper->name;
        const double v = stepper->get_value();
        if (id == "section_beats") {
            setMember(section(curSec), "sectionBeats", Dynamic(v));
            // The section's height follows its number of beats, so the grid itself is rebuilt and
            // not just the notes.
            reloadGridLayer();
        } else if (id == "section_bpm") {
            setMember(section(curSec), "bpm", Dynamic(v));
            updateGrid();
        } else if (id == "song_bpm") {
            // The order matters: the song gets the new tempo before the tempo map is built from
            // it, and the conductor is set before stepCrochet is read for the stepper. At 120 a
            // step is 125 ms, so the stepper moves by 63.
            setMember(_song, "bpm", Dynamic(v));
            backend::Conductor::mapBPMChanges(_song);
            backend::Conductor::set_bpm(v);
            if (stepperSusLength) stepperSusLength->stepSize = std::ceil(backend::Conductor::stepCrochet / 2);
            updateGrid();
        } else if (id == "song_speed") {
            setMember(_song, "speed", Dynamic(v));
        } else if (id == "note_susLength") {
            auto* note = curSelectedNote.as<runtime::ArrayObj>();
            // Element 2 is null for an event group; writing a length there would make it pass for
            // a note in playPassingNotes.
            if (!note || note->get(2).isNull()) return;
            note->set(2, Dynamic(v));
            updateGrid();
        } else if (id == "inst_volume") {
            // The mute box outranks the stepper: while it is ticked, a new volume leaves the track
            // at 0.
            applyVolume(music(), v, check_mute_inst);
        } else if (id == "voices_volume") {
            applyVolume(vocals.get(), v, check_mute_vocals);
        } else if (id == "voices_opp_volume") {
            applyVolume(opponentVocals.get(), v, check_mute_vocals_opponent);
        }
        return;
    }

    if (name != FlxUIInputText::CHANGE_EVENT) return;
    auto* input = sender.as<FlxUIInputText>();
    if (!input) return;
    const Dynamic typed(input->get_text());
    // Pairs each text field with the song member it edits. These need no selected note, so they
    // are handled before the selection is tested.
    const std::pair<const Ref<FlxUIInputText>*, const char*> chartFields[] = {
        {&noteSplashesInputText, "splashSkin"},        {&noteSkinInputText, "arrowSkin"},
        {&gameOverCharacterInputText, "gameOverChar"}, {&gameOverSoundInputText, "gameOverSound"},
        {&gameOverLoopInputText, "gameOverLoop"},      {&gameOverEndInputText, "gameOverEnd"},
    };
    for (const auto& [field, member] : chartFields) {
        // A field that hasn't been made holds null and can't match, as input is known to be set.
        if (field->get() != input) continue;
        setMember(_song, member, typed);
        return;
    }
    auto* selected = curSelectedNote.as<runtime::ArrayObj>();
    if (!selected) return;
    if (input == value1InputText.get() || input == value2InputText.get()) {
        // Only an event group has an event at curEventSelected; a note's element 1 is its lane.
        auto* group = selected->get(1).as<runtime::ArrayObj>();
        auto* event = group ? group->get(curEventSelected).as<runtime::ArrayObj>() : nullptr;
        if (!event) return;
        // Elements 1 and 2 of an event are its two values.
        event->set(input == value1InputText.get() ? 1 : 2, typed);
        updateGrid();
    } else if (input == strumTimeInputText.get()) {
        const double time = runtime::parseFloat(input->get_text());
        // Text that doesn't parse to a finite number, such as an empty field, is stored as 0. This
        // keeps NaN out of the chart, where it would fail every time comparison.
        selected->set(0, Dynamic(std::isfinite(time) ? time : 0.0));
        updateGrid();
    }
}

}  // namespace states::editors
