// Pausing freezes the song and everything timed; resuming continues where it stood; focus.
#include "SmallSong.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSubState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/StrumNote.h"
#include "runtime/FunctionObj.h"
#include "states/FakeScripts.h"

using backend::Conductor;
using runtime::Dynamic;
using states::PlayState;

namespace {

// Holds a song under way with a fake script in it, whose hook calls land in `log`; the tests use
// that log to tell whether the screen ran.
class Pause : public SmallSong {
protected:
    // Into the song: past the countdown, the music running.
    PlayState& playing() {
        PlayState& p = startWith("[]", 20);
        // The limit of 400 frames makes a countdown that never ends fail the check below instead
        // of hanging the test.
        for (int i = 0; i < 400 && p.startingSong; ++i) step(1);
        EXPECT_FALSE(p.startingSong);
        step(30);
        // The script joins only now, so the hooks of the build and the countdown are not in the
        // log.
        p.luaArray->items.emplace_back(script);
        return p;
    }
    runtime::Ref<FakeLua> script = runtime::make<FakeLua>("watch.lua", log);
};

}  // namespace

TEST_F(Pause, AnOverlayOpenedWhilePausedFreezesClockTracksTimersAndTweens) {
    PlayState& p = playing();
    auto& music = flixel::FlxG::sound()->music;
    ASSERT_TRUE(music);
    auto timer = runtime::make<flixel::util::FlxTimer>();
    timer->start(5, Dynamic(), 1);
    // A timer of 0.01 s is over within the two frames below, and so gives a finished one to
    // compare with the running one.
    auto done = runtime::make<flixel::util::FlxTimer>();
    done->start(0.01, Dynamic(), 1);
    auto tween = flixel::tweens::FlxTween::num(0, 1, 5, Dynamic(), Dynamic());
    step(2);
    ASSERT_TRUE(done->finished);

    auto overlay = runtime::make<flixel::FlxSubState>();
    // `paused` marks this overlay as a pause, and persistentUpdate false keeps the screen below
    // from updating.
    p.paused = true;
    p.persistentUpdate = false;
    p.openSubState(overlay);
    // One frame for the pause to take hold; the log is cleared after it, so a later entry could
    // only come from the frozen frames.
    step(1);
    log.clear();
    const double clock = Conductor::songPosition, musicTime = music->get_time(), timerAt = timer->get_elapsedTime(), tweenAt = tween->scale;
    step(30);
    EXPECT_EQ(Conductor::songPosition, clock);
    EXPECT_TRUE(music->get_paused());
    EXPECT_EQ(music->get_time(), musicTime);
    EXPECT_FALSE(timer->active);
    EXPECT_EQ(timer->get_elapsedTime(), timerAt);
    EXPECT_FALSE(tween->active);
    EXPECT_EQ(tween->scale, tweenAt);
    EXPECT_TRUE(log.empty());  // the screen itself stood still

    overlay->close();
    EXPECT_FALSE(p.paused);
    // The hook runs inside close(), before another frame is stepped.
    EXPECT_EQ(log, (HookLog{"watch.lua:onResume"}));
    step(1);
    EXPECT_TRUE(timer->active);
    EXPECT_TRUE(tween->active);
    EXPECT_TRUE(done->finished);  // a finished timer is not revived
    EXPECT_FALSE(music->get_paused());
    EXPECT_NEAR(Conductor::songPosition, musicTime + 1000.0 / 60, 40);  // lined up with the music again
    step(30);
    // 30 frames are 0.5 s, or 500 ms; 0.4 and 400 leave room for the clock being lined up with the
    // music.
    EXPECT_GT(timer->get_elapsedTime(), timerAt + 0.4);
    EXPECT_GT(Conductor::songPosition, clock + 400);
}

TEST_F(Pause, AnOverlayThatDoesNotPauseLeavesTheSongRunning) {
    PlayState& p = playing();
    auto overlay = runtime::make<flixel::FlxSubState>();
    // `paused` stays false and the screen goes on updating, so the overlay merely lies on top.
    p.persistentUpdate = true;
    auto timer = runtime::make<flixel::util::FlxTimer>();
    timer->start(5, Dynamic(), 1);
    p.openSubState(overlay);
    step(10);
    EXPECT_FALSE(flixel::FlxG::sound()->music->get_paused());
    // 10 frames are about 0.17 s.
    EXPECT_GT(timer->get_elapsedTime(), 0.1);
    log.clear();
    overlay->close();
    EXPECT_TRUE(log.empty());  // no "onResume"
}

TEST_F(Pause, ThePauseMenuStopsTheCameraAndTheTracksAndRestsTheReceptors) {
    PlayState& p = playing();
    auto* strum = dynamic_cast<objects::StrumNote*>(p.playerStrums->members[0].get());
    strum->playAnim("pressed");
    // A pressed receptor with half a second left before its reset; opening the menu has to end
    // both, with no frame stepped in between.
    strum->resetAnim = 0.5;
    p.openPauseMenu();
    EXPECT_TRUE(p.paused);
    EXPECT_FALSE(p.persistentUpdate);
    EXPECT_TRUE(p.persistentDraw);
    // A follow lerp of 0 keeps the camera from moving on towards its target.
    EXPECT_EQ(p.camGame->get_followLerp(), 0);
    EXPECT_TRUE(flixel::FlxG::sound()->music->get_paused());
    EXPECT_EQ(strum->get_animation()->get_name(), "static");
    EXPECT_EQ(strum->resetAnim, 0);
}

TEST_F(Pause, LosingTheFocusPausesTheSoundAndStopsTheLoop) {
    playing();
    auto& game = driver->game();
    // The focus events are handed straight to the game, and the sound has to react within the
    // call, as no frame is stepped.
    game.onFocusLost();
    EXPECT_TRUE(game.get_focusLost());
    EXPECT_TRUE(flixel::FlxG::sound()->music->get_paused());
    game.onFocus();
    EXPECT_FALSE(game.get_focusLost());
    EXPECT_FALSE(flixel::FlxG::sound()->music->get_paused());
}
