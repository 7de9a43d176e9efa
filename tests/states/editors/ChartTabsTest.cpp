// The chart editor's Note, Events and Charting tabs driven through their widgets: a note's
// type, sustain and time; an event group with its values; the preferences kept in the save
// data; the tracks' volumes and mutes heard in the recording of what the game played.
#include <cmath>
#include <filesystem>
#include <fstream>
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

class ChartTabs : public ChartEditorFixture {
protected:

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
    // A mod folder that the mods list enables and whose pack runs it globally.
    void useGlobalMod(const char* name) {
        write(backend::Mods::kListFile, std::string(name) + "|1\n");
        write(std::string("mods/") + name + "/pack.json", R"({"runsGlobally": true})");
        backend::Mods::pushGlobalMods();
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
    write("mods/extra/custom_notetypes/Glow.lua", "");
    backend::Mods::currentModDirectory = "extra";
    // A mod that runs globally comes before the mods root.
    useGlobalMod("gmod");
    write("mods/gmod/custom_notetypes/Spark.lua", "");
    ChartingState& e = openEditor();

    const std::vector<std::string> types = texts(*e.curNoteTypes);
    ASSERT_EQ(types.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(types.begin(), types.begin() + 6),
              (std::vector<std::string>{"", "Alt Animation", "Hey!", "Hurt Note", "GF Sing", "No Animation"}));
    EXPECT_EQ(types[6], "Spark");
    EXPECT_EQ(std::set<std::string>(types.begin() + 7, types.begin() + 9), (std::set<std::string>{"Fire Note", "Ice"}));
    EXPECT_EQ(types[9], "Glow");

    // Showing a typed note: its type's entry, and a sustain beyond the stepper's range at the range's end.
    clickGrid(cellX(6), cellY(8), {KeyCode::LEFT_CTRL});
    EXPECT_EQ(e.noteTypeDropDown->get_selectedLabel().value_or("?"), "3. Hurt Note");
    EXPECT_EQ(e.currentType, 3);
    EXPECT_EQ(e.stepperSusLength->get_value(), 125 * 64);
    EXPECT_EQ(e.strumTimeInputText->get_text(), "1000");

    clickGrid(cellX(2), cellY(4), {KeyCode::LEFT_CTRL});
    auto& note = *notesOf(e._song, 0).items[1].as<runtime::ArrayObj>();
    show(NoteTab);
    pick(*e.noteTypeDropDown, 9, 10);
    EXPECT_EQ(runtime::toString(note.get(3)), "Glow");
    const std::vector<std::string> labels = gridLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "9"), labels.end()) << "the note's type label";
    pick(*e.noteTypeDropDown, 0, 10);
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
    // A mod that runs globally comes after the current one.
    useGlobalMod("gmod");
    write("mods/gmod/custom_events/Other.txt", "the global mod's");
    write("mods/gmod/custom_events/Wide.txt", "Everywhere");
    ChartingState& e = openEditor();
    ASSERT_EQ(e.eventStuff->length(), 20);
    EXPECT_EQ(texts(*e.eventStuff->get(17).as<runtime::ArrayObj>()), (std::vector<std::string>{"My Event", "Does my thing\nValue 1: how much"}));
    EXPECT_EQ(texts(*e.eventStuff->get(18).as<runtime::ArrayObj>()), (std::vector<std::string>{"Other", "Other's text"}));
    EXPECT_EQ(texts(*e.eventStuff->get(19).as<runtime::ArrayObj>()), (std::vector<std::string>{"Wide", "Everywhere"}));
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
    // A note type chosen while an event is selected is only the next note's.
    show(NoteTab);
    pick(*e.noteTypeDropDown, 3, 6);
    EXPECT_EQ(e.currentType, 3);
    EXPECT_EQ(eventsOf(e._song).items[0].as<runtime::ArrayObj>()->length(), 2);
    EXPECT_EQ(texts(*group.get(0).as<runtime::ArrayObj>()), (std::vector<std::string>{"Hey!", "BF", "0.5"}));
    show(EventsTab);
    type(*e.value1InputText, "GF");
    EXPECT_EQ(texts(*group.get(0).as<runtime::ArrayObj>()), (std::vector<std::string>{"Hey!", "GF", "0.5"}));

    // A second event in the group, named from the list and given a value.
    click(button(page("Events"), "+"));
    EXPECT_EQ(e.selectedEventText->get_text(), "Selected Event: 2 / 2");
    EXPECT_EQ(e.value1InputText->get_text(), "");
    pick(*e.eventDropDown, 17, 20);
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

namespace {

// The build's song, its instrumental as the chart editor's waveform shows it, beside the
// same samples decoded by a tool of their own.
class ChartWaveform : public ChartTabs {
protected:
    static constexpr double kSectionMs = 1500;  // four beats at 160 BPM, over 640 rows at zoom 1
    static constexpr int kRows = 640;

    void SetUp() override {
        ChartTabs::SetUp();
        std::string sections;
        for (int i = 0; i < 8; ++i) sections += std::string(i ? "," : "") + R"({"sectionNotes": [], "mustHitSection": true, "sectionBeats": 4})";
        write("mods/data/tollgate/tollgate.json", R"({"song": {"song": "Tollgate", "bpm": 160, "player1": "bf", "player2": "dad", "events": [],
            "notes": [)" + sections + "]}}");
        const std::string cmd = "sox -q assets/songs/tollgate/Inst.ogg -t raw -e signed -b 16 -c 2 -r 44100 inst.raw trim 0 10";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream in("inst.raw", std::ios::binary);
        samples.assign(std::istreambuf_iterator<char>(in), {});
    }
    ChartingState& open() {
        useSong("tollgate", "tollgate");
        driver = std::make_unique<support::GameDriver>([] { return runtime::make<ChartingState>(); }, 1280, 720);
        step(2);
        return editor();
    }
    int16_t sample(size_t frame, int channel) const {
        const size_t at = (frame * 2 + channel) * 2;
        return at + 1 < samples.size() ? static_cast<int16_t>(static_cast<uint8_t>(samples[at]) | (static_cast<uint8_t>(samples[at + 1]) << 8)) : 0;
    }
    // The bar a stretch of the track makes: each channel's deepest and highest sample, as
    // parts of the lanes' 320 pixels, each side of each channel at most 80 pixels.
    double barOf(double fromMs, double toMs) const {
        double width = 0;
        for (int channel = 0; channel < 2; ++channel) {
            double low = 0, high = 0;
            for (auto f = static_cast<size_t>(std::max(0.0, fromMs) * 44.1); f < static_cast<size_t>(toMs * 44.1); ++f) {
                low = std::min(low, sample(f, channel) / 65535.0);
                high = std::max(high, sample(f, channel) / 65535.0);
            }
            width += std::min(-low * 320 / 1.12, 160.0) / 2 + std::min(high * 320 / 1.12, 160.0) / 2;
        }
        return width;
    }
    // Row by row of the waveform's picture (rows from the grid's top), the blue pixels on
    // screen and where they start and end; rows off the screen or under the strum line's
    // receptors are -1.
    struct Row {
        int width = -1, first = 0, last = 0;
    };
    std::vector<Row> shownRows() {
        int32_t w = 0, h = 0;
        const std::vector<uint32_t> pixels = driver->game().readPixels(w, h);
        const auto& scroll = flixel::FlxG::camera()->scroll();
        std::vector<Row> rows(kRows);
        for (int r = 48; r < kRows; ++r) {
            const int sy = static_cast<int>(r - scroll.y);
            if (sy < 0 || sy >= h) continue;
            rows[r] = {0, 1 << 30, -1};
            for (int x = 40; x < 360; ++x) {
                const int sx = static_cast<int>(x - scroll.x);
                if ((pixels[static_cast<size_t>(sy) * w + sx] & 0xFFFFFF) != 0x0000FF) continue;
                ++rows[r].width;
                rows[r].first = std::min(rows[r].first, x);
                rows[r].last = std::max(rows[r].last, x);
            }
        }
        return rows;
    }
    // Checks the shown section's picture against the track; hands back the mean bar width.
    double checkSection(int section) {
        const double start = section * kSectionMs, rowMs = kSectionMs / kRows;
        const std::vector<Row> rows = shownRows();
        double shownSum = 0, trackSum = 0, blockShown = 0, blockTrack = 0;
        int counted = 0, inBlock = 0;
        for (int r = 0; r < kRows; ++r) {
            if (rows[r].width < 0) continue;
            const double own = barOf(start + r * rowMs, start + (r + 1) * rowMs);
            // A row sums the samples since the last row closed, within a few rows of its own time.
            EXPECT_LE(rows[r].width, barOf(start + (r - 3) * rowMs, start + (r + 4) * rowMs) + 2) << "section " << section << " row " << r;
            // Each bar reaches the divider between the sides (x 200), to the pixel that
            // whole-pixel bars may lose at either end.
            if (rows[r].width >= 4) {
                EXPECT_TRUE(rows[r].first <= 201 && rows[r].last >= 197)
                    << "section " << section << " row " << r << ": " << rows[r].first << " to " << rows[r].last;
            }
            shownSum += rows[r].width, trackSum += own, ++counted;
            blockShown += rows[r].width, blockTrack += own;
            if (++inBlock == 32) {
                EXPECT_NEAR(blockShown / 32, blockTrack / 32, blockTrack / 32 * 0.15 + 1) << "section " << section << " rows to " << r;
                blockShown = blockTrack = 0;
                inBlock = 0;
            }
        }
        EXPECT_GT(counted, 250) << "rows on screen";
        EXPECT_NEAR(shownSum / counted, trackSum / counted, trackSum / counted * 0.1 + 0.5);
        return shownSum / std::max(counted, 1);
    }
    static int blueRows(const std::vector<Row>& rows) {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.width > 0; }));
    }

    std::string samples;  // the instrumental's first seconds, interleaved stereo 16-bit
};

}  // namespace

TEST_F(ChartWaveform, TheInstrumentalsLoudAndQuietStretchesShowAsWideAndNarrowBars) {
    ChartingState& e = open();
    // Nothing is reduced or drawn while no waveform is chosen, section changes included.
    tap(KeyCode::D);
    tap(KeyCode::A);
    EXPECT_EQ(runtime::toString(Dynamic(e.wavData)), "[[[0],[0]],[[0],[0]]]");
    EXPECT_EQ(blueRows(shownRows()), 0);

    show(ChartingTab);
    click(box(page("Charting"), "Waveform\n(Instrumental)"));
    for (int i = 0; i < 3; ++i) tap(KeyCode::D);
    ASSERT_EQ(ChartingState::curSec, 3);
    const double quiet = checkSection(3);  // the intro
    tap(KeyCode::D);
    const double loud = checkSection(4);  // the band comes in
    EXPECT_GT(loud, 5 * quiet);
    EXPECT_GT(quiet, 1) << "the intro is quiet, not silent";

    // At half the zoom the picture follows the grid's new height.
    tap(KeyCode::Z);
    EXPECT_EQ(e.waveformSprite->get_height(), e.gridBG->get_height());
    EXPECT_EQ(e.waveformSprite->get_height(), kRows / 2);

    click(box(page("Charting"), "Waveform\n(Instrumental)"));
    EXPECT_EQ(blueRows(shownRows()), 0) << "the picture is cleared when no waveform is chosen";
}

TEST_F(ChartTabs, TheWaveformReducesSixteenBitSamplesToPeaksPerRow) {
    writeSong();
    ChartingState& e = openEditor();
    auto peaks = [](const runtime::Ref<runtime::ArrayObj>& lists) {
        std::vector<std::vector<double>> out;
        for (int channel = 0; channel < 2; ++channel)
            for (int side = 0; side < 2; ++side) {
                out.emplace_back();
                for (const Dynamic& v : lists->get(channel).as<runtime::ArrayObj>()->get(side).as<runtime::ArrayObj>()->items)
                    out.back().push_back(v.number());
            }
        return out;
    };
    using Rows = std::vector<std::vector<double>>;
    const double top = 32767 / 65535.0;
    // 1000 samples a second, 4 ms in 2 rows: a row closes at every second sample of the
    // track, the first at its very first sample. 0x8000 reads as its magnitude less one,
    // 0xFFFF as nothing.
    auto stereo = runtime::make<openfl::media::Sound>(std::vector<int16_t>{32767, -32768, -1, 100, -32768, 0, 0, 0, 0, 0}, 2, 1000);
    const auto reduced = e.waveformData(stereo, 0, 4, 1, nullptr, 2);
    EXPECT_EQ(peaks(reduced), (Rows{{0, top, 0}, {top, 0, 0}, {top, 0, 0}, {0, 100 / 65535.0, 0}}));

    // A mono track gives both channels its values; given lists are summed into.
    auto mono = runtime::make<openfl::media::Sound>(std::vector<int16_t>{16384, -16384, 0, 0, 0}, 1, 1000);
    const auto summed = e.waveformData(mono, 0, 4, 2, reduced, 2);
    const double high = 16384 / 65535.0 * 2, low = 16383 / 65535.0 * 2;
    EXPECT_EQ(peaks(summed), (Rows{{0, top + low, 0}, {top + high, 0, 0}, {top, low, 0}, {high, 100 / 65535.0, 0}}));

    // No samples: the empty peaks, the lists left alone.
    EXPECT_EQ(peaks(e.waveformData(nullptr, 0, 4, 1, reduced, 2)), (Rows{{0}, {0}, {0}, {0}}));
}

TEST_F(ChartTabs, WaveformChoicesSavedElsewhereStartCheckedInTheBoxesOrder) {
    writeSong();
    // Each box is checked by its key unless the box before it is.
    const std::pair<const char*, const char*> cases[] = {{"110", "100"}, {"101", "101"}, {"011", "010"}, {"111", "101"}};
    for (const auto& [keys, shown] : cases) {
        driver.reset();
        const char* const names[] = {"chart_waveformInst", "chart_waveformVoices", "chart_waveformOppVoices"};
        for (int i = 0; i < 3; ++i) runtime::setField(flixel::FlxG::save()->data, runtime::Symbol(names[i]), Dynamic(keys[i] == '1'));
        openEditor();
        std::string checked;
        for (const char* label : {"Waveform\n(Instrumental)", "Waveform\n(Main Vocals)", "Waveform\n(Opp. Vocals)"})
            checked += box(page("Charting"), label).get_checked() ? "1" : "0";
        EXPECT_EQ(checked, shown) << "saved " << keys;
    }
}
