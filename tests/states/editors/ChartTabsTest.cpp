// The chart editor's Note, Events and Charting tabs driven through their widgets: a note's
// type, sustain and time; an event group with its values; the preferences kept in the save
// data; the tracks' volumes and mutes heard in the recording of what the game played.
#include <cmath>
#include <filesystem>
#include <set>

#include "backend/CoolUtil.h"
#include "backend/Mods.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "states/PlaySupport.h"
#include "states/editors/AttachedFlxText.h"
#include "states/editors/ChartEditorFixture.h"
#include "support/WidgetClicks.h"

using runtime::Dynamic;
using states::editors::ChartingState;

namespace {

enum Tab { SongTab, SectionTab, NoteTab, EventsTab, ChartingTab, DataTab };

class ChartTabs : public ChartEditorFixture, public support::WidgetClicks {
protected:
    support::GameDriver& widgetDriver() override { return *driver; }
    using ChartEditorFixture::tap;

    void show(Tab tab) { clickTab(*editor().UI_box, tab, 6); }
    flixel::addons::ui::FlxUI& page(const char* name) { return *editor().UI_box->getGroup(name); }
    // Typing ends with a click right of the tab menu, where it does nothing.
    void type(const flixel::addons::ui::FlxUIInputText& field, const std::string& text) { typeInto(field, text, 1200, 700); }
    // Opens a drop-down and picks its entry at `index`, scrolling the list to it first.
    void pick(const flixel::addons::ui::FlxUIDropDownMenu& menu, int index, int entries) {
        using Menu = flixel::addons::ui::FlxUIDropDownMenu;
        click(*menu.header);
        const int first = index < Menu::MAX_ROWS ? 0 : std::min(index - (Menu::MAX_ROWS - 1), entries - Menu::MAX_ROWS);
        const double top = menu.header->y + menu.header->get_height();
        auto rowY = [&](int row) { return top + 1 + row * Menu::ROW_HEIGHT + Menu::ROW_HEIGHT / 2.0; };
        if (first > 0) {
            driver->mouseMove(static_cast<int32_t>(menu.x + 10), static_cast<int32_t>(rowY(0)));
            step();
            driver->mouseWheel(-first);
            step();
        }
        click(menu.x + 10, rowY(index - first));
    }
    // The check box of a page with that label.
    static flixel::addons::ui::FlxUICheckBox& box(const flixel::addons::ui::FlxUI& page, const std::string& label) {
        for (const auto& m : page.members())
            if (auto* b = dynamic_cast<flixel::addons::ui::FlxUICheckBox*>(m.get()); b && b->get_text() == label) return *b;
        throw std::runtime_error("no check box " + label);
    }
    static std::vector<std::string> texts(const runtime::ArrayObj& list) {
        std::vector<std::string> out;
        for (const Dynamic& v : list.items) out.push_back(runtime::toString(v));
        return out;
    }
    // The labels drawn beside the grid's notes and events.
    std::vector<std::string> gridLabels() {
        std::vector<std::string> out;
        for (const auto& m : editor().curRenderedNoteType->members)
            if (auto* t = dynamic_cast<flixel::text::FlxText*>(m.get()); t && t->alive) out.push_back(t->get_text());
        return out;
    }
    static Dynamic saved(const char* key) { return runtime::getField(flixel::FlxG::save()->data, runtime::Symbol(key)); }
};

constexpr const char* kTypedChart = R"({"song": {"song": "Chartest", "bpm": 120, "player1": "bf", "player2": "dad", "events": [],
    "notes": [{"sectionNotes": [[0, 0, 0], [500, 1, 0], [1000, 5, 9000, "Hurt Note"]], "mustHitSection": true, "sectionBeats": 4}]}})";

}  // namespace

TEST_F(ChartTabs, TheNoteTabListsTheModsNoteTypesAndEditsTheSelectedNote) {
    writeSong(kTypedChart);
    // The mods root's folder, then the current mod's; a script and a text file of one type
    // count once, and neither the readme nor other files are types.
    for (const char* file : {"Fire Note.lua", "Fire Note.txt", "ReadMe.TXT", "notes.json", "Ice.HX"})
        write(std::string("mods/custom_notetypes/") + file, "");
    write("mods/extra/custom_notetypes/Ice.HX", "");
    write("mods/extra/custom_notetypes/Spark.txt", "");
    backend::Mods::currentModDirectory = "extra";
    ChartingState& e = openEditor();

    const std::vector<std::string> types = texts(*e.curNoteTypes);
    ASSERT_EQ(types.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(types.begin(), types.begin() + 6),
              (std::vector<std::string>{"", "Alt Animation", "Hey!", "Hurt Note", "GF Sing", "No Animation"}));
    EXPECT_EQ(std::set<std::string>(types.begin() + 6, types.begin() + 8), (std::set<std::string>{"Fire Note", "Ice"}));
    EXPECT_EQ(types[8], "Spark");

    // Showing a typed note: its type's entry, and a sustain beyond the stepper's range at the range's end.
    clickGrid(cellX(6), cellY(8), {KeyCode::LEFT_CTRL});
    EXPECT_EQ(e.noteTypeDropDown->get_selectedLabel().value_or("?"), "3. Hurt Note");
    EXPECT_EQ(e.currentType, 3);
    EXPECT_EQ(e.stepperSusLength->get_value(), 125 * 64);
    EXPECT_EQ(e.strumTimeInputText->get_text(), "1000");

    clickGrid(cellX(2), cellY(4), {KeyCode::LEFT_CTRL});
    auto& note = *notesOf(e._song, 0).items[1].as<runtime::ArrayObj>();
    show(NoteTab);
    pick(*e.noteTypeDropDown, 8, 9);
    EXPECT_EQ(runtime::toString(note.get(3)), "Spark");
    const std::vector<std::string> labels = gridLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "8"), labels.end()) << "the note's type label";
    pick(*e.noteTypeDropDown, 0, 9);
    EXPECT_EQ(note.length(), 3) << "the plain type: the grid drops the empty name";
    EXPECT_EQ(e.currentType, 0);

    click(*e.stepperSusLength->button_plus);
    click(*e.stepperSusLength->button_plus);
    EXPECT_EQ(states::play::number(note.get(2)), e.stepperSusLength->get_value());
    EXPECT_NEAR(e.stepperSusLength->get_value(), 125, 1) << "two half steps";
    EXPECT_EQ(e.curRenderedSustains->members.size(), 2u) << "the new sustain bar beside the typed note's";

    type(*e.strumTimeInputText, "750.5");
    EXPECT_EQ(states::play::number(note.get(0)), 750.5);
    bool moved = false;
    for (const auto& m : e.curRenderedNotes->members)
        if (auto* n = objects::Note::of(m.get()); n && n->strumTime == 750.5) moved = n->y == 750.5 / 125 * 40;
    EXPECT_TRUE(moved) << "the grid shows the note at its new time";
    type(*e.strumTimeInputText, "abc");
    EXPECT_EQ(states::play::number(note.get(0)), 0) << "a time that is not a number";
}

TEST_F(ChartTabs, TheEventsTabListsTheModsEventsAndEditsTheSelectedGroup) {
    writeSong();
    write("mods/custom_events/My Event.txt", "Does my thing\nValue 1: how much");
    for (const char* file : {"readme.txt", "Notes.TXT", "Folder.txt/inside.txt"}) write(std::string("mods/custom_events/") + file, "");
    write("mods/extra/custom_events/My Event.txt", "the second finding");
    write("mods/extra/custom_events/Other.txt", "Other's text");
    backend::Mods::currentModDirectory = "extra";
    ChartingState& e = openEditor();
    ASSERT_EQ(e.eventStuff->length(), 19);
    EXPECT_EQ(texts(*e.eventStuff->get(17).as<runtime::ArrayObj>()), (std::vector<std::string>{"My Event", "Does my thing\nValue 1: how much"}));
    EXPECT_EQ(texts(*e.eventStuff->get(18).as<runtime::ArrayObj>()), (std::vector<std::string>{"Other", "Other's text"}));
    EXPECT_EQ(e.descText->get_text(), "");

    // The chart's event at 1500 ms: its name, description and values show.
    clickGrid(cellX(0), cellY(12), {KeyCode::LEFT_CTRL});
    show(EventsTab);
    EXPECT_EQ(e.eventDropDown->get_selectedLabel().value_or("?"), "Hey!");
    EXPECT_EQ(e.descText->get_text(), runtime::toString(e.eventStuff->get(2).as<runtime::ArrayObj>()->get(1)));
    EXPECT_EQ(e.value1InputText->get_text(), "BF");
    EXPECT_EQ(e.value2InputText->get_text(), "0.5");
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: 1 / 1");
    auto& group = *eventsOf(e._song).items[0].as<runtime::ArrayObj>()->get(1).as<runtime::ArrayObj>();
    type(*e.value1InputText, "GF");
    EXPECT_EQ(texts(*group.get(0).as<runtime::ArrayObj>()), (std::vector<std::string>{"Hey!", "GF", "0.5"}));

    // A second event in the group, named from the list and given a value.
    click(button(page("Events"), "+"));
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: 2 / 2");
    EXPECT_EQ(e.value1InputText->get_text(), "");
    pick(*e.eventDropDown, 17, 19);
    EXPECT_EQ(e.descText->get_text(), "Does my thing\nValue 1: how much");
    type(*e.value2InputText, "7");
    EXPECT_EQ(texts(*group.get(1).as<runtime::ArrayObj>()), (std::vector<std::string>{"My Event", "", "7"}));
    const std::vector<std::string> labels = gridLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "2 Events:\nHey!, My Event"), labels.end());

    // The selection wraps around the group; the values follow it.
    click(button(page("Events"), ">"));
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: 1 / 2");
    EXPECT_EQ(e.value1InputText->get_text(), "GF");
    click(button(page("Events"), "<"));
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: 2 / 2");

    // Removing the selected event selects the one before; removing the last removes the entry.
    click(button(page("Events"), "-"));
    EXPECT_EQ(group.length(), 1);
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: 1 / 1");
    click(button(page("Events"), "-"));
    EXPECT_EQ(eventsOf(e._song).length(), 0);
    EXPECT_TRUE(e.curSelectedNote.isNull());
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: None");
}

TEST_F(ChartTabs, ACurrentModFolderOutsideTheModsTreeListsNothing) {
    writeSong();
    write("escape/custom_notetypes/Leak.lua", "");
    write("escape/custom_events/Leak.txt", "read from outside the mods");
    backend::Mods::currentModDirectory = "../escape";
    ChartingState& e = openEditor();
    EXPECT_EQ(e.curNoteTypes->length(), 6);
    EXPECT_EQ(e.eventStuff->length(), 17);
}

TEST_F(ChartTabs, TheChartingTabKeepsItsFlagsInTheSaveData) {
    writeSong();
    flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());  // as the game's start binds it
    ChartingState& first = openEditor();
    const char* const keys[] = {"chart_waveformInst", "chart_waveformVoices", "chart_waveformOppVoices", "mouseScrollingQuant", "chart_vortex",
                                "ignoreWarnings", "chart_playSoundBf", "chart_playSoundDad", "chart_metronome", "chart_noAutoScroll"};
    for (const char* key : keys) EXPECT_TRUE(saved(key).isBool() && !saved(key).boolValue()) << key << " is written as false";

    struct Flag {
        const char* label;
        const char* key;
        std::function<bool(ChartingState&)> inEffect;
    };
    const Flag flags[] = {
        {"Mouse Scrolling Quantization", "mouseScrollingQuant", [](ChartingState& e) { return e.mouseQuant; }},
        {"Vortex Editor (BETA)", "chart_vortex", [](ChartingState&) { return ChartingState::vortex; }},
        {"Ignore Progress Warnings", "ignoreWarnings", [](ChartingState& e) { return e.ignoreWarnings; }},
        {"Play Sound (Boyfriend notes)", "chart_playSoundBf", [](ChartingState& e) { return e.playSoundBf->get_checked(); }},
        {"Play Sound (Opponent notes)", "chart_playSoundDad", [](ChartingState& e) { return e.playSoundDad->get_checked(); }},
        {"Metronome Enabled", "chart_metronome", [](ChartingState& e) { return e.metronome->get_checked(); }},
        {"Disable Autoscroll (Not Recommended)", "chart_noAutoScroll", [](ChartingState& e) { return e.disableAutoScrolling->get_checked(); }},
    };
    show(ChartingTab);
    for (const Flag& flag : flags) {
        ASSERT_FALSE(flag.inEffect(first)) << flag.label;
        click(box(page("Charting"), flag.label));
        EXPECT_TRUE(runtime::isTrue(saved(flag.key))) << flag.label;
        EXPECT_TRUE(flag.inEffect(first)) << flag.label;
    }

    // One waveform at a time; the chosen box clicked again chooses none.
    auto& inst = box(page("Charting"), "Waveform\n(Instrumental)");
    auto& voices = box(page("Charting"), "Waveform\n(Main Vocals)");
    auto& opponent = box(page("Charting"), "Waveform\n(Opp. Vocals)");
    auto waveforms = [&] {
        std::string out;
        for (int i = 0; i < 3; ++i) out += runtime::isTrue(saved(keys[i])) ? "1" : "0";
        return out + "/" + (inst.get_checked() ? "1" : "0") + (voices.get_checked() ? "1" : "0") + (opponent.get_checked() ? "1" : "0");
    };
    click(inst);
    EXPECT_EQ(waveforms(), "100/100");
    click(voices);
    EXPECT_EQ(waveforms(), "010/010");
    click(voices);
    EXPECT_EQ(waveforms(), "000/000");
    click(opponent);
    EXPECT_EQ(waveforms(), "001/001");

    // Leaving the editor stores the save slot; the next editor starts from it.
    tap(KeyCode::BACKSPACE);
    flixel::util::FlxSave stored;
    ASSERT_TRUE(stored.bind(flixel::FlxG::save()->get_name(), flixel::FlxG::save()->get_path()));
    for (const Flag& flag : flags) EXPECT_TRUE(runtime::isTrue(runtime::getField(stored.data, runtime::Symbol(flag.key)))) << flag.key;
    EXPECT_TRUE(runtime::isTrue(runtime::getField(stored.data, runtime::Symbol("chart_waveformOppVoices"))));

    ChartingState::vortex = false;
    flixel::FlxG::switchState(runtime::make<ChartingState>());
    step(2);
    ChartingState& next = editor();
    show(ChartingTab);
    for (const Flag& flag : flags) {
        EXPECT_TRUE(box(page("Charting"), flag.label).get_checked()) << flag.label;
        EXPECT_TRUE(flag.inEffect(next)) << flag.label;
    }
    EXPECT_TRUE(box(page("Charting"), "Waveform\n(Opp. Vocals)").get_checked());
    EXPECT_FALSE(box(page("Charting"), "Waveform\n(Instrumental)").get_checked());
    // The mutes are not preferences: they start unchecked.
    EXPECT_FALSE(next.check_mute_inst->get_checked());
}

namespace {

class ChartTrackVolumes : public ChartTabs {
protected:
    // A steady tone as a track of the song.
    void tone(const char* track, int hz, double amplitude) {
        std::filesystem::create_directories("mods/songs/chartest");
        const std::string cmd = std::string("sox -q -n -r 44100 -c 1 mods/songs/chartest/") + track + ".ogg synth 8 sine " + std::to_string(hz) +
                                " vol " + std::to_string(amplitude);
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // Plays 400 ms of the song and pauses again.
    void playAWhile() {
        const double from = backend::Conductor::songPosition;
        tap(KeyCode::SPACE);
        runUntil(from + 400);
        tap(KeyCode::SPACE);
    }
    // The loudness (RMS) of each stretch of sound in the recording, in order.
    static std::vector<double> stretches(const support::Wav& played) {
        const size_t window = static_cast<size_t>(played.rate) / 200;  // 5 ms
        std::vector<std::pair<size_t, size_t>> runs;
        for (size_t i = 0; window > 0 && i + window <= played.left.size(); i += window) {
            double peak = 0;
            for (size_t j = i; j < i + window; ++j) peak = std::max(peak, static_cast<double>(std::fabs(played.left[j])));
            if (peak < 0.005) continue;
            if (!runs.empty() && i - runs.back().second <= window) runs.back().second = i + window;
            else runs.push_back({i, i + window});
        }
        std::vector<double> levels;
        for (const auto& [begin, end] : runs) {
            const size_t length = end - begin;
            if (length < window * 20) continue;  // a click, not a played stretch
            double sum = 0;
            const size_t from = begin + length / 5, to = end - length / 5;
            for (size_t j = from; j < to; ++j) sum += static_cast<double>(played.left[j]) * played.left[j];
            levels.push_back(std::sqrt(sum / static_cast<double>(to - from)));
        }
        return levels;
    }
};

}  // namespace

TEST_F(ChartTrackVolumes, TheVolumeSteppersAndMuteBoxesAreHeard) {
    writeSong(kChart, 0);
    tone("Inst", 440, 0.5);
    tone("Voices-Player", 660, 0.25);
    tone("Voices-Opponent", 880, 0.4);
    ChartingState& e = openEditor(support::GameDriver::Audio::Recorded);
    show(ChartingTab);
    EXPECT_DOUBLE_EQ(e.instVolume->get_value(), 0.6) << "the instrumental's own volume";
    EXPECT_DOUBLE_EQ(e.voicesVolume->get_value(), 1);

    click(*e.check_mute_vocals);
    click(*e.check_mute_vocals_opponent);
    playAWhile();  // the instrumental at 0.6
    for (int i = 0; i < 3; ++i) click(*e.instVolume->button_minus);
    playAWhile();  // at 0.3
    click(*e.check_mute_inst);
    click(*e.instVolume->button_plus);  // a muted track stays silent whatever its stepper says
    click(*e.check_mute_vocals);
    playAWhile();  // the main vocals at 1
    for (int i = 0; i < 5; ++i) click(*e.voicesVolume->button_minus);
    playAWhile();  // at 0.5
    click(*e.check_mute_vocals);
    click(*e.check_mute_vocals_opponent);
    playAWhile();  // the opponent's vocals at 1
    click(*e.check_mute_vocals_opponent);
    click(*e.check_mute_inst);
    playAWhile();  // the instrumental again, at its stepper's 0.4

    const std::vector<double> heard = stretches(driver->recordedAudio());
    ASSERT_EQ(heard.size(), 6u);
    // Relative to the first stretch: each track's tone times its volume.
    const double expected[] = {1, 0.5, 0.25 / 0.3, 0.125 / 0.3, 0.4 / 0.3, 0.4 / 0.6};
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i] / heard[0], expected[i], 0.08 * expected[i]) << "stretch " << i;
}
