// The chart editor's tables, its screen as it opens, the grid's time mapping and the label
// that follows a sprite.
#include "backend/ByClassName.h"
#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/text/FlxText.h"
#include "runtime/Access.h"
#include "states/PlayState.h"
#include "states/editors/AttachedFlxText.h"
#include "states/editors/ChartEditorFixture.h"

using runtime::Dynamic;
using states::editors::ChartingState;

namespace {

class ChartEditor : public ChartEditorFixture {};

std::vector<std::string> labelsOf(ChartingState& e) {
    std::vector<std::string> out;
    for (const auto& m : e.curRenderedNoteType->members)
        if (auto* t = dynamic_cast<flixel::text::FlxText*>(m.get())) out.push_back(t->get_text());
    return out;
}

}  // namespace

TEST_F(ChartEditor, ANewEditorHasItsTablesAndScriptsCreateTheSameByName) {
    auto made = backend::byname::create("states.editors.ChartingState");
    auto* e = dynamic_cast<ChartingState*>(made.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(runtime::toFloat(e->zoomList->get(e->curZoom)), 1);
    EXPECT_EQ(runtime::toInt(e->quantizations->get(ChartingState::curQuant)), ChartingState::quantization);
    EXPECT_EQ(ChartingState::quantization, 16);
    EXPECT_EQ(ChartingState::GRID_SIZE, 40);
    ASSERT_EQ(e->eventStuff->length(), 17);
    EXPECT_EQ(runtime::toString(e->eventStuff->get(0).as<runtime::ArrayObj>()->get(0)), "");
    EXPECT_EQ(runtime::toString(e->eventStuff->get(16).as<runtime::ArrayObj>()->get(0)), "Play Sound");
    const Dynamic self(made);
    EXPECT_TRUE(runtime::getField(self, runtime::Symbol("currentSongName")).isNull());
    EXPECT_EQ(runtime::toString(runtime::getField(self, runtime::Symbol("curSong"))), "Test");
    EXPECT_EQ(runtime::toString(backend::byname::staticOf("states.editors.ChartingState", "lastSong")), "");
    // The play screen reads numeric note types through the static list.
    auto* types = backend::byname::staticOf("states.editors.ChartingState", "noteTypeList").as<runtime::ArrayObj>();
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(runtime::toString(types->get(3)), "Hurt Note");
    e->undos->push(Dynamic(1));
    e->undo();
    e->undo();
    EXPECT_EQ(e->undos->length(), 0);
}

TEST_F(ChartEditor, OpensOnThePlayScreensChartWithItsGridHeadsAndHelp) {
    writeSong();
    ChartingState& e = openEditor();
    EXPECT_EQ(e._song.as<runtime::Object>(), states::PlayState::SONG.as<runtime::Object>());
    EXPECT_EQ(e.currentSongName.value_or(""), "chartest");
    EXPECT_EQ(ChartingState::lastSong, "chartest");
    // 4-beat sections at zoom 1: 16 rows of 40 pixels, nine columns.
    EXPECT_EQ(e.gridBG->get_height(), 640);
    EXPECT_EQ(e.gridBG->get_width(), 360);
    EXPECT_EQ(e.nextGridBG->y, 640);
    EXPECT_EQ(e.zoomTxt->get_text(), "Zoom: 1 / 1");
    // Three notes and one event in the first section, the event labelled beside the grid.
    EXPECT_EQ(e.curRenderedNotes->countLiving(), 4);
    EXPECT_EQ(labelsOf(e), (std::vector<std::string>{"Event: Hey! (1500 ms)\nValue 1: BF\nValue 2: 0.5"}));
    auto* lane5 = objects::Note::of(e.curRenderedNotes->members[2].get());
    ASSERT_NE(lane5, nullptr);
    EXPECT_EQ(lane5->x, 240);  // column 6
    EXPECT_EQ(lane5->y, 320);  // 1000 ms = 8 steps
    EXPECT_FALSE(lane5->mustPress);
    auto* event = objects::Note::of(e.curRenderedNotes->members[3].get());
    EXPECT_EQ(event->x, 0);
    EXPECT_EQ(event->y, 480);
    step();
    EXPECT_EQ(labelsOf(e).size(), 1u);
    auto* label = dynamic_cast<states::editors::AttachedFlxText*>(e.curRenderedNoteType->members[0].get());
    EXPECT_EQ(label->x, -410);
    EXPECT_EQ(label->y, 480);
    EXPECT_EQ(e.text.substr(0, 20), "W/S or Mouse Wheel -");
    EXPECT_EQ(e.UI_box->x, 660);
    EXPECT_EQ(e.UI_box->get_selected_tab_id(), "Song");
    EXPECT_TRUE(flixel::FlxG::mouse()->get_visible());
    // The section's must-hit side shows on the left.
    EXPECT_EQ(e.leftIcon->getCharacter(), "bf");
    EXPECT_EQ(e.rightIcon->getCharacter(), "dad");
}

TEST_F(ChartEditor, TimesMapToRowsOverTheTempoChangesAndZoom) {
    writeSong(R"({"song": {"song": "Chartest", "bpm": 120, "player1": "bf", "player2": "dad", "events": [],
        "notes": [{"sectionNotes": [], "mustHitSection": true},
                  {"sectionNotes": [], "mustHitSection": true, "changeBPM": true, "bpm": 60, "sectionBeats": 2},
                  {"sectionNotes": [[7000, 2, 900, 2]], "mustHitSection": false, "changeBPM": true, "bpm": 0},
                  {"sectionNotes": [], "mustHitSection": true}]}})");
    ChartingState& e = openEditor();
    ChartingState::curSec = 2;
    EXPECT_EQ(e.sectionStartTime(), 2000 + 2000);  // 4 beats at 120, 2 beats at 60
    EXPECT_EQ(e.sectionStartTime(1), 4000 + 4000);  // a tempo of 0 keeps the one before
    EXPECT_EQ(e.getSectionBeats(1), 2);
    EXPECT_EQ(e.getSectionBeats(99), 4);
    e.changeSection(2);
    EXPECT_EQ(backend::Conductor::bpm, 60);
    // The numeric type 2 is rewritten to its name once shown.
    auto& entry = *notesOf(e._song, 2).items[0].as<runtime::ArrayObj>();
    EXPECT_EQ(runtime::toString(entry.get(3)), "Hey!");
    EXPECT_EQ(labelsOf(e), (std::vector<std::string>{"2"}));
    // 900 ms of sustain at 250 ms a step: a bar from the note's middle to a step past its end.
    ASSERT_EQ(e.curRenderedSustains->countLiving(), 1);
    auto* bar = dynamic_cast<flixel::FlxSprite*>(e.curRenderedSustains->members[0].get());
    EXPECT_EQ(bar->get_height(), std::floor(900.0 / 250 * 40 + 40 - 20));

    const struct { int32_t zoomIndex; const char* text; double rows; } zooms[] = {
        {0, "Zoom: 4 / 1", 4}, {1, "Zoom: 2 / 1", 8}, {3, "Zoom: 1 / 2", 32}, {10, "Zoom: 1 / 24", 384}};
    for (const auto& z : zooms) {
        e.curZoom = z.zoomIndex;
        e.updateZoom();
        EXPECT_EQ(e.zoomTxt->get_text(), z.text);
        EXPECT_EQ(e.gridBG->get_height(), z.rows * 40) << z.text;
    }
}

TEST_F(ChartEditor, AChartWithoutSectionsOrTempoOrMusicStillOpensAndEdits) {
    const char* charts[] = {
        R"({"song": {"song": "Chartest", "bpm": 0, "player1": "bf", "player2": "dad", "events": [[0, []]], "notes": []}})",
        R"({"song": {"song": "Chartest", "bpm": -5, "player1": "nobody", "player2": "dad", "events": [], "notes": []}})",
    };
    for (const char* chart : charts) {
        writeSong(chart, 0);
        ChartingState& e = openEditor();
        ASSERT_GE(runtime::getField(e._song, runtime::Symbol("notes")).as<runtime::ArrayObj>()->length(), 1) << chart;
        EXPECT_EQ(ChartingState::curSec, 0);
        e.changeSection(5);  // a section that does not exist: back to the first
        EXPECT_EQ(ChartingState::curSec, 0);
        for (KeyCode k : {KeyCode::D, KeyCode::A, KeyCode::SPACE, KeyCode::R, KeyCode::X, KeyCode::E}) tap(k);
        e.addNote(250.0, 2, 0);
        EXPECT_EQ(notesOf(e._song, 0).length(), 1);
        step(5);
        EXPECT_TRUE(std::isfinite(e.strumLine->y));
        driver.reset();
        resetGame();
    }
}

TEST(AttachedFlxText, FollowsItsSpriteWithItsAngleAndAlpha) {
    auto sprite = runtime::make<flixel::FlxSprite>(0, 480);
    sprite->set_alpha(0.6);
    sprite->angle = 15;
    auto label = runtime::make<states::editors::AttachedFlxText>();
    label->set_alpha(0.2);
    label->update(0);
    EXPECT_EQ(label->x, 0);
    label->xAdd = -410;
    label->sprTracker = sprite;
    label->update(0);
    EXPECT_EQ(label->x, -410);
    EXPECT_EQ(label->y, 480);
    EXPECT_DOUBLE_EQ(label->get_alpha(), 0.6);
    EXPECT_EQ(label->angle, 15);
    label->sprTracker = nullptr;
    sprite->x = 100;
    label->update(0);
    EXPECT_EQ(label->x, -410);
    // Scripts reach it by name; a value that is not a sprite follows nothing.
    auto made = backend::byname::create("states.editors.AttachedFlxText");
    ASSERT_NE(made, nullptr);
    runtime::setField(Dynamic(made), runtime::Symbol("sprTracker"), Dynamic(3));
    EXPECT_TRUE(runtime::getField(Dynamic(made), runtime::Symbol("sprTracker")).isNull());
}

namespace {

// What the grid shows, sprite by sprite, group by group.
std::vector<std::string> gridSprites(ChartingState& e) {
    std::vector<std::string> out;
    for (auto* group : {e.curRenderedNotes.get(), e.curRenderedSustains.get(), e.nextRenderedNotes.get(), e.nextRenderedSustains.get()}) {
        out.push_back("--");
        for (const auto& m : group->members) {
            auto* sprite = dynamic_cast<flixel::FlxSprite*>(m.get());
            if (!sprite) continue;
            std::string line = runtime::formatFloat(sprite->x) + "," + runtime::formatFloat(sprite->y) + " h" +
                               runtime::formatFloat(sprite->get_height()) + " a" + runtime::formatFloat(sprite->get_alpha()) + " c" +
                               std::to_string(sprite->get_color());
            if (auto* note = objects::Note::of(sprite))
                line += " t" + runtime::formatFloat(note->strumTime) + " d" + std::to_string(note->noteData) + " s" +
                        runtime::formatFloat(note->sustainLength) + " type:" + note->get_noteType().value_or("-") +
                        (note->mustPress ? " must" : "") + (note->tooLate || note->wasGoodHit ? " passed" : "");
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace

// A section change shows its notes on the last grid's sprites where it can: what it shows
// must be what a grid made anew shows, moving on, back, by several and onto itself.
TEST_F(ChartEditor, ASectionChangeShowsWhatAFreshGridShows) {
    writeSong(R"({"song": {"song": "Chartest", "bpm": 120, "player1": "bf", "player2": "dad",
        "events": [[2500, [["Hey!", "BF", "0.5"]]], [4100, [["Hey!", "", ""]]]],
        "notes": [{"sectionNotes": [[0, 0, 0], [500, 5, 300], [1000, 2, 0, "Hurt Note"]], "mustHitSection": true},
                  {"sectionNotes": [[2000, 1, 0], [2250, 4, 0], [2500, 0, 600, "Hurt Note"], [3000, 6, 0]], "mustHitSection": false},
                  {"sectionNotes": [[4000, 0, 300], [4500, 7, 0], [5000, 3, 0]], "mustHitSection": true},
                  {"sectionNotes": [[6000, 2, 0], [6500, 2, 300]], "mustHitSection": true}]}})",
              10);
    ChartingState& e = openEditor();
    // The first note is selected and greyed while it blinks; its grey must not follow its sprite.
    e.curSelectedNote = notesOf(e._song, 0).items[0];
    step(3);
    auto* selected = dynamic_cast<flixel::FlxSprite*>(e.curRenderedNotes->members.front().get());
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(selected->get_color(), static_cast<int32_t>(0xFFFFFFFF));

    const struct { int32_t section; std::vector<double> shownTimes; } moves[] = {
        {1, {2000, 2250, 2500, 3000, 2500}}, {2, {4000, 4500, 5000, 4100}}, {1, {2000, 2250, 2500, 3000, 2500}},
        {3, {6000, 6500}},                   {0, {0, 500, 1000}},           {0, {0, 500, 1000}}};
    for (const auto& move : moves) {
        step(2);  // the shown notes pass the strum line and take their frame's alpha
        e.changeSection(move.section);
        const auto shown = gridSprites(e);
        std::vector<double> times;
        for (const auto& m : e.curRenderedNotes->members)
            if (auto* note = objects::Note::of(m.get())) times.push_back(note->strumTime);
        EXPECT_EQ(times, move.shownTimes) << "section " << move.section;
        e.updateGrid();
        EXPECT_EQ(shown, gridSprites(e)) << "section " << move.section;
    }
}
