// The chart editor's Charting tab: the editor's working preferences. The check boxes keep
// their flags in the save data (written, never flushed here: the autosave and the exit
// flush the slot); the mutes, volumes, metronome tempo and playback rate start again from
// the song and its tracks each time the editor opens.
#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/util/FlxSave.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// The save data is looked up anew on each call, so no helper here holds on to an older data
// object.
const Dynamic& saveData() { return flixel::FlxG::save()->data; }
bool saved(const char* key) { return play::flag(saveData(), key); }
void save(const char* key, bool value) { runtime::setField(saveData(), key, Dynamic(value)); }
// A preference that was never saved counts as off, and is saved so.
bool savedOrOff(const char* key) {
    // Tests for null rather than for false, so a preference the user switched off is left as it is
    // and only a missing key is written.
    if (play::field(saveData(), key).isNull()) save(key, false);
    return saved(key);
}

// The two null arguments leave the box and its tick mark on the Flixel UI default graphics.
Ref<FlxUICheckBox> checkBox(double x, double y, const char* label, int32_t labelWidth = 100) {
    return runtime::make<FlxUICheckBox>(x, y, nullptr, nullptr, std::string(label), labelWidth);
}

// A box whose state is a saved preference, written on every click before `then` runs.
Ref<FlxUICheckBox> savedBox(double x, double y, const char* label, const char* key, std::function<void(bool)> then = nullptr,
                            int32_t labelWidth = 100) {
    auto box = checkBox(x, y, label, labelWidth);
    // The state is set before the callback is attached, so building the box runs neither the save
    // nor `then`. A caller that mirrors the preference in a member has to fill that member itself,
    // as addChartingUI does for mouseQuant.
    box->set_checked(savedOrOff(key));
    // A counted reference captured here would make the box keep itself alive through its own
    // callback. The raw pointer avoids that cycle and is valid whenever the callback runs from the
    // box.
    FlxUICheckBox* self = box.get();  // the box owns its callback
    box->callback = runtime::makeAction([self, key, then] {
        save(key, self->get_checked());
        // `then` gets the flag as read back from the save data, so it sees the same value a later
        // saved(key) would give.
        if (then) then(saved(key));
    });
    return box;
}

Ref<FlxUINumericStepper> volumeStepper(double x, const char* name, const flixel::sound::FlxSound* track) {
    // The steppers share the row at y 250 and move in steps of 0.1 between 0 and 1, with one
    // decimal.
    auto stepper = runtime::make<FlxUINumericStepper>(x, 250, 0.1, 1, 0, 1, 1);
    // Starts from the track's present volume, or at full volume when the song has no such track.
    stepper->set_value(track ? track->get_volume() : 1);
    stepper->name = name;
    return stepper;
}

}  // namespace

// Sets one track's volume from its stepper and mute box. Mute wins: with the stepper at 0.6 a
// checked box gives 0, and unchecking it gives 0.6 again, since the stepper itself is never
// changed. Without a stepper the track keeps its own volume, and a missing track is skipped.
void ChartingState::applyTrackVolume(flixel::sound::FlxSound* track, const Ref<FlxUINumericStepper>& volume, const Ref<FlxUICheckBox>& mute) {
    if (!track) return;
    track->set_volume(mute && mute->get_checked() ? 0 : volume ? volume->get_value() : track->get_volume());
}

void ChartingState::addChartingUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    // A Flixel UI tab menu matches a group to its tab by this name, so it must equal the name of
    // the tab in UI_box.
    tab->name = "Charting";

    // Only one waveform at a time: each box clears the other two and their keys.
    const char* const waveformKeys[] = {"chart_waveformInst", "chart_waveformVoices", "chart_waveformOppVoices"};
    // Gives all three keys a stored value before the boxes read them.
    for (const char* key : waveformKeys) savedOrOff(key);
    Ref<FlxUICheckBox> waveformBoxes[] = {checkBox(10, 90, "Waveform\n(Instrumental)", 85), checkBox(110, 90, "Waveform\n(Main Vocals)", 85),
                                          checkBox(210, 90, "Waveform\n(Opp. Vocals)", 85)};
    // A box starts checked with its key unless the box before it is checked.
    waveformBoxes[0]->set_checked(saved(waveformKeys[0]));
    waveformBoxes[1]->set_checked(saved(waveformKeys[1]) && !waveformBoxes[0]->get_checked());
    waveformBoxes[2]->set_checked(saved(waveformKeys[2]) && !waveformBoxes[1]->get_checked());
    // Every callback below touches all three boxes, so references held there would form cycles
    // between them. The raw pointers stay valid because the tab holds the boxes once they are
    // added further down.
    FlxUICheckBox* const boxes[] = {waveformBoxes[0].get(), waveformBoxes[1].get(), waveformBoxes[2].get()};
    for (int chosen = 0; chosen < 3; ++chosen) {
        // Both arrays are locals of this method, so the callback captures its own copies of them.
        waveformBoxes[chosen]->callback = runtime::makeAction([this, boxes, waveformKeys, chosen] {
            for (int other = 0; other < 3; ++other) {
                if (other == chosen) continue;
                boxes[other]->set_checked(false);
                save(waveformKeys[other], false);
            }
            // The clicked box's key follows its new state. Checking the main vocals box while the
            // instrumental one is on leaves the keys false, true, false; unchecking it leaves all
            // three false.
            save(waveformKeys[chosen], boxes[chosen]->get_checked());
            // Runs last, once all three keys are final; any earlier and the redraw could meet two
            // waveform keys set at once.
            updateWaveform();
        });
    }

    check_mute_inst = checkBox(10, 280, "Mute Instrumental (in editor)");
    // The callback reads the track, stepper and box through `this` when clicked. That is why it
    // can be attached here although instVolume is only created further down.
    check_mute_inst->callback = runtime::makeAction([this] { applyTrackVolume(music(), instVolume, check_mute_inst); });

    mouseScrollingQuant = savedBox(10, 190, "Mouse Scrolling Quantization", "mouseScrollingQuant", [this](bool on) { mouseQuant = on; });
    // savedBox does not run its `then` while building, so the member takes the stored state here.
    mouseQuant = mouseScrollingQuant->get_checked();
    check_vortex = savedBox(10, 160, "Vortex Editor (BETA)", "chart_vortex", [this](bool on) {
        // The flag has to change before the grid layer is reloaded, or the reload would still work
        // with the old setting.
        vortex = on;
        reloadGridLayer();
    });
    check_warnings = savedBox(10, 120, "Ignore Progress Warnings", "ignoreWarnings", [this](bool on) { ignoreWarnings = on; });

    // These positions build on one another: the instrumental box at y 280 puts both vocal boxes at
    // 310 and the note sound boxes at 340. Moving check_mute_inst moves them all.
    check_mute_vocals = checkBox(check_mute_inst->x, check_mute_inst->y + 30, "Mute Main Vocals (in editor)");
    check_mute_vocals->callback = runtime::makeAction([this] { applyTrackVolume(vocals.get(), voicesVolume, check_mute_vocals); });
    check_mute_vocals_opponent = checkBox(check_mute_vocals->x + 120, check_mute_vocals->y, "Mute Opp. Vocals (in editor)");
    check_mute_vocals_opponent->callback =
        runtime::makeAction([this] { applyTrackVolume(opponentVocals.get(), voicesOppVolume, check_mute_vocals_opponent); });

    playSoundBf = savedBox(check_mute_inst->x, check_mute_vocals->y + 30, "Play Sound (Boyfriend notes)", "chart_playSoundBf");
    playSoundDad = savedBox(check_mute_inst->x + 120, playSoundBf->y, "Play Sound (Opponent notes)", "chart_playSoundDad");

    metronome = savedBox(10, 15, "Metronome Enabled", "chart_metronome");
    // Starts at the song's own tempo, moves in steps of 5 and stays between 1 and 1500, so the
    // metronome never gets a tempo of zero from this field.
    metronomeStepper = runtime::make<FlxUINumericStepper>(15, 55, 5, play::number(play::field(_song, "bpm")), 1, 1500, 1);
    // The offset is in milliseconds, from 0 to 1000 in steps of 25.
    metronomeOffsetStepper = runtime::make<FlxUINumericStepper>(metronomeStepper->x + 100, metronomeStepper->y, 25, 0, 0, 1000, 1);
    blockPressWhileTypingOnStepper->push(Dynamic(metronomeStepper));
    blockPressWhileTypingOnStepper->push(Dynamic(metronomeOffsetStepper));
    disableAutoScrolling = savedBox(metronome->x + 120, metronome->y, "Disable Autoscroll (Not Recommended)", "chart_noAutoScroll", nullptr, 120);

    instVolume = volumeStepper(metronomeStepper->x, "inst_volume", music());
    voicesVolume = volumeStepper(instVolume->x + 100, "voices_volume", vocals.get());
    voicesOppVolume = volumeStepper(instVolume->x + 200, "voices_opp_volume", opponentVocals.get());
    for (const auto& stepper : {instVolume, voicesVolume, voicesOppVolume}) blockPressWhileTypingOnStepper->push(Dynamic(stepper));

    // The slider is tied to this state's field by the name "playbackSpeed", looked up at run time,
    // so renaming the field means changing this text too. Its range is 0.5 to 3.
    sliderRate = runtime::make<flixel::addons::ui::FlxUISlider>(Dynamic(Ref<ChartingState>(this)), "playbackSpeed", 120, 120, 0.5, 3, 150, 15, 5,
                                                                static_cast<int32_t>(0xFFFFFFFF), static_cast<int32_t>(0xFF000000));
    // Flixel's slider shows the bound field's name as its caption unless it is replaced.
    sliderRate->nameLabel->set_text("Playback Rate");

    tab->add(sliderRate);
    tab->add(runtime::make<flixel::text::FlxText>(metronomeStepper->x, metronomeStepper->y - 15, 0, "BPM:"));
    tab->add(runtime::make<flixel::text::FlxText>(metronomeOffsetStepper->x, metronomeOffsetStepper->y - 15, 0, "Offset (ms):"));
    tab->add(runtime::make<flixel::text::FlxText>(instVolume->x, instVolume->y - 15, 0, "Inst Volume"));
    tab->add(runtime::make<flixel::text::FlxText>(voicesVolume->x, voicesVolume->y - 15, 0, "Main Vocals"));
    tab->add(runtime::make<flixel::text::FlxText>(voicesOppVolume->x, voicesOppVolume->y - 15, 0, "Opp. Vocals"));
    tab->add(metronome);
    tab->add(disableAutoScrolling);
    tab->add(metronomeStepper);
    tab->add(metronomeOffsetStepper);
    for (const auto& box : waveformBoxes) tab->add(box);
    tab->add(instVolume);
    tab->add(voicesVolume);
    tab->add(voicesOppVolume);
    tab->add(check_mute_inst);
    tab->add(check_mute_vocals);
    tab->add(check_mute_vocals_opponent);
    tab->add(check_vortex);
    tab->add(mouseScrollingQuant);
    tab->add(check_warnings);
    tab->add(playSoundBf);
    tab->add(playSoundDad);
    UI_box->addGroup(tab);
}

}  // namespace states::editors
