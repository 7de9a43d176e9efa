// The chart editor's Song, Section and Data tabs driven with the mouse and the keys in the
// running game, what their widgets write into the chart, the editor and the save data, and
// the place of the help and the zoom read-out on the screen.
#include "backend/Conductor.h"
#include "backend/TempoChange.h"
#include "debug/FPSCounter.h"
#include "flixel/FlxSubState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "runtime/JsonReader.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartEditorFixture.h"
#include "substates/Prompt.h"

using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using states::editors::ChartingState;

namespace {

// Sections of 4 beats at 120 BPM (2 s each; the fourth has 8 beats and no tempo, the fifth
// changes to 60 BPM), notes in the first two and events at the first section's start, inside
// it and at the next one's start.
constexpr const char* kSections = R"({"song": {"song": "Chartest", "bpm": 120, "speed": 1, "needsVoices": false,
    "player1": "bf", "player2": "dad", "gfVersion": "gf", "stage": "stage",
    "events": [[0, [["Hey!", "BF", "0.5"]]], [1500, [["Play Sound", "tick", "1"]]], [2000, [["Hey!", "GF", ""]]]],
    "notes": [{"sectionNotes": [[0, 0, 0], [500, 1, 0, "Hurt Note", "kept"], [1000, 6, 250]], "mustHitSection": true, "sectionBeats": 4},
              {"sectionNotes": [[2500, 2, 0]], "mustHitSection": false, "gfSection": true, "altAnim": true, "sectionBeats": 4},
              {"sectionNotes": [], "mustHitSection": true, "sectionBeats": 4},
              {"sectionNotes": [], "mustHitSection": true, "sectionBeats": 8},
              {"sectionNotes": [], "mustHitSection": true, "sectionBeats": 4, "changeBPM": true, "bpm": 60}]}})";

std::vector<double> times(const runtime::ArrayObj& entries) {
    std::vector<double> out;
    for (const Dynamic& e : entries.items) out.push_back(runtime::toFloat(e.as<runtime::ArrayObj>()->get(0)));
    return out;
}
std::vector<int> lanes(const runtime::ArrayObj& notes) {
    std::vector<int> out;
    for (const Dynamic& n : notes.items) out.push_back(runtime::toInt(n.as<runtime::ArrayObj>()->get(1)));
    return out;
}
Dynamic member(const Dynamic& record, const char* name) { return states::play::field(record, name); }

class ChartSongSectionData : public ChartEditorFixture {
protected:
    ChartingState& openOn(const char* chart) {
        writeSong(chart);
        return openEditor();
    }
    Dynamic shownSection(ChartingState& e) { return e.section(ChartingState::curSec); }
    // The stepper beside "Copy last section": the Section tab's only one without a name.
    FlxUINumericStepper& distanceStepper(const flixel::addons::ui::FlxUI& page) {
        for (const auto& m : page.members())
            if (auto* s = dynamic_cast<FlxUINumericStepper*>(m.get()); s && s->name.empty()) return *s;
        throw std::runtime_error("no distance stepper");
    }
    // The labels of a drop-down, in its order.
    static std::vector<std::string> entries(flixel::addons::ui::FlxUIDropDownMenu& menu) {
        const auto chosen = menu.get_selectedId();
        std::vector<std::string> out;
        for (int i = 0;; ++i) {
            menu.set_selectedId(std::to_string(i));
            if (menu.get_selectedId() != std::to_string(i)) break;
            out.push_back(menu.get_selectedLabel().value_or(""));
        }
        menu.set_selectedId(chosen);
        return out;
    }
    // Opens a drop-down and clicks its entry in that row.
    void pick(const flixel::addons::ui::FlxUIDropDownMenu& menu, int row) {
        click(*menu.header);
        click(menu.x + 20, menu.header->y + menu.header->get_height() + 1 + row * 18 + 9);
    }
    substates::Prompt* prompt() { return dynamic_cast<substates::Prompt*>(editor().openSub()); }
    // Clicks a button of the open prompt; it closes on the next frame.
    void answer(bool accept) {
        ASSERT_NE(prompt(), nullptr);
        click(accept ? *prompt()->buttonAccept : *prompt()->buttonNo);
        step();
    }
    int shownNotes(ChartingState& e) {
        int living = 0;
        for (const auto& m : e.curRenderedNotes->members) living += m && m->alive && m->exists;
        return living;
    }
};

}  // namespace

TEST_F(ChartSongSectionData, CopyPasteAndClearMoveTheSectionsNotesAndEventsByTheSectionDistance) {
    ChartingState& e = openOn(kSections);
    auto& page = openTab("Section");
    click(button(page, "Copy Section"));
    // The buffer holds the section's own note entries and copies of its events before 2000 ms.
    auto& copied = *e.notesCopied.as<runtime::ArrayObj>();
    ASSERT_EQ(copied.length(), 5);
    EXPECT_EQ(copied.get(1).as<runtime::ArrayObj>(), notesOf(e._song, 0).get(1).as<runtime::ArrayObj>());
    EXPECT_EQ(times(copied), (std::vector<double>{0, 500, 1000, 0, 1500}));

    tap(KeyCode::D);
    tap(KeyCode::D);
    ASSERT_EQ(ChartingState::curSec, 2);
    click(button(page, "Paste Section"));
    // Two sections of 2000 ms further on, with their types and the fifth element kept.
    auto& pasted = notesOf(e._song, 2);
    EXPECT_EQ(times(pasted), (std::vector<double>{4000, 4500, 5000}));
    EXPECT_EQ(lanes(pasted), (std::vector<int>{0, 1, 6}));
    EXPECT_EQ(runtime::toString(pasted.get(1).as<runtime::ArrayObj>()->get(3)), "Hurt Note");
    EXPECT_EQ(runtime::toString(pasted.get(1).as<runtime::ArrayObj>()->get(4)), "kept");
    EXPECT_TRUE(pasted.get(2).as<runtime::ArrayObj>()->get(3).isNull());
    EXPECT_EQ(runtime::toFloat(pasted.get(2).as<runtime::ArrayObj>()->get(2)), 250);
    EXPECT_EQ(times(eventsOf(e._song)), (std::vector<double>{0, 1500, 2000, 4000, 5500}));
    EXPECT_NE(eventsOf(e._song).get(3).as<runtime::ArrayObj>()->get(1).as<runtime::ArrayObj>(),
              eventsOf(e._song).get(0).as<runtime::ArrayObj>()->get(1).as<runtime::ArrayObj>());
    EXPECT_EQ(shownNotes(e), 3 + 2);

    // Back one section: the shift is negative. With "Notes" off only the events come.
    tap(KeyCode::A);
    tap(KeyCode::A);
    ASSERT_EQ(ChartingState::curSec, 0);
    click(checkBox(page, "Notes"));
    click(button(page, "Paste Section"));
    EXPECT_EQ(notesOf(e._song, 0).length(), 3);
    EXPECT_EQ(times(eventsOf(e._song)), (std::vector<double>{0, 1500, 2000, 4000, 5500, 0, 1500}));

    // "Clear" with "Notes" off takes the events from the section's start up to the next
    // one's start, and leaves the notes and the event at 2000 ms.
    click(button(page, "Clear"));
    EXPECT_EQ(notesOf(e._song, 0).length(), 3);
    EXPECT_EQ(times(eventsOf(e._song)), (std::vector<double>{2000, 4000, 5500}));
    click(checkBox(page, "Notes"));
    click(checkBox(page, "Events"));  // its box lies under the end of the "Notes" label's field
    EXPECT_TRUE(checkBox(page, "Notes").get_checked());
    EXPECT_FALSE(checkBox(page, "Events").get_checked());
    click(button(page, "Clear"));
    EXPECT_EQ(notesOf(e._song, 0).length(), 0);
    EXPECT_EQ(eventsOf(e._song).length(), 3);
    EXPECT_EQ(shownNotes(e), 0);
}

TEST_F(ChartSongSectionData, SwapMirrorDuetAndCopyLastSectionRearrangeLanesAndRepeatSections) {
    ChartingState& e = openOn(kSections);
    auto& page = openTab("Section");
    auto& notes = notesOf(e._song, 0);
    const struct {
        const char* button;
        std::vector<int> lanes;
    } steps[] = {
        {"Swap section", {4, 5, 2}}, {"Swap section", {0, 1, 6}}, {"Mirror Notes", {3, 2, 5}},
        {"Mirror Notes", {0, 1, 6}}, {"Duet Notes", {0, 1, 6, 4, 5, 2}},
    };
    for (const auto& s : steps) {
        click(button(page, s.button));
        EXPECT_EQ(lanes(notes), s.lanes) << s.button;
    }
    EXPECT_EQ(times(notes), (std::vector<double>{0, 500, 1000, 0, 500, 1000}));
    EXPECT_EQ(runtime::toString(notes.get(4).as<runtime::ArrayObj>()->get(3)), "Hurt Note");
    EXPECT_EQ(notes.get(4).as<runtime::ArrayObj>()->length(), 4);

    // From section 1, a distance of 1 repeats section 0 one section later, notes and events.
    tap(KeyCode::D);
    auto& distance = distanceStepper(page);
    click(button(page, "Copy last section"));
    EXPECT_EQ(times(notesOf(e._song, 1)), (std::vector<double>{2500, 2000, 2500, 3000, 2000, 2500, 3000}));
    EXPECT_EQ(times(eventsOf(e._song)), (std::vector<double>{0, 1500, 2000, 2000, 3500}));
    // 0 does nothing, and neither does a distance that reaches past the chart.
    for (double d : {0.0, 999.0}) {
        typeInto(distance, d);
        click(button(page, "Copy last section"));
        EXPECT_EQ(notesOf(e._song, 1).length(), 7) << d;
        EXPECT_EQ(eventsOf(e._song).length(), 5) << d;
    }
    // A distance beyond the shown section's index puts the first section's notes into the
    // section of that index, shifted by that section's 8 beats three times, without events.
    typeInto(distance, 3);
    click(button(page, "Copy last section"));
    EXPECT_EQ(times(notesOf(e._song, 3)), (std::vector<double>{12000, 12500, 13000, 12000, 12500, 13000}));
    EXPECT_EQ(eventsOf(e._song).length(), 5);
    // -1 copies the next section back onto this one: section 2 is empty.
    typeInto(distance, -1);
    click(button(page, "Copy last section"));
    EXPECT_EQ(notesOf(e._song, 1).length(), 7);
}

TEST_F(ChartSongSectionData, SectionFlagsAndSteppersWriteTheShownSectionAndFollowItWhenItChanges) {
    ChartingState& e = openOn(kSections);
    openTab("Section");
    const double mapStart = e.sectionStartTime(2);
    auto firstChange = [] { return backend::Conductor::bpmChangeMap->get(0).as<backend::TempoChange>()->songTime; };
    const double mapped = firstChange();

    EXPECT_TRUE(objects::Note::of(e.curRenderedNotes->members[0].get())->mustPress);
    click(*e.check_mustHitSection);
    EXPECT_FALSE(runtime::isTrue(member(shownSection(e), "mustHitSection")));
    EXPECT_FALSE(objects::Note::of(e.curRenderedNotes->members[0].get())->mustPress);  // the grid was redrawn
    EXPECT_EQ(e.leftIcon->getCharacter(), runtime::toString(member(e.characterData, "iconP2")));
    click(*e.check_gfSection);
    EXPECT_TRUE(runtime::isTrue(member(shownSection(e), "gfSection")));
    click(*e.check_altAnim);
    EXPECT_TRUE(runtime::isTrue(member(shownSection(e), "altAnim")));
    click(*e.check_changeBPM);
    EXPECT_TRUE(runtime::isTrue(member(shownSection(e), "changeBPM")));
    EXPECT_EQ(firstChange(), mapped);  // the tempo map is rebuilt only by the song's tempo

    typeInto(*e.stepperBeats, 3);
    EXPECT_EQ(runtime::toFloat(member(shownSection(e), "sectionBeats")), 3);
    EXPECT_EQ(e.gridBG->get_height(), 3 * 4 * 40);
    EXPECT_EQ(e.sectionStartTime(2), mapStart - 500);
    EXPECT_EQ(firstChange(), mapped);
    typeInto(*e.stepperSectionBPM, 90);
    EXPECT_EQ(runtime::toFloat(member(shownSection(e), "bpm")), 90);

    // The widgets show each section as it comes up; 8 beats show as the stepper's 7 and a
    // section without a tempo as 0.
    tap(KeyCode::D);
    EXPECT_TRUE(e.check_gfSection->get_checked());
    EXPECT_TRUE(e.check_altAnim->get_checked());
    EXPECT_FALSE(e.check_mustHitSection->get_checked());
    EXPECT_FALSE(e.check_changeBPM->get_checked());
    tap(KeyCode::D);
    tap(KeyCode::D);
    ASSERT_EQ(ChartingState::curSec, 3);
    EXPECT_EQ(e.stepperBeats->get_value(), 7);
    EXPECT_EQ(e.stepperSectionBPM->get_value(), 0);
    EXPECT_FALSE(e.check_gfSection->get_checked());
}

TEST_F(ChartSongSectionData, SongTempoSpeedVoicesAndTitleReachTheChartAndTheAudio) {
    ChartingState& e = openOn(kSections);
    auto& page = openTab("Song");
    std::vector<FlxUINumericStepper*> steppers;
    for (const auto& m : page.members())
        if (auto* s = dynamic_cast<FlxUINumericStepper*>(m.get())) steppers.push_back(s);
    ASSERT_EQ(steppers.size(), 2u);
    auto& bpm = *steppers[0];
    auto& speed = *steppers[1];
    EXPECT_EQ(bpm.name, "song_bpm");
    EXPECT_EQ(bpm.get_value(), 120);

    // The tempo map starts the 60 BPM section after 80 steps at the song's own tempo.
    const struct { double tempo, susStep, mappedStart; } tempos[] = {{150, 50, 8000}, {120, 63, 10000}};
    for (const auto& t : tempos) {
        typeInto(bpm, t.tempo);
        EXPECT_EQ(runtime::toFloat(member(e._song, "bpm")), t.tempo);
        EXPECT_EQ(backend::Conductor::bpm, t.tempo);
        EXPECT_EQ(e.stepperSusLength->stepSize, t.susStep) << t.tempo;
        EXPECT_EQ(backend::Conductor::bpmChangeMap->get(0).as<backend::TempoChange>()->songTime, t.mappedStart);
    }
    typeInto(speed, 2.5);
    EXPECT_EQ(runtime::toFloat(member(e._song, "speed")), 2.5);
    click(checkBox(page, "Has voice track"));
    EXPECT_TRUE(runtime::isTrue(member(e._song, "needsVoices")));

    // The title follows the field at once; the audio only with "Reload Audio".
    std::filesystem::create_directories("mods/songs/second");
    ASSERT_EQ(std::system("sox -q -n -r 44100 -c 1 mods/songs/second/Inst.ogg trim 0 3"), 0);
    const double before = flixel::FlxG::sound()->music->get_length();
    typeInto(*e.UI_songTitle, "second");
    EXPECT_EQ(runtime::toString(member(e._song, "song")), "second");
    EXPECT_EQ(e.currentSongName.value_or(""), "chartest");
    EXPECT_EQ(flixel::FlxG::sound()->music->get_length(), before);
    click(button(page, "Reload Audio"));
    EXPECT_EQ(e.currentSongName.value_or(""), "second");
    EXPECT_NEAR(flixel::FlxG::sound()->music->get_length(), 3000, 50);
}

TEST_F(ChartSongSectionData, CharacterAndStageListsComeFromTheListFilesThenTheFoldersAndPicksSetTheChart) {
    write("mods/data/characterList.txt", "gf\nzed\n\n");
    write("mods/characters/zed-dead.json", "{}");
    std::filesystem::copy_file("assets/shared/characters/dad.json", "mods/characters/zed.json");
    std::filesystem::copy_file("assets/shared/characters/bf.json", "mods/characters/ona.json");
    write("mods/characters/notes.txt", "not a character");
    ChartingState& e = openOn(kSections);
    auto& page = openTab("Song");
    std::vector<flixel::addons::ui::FlxUIDropDownMenu*> menus;
    for (const auto& m : page.members())
        if (auto* d = dynamic_cast<flixel::addons::ui::FlxUIDropDownMenu*>(m.get())) menus.push_back(d);
    ASSERT_EQ(menus.size(), 4u);  // opponent, girlfriend, boyfriend, stage
    auto& boyfriend = *menus[2];
    const auto names = entries(boyfriend);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"gf", "zed", "ona"}));
    for (const char* shared : {"gf", "bf", "dad", "pocklin1"}) EXPECT_EQ(std::count(names.begin(), names.end(), shared), 1) << shared;
    for (const char* absent : {"zed-dead", "bf-dead", "notes"}) EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
    EXPECT_EQ(entries(*menus[0]), names);
    EXPECT_EQ(boyfriend.get_selectedLabel().value_or(""), "bf");

    // The heads follow the picks: zed wears the opponent's icon and ona the player's.
    auto icon = [&](const char* side) { return runtime::toString(member(e.characterData, side)); };
    const std::string playerIcon = icon("iconP1"), opponentIcon = icon("iconP2");
    ASSERT_NE(playerIcon, opponentIcon);
    pick(boyfriend, 1);
    EXPECT_EQ(runtime::toString(member(e._song, "player1")), "zed");
    EXPECT_EQ(icon("iconP1"), opponentIcon);
    EXPECT_EQ(e.leftIcon->getCharacter(), opponentIcon);
    pick(*menus[0], 2);
    EXPECT_EQ(runtime::toString(member(e._song, "player2")), "ona");
    EXPECT_EQ(e.rightIcon->getCharacter(), playerIcon);

    auto& stage = *e.stageDropDown;
    const auto stages = entries(stage);
    const auto other = std::find_if(stages.begin(), stages.end(), [](const std::string& s) { return s != "stage"; });
    ASSERT_NE(other, stages.end());
    pick(stage, static_cast<int>(other - stages.begin()));
    EXPECT_EQ(runtime::toString(member(e._song, "stage")), *other);
}

TEST_F(ChartSongSectionData, ClearingAndReloadingAskFirstUnlessWarningsAreOff) {
    ChartingState& e = openOn(kSections);
    auto& page = openTab("Song");
    click(button(page, "Clear notes"));
    answer(false);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(notesOf(e._song, 0).length(), 3);
    click(button(page, "Clear notes"));
    answer(true);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(notesOf(e._song, s).length(), 0) << s;
    EXPECT_EQ(eventsOf(e._song).length(), 3);
    EXPECT_EQ(shownNotes(e), 2);  // the section's two events

    e.ignoreWarnings = true;
    click(button(page, "Clear events"));
    step();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(eventsOf(e._song).length(), 0);
    EXPECT_EQ(shownNotes(e), 0);

    // Reload JSON brings the song's file back in a new editor.
    e.ignoreWarnings = false;
    click(button(page, "Reload JSON"));
    answer(true);
    step(3);
    ASSERT_TRUE(editorShown());
    ChartingState& reloaded = editor();
    EXPECT_NE(&reloaded, &e);
    EXPECT_EQ(notesOf(reloaded._song, 0).length(), 3);
    EXPECT_EQ(eventsOf(reloaded._song).length(), 3);
}

TEST_F(ChartSongSectionData, DataFieldsWriteTheirChartMembersAndTheAutosaveKeepsThem) {
    ChartingState& e = openOn(kSections);
    auto& page = openTab("Data");
    // Empty fields for the members the chart lacks, and no member until a field is edited.
    for (const auto* field : {e.gameOverCharacterInputText.get(), e.noteSkinInputText.get(), e.noteSplashesInputText.get()})
        EXPECT_EQ(field->get_text(), "");
    e.autosaveSong();
    auto autosaved = [] {
        const Dynamic text = runtime::getField(flixel::FlxG::save()->data, runtime::Symbol("autosave"));
        return member(runtime::parseJson(text.stringValue()), "song");
    };
    EXPECT_TRUE(member(autosaved(), "gameOverChar").isNull());

    const struct {
        flixel::addons::ui::FlxUIInputText* field;
        const char* member;
        const char* typed;
    } fields[] = {
        {e.gameOverCharacterInputText.get(), "gameOverChar", "bf-dead"}, {e.gameOverSoundInputText.get(), "gameOverSound", "lossjingle"},
        {e.gameOverLoopInputText.get(), "gameOverLoop", "game over"},   {e.gameOverEndInputText.get(), "gameOverEnd", "retry"},
        {e.noteSkinInputText.get(), "arrowSkin", "noteskins"},          {e.noteSplashesInputText.get(), "splashSkin", "splashes"},
    };
    for (const auto& f : fields) {
        typeInto(*f.field, f.typed);
        EXPECT_EQ(runtime::toString(member(e._song, f.member)), f.typed) << f.member;
    }
    // An emptied field leaves the empty text, not null; "Change Notes" copies the note
    // texture once more and leaves the splashes alone.
    typeInto(*e.noteSkinInputText, "");
    EXPECT_TRUE(member(e._song, "arrowSkin").isString());
    EXPECT_EQ(runtime::toString(member(e._song, "arrowSkin")), "");
    runtime::setField(e._song, runtime::Symbol("arrowSkin"), Dynamic("stale"));
    click(button(page, "Change Notes"));
    EXPECT_EQ(runtime::toString(member(e._song, "arrowSkin")), "");
    EXPECT_EQ(runtime::toString(member(e._song, "splashSkin")), "splashes");
    auto& noRgb = checkBox(page, "Disable Note RGB");
    EXPECT_FALSE(noRgb.get_checked());
    click(noRgb);
    EXPECT_TRUE(member(e._song, "disableNoteRGB").isBool());
    EXPECT_TRUE(runtime::isTrue(member(e._song, "disableNoteRGB")));

    // Leaving for the editors' menu stores the chart with its new members in the save data.
    tap(KeyCode::BACKSPACE);
    const Dynamic stored = autosaved();
    EXPECT_EQ(runtime::toString(member(stored, "gameOverChar")), "bf-dead");
    EXPECT_EQ(runtime::toString(member(stored, "gameOverLoop")), "game over");
    EXPECT_EQ(runtime::toString(member(stored, "splashSkin")), "splashes");
    EXPECT_TRUE(runtime::isTrue(member(stored, "disableNoteRGB")));
}

TEST_F(ChartSongSectionData, TheReactionsOfTheOtherTabsWidgetsTouchOnlyWhatTheyMayChange) {
    ChartingState& e = openOn(kSections);
    using flixel::addons::ui::FlxUICheckBox;
    using flixel::addons::ui::FlxUIInputText;
    auto note = notesOf(e._song, 0).get(1);
    auto group = eventsOf(e._song).get(0);
    e.strumTimeInputText = runtime::make<FlxUIInputText>();
    e.value1InputText = runtime::make<FlxUIInputText>();
    e.value2InputText = runtime::make<FlxUIInputText>();
    auto typed = [&](const runtime::Ref<FlxUIInputText>& field, const std::string& text) {
        field->set_text(text);
        e.getEvent(FlxUIInputText::CHANGE_EVENT, Dynamic(field), Dynamic(text), nullptr);
    };
    auto stepped = [&](const char* name, double value) {
        auto stepper = runtime::make<FlxUINumericStepper>(0, 0, 1, 0, 0, 9999, 2);
        stepper->name = name;
        stepper->set_value(value);
        e.getEvent(FlxUINumericStepper::CHANGE_EVENT, Dynamic(stepper), Dynamic(value), nullptr);
    };
    auto element = [](const Dynamic& list, int i) { return list.as<runtime::ArrayObj>()->get(i); };

    // Nothing selected: the value and time fields change nothing.
    e.curSelectedNote = nullptr;
    typed(e.strumTimeInputText, "42");
    EXPECT_EQ(runtime::toFloat(element(note, 0)), 500);

    e.curSelectedNote = note;
    typed(e.strumTimeInputText, "750.5ms");
    EXPECT_EQ(runtime::toFloat(element(note, 0)), 750.5);
    typed(e.strumTimeInputText, "soon");
    EXPECT_EQ(runtime::toFloat(element(note, 0)), 0);
    typed(e.value1InputText, "BF");  // a note has no event values
    EXPECT_EQ(runtime::toInt(element(note, 1)), 1);
    stepped("note_susLength", 375);
    EXPECT_EQ(runtime::toFloat(element(note, 2)), 375);

    e.curSelectedNote = group;
    e.curEventSelected = 0;
    typed(e.value1InputText, " GF ");
    typed(e.value2InputText, "");
    auto event = element(element(group, 1), 0);
    EXPECT_EQ(runtime::toString(element(event, 1)), " GF ");
    EXPECT_EQ(runtime::toString(element(event, 2)), "");
    stepped("note_susLength", 100);  // an event group has no sustain
    EXPECT_EQ(group.as<runtime::ArrayObj>()->length(), 2);
    e.curEventSelected = 3;  // no such event in the group
    typed(e.value1InputText, "nobody");
    EXPECT_EQ(runtime::toString(element(event, 1)), " GF ");

    // A volume stepper sets its track, which stays silent while its mute box is ticked.
    auto& music = *flixel::FlxG::sound()->music;
    stepped("inst_volume", 0.4);
    EXPECT_DOUBLE_EQ(music.get_volume(), 0.4);
    e.check_mute_inst = runtime::make<FlxUICheckBox>(0, 0, nullptr, nullptr, "Mute Instrumental (in editor)");
    e.check_mute_inst->set_checked(true);
    stepped("inst_volume", 0.8);
    EXPECT_EQ(music.get_volume(), 0);
    // The other tabs' check boxes act through their own callbacks, not here.
    auto metronome = runtime::make<FlxUICheckBox>(0, 0, nullptr, nullptr, "Metronome Enabled");
    metronome->set_checked(true);
    e.getEvent(FlxUICheckBox::CLICK_EVENT, Dynamic(metronome), Dynamic(true), nullptr);
    EXPECT_TRUE(runtime::isTrue(member(shownSection(e), "mustHitSection")));
}

TEST_F(ChartSongSectionData, TheHelpAndTheZoomReadOutStayOnTheScreenClearOfEachOtherAndOfTheFrameCounter) {
    ChartingState& e = openOn(kSections);
    auto counter = runtime::make<debug::FPSCounter>(10, 3, 0xFFFFFF);  // where the game puts it
    driver->game().overlays.push_back(counter);
    step(2);
    struct Box {
        double x0, y0, x1, y1;
    };
    auto inkOf = [](const flixel::text::FlxText& t) { return Box{t.x, t.y, t.x + t.get_width(), t.y + t.get_height() - 4}; };
    auto overlap = [](const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };

    std::vector<Box> help;
    int labels = 0;
    for (const auto& m : e.members) {
        auto* t = dynamic_cast<flixel::text::FlxText*>(m.get());
        if (!t || t->y < e.UI_box->y + e.UI_box->get_height()) continue;
        ++labels;
        if (t->get_text().find_first_not_of(" \t") == std::string::npos) continue;
        help.push_back(inkOf(*t));
        EXPECT_LE(help.back().x1, 1280) << t->get_text();
        EXPECT_LE(help.back().y1, 720) << t->get_text();
    }
    EXPECT_EQ(labels, 25);
    for (size_t i = 0; i + 1 < help.size(); ++i) EXPECT_FALSE(overlap(help[i], help[i + 1])) << i;

    const Box zoom = inkOf(*e.zoomTxt);
    EXPECT_FALSE(overlap(zoom, inkOf(*counter)));
    EXPECT_FALSE(overlap(zoom, inkOf(*e.bpmTxt)));
    EXPECT_FALSE(overlap(zoom, Box{e.UI_box->x, e.UI_box->y, e.UI_box->x + e.UI_box->get_width(), e.UI_box->y + e.UI_box->get_height()}));
    // And it is drawn there: the read-out's white text shows over the dark background.
    int width = 0, height = 0;
    const auto pixels = driver->game().readPixels(width, height);
    int bright = 0;
    for (int x = static_cast<int>(zoom.x0); x < zoom.x1; ++x)
        for (int y = static_cast<int>(zoom.y0); y < zoom.y1; ++y) bright += (pixels[static_cast<size_t>(y) * width + x] & 0xFF) > 200;
    EXPECT_GT(bright, 20);
}
