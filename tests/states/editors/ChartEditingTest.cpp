// Editing in the running editor: notes and events placed, selected, stretched, mirrored and
// deleted with the mouse and keys; sections, snap, zoom, the song position and the rate.
#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "states/editors/ChartEditorFixture.h"

using runtime::Dynamic;
using states::editors::ChartingState;

namespace {

class ChartEditing : public ChartEditorFixture {};

// An entry's elements as text: "250,2,0".
std::string entryText(const Dynamic& entry) {
    std::string out;
    for (const Dynamic& v : entry.as<runtime::ArrayObj>()->items) out += (out.empty() ? "" : ",") + runtime::toString(v);
    return out;
}

std::vector<std::string> notesText(const Dynamic& song, int32_t section) {
    std::vector<std::string> out;
    for (const Dynamic& n : ChartEditorFixture::notesOf(song, section).items) out.push_back(entryText(n));
    return out;
}

}  // namespace

TEST_F(ChartEditing, TheMousePlacesSelectsMirrorsAndDeletesNotes) {
    writeSong();
    ChartingState& e = openEditor();
    const Dynamic song = e._song;

    clickGrid(cellX(3), cellY(2));  // lane 2, two steps in
    EXPECT_EQ(notesText(song, 0).back(), "250,2,0");
    EXPECT_EQ(e.curSelectedNote.as<runtime::ArrayObj>(), notesOf(song, 0).items.back().as<runtime::ArrayObj>());
    EXPECT_EQ(e.curRenderedNotes->countLiving(), 5);

    // The snap: 50 pixels down is the row at 40; with Shift held it is the pointer's own y.
    clickGrid(cellX(4), 50);
    EXPECT_EQ(notesText(song, 0).back(), "125,3,0");
    clickGrid(cellX(7), 50, {KeyCode::LEFT_SHIFT});
    const double unsnapped = flixel::FlxG::mouse()->y / 40 * 125;
    EXPECT_EQ(notesText(song, 0).back(), runtime::formatFloat(unsnapped) + ",6,0");
    EXPECT_NE(unsnapped, 125);

    // Control mirrors a new note onto the other side; it selects an existing one.
    clickGrid(cellX(2), cellY(6), {KeyCode::LEFT_CTRL});
    EXPECT_EQ(notesText(song, 0).size(), 8u);
    EXPECT_EQ(notesText(song, 0)[6], "750,1,0");
    EXPECT_EQ(notesText(song, 0)[7], "750,5,0");
    clickGrid(cellX(1), cellY(0), {KeyCode::LEFT_CTRL});
    EXPECT_EQ(e.curSelectedNote.as<runtime::ArrayObj>(), notesOf(song, 0).items[0].as<runtime::ArrayObj>());

    // E and Q stretch the selected note by a step; it never goes below 0.
    tap(KeyCode::E);
    tap(KeyCode::E);
    EXPECT_EQ(notesText(song, 0)[0], "0,0,250");
    EXPECT_EQ(e.curRenderedSustains->countLiving(), 1);
    for (int i = 0; i < 3; ++i) tap(KeyCode::Q);
    EXPECT_EQ(notesText(song, 0)[0], "0,0,0");

    // A plain click on a note deletes it and drops the selection with it.
    clickGrid(cellX(1), cellY(0));
    EXPECT_EQ(notesText(song, 0).size(), 7u);
    EXPECT_EQ(notesText(song, 0)[0], "500,1,0");
    EXPECT_TRUE(e.curSelectedNote.isNull());
    // Lane 5 in a section the player does not sing shows in column 6 and is found there.
    clickGrid(cellX(6), cellY(8));
    EXPECT_EQ(notesText(song, 0), (std::vector<std::string>{"500,1,0", "250,2,0", "125,3,0", runtime::formatFloat(unsnapped) + ",6,0", "750,1,0", "750,5,0"}));
}

TEST_F(ChartEditing, TheEventColumnAddsSelectsAndDeletesEventGroups) {
    writeSong();
    ChartingState& e = openEditor();
    e.value1InputText = runtime::make<flixel::addons::ui::FlxUIInputText>(0, 0, 100, "1");
    clickGrid(cellX(0), cellY(4));
    auto& events = eventsOf(e._song);
    ASSERT_EQ(events.length(), 2);
    EXPECT_EQ(entryText(events.items[1]), "500,[[,1,]]");
    EXPECT_EQ(e.curSelectedNote.as<runtime::ArrayObj>(), events.items[1].as<runtime::ArrayObj>());
    EXPECT_EQ(e.curEventSelected, 0);

    // Control selects the chart's own "Hey!" group; a plain click deletes it whole.
    clickGrid(cellX(0), cellY(12), {KeyCode::LEFT_CTRL});
    EXPECT_EQ(e.curSelectedNote.as<runtime::ArrayObj>(), events.items[0].as<runtime::ArrayObj>());
    EXPECT_EQ(e.curEventSelected, 0);
    clickGrid(cellX(0), cellY(12));
    ASSERT_EQ(events.length(), 1);
    EXPECT_EQ(entryText(events.items[0]), "500,[[,1,]]");
    EXPECT_TRUE(e.curSelectedNote.isNull());
    EXPECT_EQ(notesOf(e._song, 0).length(), 3);  // notes untouched

    e.clearEvents();
    EXPECT_EQ(eventsOf(e._song).length(), 0);
    EXPECT_EQ(notesOf(e._song, 0).length(), 3);
    e.clearSong();
    EXPECT_EQ(notesOf(e._song, 0).length(), 0);
}

TEST_F(ChartEditing, KeysChangeSectionSnapZoomPositionAndRate) {
    writeSong();
    ChartingState& e = openEditor();
    auto& music = *flixel::FlxG::sound()->music;

    tap(KeyCode::D);
    EXPECT_EQ(ChartingState::curSec, 1);
    EXPECT_EQ(music.get_time(), 2000);
    EXPECT_EQ(e.rightIcon->getCharacter(), "bf");  // section 1 is the opponent's
    tap(KeyCode::A);
    EXPECT_EQ(ChartingState::curSec, 0);
    tap(KeyCode::A);  // from the first section to the last
    EXPECT_EQ(ChartingState::curSec, runtime::getField(e._song, runtime::Symbol("notes")).as<runtime::ArrayObj>()->length() - 1);
    tap(KeyCode::R);
    EXPECT_EQ(music.get_time(), e.sectionStartTime());
    key(KeyCode::LEFT_SHIFT, true);
    tap(KeyCode::R);
    key(KeyCode::LEFT_SHIFT, false);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_EQ(music.get_time(), 0);

    // Snap: Right from the last step wraps to the first, Left from the first to the last.
    ChartingState::curQuant = 10;
    tap(KeyCode::RIGHT);
    EXPECT_EQ(ChartingState::curQuant, 0);
    EXPECT_EQ(ChartingState::quantization, 4);
    tap(KeyCode::LEFT);
    EXPECT_EQ(ChartingState::quantization, 192);
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    tap(KeyCode::LEFT);
    EXPECT_EQ(ChartingState::quantization, 16);

    // Zoom.
    tap(KeyCode::X);
    EXPECT_EQ(e.zoomTxt->get_text(), "Zoom: 1 / 2");
    EXPECT_EQ(e.gridBG->get_height(), 1280);
    tap(KeyCode::Z);
    tap(KeyCode::Z);
    EXPECT_EQ(e.zoomTxt->get_text(), "Zoom: 2 / 1");
    tap(KeyCode::X);

    // The position: Down to the next beat at the snap, the wheel by 0.8 of a step a notch.
    tap(KeyCode::DOWN);
    EXPECT_NEAR(music.get_time(), 125 * 4 * 0.25, 1e-6);  // at snap 16, a quarter beat on
    music.set_time(1000);
    step();
    driver->mouseWheel(-1);
    step(2);
    EXPECT_NEAR(music.get_time(), 1100, 1e-6);
    key(KeyCode::S, true);
    step(30);
    key(KeyCode::S, false);
    step();
    EXPECT_GT(music.get_time(), 1100 + 300);
    EXPECT_TRUE(music.get_paused() || !music.get_playing());

    // Tempo follows the section shown.
    auto* second = runtime::getField(e._song, runtime::Symbol("notes")).as<runtime::ArrayObj>()->items[1].as<runtime::AnonObj>();
    second->set(runtime::Symbol("changeBPM"), true);
    second->set(runtime::Symbol("bpm"), 240);
    tap(KeyCode::D);
    EXPECT_EQ(backend::Conductor::bpm, 240);
    EXPECT_EQ(e.sectionStartTime(1), 2000 + 1000);

    // Rate: a tap moves it by 0.01, Shift held moves it every frame down to its floor, Alt resets it.
    tap(KeyCode::RIGHT_BRACKET);
    EXPECT_DOUBLE_EQ(e.playbackSpeed, 1.01);
    key(KeyCode::LEFT_SHIFT, true);
    key(KeyCode::LEFT_BRACKET, true);
    step(60);
    key(KeyCode::LEFT_BRACKET, false);
    key(KeyCode::LEFT_SHIFT, false);
    step();
    EXPECT_EQ(e.playbackSpeed, 0.5);
    EXPECT_EQ(music.get_pitch(), 0.5);
    key(KeyCode::LEFT_ALT, true);
    tap(KeyCode::RIGHT_BRACKET);
    key(KeyCode::LEFT_ALT, false);
    EXPECT_EQ(e.playbackSpeed, 1);
}

TEST_F(ChartEditing, TypingInATextFieldDoesNotReachTheEditorsKeys) {
    writeSong();
    ChartingState& e = openEditor();
    auto field = runtime::make<flixel::addons::ui::FlxUIInputText>(700, 100, 100, "");
    e.add(field);
    e.blockPressWhileTypingOn->push(Dynamic(field));
    field->set_hasFocus(true);
    const double before = flixel::FlxG::sound()->music->get_time();
    tap(KeyCode::D);
    key(KeyCode::W, true);
    step(10);
    key(KeyCode::W, false);
    tap(KeyCode::LEFT_BRACKET);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_time(), before);
    EXPECT_DOUBLE_EQ(e.playbackSpeed, 0.99);  // the rate keys are never blocked
    tap(KeyCode::RETURN);  // gives the focus up, and leaves for nowhere
    EXPECT_FALSE(field->get_hasFocus());
    EXPECT_TRUE(editorShown());
}

TEST_F(ChartEditing, VortexLaneKeysDeleteTheNoteAtTheStrumLineOrAddOne) {
    writeSong();
    ChartingState& e = openEditor();
    ChartingState::vortex = true;
    e.reloadGridLayer();
    step();
    EXPECT_TRUE(e.strumLineNotes->members[0]->visible);
    tap(KeyCode::NUMBER_1);  // the note at 0 ms in lane 0 lies under the strum line
    EXPECT_EQ(notesText(e._song, 0), (std::vector<std::string>{"500,1,0", "1000,5,0"}));
    tap(KeyCode::NUMBER_1);
    EXPECT_EQ(notesText(e._song, 0).back(), "0,0,0");
    key(KeyCode::LEFT_SHIFT, true);
    tap(KeyCode::NUMBER_4);  // Shift gives the fourth type of the list
    key(KeyCode::LEFT_SHIFT, false);
    EXPECT_EQ(notesText(e._song, 0).back(), "0,3,0,Hurt Note");
    EXPECT_EQ(e.curRenderedNoteType->countLiving(), 2);  // its type number beside the event's label
}
