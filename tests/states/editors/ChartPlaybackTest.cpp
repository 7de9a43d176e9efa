// Playback in the editor, heard in the recording of what the game played: the hit sounds of
// the notes the song passes and the metronome's ticks over a silent instrumental.
#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/StrumNote.h"
#include "states/editors/ChartEditorFixture.h"

using runtime::Dynamic;
using states::editors::ChartingState;

namespace {

class ChartPlayback : public ChartEditorFixture {
protected:
    // A ticked check box as the Charting tab makes them.
    static runtime::Ref<flixel::addons::ui::FlxUICheckBox> ticked() {
        auto box = runtime::make<flixel::addons::ui::FlxUICheckBox>();
        box->set_checked(true);
        return box;
    }
    // Plays from the start for `ms` of song time and hands back the start times (ms from the
    // first sound) of the sounds heard.
    std::vector<double> playAndListen(double ms) {
        tap(KeyCode::SPACE);
        runUntil(ms);
        tap(KeyCode::SPACE);
        return bursts(driver->recordedAudio());
    }
    // Where the recording turns loud after a quiet stretch, in ms from its first sound.
    static std::vector<double> bursts(const support::Wav& played) {
        std::vector<double> at;
        const size_t window = static_cast<size_t>(played.rate) / 200;  // 5 ms
        bool loud = false;
        size_t quietFor = 0;
        for (size_t i = 0; window > 0 && i + window <= played.left.size(); i += window) {
            double peak = 0;
            for (size_t j = i; j < i + window; ++j) peak = std::max(peak, static_cast<double>(std::fabs(played.left[j])));
            if (peak > 0.02) {
                if (!loud && (at.empty() || quietFor >= 4)) at.push_back(i * 1000.0 / played.rate);
                loud = true;
                quietFor = 0;
            } else {
                loud = false;
                ++quietFor;
            }
        }
        const double first = at.empty() ? 0 : at.front();
        for (double& t : at) t -= first;
        return at;
    }
};

}  // namespace

TEST_F(ChartPlayback, NotesThatTheSongPassesSoundOncePerLaneAndFrame) {
    // Two notes together in lanes 0 and 4 make one sound; the note at 0 ms, where the song
    // starts, makes none.
    writeSong(R"({"song": {"song": "Chartest", "bpm": 120, "player1": "bf", "player2": "dad", "events": [],
        "notes": [{"sectionNotes": [[0, 1, 0], [500, 0, 0], [500, 4, 0], [1250, 6, 0]], "mustHitSection": true}]}})");
    ChartingState& e = openEditor(support::GameDriver::Audio::Recorded);
    e.playSoundBf = ticked();
    e.playSoundDad = ticked();
    const std::vector<double> heard = playAndListen(1600);
    ASSERT_EQ(heard.size(), 2u) << "the hit sounds of 500 and 1250 ms";
    EXPECT_NEAR(heard[1], 750, 40);
}

TEST_F(ChartPlayback, OnlyTheSidesTickedSoundAndPassedNotesDim) {
    writeSong();
    ChartingState& e = openEditor(support::GameDriver::Audio::Recorded);
    e.playSoundBf = ticked();  // the player's notes at 500 ms; the opponent's at 1000 ms stays silent
    tap(KeyCode::SPACE);
    runUntil(1040);  // the receptor lights for 0.15 s
    auto* passed = objects::Note::of(e.curRenderedNotes->members[1].get());
    EXPECT_DOUBLE_EQ(passed->get_alpha(), 0.4);
    auto* receptor = dynamic_cast<objects::StrumNote*>(e.strumLineNotes->members[5].get());
    EXPECT_EQ(receptor->get_animation()->get_name(), "confirm");
    tap(KeyCode::SPACE);
    EXPECT_EQ(bursts(driver->recordedAudio()).size(), 1u);
}

TEST_F(ChartPlayback, TheMetronomeTicksOnItsOwnBeatsAlsoWhenMovedByHand) {
    writeSong(R"({"song": {"song": "Chartest", "bpm": 150, "player1": "bf", "player2": "dad", "events": [],
        "notes": [{"sectionNotes": [], "mustHitSection": true}]}})");
    ChartingState& e = openEditor(support::GameDriver::Audio::Recorded);
    e.metronome = ticked();
    e.metronomeStepper = runtime::make<flixel::addons::ui::FlxUINumericStepper>(0, 0, 1, 120, 1, 1500);
    e.metronomeOffsetStepper = runtime::make<flixel::addons::ui::FlxUINumericStepper>(0, 0, 25, 0, 0, 1000);
    // 120 BPM of its own: a tick at every 500 ms, whatever the chart's tempo.
    const std::vector<double> heard = playAndListen(2100);
    ASSERT_EQ(heard.size(), 4u);
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_NEAR(heard[i] - heard[i - 1], 500, 40);
}

TEST_F(ChartPlayback, ByHandTheMetronomeTicksCrossingABeatEitherWay) {
    writeSong();
    ChartingState& e = openEditor();
    e.metronome = ticked();
    e.metronomeStepper = runtime::make<flixel::addons::ui::FlxUINumericStepper>(0, 0, 1, 120, 1, 1500);
    e.metronomeOffsetStepper = runtime::make<flixel::addons::ui::FlxUINumericStepper>(0, 0, 25, 0, 0, 1000);
    auto ticks = [] {
        int n = 0;
        for (const auto& s : flixel::FlxG::sound()->sounds()) n += s->get_playing() && s->get_sound() && s != flixel::FlxG::sound()->music;
        return n;
    };
    auto& music = *flixel::FlxG::sound()->music;
    music.set_time(490);
    step();
    const int before = ticks();
    music.set_time(510);
    step();
    EXPECT_EQ(ticks(), before + 1);
    music.set_time(490);
    step();
    EXPECT_EQ(ticks(), before + 2);
}

TEST_F(ChartPlayback, AfterATestPlayTheTracksReturnToWhereItStartedWithTheirVolumes) {
    writeSong();
    for (const char* side : {"Player", "Opponent"}) {
        const std::string cmd = std::string("sox -q -n -r 44100 -c 1 mods/songs/chartest/Voices-") + side + ".ogg trim 0 8";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    ChartingState& e = openEditor();
    ASSERT_GT(e.vocals->get_length(), 0);  // each side's own file
    ASSERT_GT(e.opponentVocals->get_length(), 0);
    auto& music = *flixel::FlxG::sound()->music;
    e.instVolume = runtime::make<flixel::addons::ui::FlxUINumericStepper>(0, 0, 0.1, 0.8, 0, 1, 1);
    e.voicesVolume = runtime::make<flixel::addons::ui::FlxUINumericStepper>(0, 0, 0.1, 0.5, 0, 1, 1);
    e.check_mute_vocals_opponent = ticked();
    e.playtesting = true;
    e.playtestingTime = 1250;
    e.playtestingOnComplete = music.onComplete;
    const Dynamic handler = music.onComplete;
    music.onComplete = nullptr;  // as the test play replaces it
    auto overlay = runtime::make<flixel::FlxSubState>();
    e.openSubState(overlay);
    step();
    music.play(false, 0, std::nullopt);
    step(10);
    overlay->close();
    step();
    EXPECT_TRUE(music.get_paused());
    EXPECT_EQ(music.get_time(), 1250);
    EXPECT_EQ(e.vocals->get_time(), 1250);
    EXPECT_EQ(e.opponentVocals->get_time(), 1250);
    EXPECT_DOUBLE_EQ(music.get_volume(), 0.8);
    EXPECT_DOUBLE_EQ(e.vocals->get_volume(), 0.5);
    EXPECT_EQ(e.opponentVocals->get_volume(), 0);
    ASSERT_TRUE(handler.isFunction());
    EXPECT_EQ(music.onComplete.as<runtime::Object>(), handler.as<runtime::Object>());
}
