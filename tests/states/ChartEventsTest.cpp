// Chart events from a song's chart: queued at generation, fired on the song clock, each
// built-in event's effect, and the hand-over to stage objects and scripts.
#include "SmallSong.h"
#include "backend/LumenCamera.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/tweens/FlxTween.h"
#include "lumenlua/CallbackHandler.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "runtime/Reflect.h"
#include "states/FakeScripts.h"

using backend::Conductor;
using runtime::Dynamic;
using states::PlayState;

using ChartEvents = SmallSong;

// Value 1 picks who cheers and value 2 for how long. "BF " with its trailing space still finds the
// player, an empty name means both sides, and an empty or negative time falls back to 0.6 seconds.
TEST_F(ChartEvents, HeyCheersTheNamedSideForTheGivenTime) {
    PlayState& p = startWith(R"([[100, [["Hey!", "BF ", ""]]], [200, [["Hey!", "", "2"]]], [300, [["Hey!", "girlfriend", "-1"]]]])");
    clockTo(100);
    EXPECT_EQ(p.boyfriend->getAnimationName(), "hey");
    EXPECT_TRUE(p.boyfriend->specialAnim);
    EXPECT_DOUBLE_EQ(p.boyfriend->heyTimer, 0.6);
    EXPECT_NE(p.gf->getAnimationName(), "cheer");

    clockTo(200);
    EXPECT_EQ(p.gf->getAnimationName(), "cheer");
    EXPECT_DOUBLE_EQ(p.gf->heyTimer, 2);
    EXPECT_DOUBLE_EQ(p.boyfriend->heyTimer, 2);

    // Cleared by hand so that a player timer left from the event at 200 can't pass for one set by
    // the event at 300.
    p.boyfriend->heyTimer = 0;
    clockTo(300);
    EXPECT_DOUBLE_EQ(p.gf->heyTimer, 0.6);
    EXPECT_DOUBLE_EQ(p.boyfriend->heyTimer, 0);  // girlfriend only
}

TEST_F(ChartEvents, GirlfriendSpeedRoundsAndHasAFloorOfOne) {
    PlayState& p = startWith(R"([[100, [["Set GF Speed", "2.5", ""]]], [200, [["Set GF Speed", "0.4", ""]]],
                                [300, [["Set GF Speed", "3x", ""]]], [400, [["Set GF Speed", "fast", ""]]]])");
    // 2.5 rounds up to 3, and 0.4 rounds to 0 and is lifted to 1. "3x" counts as its leading
    // number, while "fast" has none and ends at 1. Neighbouring steps expect different speeds, so
    // an event that did nothing would show.
    const std::pair<double, int32_t> steps[] = {{100, 3}, {200, 1}, {300, 3}, {400, 1}};
    for (auto [time, speed] : steps) {
        clockTo(time);
        EXPECT_EQ(p.gfSpeed, speed) << time;
    }
}

TEST_F(ChartEvents, CameraZoomBumpsBelowTheLimitOnlyAndWithTheSetting) {
    PlayState& p = startWith(R"([[100, [["Add Camera Zoom", "", ""]]], [200, [["Add Camera Zoom", "0.5", "0.1"]]],
                                [300, [["Add Camera Zoom", "0.5", "0.1"]]], [400, [["Add Camera Zoom", "", ""]]]])");
    // Both zooms start from a known 1, so the results are plain sums: empty values add 0.015 to
    // the game camera and 0.03 to the HUD.
    p.camGame->set_zoom(1);
    p.camHUD->set_zoom(1);
    clockTo(100);
    EXPECT_NEAR(p.camGame->get_zoom(), 1.015, 1e-9);
    EXPECT_NEAR(p.camHUD->get_zoom(), 1.03, 1e-9);
    clockTo(200);  // 1.515: now at the limit
    // The same event that added 0.5 at 200 must add nothing here, or the zoom would read 2.015.
    clockTo(300);
    EXPECT_NEAR(p.camGame->get_zoom(), 1.515, 1e-9);
    // Back below the limit, so that only the switched-off setting can hold back the bump at 400.
    p.camGame->set_zoom(1);
    backend::ClientPrefs::data->camZooms = false;
    clockTo(400);
    EXPECT_NEAR(p.camGame->get_zoom(), 1, 1e-9);
}

TEST_F(ChartEvents, PlayAnimationAndAltIdlePickTheirCharacter) {
    // The two events name their character in different places: value 2 for the animation, value 1
    // for the idle suffix. Names work in either case and "2" stands for the girlfriend. An empty
    // or unknown name falls to the opponent, which is why "nobody" gives dad the "-d" suffix.
    PlayState& p = startWith(R"([[100, [["Play Animation", "singUP", "1"], ["Play Animation", "sad", "GF"], ["Play Animation", "singLEFT", ""]]],
                                [200, [["Alt Idle Animation", "bf", "-alt"], ["Alt Idle Animation", "2", "-x"], ["Alt Idle Animation", "nobody", "-d"]]]])");
    clockTo(100);
    EXPECT_EQ(p.boyfriend->getAnimationName(), "singUP");
    EXPECT_EQ(p.gf->getAnimationName(), "sad");
    EXPECT_EQ(p.dad->getAnimationName(), "singLEFT");
    EXPECT_TRUE(p.dad->specialAnim);
    clockTo(200);
    EXPECT_EQ(p.boyfriend->idleSuffix, "-alt");
    EXPECT_EQ(p.gf->idleSuffix, "-x");
    EXPECT_EQ(p.dad->idleSuffix, "-d");
}

TEST_F(ChartEvents, CameraFollowPosHoldsThePointUntilReleased) {
    // One coordinate is enough to force the camera, and the missing y counts as 0. Only when both
    // values are empty does the event let go of the point.
    PlayState& p = startWith(R"([[100, [["Camera Follow Pos", "100", ""]]], [200, [["Camera Follow Pos", "", ""]]]])");
    clockTo(100);
    EXPECT_TRUE(p.isCameraOnForcedPos);
    EXPECT_EQ(p.camFollow->x, 100);
    EXPECT_EQ(p.camFollow->y, 0);
    clockTo(200);
    EXPECT_FALSE(p.isCameraOnForcedPos);
}

TEST_F(ChartEvents, ScreenShakeNeedsADurationAndAnIntensity) {
    // Value 1 shakes the game camera and value 2 the HUD, each written as "duration, intensity".
    // The lone "0.5" at 200 is a duration without an intensity.
    PlayState& p = startWith(R"([[100, [["Screen Shake", "0.5, 0.02", ""]]], [200, [["Screen Shake", "", "0.5"]]]])");
    clockTo(100);
    EXPECT_DOUBLE_EQ(p.camGame->shakeTimeLeft(), 0.5);
    EXPECT_DOUBLE_EQ(p.camGame->shakeStrength(), 0.02);
    EXPECT_EQ(p.camHUD->shakeTimeLeft(), 0);
    clockTo(200);  // no intensity: nothing
    EXPECT_EQ(p.camHUD->shakeTimeLeft(), 0);
}

TEST_F(ChartEvents, ChangeCharacterSwapsEachSideAndSwapsBack) {
    PlayState& p = startWith(R"([[100, [["Change Character", "0", "pocklin1"]]], [200, [["Change Character", "dad", "gf"]]],
                                [300, [["Change Character", "opponent", "dad"]]], [400, [["Change Character", "0", "bf"]]],
                                [500, [["Change Character", "0", "pocklin1"]]]])");
    auto script = runtime::make<FakeLua>("watch.lua", log);
    // The script joins after the song has started, so the names checked in its vars below can only
    // come from the character changes themselves.
    p.luaArray->items.emplace_back(script);
    const auto oldPlayer = p.boyfriend;
    // The preload read "0" as the opponent's side, so the player's version loads when it fires.
    EXPECT_TRUE(p.dadMap->exists(Dynamic("pocklin1")));
    EXPECT_FALSE(p.boyfriendMap->exists(Dynamic("pocklin1")));
    clockTo(100);
    EXPECT_EQ(p.boyfriend->curCharacter, "pocklin1");
    EXPECT_TRUE(p.boyfriendMap->exists(Dynamic("pocklin1")));
    EXPECT_EQ(p.boyfriend->get_alpha(), 1);
    // The replaced player is kept and made almost transparent, not destroyed, which is what lets a
    // later change bring back the same object.
    EXPECT_NEAR(oldPlayer->get_alpha(), 0.00001, 1e-9);
    EXPECT_EQ(p.iconP1->getCharacter(), "pocklin1");
    EXPECT_EQ(runtime::toString(script->vars["boyfriendName"]), "pocklin1");

    clockTo(200);  // a girlfriend takes the opponent's place: the girlfriend hides
    EXPECT_EQ(p.dad->curCharacter, "gf");
    EXPECT_FALSE(p.gf->visible);
    clockTo(300);  // and comes back when the opponent is no girlfriend again
    EXPECT_EQ(p.dad->curCharacter, "dad");
    EXPECT_TRUE(p.gf->visible);
    EXPECT_EQ(runtime::toString(script->vars["dadName"]), "dad");

    // Keeps hold of the pocklin1 object itself. Comparing pointers at 500 proves reuse, where the
    // name alone would also match a freshly loaded copy.
    const auto swapped = p.boyfriend;
    clockTo(400);
    EXPECT_EQ(p.boyfriend->curCharacter, "bf");
    clockTo(500);  // the replaced character waited in its map
    EXPECT_EQ(p.boyfriend.get(), swapped.get());
    // The alpha has to be restored on the way back, since the waiting character was left at
    // 0.00001.
    EXPECT_EQ(p.boyfriend->get_alpha(), 1);
}

TEST_F(ChartEvents, ScrollSpeedChangesAtOnceOrOverTimeScaledByTheRate) {
    // The event's value multiplies this setting: 2 gives 1.5 * 2 = 3 at 100, and 1 gives 1.5 at
    // 200.
    setting("scrollspeed", 1.5);
    PlayState& p = startWith(R"([[100, [["Change Scroll Speed", "2", ""]]], [200, [["Change Scroll Speed", "1", "1"]]]])");
    clockTo(100);
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), 3);
    p.set_playbackRate(2);
    clockTo(200);
    ASSERT_TRUE(p.songSpeedTween);
    // The event asks for one second, and at playback rate 2 that is 1 / 2 = 0.5 seconds.
    EXPECT_DOUBLE_EQ(p.songSpeedTween->duration, 0.5);
    step(40);  // 0.67 s of frames: done
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), 1.5);
    // A finished tween must also clear its handle, so that a set songSpeedTween means a change is
    // still running.
    EXPECT_FALSE(p.songSpeedTween);
}

TEST_F(ChartEvents, ScrollSpeedsSetWhilePlayingKeepTheirValueWhereNotesCanBeDrawn) {
    // Set by the event at once, by a script through the property, and by the event's tween.
    runtime::make<lumenlua::CallbackHandler>();  // the game's Lua functions, as the game's start installs them
    // Written before the song starts, so that the script is there to be loaded with it.
    write("mods/scripts/speed.lua", "function setSpeed(v) setProperty('songSpeed', v) end");
    PlayState& p = startWith(R"([[100, [["Change Scroll Speed", "0.05", ""]]], [200, [["Change Scroll Speed", "0.09", ""]]],
                                [300, [["Change Scroll Speed", "0", ""]]], [400, [["Change Scroll Speed", "-2", ""]]],
                                [500, [["Change Scroll Speed", "3.5", ""]]], [600, [["Change Scroll Speed", "500", ""]]]])");
    // The upper bound works out as 720 / 7.5 = 96. Zero and negative speeds end at the lower
    // bound, 500 at the upper one.
    const double fastest = 720 / (0.45 * 1000 / 60), slowest = 0.001;
    const std::pair<double, double> byEvent[] = {{100, 0.05}, {200, 0.09}, {300, slowest}, {400, slowest}, {500, 3.5}, {600, fastest}};
    for (auto [time, speed] : byEvent) {
        clockTo(time);
        EXPECT_DOUBLE_EQ(p.get_songSpeed(), speed) << "event at " << time;
    }
    // Not-a-number also has to land on a usable speed, here the fastest. The 0.5 after it shows
    // that the property still takes ordinary values afterwards.
    const std::pair<double, double> byScript[] = {{0.09, 0.09}, {0.0004, slowest}, {12, 12}, {1e9, fastest}, {NAN, fastest}, {0.5, 0.5}};
    for (auto [set, speed] : byScript) {
        p.callOnLuas("setSpeed", Dynamic(runtime::makeArray({Dynamic(set)})));
        EXPECT_DOUBLE_EQ(p.get_songSpeed(), speed) << "script sets " << set;
    }
    // A tween from 2 to 0.05 over a second slows the notes all the way.
    p.set_songSpeed(2);
    // Fired directly at the current song position, as the chart's own events are all used up by
    // now.
    p.triggerEvent("Change Scroll Speed", "0.05", "1", Conductor::songPosition);
    double last = 2;
    // 70 frames are a little more than the tween's second, so the last ones run after its end. The
    // speed stands still there, hence "less or equal" in the check.
    for (int frame = 0; frame < 70; ++frame) {
        step();
        EXPECT_LE(p.get_songSpeed(), last) << "frame " << frame;
        last = p.get_songSpeed();
    }
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), 0.05);
    EXPECT_FALSE(p.songSpeedTween);
}

TEST_F(ChartEvents, ConstantScrollIgnoresSpeedEvents) {
    // With this type the setting is the speed itself, so the event's 3 must neither replace the 2
    // nor multiply it to 6.
    setting("scrolltype", "constant");
    setting("scrollspeed", 2.0);
    PlayState& p = startWith(R"([[100, [["Change Scroll Speed", "3", ""]]]])");
    clockTo(100);
    EXPECT_DOUBLE_EQ(p.get_songSpeed(), 2);
}

TEST_F(ChartEvents, SetPropertyWritesThroughReflectionAndReportsErrors) {
    // The paths cover a plain field, a field of an object and an indexed group member, with the
    // text turned into a number or a bool as the field needs.
    PlayState& p = startWith(R"([[100, [["Set Property", "cameraSpeed", "2.5"], ["Set Property", "boyfriend.alpha", "0.25"],
                                         ["Set Property", "dadGroup.members[0].visible", "false"], ["Set Property", "nothingHere", "1"],
                                         ["Set Property", "camFollow", "a text"]]]])");
    clockTo(100);
    EXPECT_DOUBLE_EQ(p.cameraSpeed, 2.5);
    EXPECT_DOUBLE_EQ(p.boyfriend->get_alpha(), 0.25);
    EXPECT_FALSE(p.dad->visible);
    // A field the screen lacks, and a text where an object belongs: refused, shown in red.
    const auto lines = debugLines();
    // Two of the five entries fail, one line each. The assert also keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_EQ(line.rfind("ERROR (\"Set Property\" Event) - ", 0), 0u) << line;
    // The refused text must leave the old object in place, not null.
    EXPECT_TRUE(p.camFollow);
}

TEST_F(ChartEvents, PlaySoundPlaysOnceAndAMissingSoundIsNoError) {
    PlayState& p = startWith(R"([[100, [["Play Sound", "confirmMenu", "0.5"], ["Play Sound", "no-such-sound", ""]]]])");
    // Counted first, because the list may already hold sounds from the song's start.
    const size_t before = flixel::FlxG::sound()->list->members.size();
    clockTo(100);
    // The entry with the missing sound is used up like the other one, so it can't block the queue
    // or fire again.
    EXPECT_TRUE(p.eventNotes->items.empty());
    EXPECT_EQ(flixel::FlxG::sound()->list->members.size(), before + 1);
}

TEST_F(ChartEvents, EveryEventReachesTheScriptsInQueueOrderWithItsValues) {
    // The chart lists 300 before 100 on purpose: the queue has to be sorted by time, while the two
    // entries sharing 300 keep their written order.
    PlayState& p = startWith(R"([[300, [["My Custom", "a", "b"], ["Set GF Speed", "2", ""]]], [100, [["Other", "", ""]]]])");
    auto script = runtime::make<FakeLua>("watch.lua", log);
    p.luaArray->items.emplace_back(script);
    clockTo(1000);  // everything due fires in one frame, earliest first, entries in their order
    EXPECT_EQ(log, (HookLog{"watch.lua:onEvent", "watch.lua:onEvent", "watch.lua:onEvent"}));
    // Only the last call's arguments are kept, so this also proves which event came last. The gap
    // between the commas is the empty second value, and 300 is the event's own time, not the
    // clock's 1000.
    EXPECT_EQ(runtime::toString(Dynamic(script->lastArgs)), "[Set GF Speed,2,,300]");
    EXPECT_EQ(p.gfSpeed, 2);
    EXPECT_TRUE(p.eventNotes->items.empty());
}

TEST_F(ChartEvents, KillHenchmenFiresEarlyOnlyWhenThereAreOtherEvents) {
    // Reads the time of the queue's first entry and returns a plain number, so nothing refers to
    // the first song's state once the driver is reset.
    const auto firstTime = [](PlayState& p) { return runtime::toFloat(runtime::Reflect::field(p.eventNotes->items.at(0), "strumTime")); };
    EXPECT_DOUBLE_EQ(firstTime(startWith(R"([[1000, [["Kill Henchmen", "", ""]]]])")), 1000);
    driver.reset();
    // With a second event in the chart the time moves forward by 280: 1000 - 280 = 720. Alone, the
    // same event stays at 1000.
    EXPECT_DOUBLE_EQ(firstTime(startWith(R"([[1000, [["Kill Henchmen", "", ""]]], [2000, [["Other", "", ""]]]])")), 720);
}
