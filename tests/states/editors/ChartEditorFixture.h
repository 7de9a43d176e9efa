#pragma once
// The chart editor in an offscreen game, on a small song of our own in the test's mods
// folder: 120 BPM (four-beat sections of 2 s, steps of 125 ms), notes in the first section,
// one event, and a silent instrumental, so that what the recording holds is the editor's
// own hit sounds and metronome ticks.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/ui/FlxButton.h"
#include "flixel/math/FlxPoint.h"
#include "runtime/Access.h"
#include "states/editors/ChartingState.h"
#include "support/PlayHarness.h"
#include "support/WidgetClicks.h"

class ChartEditorFixture : public support::PlayHarness, public support::WidgetClicks {
public:
    static constexpr const char* kChart = R"({"song": {"song": "Chartest", "bpm": 120, "speed": 1, "needsVoices": false,
        "player1": "bf", "player2": "dad", "gfVersion": "gf", "stage": "stage", "keptByTheEditor": {"a": [1, 2]},
        "events": [[1500, [["Hey!", "BF", "0.5"]]]],
        "notes": [{"sectionNotes": [[0, 0, 0], [500, 1, 0], [1000, 5, 0]], "mustHitSection": true, "sectionBeats": 4},
                  {"sectionNotes": [], "mustHitSection": false, "sectionBeats": 4}]}})";

    // The song's files; `instSeconds` of silence as its instrumental (0: none).
    void writeSong(const std::string& chart = kChart, double instSeconds = 8) {
        write("mods/data/chartest/chartest.json", chart);
        if (instSeconds <= 0) return;
        std::filesystem::create_directories("mods/songs/chartest");
        const std::string cmd = "sox -q -n -r 44100 -c 1 mods/songs/chartest/Inst.ogg trim 0 " + std::to_string(instSeconds);
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    // The game started on the editor with the song's chart, its first frame run.
    states::editors::ChartingState& openEditor(support::GameDriver::Audio audio = support::GameDriver::Audio::NoDevice) {
        useSong("chartest", "chartest");
        driver = std::make_unique<support::GameDriver>([] { return runtime::make<states::editors::ChartingState>(); }, 1280, 720, audio);
        step(2);
        return editor();
    }

    states::editors::ChartingState& editor() {
        auto* e = dynamic_cast<states::editors::ChartingState*>(flixel::FlxG::state().get());
        EXPECT_NE(e, nullptr) << "the chart editor is not the screen";
        return *e;
    }
    bool editorShown() { return dynamic_cast<states::editors::ChartingState*>(flixel::FlxG::state().get()) != nullptr; }

    // A left click at a world point of the grid, with the modifier keys held.
    void clickGrid(double worldX, double worldY, std::initializer_list<KeyCode> held = {}) {
        step();  // the camera settles on the strum line
        const auto& scroll = flixel::FlxG::camera()->scroll();
        const int32_t x = static_cast<int32_t>(worldX - scroll.x), y = static_cast<int32_t>(worldY - scroll.y);
        for (KeyCode k : held) key(k, true);
        driver->mouseMove(x, y);
        step();
        driver->mouseButton(MouseButton::LEFT, true, x, y);
        step();
        driver->mouseButton(MouseButton::LEFT, false, x, y);
        for (KeyCode k : held) key(k, false);
        step();
    }
    // The centre of a grid cell: column 0 is the event column, row r counts 40-pixel rows.
    static double cellX(int32_t column) { return column * 40 + 20; }
    static double cellY(int32_t row) { return row * 40 + 20; }

    // The chart entries of a section, as lists of their elements' text.
    static runtime::ArrayObj& notesOf(const runtime::Dynamic& song, int32_t section) {
        auto* sections = runtime::getField(song, runtime::Symbol("notes")).as<runtime::ArrayObj>();
        return *runtime::getField(sections->items.at(section), runtime::Symbol("sectionNotes")).as<runtime::ArrayObj>();
    }
    static runtime::ArrayObj& eventsOf(const runtime::Dynamic& song) {
        return *runtime::getField(song, runtime::Symbol("events")).as<runtime::ArrayObj>();
    }

    // ---- the tab menu, driven with the mouse and the keys ----
    using support::PlayHarness::tap;
    using support::WidgetClicks::typeInto;
    // Clicks a tab of the editor's six and returns its page.
    flixel::addons::ui::FlxUI& openTab(const std::string& name) {
        const char* const tabs[] = {"Song", "Section", "Note", "Events", "Charting", "Data"};
        auto& menu = *editor().UI_box;
        for (int i = 0; i < 6; ++i)
            if (name == tabs[i]) clickTab(menu, i, 6);
        EXPECT_EQ(menu.get_selected_tab_id(), name);
        return *menu.getGroup(name);
    }
    static flixel::addons::ui::FlxUICheckBox& checkBox(const flixel::addons::ui::FlxUI& page, const std::string& label) {
        for (const auto& m : page.members())
            if (auto* box = dynamic_cast<flixel::addons::ui::FlxUICheckBox*>(m.get()); box && box->get_text() == label) return *box;
        throw std::runtime_error("no check box " + label);
    }
    void typeInto(const flixel::addons::ui::FlxUINumericStepper& stepper, double value) {
        typeInto(*stepper.text_field, runtime::formatFloat(value));
    }

protected:
    support::GameDriver& widgetDriver() override { return *driver; }
};
