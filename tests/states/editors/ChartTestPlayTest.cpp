// Leaving the editor and coming back: the test play from the shown section with key presses
// judged, and the editors' menu on Backspace.
#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Access.h"
#include "states/editors/ChartEditorFixture.h"
#include "states/editors/EditorPlayState.h"

using backend::Conductor;
using runtime::Dynamic;
using states::editors::ChartingState;
using states::editors::EditorPlayState;

namespace {

class ChartTestPlay : public ChartEditorFixture {
protected:
    // Presses a lane's key as the song clock reaches a time.
    void pressAt(double ms, KeyCode lane) {
        for (int i = 0; i < 600 && Conductor::songPosition < ms - 8; ++i) step();
        key(lane, true);
        step();
        key(lane, false);
        step();
    }
};

}  // namespace

TEST_F(ChartTestPlay, EscapeTestPlaysFromTheShownSectionAndComesBackThere) {
    writeSong(R"({"song": {"song": "Chartest", "bpm": 120, "player1": "bf", "player2": "dad", "events": [],
        "notes": [{"sectionNotes": [[0, 0, 0], [500, 1, 0]], "mustHitSection": true},
                  {"sectionNotes": [[2500, 0, 0], [3000, 3, 0], [3500, 2, 0], [3200, 5, 0]], "mustHitSection": true}]}})");
    ChartingState& e = openEditor();
    tap(KeyCode::D);
    ASSERT_EQ(ChartingState::curSec, 1);
    tap(KeyCode::ESCAPE);
    auto* play = dynamic_cast<EditorPlayState*>(e.openSub());
    ASSERT_NE(play, nullptr) << "Escape opens the test play";
    EXPECT_TRUE(e.playtesting);
    EXPECT_EQ(e.playtestingTime, 2000);
    EXPECT_TRUE(runtime::getField(flixel::FlxG::save()->data, runtime::Symbol("autosave")).isString());

    // Two notes hit on their time, one let pass; the opponent's note is the computer's.
    pressAt(2500, KeyCode::LEFT);
    pressAt(3000, KeyCode::RIGHT);
    for (int i = 0; i < 120 && Conductor::songPosition < 3500 + 400; ++i) step();
    EXPECT_EQ(play->songHits, 2);
    EXPECT_EQ(play->songMisses, 1);

    tap(KeyCode::ESCAPE);
    EXPECT_EQ(e.openSub(), nullptr);
    auto& music = *flixel::FlxG::sound()->music;
    EXPECT_TRUE(music.get_paused());
    EXPECT_EQ(music.get_time(), 2000);
    step(2);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(ChartingState::curSec, 1);
    EXPECT_EQ(notesOf(e._song, 1).length(), 4);  // the test play saves nothing
}

TEST_F(ChartTestPlay, BackspaceLeavesForTheEditorsMenuWithTheAutosaveAndItsMusic) {
    writeSong();
    openEditor();
    tap(KeyCode::BACKSPACE);
    for (int i = 0; i < 120 && editorShown(); ++i) step();
    ASSERT_TRUE(flixel::FlxG::state());
    EXPECT_EQ(flixel::FlxG::state()->classInfo()->name, "states.editors.MasterEditorMenu");
    EXPECT_FALSE(states::PlayState::chartingMode);
    EXPECT_TRUE(runtime::getField(flixel::FlxG::save()->data, runtime::Symbol("autosave")).isString());
    EXPECT_FALSE(flixel::FlxG::mouse()->get_visible());
    ASSERT_TRUE(flixel::FlxG::sound()->music);
    EXPECT_TRUE(flixel::FlxG::sound()->music->get_playing());
}
