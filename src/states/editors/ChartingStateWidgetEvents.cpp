// What the Note, Events and Charting tabs' steppers and text fields report to the editor:
// the selected note's sustain and time, the selected event's values, the tracks' volumes.
// The chart changes at once, on every keystroke or click.
#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "runtime/Values.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;

void ChartingState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name == FlxUINumericStepper::CHANGE_EVENT) {
        auto* stepper = sender.as<FlxUINumericStepper>();
        if (!stepper) return;
        const double value = stepper->get_value();
        if (stepper->name == "note_susLength") {
            if (auto* note = selectedNoteEntry()) {
                note->set(2, Dynamic(value));
                updateGrid();
            }
        } else if (stepper->name == "inst_volume") {
            applyTrackVolume(music(), instVolume, check_mute_inst);
        } else if (stepper->name == "voices_volume") {
            applyTrackVolume(vocals.get(), voicesVolume, check_mute_vocals);
        } else if (stepper->name == "voices_opp_volume") {
            applyTrackVolume(opponentVocals.get(), voicesOppVolume, check_mute_vocals_opponent);
        }
        return;
    }
    if (name != FlxUIInputText::CHANGE_EVENT) return;
    auto* field = sender.as<FlxUIInputText>();
    auto* item = curSelectedNote.as<runtime::ArrayObj>();
    if (!field || !item) return;
    const std::string text = field->get_text();
    if (field == value1InputText.get() || field == value2InputText.get()) {
        auto* group = selectedEventGroup();
        if (auto* event = group ? group->get(curEventSelected).as<runtime::ArrayObj>() : nullptr) {
            event->set(field == value1InputText.get() ? 1 : 2, Dynamic(text));
            updateGrid();
        }
    } else if (field == strumTimeInputText.get()) {
        const double time = runtime::parseFloat(text);
        item->set(0, Dynamic(std::isnan(time) ? 0.0 : time));
        updateGrid();
    }
}

}  // namespace states::editors
