// The build's own song played from the countdown to its last note by the bot.
#include <algorithm>
#include <cmath>
#include <set>

#include "animatlas/AtlasSprite.h"
#include "backend/Rating.h"
#include "flixel/FlxGame.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "states/PlaySupport.h"
#include "support/PlayHarness.h"

using backend::Conductor;
using objects::Note;
using runtime::Ref;
using states::PlayState;

namespace {

double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

class PlaySong : public support::PlayHarness {};

}  // namespace

TEST_F(PlaySong, BotPlaysTheWholeSongWithoutAMissAndTheClockStaysWithTheMusic) {
    useSong("tollgate-hard", "tollgate");
    setting("botplay", true);
    PlayState& p = start(support::GameDriver::Audio::Recorded);
    ASSERT_TRUE(p.cpuControlled);
    ASSERT_TRUE(p.generatedMusic);
    ASSERT_TRUE(p.startedCountdown);

    // Every head note of the chart, kept to ask each one afterwards.
    std::vector<Ref<Note>> player, opponent;
    double lastNote = 0;
    for (const runtime::Dynamic& n : p.unspawnNotes->items) {
        Ref<Note> note(n.as<Note>());
        // Taken before the pieces of held notes are skipped, so the end time also covers the tail
        // of a held note that closes the song.
        lastNote = std::max(lastNote, note->strumTime);
        if (note->isSustainNote) continue;
        (note->mustPress ? player : opponent).push_back(note);
    }
    // Keeps the all-hit counts further down from passing on empty or nearly empty lists.
    ASSERT_GT(player.size(), 100u);
    ASSERT_GT(opponent.size(), 100u);

    auto& sound = *flixel::FlxG::sound();
    // In milliseconds of song time, which passes faster at a higher rate: 20 at rate 1, 30 at rate
    // 1.5.
    const double limit = 20 * p.get_playbackRate();
    double worstDrift = 0;
    int frames = 0, musicFrames = 0;
    bool vocalsPlayed = false;
    // The second mascot, drawn from an animation atlas, takes the opponent's place mid-song.
    std::set<std::string> atlasPoses;
    int atlasFrames = 0, atlasLastFrame = 0;
    // Runs one second past the last note so its hit can land. The cap of 24000 frames, 400 s at 60
    // fps, ends the loop if the clock stalls, and the assertion after it then fails.
    while (Conductor::songPosition < lastNote + 1000 && frames < 60 * 400) {
        frame(frames % 120 == 0);
        ++frames;
        if (p.dad && p.dad->curCharacter == "pocklin2" && p.dad->atlas) {
            atlasPoses.insert(p.dad->getAnimationName());
            // Counts changes of the atlas frame, not frames stepped, so a frozen pose adds
            // nothing.
            atlasFrames += p.dad->atlas->anim->get_curFrame() != atlasLastFrame;
            atlasLastFrame = p.dad->atlas->anim->get_curFrame();
        }
        // The clocks can only be compared while the music plays; the countdown and the time after
        // the music ends are left out.
        if (p.startingSong || !sound.music || !sound.music->get_playing()) continue;
        ++musicFrames;
        const double clock = Conductor::songPosition;
        worstDrift = std::max({worstDrift, std::abs(sound.music->get_time() - clock), std::abs(p.vocals->get_time() - clock),
                               std::abs(p.opponentVocals->get_time() - clock)});
        vocalsPlayed = vocalsPlayed || (p.vocals->get_playing() && p.opponentVocals->get_playing() && p.vocals->get_volume() == 1);
    }
    ASSERT_GE(Conductor::songPosition, lastNote + 1000) << "the song did not reach its last note";
    // Shows that the drift was measured through the whole song: a last note at 90 s needs more
    // than 5390 compared frames.
    EXPECT_GT(musicFrames, static_cast<int>(lastNote / 1000 * 60) - 10);
    EXPECT_LE(worstDrift, limit);
    EXPECT_TRUE(vocalsPlayed);
    EXPECT_TRUE(atlasPoses.count("idle"));
    // The set holds distinct names, so this asks for four different poses that begin with "sing".
    EXPECT_GE(std::count_if(atlasPoses.begin(), atlasPoses.end(), [](const std::string& a) { return a.rfind("sing", 0) == 0; }), 4);
    EXPECT_GT(atlasFrames, 500);  // it moved all along
    EXPECT_GT(p.vocals->get_length(), 0);
    EXPECT_GT(p.opponentVocals->get_length(), 0);

    int playerHit = 0, opponentHit = 0;
    for (auto& n : player) playerHit += n->wasGoodHit;
    for (auto& n : opponent) opponentHit += n->hitByOpponent;
    EXPECT_EQ(playerHit, static_cast<int>(player.size()));
    EXPECT_EQ(opponentHit, static_cast<int>(opponent.size()));
    EXPECT_EQ(p.songMisses, 0);
    EXPECT_EQ(p.combo, static_cast<int>(std::min<size_t>(player.size(), 9999)));
    // The bot's hits are judged (every one "sick") but add no score or played notes.
    auto* sick = p.ratingsData->items[0].as<backend::Rating>();
    EXPECT_EQ(sick->hits, static_cast<int>(player.size()));
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(p.ratingsData->items[i].as<backend::Rating>()->hits, 0);
    EXPECT_DOUBLE_EQ(p.totalNotesHit / static_cast<double>(player.size()), 1.0);
    EXPECT_EQ(p.songScore, 0);
    EXPECT_GT(p.get_health(), 1.5);

    // What the game played: the mix is audible through the whole song.
    support::Wav played = driver->recordedAudio();
    ASSERT_EQ(played.rate, 44100);
    const size_t second = 44100;
    const auto songFrames = static_cast<size_t>((Conductor::songPosition / 1000) * second);
    ASSERT_GE(played.left.size(), songFrames) << "the recording is shorter than the song played";
    // Counted back from the end of the recording, which also holds what came before the song. The
    // assertion above keeps this unsigned subtraction from wrapping.
    const size_t songStart = played.left.size() - songFrames;
    int quietSeconds = 0, seconds = 0;
    // Listens to one second in every five, starting a second in and stopping before the last note.
    // More than 40 windows need a last note beyond about 202 s.
    for (size_t at = songStart + second; at + second < songStart + static_cast<size_t>(lastNote / 1000 * second); at += 5 * second, ++seconds)
        quietSeconds += rms(played.left, at, at + second) < 0.01;
    EXPECT_GT(seconds, 40);
    EXPECT_EQ(quietSeconds, 0);
    for (auto& n : player) n->destroy();
    for (auto& n : opponent) n->destroy();
}
