// A chart and a stage whose numbers would divide by zero: the play screen takes safe values
// and the notes still come down the screen.
#include <cmath>

#include "SmallSong.h"
#include "backend/ChartCheck.h"
#include "flixel/FlxCamera.h"
#include "backend/Paths.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"

using states::PlayState;

TEST_F(SmallSong, ZeroRateSpeedAndZoomAndAStageWithoutPositionsTakeSafeValues) {
    write("mods/stages/bare.json", R"({"defaultZoom": 0})");
    write("mods/data/zero/zero.json",
          R"({"song": {"song": "Zero", "bpm": 120, "speed": 0, "needsVoices": false, "player1": "bf", "player2": "dad",
             "gfVersion": "gf", "stage": "bare", "events": [], "notes": [{"sectionNotes": [[3000, 0, 400], [3500, 5, 0]], "mustHitSection": true}]}})");
    setting("songspeed", 0.0);
    PlayState::SONG = backend::Song::loadFromJson("zero", "zero");
    PlayState& p = start();
    EXPECT_EQ(p.get_playbackRate(), 1);
    EXPECT_EQ(p.get_songSpeed(), 1);
    EXPECT_EQ(p.defaultCamZoom, 0.9);
    EXPECT_EQ(p.BF_X, 770);
    EXPECT_EQ(p.BF_Y, 100);
    EXPECT_EQ(p.GF_X, 400);
    EXPECT_EQ(p.DAD_X, 100);
    // A zero rate set later by a script is refused the same way; a zero speed holds the
    // notes as still as they can be drawn.
    p.set_playbackRate(0);
    p.set_songSpeed(0);
    EXPECT_EQ(p.get_playbackRate(), 1);
    EXPECT_EQ(p.get_songSpeed(), backend::ChartCheck::kMinPlayingScrollSpeed);

    for (int i = 0; i < 400 && p.notes->members.empty(); ++i) frame();
    ASSERT_FALSE(p.notes->members.empty());
    frame();
    for (const auto& m : p.notes->members) {
        auto* note = dynamic_cast<objects::Note*>(m.get());
        ASSERT_TRUE(note);
        EXPECT_TRUE(std::isfinite(note->get_y()) && std::isfinite(note->scale().y)) << note->strumTime;
    }
}

TEST_F(SmallSong, SetUpLoadsTheSplashSheetBeforeTheFirstSplash) {
    PlayState& p = startWith("[]");
    ASSERT_EQ(p.grpNoteSplashes->members.size(), 1u);
    const std::string sheet = backend::Paths::getPath("images/" + objects::NoteSplash::defaultNoteSplash + ".png", "IMAGE");
    EXPECT_TRUE(backend::Paths::currentTrackedAssets->exists(runtime::Dynamic(sheet))) << sheet;
}
