// A player's key presses at chosen offsets from the notes of a small chart, judged against
// the music's own clock: ratings, score, combo, health and accuracy, misses of every kind,
// ghost taps, held notes and stacked duplicates.

#include <cmath>
#include <set>

#include "backend/Rating.h"
#include "flixel/FlxGame.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "states/PlaySupport.h"
#include "support/PlayHarness.h"

using backend::ClientPrefs;
using runtime::Dynamic;
using states::PlayState;
namespace play = states::play;

namespace {

const KeyCode laneKey[] = {KeyCode::LEFT, KeyCode::DOWN, KeyCode::UP, KeyCode::RIGHT};

// One section of the player's notes: {time, lane, hold length} each, at 100 beats per minute
// unless said.
Dynamic chartOf(std::initializer_list<std::array<double, 3>> entries, double bpm = 100) {
    auto notes = play::list();
    for (const auto& e : entries) notes->items.emplace_back(play::list({e[0], e[1], e[2]}));
    auto section = play::record({{"sectionNotes", Dynamic(notes)}, {"mustHitSection", true}, {"sectionBeats", 4}});
    return Dynamic(play::record({{"song", "Tollgate"},
                                 {"notes", Dynamic(play::list({Dynamic(section)}))},
                                 {"events", Dynamic(play::list())},
                                 {"bpm", bpm},
                                 {"speed", 1},
                                 {"needsVoices", false},
                                 {"stage", "stage"},
                                 {"player1", "bf"},
                                 {"player2", "dad"},
                                 {"gfVersion", "gf"}}));
}

int hitsOf(PlayState& p, size_t rating) { return p.ratingsData->items[rating].as<backend::Rating>()->hits; }

}  // namespace

class PlayInputTest : public support::PlayHarness {
protected:
    double musicTime() const { return flixel::FlxG::sound()->music ? flixel::FlxG::sound()->music->get_time() : -1e9; }

    // Steps frames until the music is as close to `time` as a frame allows (presses are
    // judged at the music time of the frame they arrive in).
    void runTo(double time) {
        while (play().startingSong || musicTime() + 1000.0 / 120 < time) frame();
    }
    // Presses (or releases) a lane's key at `time`; answers the offset the press had.
    double key(int lane, bool down, double time) {
        runTo(time);
        const double at = musicTime();
        PlayHarness::key(laneKey[lane], down);
        step();
        return at - time;
    }
};

TEST_F(PlayInputTest, PressesAreJudgedScoredAndCountedAgainstTheMusic) {
    PlayState::SONG = chartOf({
        {4000, 0, 0},     // sick, on time
        {5000, 1, 0},     // good, 70 ms late
        {6000, 2, 0},     // bad, 110 ms early
        {7000, 3, 0},     // shit, 150 ms late
        {9000, 1, 0},     // never pressed: a miss
        {10000, 2, 0},    // two stacked notes, one press
        {10000.5, 2, 0},  //
        {11000, 3, 600},  // held to its end
        {12500, 0, 600},  // let go early
    });
    PlayState& p = start();
    ASSERT_TRUE(ClientPrefs::data->ghostTapping);
    ASSERT_TRUE(p.sustainsAsOneNote);
    EXPECT_EQ(p.scoreTxt->get_text(), "Score: 0 | Misses: 0 | Rating: ?\n");

    const struct {
        double time;
        int lane;
        double offset;
        size_t rating;  // sick, good, bad, shit
    } presses[] = {{4000, 0, 0, 0}, {5000, 1, 70, 1}, {6000, 2, -110, 2}, {7000, 3, 150, 3}};
    int combo = 0, score = 0;
    double health = 1;
    for (const auto& press : presses) {
        const double offset = key(press.lane, true, press.time + press.offset) + press.offset;
        SCOPED_TRACE(testing::Message() << "lane " << press.lane << " offset " << offset);
        EXPECT_NEAR(offset, press.offset, 8.5);
        EXPECT_EQ(hitsOf(p, press.rating), 1);
        score += p.ratingsData->items[press.rating].as<backend::Rating>()->score;
        health += 0.023;
        EXPECT_EQ(p.combo, ++combo);
        EXPECT_EQ(p.songScore, score);
        EXPECT_NEAR(p.get_health(), health, 1e-9);
        key(press.lane, false, press.time + press.offset + 50);
    }
    EXPECT_NEAR(p.ratingPercent, (1 + 0.67 + 0.34 + 0) / 4, 1e-9);
    EXPECT_EQ(p.ratingFC, std::optional<std::string>("FC"));

    // A tap with no note near: ghost tapping forgives it.
    key(0, true, 8000);
    key(0, false, 8100);
    EXPECT_EQ(p.songMisses, 0);
    EXPECT_EQ(p.songScore, score);
    EXPECT_EQ(p.combo, combo);

    // The note at 9 s passes unpressed: a miss once it is 350 ms late.
    runTo(9000 + p.noteKillOffset - 30);
    EXPECT_EQ(p.songMisses, 0);
    runTo(9000 + p.noteKillOffset + 30);
    EXPECT_EQ(p.songMisses, 1);
    EXPECT_EQ(p.combo, 0);
    score -= 10;
    health -= 0.0475;
    EXPECT_EQ(p.songScore, score);
    EXPECT_NEAR(p.get_health(), health, 1e-9);

    // Two notes half a millisecond apart: one press takes both, judged once.
    key(2, true, 10000);
    key(2, false, 10050);
    EXPECT_EQ(hitsOf(p, 0), 2);
    EXPECT_EQ(p.combo, 1);
    score += 350;
    health += 0.023;
    runTo(10800);
    EXPECT_EQ(p.songMisses, 1) << "the stacked duplicate must not count as missed";

    // A held note: the head is judged, its pieces are hit while the key stays down.
    key(3, true, 11000);
    runTo(11750);
    key(3, false, 11760);
    EXPECT_EQ(hitsOf(p, 0), 3);
    EXPECT_EQ(p.combo, 2);
    score += 350;
    health += 0.023;  // the pieces of a held note add no health of their own
    runTo(12300);
    EXPECT_EQ(p.songMisses, 1);
    EXPECT_NEAR(p.get_health(), health, 1e-9);

    // Letting go of a held note early: one miss, the rest of it is dropped.
    key(0, true, 12500);
    key(0, false, 12660);
    score += 350;
    health += 0.023;
    runTo(13700);
    EXPECT_EQ(p.songMisses, 2);
    EXPECT_EQ(p.combo, 0);
    score -= 10;
    health -= 0.0475;
    EXPECT_EQ(p.songScore, score);
    EXPECT_NEAR(p.get_health(), health, 1e-9);

    // Without ghost tapping an empty press is a miss of its own.
    ClientPrefs::data->ghostTapping = false;
    key(1, true, 14000);
    key(1, false, 14100);
    EXPECT_EQ(p.songMisses, 3);
    score -= 10;
    health -= 0.05;
    EXPECT_EQ(p.songScore, score);
    EXPECT_NEAR(p.get_health(), health, 1e-9);

    // Seven judged hits and three misses.
    EXPECT_EQ(p.songHits, 7);
    EXPECT_EQ(p.totalPlayed, 10);
    EXPECT_NEAR(p.totalNotesHit, 1 + 0.67 + 0.34 + 0 + 1 + 1 + 1, 1e-9);
    EXPECT_NEAR(p.ratingPercent, p.totalNotesHit / 10, 1e-9);
    EXPECT_EQ(p.ratingName, "Bruh");
    EXPECT_EQ(p.ratingFC, std::optional<std::string>("SDCB"));
    EXPECT_EQ(p.scoreTxt->get_text(), "Score: " + std::to_string(score) + " | Misses: 3 | Rating: Bruh (50.1%) - SDCB\n");
    EXPECT_EQ(p.keysPressed->items.size(), 4u);
}

TEST_F(PlayInputTest, KeysAndPadButtonsTakenInTurnEachPlayTheirOwnLane) {
    PlayState::SONG = chartOf({{4000, 3, 0}, {4500, 1, 0}, {5000, 2, 0}, {5500, 0, 0}});
    PlayState& p = start();
    auto pad = driver->attachPad();
    step();
    const auto button = [&](GamepadButton b, bool down, double time) {
        runTo(time);
        pad->button(b, down);
        step();
    };
    key(0, true, 3000);  // a tap on the keyboard with no note near
    key(0, false, 3100);
    button(GamepadButton::DPAD_RIGHT, true, 4000);  // the pad, right after the keyboard
    button(GamepadButton::DPAD_RIGHT, false, 4100);
    key(1, true, 4500);  // the keyboard, right after the pad
    key(1, false, 4600);
    button(GamepadButton::DPAD_UP, true, 5000);
    button(GamepadButton::DPAD_UP, false, 5100);
    key(0, true, 5500);
    key(0, false, 5600);
    EXPECT_EQ(p.songHits, 4);
    EXPECT_EQ(p.songMisses, 0);
    EXPECT_EQ(hitsOf(p, 0), 4);
}

// Every key the controls menu can bind to a lane, four to a song as the menu leaves the binds:
// each hits its lane's note and does nothing else (no pause, reset, editor or volume change),
// whatever other action also holds that key.
TEST_F(PlayInputTest, EveryKeyBoundToALaneHitsItsNoteAndDoesNothingElse) {
    std::vector<std::pair<KeyCode, int32_t>> bindable;
    std::set<int32_t> codes;
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::NUMPAD_ENTER); ++k) {
        const auto key = static_cast<KeyCode>(k);
        const int32_t code = flixel::input::keyboard::FlxKey::fromKeyCode(key);
        if (code >= 0 && codes.insert(code).second) bindable.emplace_back(key, code);
    }
    ASSERT_GT(bindable.size(), 90u);
    const char* const lanes[] = {"note_left", "note_down", "note_up", "note_right"};
    auto* sound = flixel::FlxG::sound();
    const double volume = sound->get_volume();
    // At 300 beats a minute the countdown is a second long; a note for each lane 60 ms apart.
    PlayState::SONG = chartOf({{0, 0, 0}, {60, 1, 0}, {120, 2, 0}, {180, 3, 0}}, 300);
    for (size_t first = 0; first < bindable.size(); first += 4) {
        const size_t count = std::min<size_t>(4, bindable.size() - first);
        for (size_t lane = 0; lane < 4; ++lane)
            ClientPrefs::keyBinds->set(Dynamic(lanes[lane]), Dynamic(play::list({lane < count ? bindable[first + lane].second : -1})));
        ClientPrefs::reloadVolumeKeys();
        PlayState& p = start();
        for (size_t lane = 0; lane < count; ++lane) {
            const auto [key, code] = bindable[first + lane];
            SCOPED_TRACE(testing::Message() << "key code " << code);
            runTo(60.0 * lane);
            PlayHarness::key(key, true);
            step();
            PlayHarness::key(key, false);
            step();
            ASSERT_EQ(stateName(), "states.PlayState");
            EXPECT_EQ(p.songHits, static_cast<int>(lane + 1));
            EXPECT_EQ(overlay(), nullptr);
            EXPECT_FALSE(p.paused);
            EXPECT_GT(p.get_health(), 1);
            EXPECT_EQ(sound->get_volume(), volume);
            EXPECT_FALSE(sound->muted);
        }
    }
    // Leaving the song gives the volume its keys back.
    ClientPrefs::keyBinds->set(Dynamic("note_left"), Dynamic(play::list({48})));
    ClientPrefs::reloadVolumeKeys();
    start();
    flixel::FlxG::switchState(runtime::make<flixel::FlxState>());
    step();
    EXPECT_EQ(runtime::toString(Dynamic(sound->muteKeys)), "[48]");
}
